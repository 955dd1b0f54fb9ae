#pragma once
// A boss fight under way on its floor, played as a player does: readers of
// the fight's state and of what its HUD shows, the pause board's buttons,
// and a clock that measures how long the fight takes to get somewhere.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BossSceneFixture.h"
#include "boss/BossController.h"
#include "boss/BossOldBirdController.h"
#include "engine/AudioRecorder.h"
#include "engine/Sprites.h"
#include "game/GameDisplayController.h"
#include "game/RankController.h"
#include "support/BossFightPlayer.h"
#include "support/MsUntil.h"

namespace zandrel::testing {

inline constexpr double kFrameMs = 1000.0 / 30;

// The Old Bird of a Shadow run's floor 6: boss order 1, health 50.
inline const BossFloor kOldBirdFloor{"Shadow", "Easy", 6, "Old Bird"};

class BossFightTest : public BossSceneTest {
public:
    BossController& fightCtl() { return game().bossController(); }
    const std::string& state() { return fightCtl().returnBossState(); }

    engine::Handle<engine::Sprite> back() { return h.find("bossBackSprite").as<engine::Sprite>(); }
    engine::Handle<engine::Sprite> hand() { return h.find("handTap").as<engine::Sprite>(); }
    engine::Handle<engine::DisplayObject> overlay() { return h.find("blackBGOverlay"); }
    engine::Handle<engine::Text> deathTimer() { return h.find("deathTimer").as<engine::Text>(); }
    // The health bar's lost part, in points.
    double healthLost() { return h.find("health")->xScale; }
    long long score() { return game().rankController().returnHighscoreEarned(); }
    bool playing(engine::Handle<engine::Sprite> s, const std::string& sequence) {
        return h.rt().sprites().sequence(s) == sequence && h.rt().sprites().isPlaying(s);
    }

    // Sounds of the path loaded and not yet released.
    int held(const std::string& path) {
        int n = 0;
        for (const auto& c : h.rt().audio().recorder()->calls())
            if (c.path.rfind(path, 0) == 0) n += c.op == "load" ? 1 : (c.op == "release" ? -1 : 0);
        return n;
    }

    // Milliseconds until pred first holds after a whole frame; -1 when it
    // does not within maxMs.
    double msUntil(const std::function<bool()>& pred, double maxMs = 10000) {
        return zandrel::testing::msUntil(h, pred, maxMs);
    }
    double msUntilState(const std::string& wanted, double maxMs = 10000) {
        return msUntil([&] { return state() == wanted; }, maxMs);
    }

    // A press of the HUD's pause button, landing in the first frame after
    // the fight enters the state (or at once when it is in it already);
    // `entered` is when it did.
    void pauseIn(const std::string& wanted) {
        entered = h.now();
        if (state() != wanted) {
            ASSERT_TRUE(h.runUntil(
                [&] {
                    if (state() == wanted) return true;
                    h.touch("began", kPause.x, kPause.y);
                    return false;
                },
                30 * 20))
                << "the fight never reached " << wanted;
            entered = h.now();
            h.touch("ended", kPause.x, kPause.y);
            h.advanceFrames(1);
        } else {
            h.tap(kPause.x, kPause.y);
        }
        ASSERT_TRUE(run().returnPaused()) << "no pause in " << wanted;
    }
    double entered = 0;
    // Play on the pause board; the fight goes on when the board has left.
    void pressPlay() {
        const auto& board = run().returnPauseBoard();
        ASSERT_TRUE(board.has_value());
        tapMiddle(board->playBtn);
    }
    void tapMiddle(engine::Handle<engine::DisplayObject> o) {
        const engine::Bounds b = o->contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    bool untilResumed() {
        return h.runUntil([&] { return game().hudController().returnGamePausable(); }, 30 * 3);
    }

    // After a loss: for ms of the clock, what picture() reads stays as it
    // was and sounds() counts no new sound.
    template <class Picture>
    void expectStillAndSilent(const Picture& picture, const std::function<int()>& sounds, double ms = 10000) {
        const auto stood = picture();
        const int heard = sounds();
        h.advanceMs(ms);
        EXPECT_EQ(picture(), stood);
        EXPECT_EQ(sounds(), heard);
    }

    // Everything the fight and the boss's module hold.
    int fightLive() { return h.live("BossController").total() + h.live("BossOldBirdController").total(); }

    static constexpr engine::Point kPause{298, 25};
    BossFightPlayer player{h, game()};
};

}  // namespace zandrel::testing
