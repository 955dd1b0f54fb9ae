#pragma once
// A run's fixture for the tutorials and cards: a record that has seen them
// all except those a test makes due again, runs started as another
// character, and readers of the tutorial layer and its objects on the
// virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/AudioRecorder.h"
#include "engine/Sprites.h"
#include "framing/CharacterController.h"
#include "framing/TutorialController.h"
#include "framing/TutorialDisplayController.h"
#include "game/RunFixture.h"
#include "game/SkillsController.h"
#include "shell/SoundFamilies.h"

namespace zandrel::testing {

class TutorialTest : public RunTest {
public:
    TutorialController& tutorials() { return game().tutorialController(); }
    engine::Sprites& sprites() { return h.rt().sprites(); }

    // Character select turned to `character` (unlocked first), then the run
    // prepared for `mode`.
    void prepareAs(const std::string& character, const std::string& mode = "Easy") {
        record().CHARLOCKSTATE.at(clanOf(character)) = 1;
        chooseAndPrepare(character, mode);
    }
    std::size_t clanOf(const std::string& character) {
        const auto names = game().constants().charNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == character) return i;
        return 0;
    }

    // Floor 1 with tutorial 1 due, or floor 2 with tutorial 2 due: the run
    // starts there and the tutorial opens at once.
    void openTutorial(int which) {
        record().FLAGTUT = which;
        prepare();
        run().startGameScreen(which);
        // Floor 1 opens on the run's story, whose close opens the gate; floor
        // 2 comes after the lift.
        if (which == 1) {
            ASSERT_TRUE(tapStoryOn(h)) << "no opening story";
        }
        ASSERT_TRUE(h.runUntil([&] { return layer().exists(); }, 30 * 10)) << "no tutorial " << which;
        opened_ = h.now();
    }
    // Shadow's first charge of skill 1 on a running floor 1, with the
    // combo-skill tutorial due; it opens 1000 ms later.
    void openComboTutorial() {
        playFloor(1);
        record().FLAGTUTCOMBOSKILL = 0;
        game().loadDataController().saveData();
        for (int i = 1; i <= 10; ++i) kills().addComboCount(i);
        ASSERT_TRUE(h.runUntil([&] { return layer().exists(); }, 40)) << "no combo-skill tutorial";
        opened_ = h.now();
    }
    // Milliseconds since the tutorial opened.
    double sinceOpened() const { return h.now() - opened_; }
    // Advances whole frames until `ms` have passed since `from`.
    void until(double from, double ms) {
        while (h.now() - from < ms - 1e-6) h.advanceFrames(1);
    }

    engine::Handle<engine::Group> layer() { return h.find("tutorialLayer").as<engine::Group>(); }
    engine::Handle<engine::DisplayObject> named(const std::string& name) { return h.find(name); }
    std::string slidePath() {
        auto slide = h.find("tutSlide").as<engine::Image>();
        return slide.exists() ? slide->path : "";
    }
    // The co-worker, or the death sprite that took his place: the second
    // child of the layer.
    engine::Handle<engine::Sprite> standing() {
        auto l = layer();
        if (!l.exists() || l->numChildren() < 2) return {};
        return l->child(2).as<engine::Sprite>();
    }
    engine::Handle<engine::Sprite> hand() { return h.find("tutHand").as<engine::Sprite>(); }
    bool handTapping() {
        return hand()->alpha() == 1 && sprites().isPlaying(hand()) && sprites().sequence(hand()) == "tap";
    }
    void tapHitarea() { h.tap(160, 100); }
    void tapCoWorker() { TutorialPlayer(h, game()).tapCoWorker(); }

    int plays(const std::string& prefix) {
        int n = 0;
        for (const auto& c : h.rt().audio().recorder()->callsOf("play")) n += c.path.rfind(prefix, 0) == 0;
        return n;
    }
    int stabCries() {
        int n = 0;
        for (int cry = 1; cry <= 3; ++cry) n += plays(std::string(*stabSound("normal", cry)));
        return n;
    }
    int swipeSounds() { return plays("sfx/inGameFlip"); }

    // Nothing of the tutorial module, its display or the hand's sheet is left.
    void expectNothingLeft() {
        for (const char* owner : {"TutorialController", "TutorialDisplayController"}) {
            const engine::LiveCounts live = h.live(owner);
            EXPECT_EQ(live.total(), 0) << owner << ": objects " << live.objects << ", timers " << live.timers
                                       << ", tweens " << live.tweens << ", listeners " << live.listeners;
        }
        EXPECT_EQ(h.live("BossSpriteController").sheets, 0) << "the hand's sheet";
    }

private:
    double opened_ = 0;
};

}  // namespace zandrel::testing
