/*
 * Drives the tutorial screens through harness input, waiting on the controller's slide count or
 * listeners before most taps. playUntil loops over whatever is up, playThrough picks the routine
 * for it, and each routine ends by waiting for the layer to go. Waits are counted in frames of
 * virtual time, so a screen that stalls gives false instead of hanging.
 */
#include "TutorialPlayer.h"

#include "engine/Sprites.h"
#include "framing/TutorialController.h"
#include "game/GameController.h"
#include "support/StoryTaps.h"

namespace zandrel::testing {

namespace {

constexpr double kFrameMs = 1000.0 / 30;
// Anywhere on the full-screen hit area, clear of the co-worker.
constexpr double kHitX = 160, kHitY = 100;

}  // namespace

void settleTutorials(PlayerData& record) {
    record.FLAGTUT = 3;
    record.FLAGTUTCOMBOSKILL = 1;
    for (std::size_t clan = 0; clan < kClanKeys.size(); ++clan) record.FLAGCLANTUT.at(clan) = 1;
    record.FLAGBOSSTUT = {1, 1, 1, 1, 1, 1, 1, 1, 1};
}

engine::Handle<engine::Group> TutorialPlayer::layer() {
    for (const char* name : {"tutorialLayer", "clanCardLayer", "bossCardLayer"})
        if (auto found = h_.find(name).as<engine::Group>(); found.exists()) return found;
    return {};
}

// A kind not listed here also gives "", which playUntil takes as nothing to play.
std::string TutorialPlayer::showing() {
    const std::string& kind = game_.tutorialController().returnTutorialKind();
    if (kind == "start") return "tutorial1";
    if (kind == "tut2") return "tutorial2";
    if (kind == "tut6") return "comboSkill";
    if (kind == "card") {
        auto picture = h_.find("tutSlide").as<engine::Image>();
        return "card:" + (picture.exists() ? picture->path : std::string("?"));
    }
    return "";
}

// The cast drops any part frame and the added one makes up for it: 100 ms at 30 frames a second
// still allows at least 3 frames.
bool TutorialPlayer::until(const std::function<bool()>& pred, double maxMs) {
    return h_.runUntil(pred, static_cast<int>(maxMs / kFrameMs) + 1);
}

// Waits until none of the three layers is up, so another one following without a gap keeps it
// waiting.
bool TutorialPlayer::gone() {
    return until([&] { return !layer().exists(); });
}

void TutorialPlayer::tapCoWorker() {
    auto tutorial = layer();
    if (!tutorial.exists() || tutorial->numChildren() < 2) return;
    // The tap lands a quarter of the way down: bounds from y 200 to 300 give y 225.
    const engine::Bounds b = tutorial->child(2)->contentBounds();
    // His upper half: what rises above the scenery.
    h_.tap((b.xMin + b.xMax) / 2, b.yMin + (b.yMax - b.yMin) / 4);
}

bool TutorialPlayer::playTutorial(bool swipe) {
    TutorialController& tutorials = game_.tutorialController();
    if (!until([&] { return tutorials.returnSlideCount() == 1; })) return false;
    h_.tap(kHitX, kHitY);
    if (!until([&] { return tutorials.returnSlideCount() == 2; })) return false;
    auto hand = h_.find("tutHand").as<engine::Sprite>();
    // The hand taps once the co-worker can be stabbed.
    auto handTaps = [&] { return hand->alpha() == 1 && h_.rt().sprites().isPlaying(hand); };
    // The swipe waits only for a fully opaque hand; the stab below also needs its animation
    // playing.
    if (swipe) {
        if (!until([&] { return hand->alpha() == 1; })) return false;
        h_.swipe(100, 320, 200, 320, 5);
    }
    if (!until(handTaps)) return false;
    tapCoWorker();
    if (!until([&] { return tutorials.returnSlideCount() == 3; })) return false;
    h_.tap(kHitX, kHitY);
    return gone();
}

// The button must already be up, as it is looked for once without waiting.
bool TutorialPlayer::playCombo() {
    TutorialController& tutorials = game_.tutorialController();
    auto button = h_.find("tutSkillBtn");
    if (!button.exists()) return false;
    h_.tap(button->x, button->y);
    if (!until([&] { return tutorials.returnSlideCount() == 2; })) return false;
    h_.tap(kHitX, kHitY);
    if (!until([&] { return tutorials.returnSlideCount() == 3; })) return false;
    h_.tap(kHitX, kHitY);
    return gone();
}

bool TutorialPlayer::playCard() {
    if (!until([&] { return h_.live("TutorialController").listeners > 0; })) return false;
    h_.tap(kHitX, kHitY);
    return gone();
}

bool TutorialPlayer::playThrough() {
    const std::string now = showing();
    if (now.empty()) return false;
    // Noted before playing, so a screen that fails to finish is still in the list.
    seen.push_back(now);
    if (now == "tutorial1") return playTutorial(false);
    if (now == "tutorial2") return playTutorial(true);
    if (now == "comboSkill") return playCombo();
    return playCard();
}

bool TutorialPlayer::playUntil(const std::function<bool()>& done, int maxSeconds) {
    const double end = h_.now() + maxSeconds * 1000.0;
    while (!done()) {
        // The deadline is tested only between rounds and after `done`, so a tutorial begun just
        // before it is still played out, and may end past it.
        if (h_.now() > end) return false;
        if (!showing().empty()) {
            if (!playThrough()) return false;
        } else if (storyPictureListens(h_)) {
            h_.tap(160, 240);  // the opening story comes before tutorial 1
            h_.advanceFrames(1);
        } else {
            h_.advanceFrames(1);
        }
    }
    return true;
}

}  // namespace zandrel::testing
