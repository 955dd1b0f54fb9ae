// The shell game and the timing bar stopped in each of their steps: a pause
// holds what waits and lets what flies land, and play goes on where it
// stood; a loss leaves nothing moving or sounding, and the teardown leaves
// nothing of either module.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "ShellAndBarFixture.h"

namespace zandrel::testing {
namespace {

using Step = std::function<void(ShellAndBarTest&)>;
using Sign = std::function<bool(ShellAndBarTest&)>;

// Into each step of a try, from the fight's first moment.
void prizeShownStep(ShellAndBarTest& t) {
    t.toFront(kOldBirdFloor);
    ASSERT_TRUE(t.h.runUntil([&] { return t.prizeShown(); }, 30 * 2));
    t.h.advanceMs(500);
}
void swapInFlightStep(ShellAndBarTest& t) {
    t.toFront(kOldBirdFloor);
    ASSERT_TRUE(t.h.runUntil([&] { return t.plays("sfx/switchShell") == 3; }, 30 * 10));
    t.h.advanceFrames(2);
}
void pickAskedStep(ShellAndBarTest& t) {
    t.toFront(kOldBirdFloor);
    ASSERT_TRUE(t.h.runUntil([&] { return t.pickAsked(); }, 30 * 15));
}
void wrongPickStep(ShellAndBarTest& t) {
    t.toFront(kOldBirdFloor);
    ASSERT_TRUE(t.player.playFrontTry(false));
    ASSERT_TRUE(t.playing(t.boss(), "throw"));
}
void beforeRunStep(ShellAndBarTest& t) {
    t.toFront(kHypocriteFloor);
    t.h.advanceMs(200);
}
void arrowRunsStep(ShellAndBarTest& t) {
    t.toFront(kHypocriteFloor);
    ASSERT_TRUE(t.untilArrowRuns());
    t.h.advanceFrames(5);
}
void attackStep(ShellAndBarTest& t) {
    t.toFront(kHypocriteFloor);
    ASSERT_TRUE(t.untilArrowRuns());
    t.tapTargetWithArrowAt(250);
    ASSERT_TRUE(t.playing(t.boss(), "attack"));
    ASSERT_EQ(t.plays("sfx/hitSFX"), 0) << "before its third frame";
}
void nextTryStep(ShellAndBarTest& t) {
    attackStep(t);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(t.h.runUntil([&] { return t.target()->isVisible; }, 30 * 2));
    t.h.advanceMs(200);
}

struct PauseCase {
    const char* name;
    Step reach;
    // A swap or a throw under way lands in the pause; all else stands still
    // from the press on.
    bool inFlightLands;
    bool bossHeld;  // his sprite stands still too
    Sign goesOn;  // what shows that play went on after the resume
    bool hurtUnderThePause = false;
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class ShellAndBarPause : public ShellAndBarTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(ShellAndBarPause, HoldsTheTryUntilPlayAndGoesOnWhereItStood) {
    const PauseCase& c = GetParam();
    c.reach(*this);
    if (HasFatalFailure()) return;
    const int full = stamina();
    h.tap(kPause.x, kPause.y);
    ASSERT_TRUE(run().returnPaused());
    const std::string before = picture(c.bossHeld);
    const int switches = plays("sfx/switchShell");

    // Times that no sequence's pass divides, so that a looping boss shows
    // another frame.
    h.advanceMs(1900);
    const std::string held = picture(c.bossHeld);
    if (c.hurtUnderThePause) {
        EXPECT_LT(stamina(), full) << "the throw hurt";
    } else {
        EXPECT_EQ(stamina(), full) << "a blow under the pause";
    }
    if (c.inFlightLands) {
        EXPECT_NE(held, before) << "what was under way ran on";
        EXPECT_EQ(plays("sfx/switchShell"), switches) << "no new swap";
        for (auto shell : shells()) EXPECT_EQ(std::fmod(shell->x - 70, 90), 0) << "a shell left between places";
    } else {
        EXPECT_EQ(held, before);
    }
    h.advanceMs(2900);
    EXPECT_EQ(picture(c.bossHeld), held) << "nothing moves under the pause";

    pressPlay();
    ASSERT_TRUE(untilResumed());
    EXPECT_TRUE(h.runUntil([&] { return c.goesOn(*this); }, 30 * 3)) << "play never went on";
}

const PauseCase kPauseCases[] = {
    {"PrizeShown", prizeShownStep, false, true, [](ShellAndBarTest& t) { return !t.prizeShown(); }},
    {"MoveShell", swapInFlightStep, true, true, [](ShellAndBarTest& t) { return t.plays("sfx/switchShell") == 4; }},
    {"StopShell", pickAskedStep, false, true,
     [](ShellAndBarTest& t) {
         t.h.tap(t.prizeShell()->x, t.prizeShell()->y);
         return t.state() == "bossBackFace";
     }},
    {"ThrowAttack", wrongPickStep, true, false, [](ShellAndBarTest& t) { return t.prizeShown(); }, true},
    {"BeforeTheRun", beforeRunStep, false, false, [](ShellAndBarTest& t) { return t.arrow()->y != 196; }},
    {"StartArrow", arrowRunsStep, false, false,
     [](ShellAndBarTest& t) {
         const double y = t.arrow()->y;
         t.h.advanceFrames(1);
         return t.arrow()->y != y;
     }},
    {"BossAttack", attackStep, false, true, [](ShellAndBarTest& t) { return t.plays("sfx/hitSFX") == 1; }},
    {"NextTryWait", nextTryStep, false, true, [](ShellAndBarTest& t) { return t.arrow()->y != 250; }},
};

INSTANTIATE_TEST_SUITE_P(EveryStep, ShellAndBarPause, ::testing::ValuesIn(kPauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LossCase {
    const char* name;
    Step reach;
    // The step's own blow ends the run; else the stamina is taken at once.
    bool lethalBlow = false;
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class ShellAndBarLoss : public ShellAndBarTest, public ::testing::WithParamInterface<LossCase> {
public:
    int gameCues() {
        int n = 0;
        for (const char* cue : {"sfx/switchShell", "sfx/right", "sfx/wrong", "sfx/hitSFX", "sfx/inGameGlassBreak"})
            n += plays(cue);
        return n;
    }
};

TEST_P(ShellAndBarLoss, LeavesNothingMovingOrSoundingAndTheTeardownLeavesNothing) {
    const LossCase& c = GetParam();
    if (c.lethalBlow) {
        c.reach(*this);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(h.runUntil([&] { return run().floorHold().phase() == FloorHold::Phase::Lost; }, 30 * 3))
            << "the blow never landed";
    } else {
        c.reach(*this);
        if (HasFatalFailure()) return;
        game().hudController().adjustStamina(-C().HUD_TOTAL_STAMINA, true);
        ASSERT_EQ(run().floorHold().phase(), FloorHold::Phase::Lost);
    }
    EXPECT_FALSE(game().bossOldBirdController().returnActive());
    EXPECT_FALSE(game().bossHypocriteController().returnActive());
    const int cues = gameCues();

    // The boss's own loop plays on under the lost board; nothing of his
    // game does.
    h.advanceMs(10000);
    EXPECT_EQ(gameCues(), cues) << "a sound of the game after the loss";
    const std::string still = picture(false);
    h.advanceMs(3000);
    EXPECT_EQ(picture(false), still);
    for (const char* owner : {"BossOldBirdController", "BossHypocriteController"}) {
        EXPECT_EQ(h.live(owner).timers, 0) << owner;
        EXPECT_EQ(h.live(owner).frameListeners, 0) << owner;
    }

    fightCtl().removeBossLvl();
    for (const char* owner : {"BossOldBirdController", "BossHypocriteController"})
        EXPECT_EQ(h.live(owner).total(), 0) << owner;
}

// A thrown object or a missed attack one hit from the end.
void lethalThrowStep(ShellAndBarTest& t) {
    t.toFront(kOldBirdFloor);
    t.oneHitFromTheEnd();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(t.player.playFrontTry(false));
}
void lethalMissStep(ShellAndBarTest& t) {
    t.toFront(kHypocriteFloor);
    ASSERT_TRUE(t.untilArrowRuns());
    t.oneHitFromTheEnd();
    if (::testing::Test::HasFatalFailure()) return;
    t.tapTargetWithArrowAt(250);
}

const LossCase kLossCases[] = {
    {"PrizeShown", prizeShownStep},   {"MoveShell", swapInFlightStep},   {"StopShell", pickAskedStep},
    {"ThrowAttack", wrongPickStep},   {"LethalThrow", lethalThrowStep, true},
    {"BeforeTheRun", beforeRunStep},  {"StartArrow", arrowRunsStep},     {"BossAttack", attackStep},
    {"NextTryWait", nextTryStep},     {"LethalMiss", lethalMissStep, true},
};

INSTANTIATE_TEST_SUITE_P(EveryStep, ShellAndBarLoss, ::testing::ValuesIn(kLossCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing
