// What stops a boss fight: the pause board in every state it can come up
// in, a loss in every state, a loss under the pause board, and the
// teardown, called twice.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "BossFightFixture.h"
#include "engine/System.h"

namespace zandrel::testing {
namespace {

// Wins the Old Bird's shell game: the back phase follows.
void winFront(BossFightTest& t) { ASSERT_TRUE(t.player.winFront()) << "the front phase was never won"; }

// Stabs the back sprite to the finish; the states after it follow.
void toTheFinish(BossFightTest& t) {
    // These assertions return from the helper alone; the parameterised tests look at
    // HasFatalFailure before they go on to the state they want.
    ASSERT_TRUE(t.player.untilBackStands());
    ASSERT_TRUE(t.player.stabToFinish());
}

// One pausable state of the fight, how to reach it and how to tell that the fight went on after
// the board. With rePop set, fullMs is not read, and with wentOn set, next is not read.
struct PauseCase {
    const char* name;
    const char* state;
    std::function<void(BossFightTest&)> before;  // what leads there besides the clock
    // A caption pop comes back in 75 ms; anything else goes on where it
    // stopped, so the time played before and after adds up to `fullMs`.
    bool rePop;
    // The state's whole length without a pause. For the back phase it is 4000, so a board that
    // comes up 33 ms in has to leave about 3967 ms to play.
    double fullMs;
    const char* next;
    // What shows that the fight went on, where its state does not tell.
    std::function<bool(BossFightTest&)> wentOn = nullptr;
};

// The shell game's first try lifts the prize.
bool prizeLifted(BossFightTest& t) {
    // One shell named correct on sheet frame 3 is enough; with no such shell on the stage the
    // answer is false.
    for (auto shell : t.h.findAll("correct"))
        if (shell.as<engine::Sprite>()->sheetFrame == 3) return true;
    return false;
}
// The boss stands in front again in the back sprite's place.
bool bossStandsAgain(BossFightTest& t) { return t.h.find("bossSprite").exists(); }

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class BossPause : public BossFightTest, public ::testing::WithParamInterface<PauseCase> {};

// Pauses as soon as the state is reached, waits under the board, then measures what is left of the
// state after Play. The time under the board must not count, so the clock is read at the pause and
// again once the HUD can be paused.
TEST_P(BossPause, HoldsTheFightUntilPlayThenGoesOnWhereItStopped) {
    const PauseCase& c = GetParam();
    fight(kOldBirdFloor);
    if (c.before) c.before(*this);
    if (HasFatalFailure()) return;
    pauseIn(c.state);
    if (HasFatalFailure()) return;
    const double paused = h.now();
    EXPECT_TRUE(run().floorHold().held(FloorHold::Reason::Pause));

    // Nothing of the fight moves or listens under the board.
    const std::string timerText = deathTimer()->text();
    const double health = fightCtl().returnBossHealth();
    // Longer than the longest state in the table, 4000 ms, so a timer left running under the board
    // would have moved the fight on by now.
    h.advanceMs(5000);
    EXPECT_EQ(state(), c.state);
    EXPECT_EQ(h.live("BossController").listeners, 0);
    EXPECT_EQ(h.live("BossController").frameListeners, 0);
    EXPECT_EQ(deathTimer()->text(), timerText);
    EXPECT_EQ(fightCtl().returnBossHealth(), health);

    pressPlay();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilResumed());
    EXPECT_FALSE(run().floorHold().held(FloorHold::Reason::Pause));
    const double resumed = h.now();
    // The two front phase rows name their own state as next, which holds already and would end the
    // wait at once. They watch the stage for a change instead.
    if (c.wentOn) {
        ASSERT_GE(msUntil([&] { return c.wentOn(*this); }), 0) << "never went on";
    } else {
        ASSERT_GE(msUntilState(c.next), 0) << "never " << c.next;
    }
    const double after = h.now() - resumed;
    if (c.rePop) {
        EXPECT_GE(after, 75 - 1e-6);
        // Two frames of slack, since a pop of 75 ms ends between frames: the upper bound is about
        // 141.7 ms.
        EXPECT_LE(after, 75 + 2 * kFrameMs + 1e-6);
    } else {
        // What was played before the board and what was played after it add up to the state's
        // normal length, give or take a frame. A timer restarted from the beginning would exceed
        // the sum by the time already played.
        EXPECT_NEAR((paused - entered) + after, c.fullMs, kFrameMs + 1e-6);
    }
}

// The lengths are those of an unpaused fight; the countdown's 2500 ms, for example, is 75 frames
// for 150 units at two a frame. FrontAgain wins the front and then lets the back phase run out on
// the clock. The empty state before READY and bossStunFinish have no row, because the HUD cannot
// be paused in them.
const PauseCase kPauseCases[] = {
    {"ReadyPop", "readyText", nullptr, true, 0, "readyTextFinish"},
    {"ReadyWait", "readyTextFinish", nullptr, false, 1200, "fightText"},
    {"FightPop", "fightText", nullptr, true, 0, "setupBossType"},
    {"FightWait", "setupBossType", nullptr, false, 1200, "finishSetupBossType"},
    {"FrontPhase", "finishSetupBossType", nullptr, false, 1000, "finishSetupBossType", prizeLifted},
    {"BackPhase", "bossBackFace", winFront, false, 4000, "bossFrontFace"},
    {"FrontAgain", "bossFrontFace", winFront, false, 1000, "bossFrontFace", bossStandsAgain},
    {"FinishPop", "finishHimText", toTheFinish, true, 0, "finishHimTextFinish"},
    {"FinishWait", "finishHimTextFinish", toTheFinish, false, 1500, "bossStun"},
    {"FinishCountdown", "bossStun", toTheFinish, false, 2500, "bossStunFinish"},
};

INSTANTIATE_TEST_SUITE_P(EveryPausableState, BossPause, ::testing::ValuesIn(kPauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossFightTest, ThePauseButtonDoesNothingBeforeReadyNorOnceTheCountdownIsOut) {
    fight(kOldBirdFloor);
    h.tap(kPause.x, kPause.y);
    EXPECT_FALSE(run().returnPaused());
    toTheFinish(*this);
    // Six seconds leave room for the caption's 150 ms pop, its 1500 ms wait and the 2500 ms
    // countdown, about 4150 ms together.
    ASSERT_TRUE(player.until("bossStunFinish", 30 * 6));
    h.tap(kPause.x, kPause.y);
    EXPECT_FALSE(run().returnPaused());
}

TEST_F(BossFightTest, PuttingTheGameAwayPausesTheFightOnceItsHudRuns) {
    fight(kOldBirdFloor);
    // The event is sent twice: here, before the HUD can be paused, it has no effect, and in the
    // back phase it brings the same pause as the button.
    h.rt().system().sendEvent("applicationSuspend");
    h.advanceFrames(1);
    EXPECT_FALSE(run().returnPaused()) << "nothing to pause before READY";
    ASSERT_TRUE(player.untilBackStands());
    h.rt().system().sendEvent("applicationSuspend");
    h.advanceFrames(1);
    EXPECT_TRUE(run().returnPaused());
    EXPECT_TRUE(run().floorHold().held(FloorHold::Reason::Pause));
    EXPECT_EQ(h.live("BossController").frameListeners, 0);
    // The back phase runs out after 4000 ms, so a state unchanged after 5000 shows that its clock
    // is held too.
    h.advanceMs(5000);
    EXPECT_EQ(state(), "bossBackFace");
}

struct LossCase {
    const char* name;
    const char* state;
    std::function<void(BossFightTest&)> before;
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class BossLoss : public BossFightTest, public ::testing::WithParamInterface<LossCase> {
public:
    // The sum of the fight's own cues so far. It is compared before and after the loss, so a cue
    // played late by a leftover timer shows as a higher count.
    int cuesPlayed() {
        int n = 0;
        for (const char* cue : {"sfx/ready", "sfx/fight", "sfx/hitSFX", "sfx/menuGong", "sfx/skillAuraFinish",
                                "sfx/inGameCounterEnd", "sfx/bossOldBirdEcho"})
            n += plays(cue);
        return n;
    }
};

// A thrown object or a blow that empties the stamina.
TEST_P(BossLoss, StopsTheFightWhereItStandsAndOnlyTheSceneStays) {
    const LossCase& c = GetParam();
    fight(kOldBirdFloor);
    if (c.before) c.before(*this);
    if (HasFatalFailure()) return;
    // For the row with the empty state this holds from the start, so the loss strikes before
    // READY.
    ASSERT_TRUE(h.runUntil([&] { return state() == c.state; }, 30 * 20));
    const int updates = logged("HUDController: startUpdateHUD");
    const int cues = cuesPlayed();
    const long long points = score();
    const std::string timerText = deathTimer()->text();
    // Takes a whole bar's worth at once, so the stamina is empty however much was left. The loss
    // follows within this call: the phase and the listeners are checked before another frame runs.
    game().hudController().adjustStamina(-C().HUD_TOTAL_STAMINA, true);
    ASSERT_EQ(run().floorHold().phase(), FloorHold::Phase::Lost);
    EXPECT_FALSE(game().bossOldBirdController().returnActive());
    EXPECT_EQ(h.live("BossController").listeners, 0);
    EXPECT_EQ(h.live("BossController").frameListeners, 0);

    // Before the lost board: the scene stands still and the fight holds
    // nothing; what flashed, faded or moved has run out.
    h.advanceMs(1400);
    // 1400 ms outlast the 150 ms pops and the 1200 ms waits, so one of those still running would
    // have changed the state.
    EXPECT_EQ(state(), c.state);
    EXPECT_FALSE(scene().returnBossDisplayGroup().isNull());
    EXPECT_EQ(fightLive(), 0);
    EXPECT_EQ(deathTimer()->text(), timerText) << "no countdown";

    // Long enough for the slower steps as well, such as the 4000 ms back phase and the 2500 ms
    // countdown, to show a sound, a point or a HUD restart if they had survived the loss.
    h.advanceMs(10000);
    EXPECT_EQ(fightLive(), 0);
    EXPECT_EQ(cuesPlayed(), cues);
    EXPECT_EQ(logged("HUDController: startUpdateHUD"), updates);
    EXPECT_EQ(score(), points);
}

const LossCase kLossCases[] = {
    {"BeforeReady", "", nullptr},
    {"ReadyPop", "readyText", nullptr},
    {"ReadyWait", "readyTextFinish", nullptr},
    {"FightPop", "fightText", nullptr},
    {"FightWait", "setupBossType", nullptr},
    {"FrontPhase", "finishSetupBossType", nullptr},
    {"BackPhase", "bossBackFace", winFront},
    {"FrontAgain", "bossFrontFace", winFront},
    {"FinishPop", "finishHimText", toTheFinish},
    {"FinishWait", "finishHimTextFinish", toTheFinish},
    {"FinishCountdown", "bossStun", toTheFinish},
};

// Includes the empty state before READY, which has no pause row: a loss can come while the pause
// button is still dead.
INSTANTIATE_TEST_SUITE_P(EveryState, BossLoss, ::testing::ValuesIn(kLossCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossFightTest, ALethalHitUnderThePauseBoardLosesAtPlayAndTheFightNeverResumes) {
    fight(kOldBirdFloor);
    ASSERT_TRUE(player.untilBackStands());
    pauseIn("bossBackFace");
    // The blow lands while the floor is held by the pause, so the phase stays Playing until the
    // hold is lifted.
    game().hudController().adjustStamina(-C().HUD_TOTAL_STAMINA, true);
    h.advanceMs(2000);
    EXPECT_EQ(run().floorHold().phase(), FloorHold::Phase::Playing) << "the loss waits for the board";
    EXPECT_EQ(state(), "bossBackFace");
    pressPlay();
    // Checked right after the press, while the board is still leaving: the loss comes first, so
    // the fight has no frame in which to resume.
    EXPECT_EQ(run().floorHold().phase(), FloorHold::Phase::Lost);
    h.advanceMs(1300);  // the board has left
    EXPECT_EQ(h.live("BossController").listeners, 0);
    EXPECT_EQ(h.live("BossController").frameListeners, 0);
    EXPECT_EQ(state(), "bossBackFace");
    EXPECT_FALSE(game().hudController().returnGamePausable());
}

TEST_F(BossFightTest, HomeFromThePauseBoardTakesThePausedFightDownWithTheLevel) {
    fight(kOldBirdFloor);
    ASSERT_TRUE(player.untilBackStands());
    pauseIn("bossBackFace");
    h.advanceMs(1000);  // the board has dropped in
    const auto& board = run().returnPauseBoard();
    ASSERT_TRUE(board.has_value());
    tapMiddle(board->homeBtn);
    // A round count of 0 means that the run has been left. The ten seconds after it give a
    // leftover timer of the paused fight time to show itself.
    ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == 0; }, 30 * 5)) << "never home";
    h.advanceMs(10000);
    EXPECT_TRUE(scene().returnBossDisplayGroup().isNull());
    EXPECT_TRUE(state().empty());
    EXPECT_EQ(fightLive(), 0);
}

TEST_F(BossFightTest, TheTeardownTwiceLeavesNothingOfTheFightOrItsModules) {
    fight(kOldBirdFloor);
    ASSERT_TRUE(player.untilBackStands());
    player.tapBack();
    fightCtl().removeBossLvl();
    // The second call finds the display group and the state already cleared and has to get through
    // without them; both calls are logged.
    fightCtl().removeBossLvl();
    EXPECT_EQ(logged("BossController: removeBossLvl"), 2);
    EXPECT_TRUE(scene().returnBossDisplayGroup().isNull());
    EXPECT_TRUE(state().empty());
    EXPECT_EQ(fightCtl().returnBossAtkDmg(), 0);
    EXPECT_FALSE(game().bossOldBirdController().returnActive());
    h.advanceMs(200);  // the stab's tint restore
    // The other bosses' modules are checked along with the Old Bird's, so that a teardown which
    // touches them leaves nothing behind there either.
    for (const char* owner : {"BossController", "BossOldBirdController", "BossShadowController",
                              "BossTwoFaceController", "BossPretenderController", "BossBimboController",
                              "BossHypocriteController", "BossDisplayController"})
        EXPECT_EQ(h.live(owner).total(), 0) << owner;
    EXPECT_EQ(h.live("BossSpriteController").sheets, 0);
}

}  // namespace
}  // namespace zandrel::testing
