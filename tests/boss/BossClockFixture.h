#pragma once
// The clock bosses' fights on their floors of a Shadow run on easy: the
// Two-Face on floor 9 (boss order 2, 24 a hit) and the Pretender, the run's
// last boss, on floor 12 (boss order 3, 28 a hit). Readers of their games'
// state and scenes, and touches as a player gives them: the watch started
// and stopped on a chosen frame, the room and the stolen item's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BossFightFixture.h"
#include "boss/BossPretenderController.h"
#include "boss/BossTwoFaceController.h"
#include "engine/AudioRecorder.h"
#include "game/HUDController.h"
#include "support/BossFightPlayer.h"

namespace zandrel::testing {

inline const BossFloor kTwoFaceFloor{"Shadow", "Easy", 9, "Two-Face"};
inline const BossFloor kPretenderFloor{"Shadow", "Easy", 12, "Pretender"};

class BossClockTest : public BossFightTest {
public:
    BossPretenderController& pretender() { return game().bossPretenderController(); }
    BossTwoFaceController& twoFace() { return game().bossTwoFaceController(); }
    int stamina() { return game().hudController().returnStaminaPts(); }
    // The stamina shown after hits from `before`: a full bar shows 190, but
    // at most 189 once it has changed.
    int staminaAfter(int before, int change) { return std::min(before, C().HUD_TOTAL_STAMINA - 1) + change; }

    engine::Handle<engine::DisplayObject> named(const std::string& name) { return h.find(name); }
    engine::Handle<engine::Sprite> boss() { return h.find("bossSprite").as<engine::Sprite>(); }
    std::string bossShows() { return h.rt().sprites().sequence(boss()); }
    engine::Handle<engine::Image> message() { return h.find("bossMsg").as<engine::Image>(); }
    // The message or badge on show, by its image's file name; "" for none.
    std::string messageShown() {
        auto msg = message();
        if (!msg.exists()) return "";
        return msg->path.substr(msg->path.rfind('/') + 1);
    }
    bool shown(const std::string& name) {
        auto o = h.find(name);
        return o.exists() && o->isVisible;
    }
    // The sound of the path is on a channel.
    bool sounding(const std::string& path) {
        for (int channel = 1; channel <= 32; ++channel)
            if (h.rt().audio().recorder()->playing(channel).rfind(path, 0) == 0) return true;
        return false;
    }

    // ---- The Pretender ----

    std::string watch() { return h.find("timeDisplay").as<engine::Text>()->text(); }
    // The watch asks for its start tap.
    void untilStartAsked() {
        ASSERT_TRUE(h.runUntil(
            [&] { return pretender().returnActive() && shown("hitarea") && messageShown() == "pretenderMsg1.png"; },
            30 * 20))
            << "the watch never asked to be started";
    }
    // A tap whose release starts the watch; the clock reading of that frame
    // is its zero.
    void startWatch() {
        h.touch("began", 160, 240);
        h.advanceFrames(1);
        h.touch("ended", 160, 240);
        h.advanceFrames(1);
        ASSERT_EQ(pretender().returnPhase(), "timerStarted");
        ASSERT_EQ(pretender().returnElapsedTicks(), 0);
    }
    // A stop whose release comes in the frame after the watch has run this
    // many frames: the last frame before the tap is the one judged.
    void stopAfterFrames(int frames) {
        h.advanceFrames(frames - 1);
        h.touch("began", 160, 240);
        h.advanceFrames(1);
        ASSERT_EQ(pretender().returnElapsedTicks(), frames * engine::kTicksPerFrame);
        h.touch("ended", 160, 240);
        h.advanceFrames(1);
    }

    // ---- The Two-Face ----

    engine::Handle<engine::DisplayObject> item(int n) { return h.find("item" + std::to_string(n)); }
    engine::Handle<engine::DisplayObject> stolen() { return item(twoFace().returnStolenItem()); }
    const std::string& subState() { return twoFace().returnSubState(); }
    double msUntilSubState(const std::string& wanted, double maxMs = 30000) {
        return msUntil([&] { return subState() == wanted; }, maxMs);
    }
    // A spot of the room well away from the stolen item.
    engine::Point missSpot() { return stolen()->x < 160 ? engine::Point{280, 420} : engine::Point{40, 420}; }
    void untilFinding() { ASSERT_GE(msUntilSubState("startFindItemTimer"), 0) << "no find phase"; }
};

}  // namespace zandrel::testing
