// Settling a run into the record: on the application's suspend or exit while
// a floor runs, from the pause board's home button, and never twice for the
// same stabs and misses.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RunFixture.h"
#include "engine/System.h"
#include "framing/GameUIController.h"
#include "game/CaseName.h"
#include "shell/MenuController.h"

namespace zandrel::testing {
namespace {

constexpr double kBoardDown = 1100;  // the pause board's drop-in
constexpr double kBoardUp = 1200;    // its exit

class RunSettlement : public RunTest {
public:
    // These go to the running counters only. Nothing earned here shows in saved() until something
    // settles the run, so the tests can tell the two apart.
    void earn(int stabs, int misses, long long points) {
        for (int i = 0; i < stabs; ++i) kills().addStabCount();
        for (int i = 0; i < misses; ++i) kills().addMissCount();
        game().rankController().addScorePts(points);
    }
    void send(const std::string& event) {
        h.rt().system().sendEvent(event);
        h.advanceFrames(1);
    }
    void tapPlay() { h.tap(276, 416); }
    void tapHome() { h.tap(56, 416); }
};

TEST_F(RunSettlement, ASuspendWhileAFloorRunsPausesItAndSettlesTheRunOnce) {
    // The record starts above zero to tell adding from replacing: stabs become 100 + 5 = 105 and
    // misses 10 + 3 = 13, while the high score of 50 gives way to the run's 700 instead of growing
    // to 750.
    record().STABS = 100;
    record().KILLTROPHY = 1;  // the plaque these stabs earned
    record().MISSES = 10;
    record().HIGHSCORE = 50;
    playFloor(1);
    earn(5, 3, 700);
    send("applicationSuspend");
    EXPECT_TRUE(run().returnPaused());
    EXPECT_TRUE(h.find("pauseBoard").exists());
    EXPECT_TRUE(eventLogged("Pause Screen"));
    const PlayerData file = saved();
    EXPECT_EQ(file.STABS, 105);
    EXPECT_EQ(file.MISSES, 13);
    EXPECT_EQ(file.HIGHSCORE, 700);
    EXPECT_EQ(game().gameUIController().prevHighscore(), 50);
    EXPECT_EQ(kills().returnStabCount(), 0);
    EXPECT_EQ(kills().returnMissCount(), 0);
    EXPECT_EQ(kills().returnFloorKills(), 5) << "the floor's kills stay";

    // The first settlement has emptied the stab and miss counters and the floor is already paused,
    // so a repeated suspend must leave the 105 as it is.
    send("applicationSuspend");  // on the pause board: nothing more
    EXPECT_EQ(saved().STABS, 105);

    // The floor has to be running again before more is earned, so the board is given time to
    // arrive, then to leave after the tap on play.
    h.advanceMs(kBoardDown);
    tapPlay();
    h.advanceMs(kBoardUp);
    ASSERT_TRUE(run().floorHold().running());
    earn(2, 1, 300);
    send("applicationExit");
    // Stabs and misses restart from zero after a settlement, giving 105 + 2 = 107 and 13 + 1 = 14.
    // The run's points do not: they keep adding up to 700 + 300 = 1000, and that total is what the
    // high score is compared with.
    EXPECT_EQ(saved().STABS, 107) << "the second settlement adds only what came after the first";
    EXPECT_EQ(saved().MISSES, 14);
    EXPECT_EQ(saved().HIGHSCORE, 1000);
}

struct MomentCase {
    const char* what;
    // The callbacks are lambdas outside the fixture and work on it through its public members.
    std::function<void(RunSettlement&)> reach;  // from a running floor 1 with 3 stabs unsettled
};

class SettlementMoments : public RunSettlement, public ::testing::WithParamInterface<MomentCase> {
protected:
    void reachMoment() {
        playFloor(1);
        earn(3, 0, 0);
        GetParam().reach(*this);
    }
};

TEST_P(SettlementMoments, ASuspendOutsideARunningFloorChangesNothing) {
    reachMoment();
    // Read once the moment is reached instead of assumed to be 3, so the comparison also holds
    // where getting there by winning the floor has added stabs.
    const long long unsettled = kills().returnStabCount();
    const bool pausedBefore = run().returnPaused();
    send("applicationSuspend");
    EXPECT_EQ(saved().STABS, 0);
    EXPECT_EQ(kills().returnStabCount(), unsettled);
    // Compared with the state before the event because the moments differ: under the pause board
    // the run is already paused, and the suspend must not change that either.
    EXPECT_EQ(run().returnPaused(), pausedBefore);
}

// The same moments as for the suspend, with the opposite outcome: a suspend settles only a running
// floor, an exit settles whatever is still unsettled.
TEST_P(SettlementMoments, AnExitThereStillSettlesTheRun) {
    reachMoment();
    const long long unsettled = kills().returnStabCount();
    ASSERT_GE(unsettled, 3);
    send("applicationExit");
    EXPECT_EQ(saved().STABS, unsettled);
    EXPECT_EQ(kills().returnStabCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SettlementMoments,
    ::testing::Values(MomentCase{"lift ride", [](RunSettlement& t) { t.winFloor(); }},
                      MomentCase{"lead-in",
                                 [](RunSettlement& t) {
                                     // Winning floor 1 leads on to floor 2. The mark is set before
                                     // the wait, so only calls logged after it count, and the wait
                                     // ends with the first start of floor 2's kill check, while
                                     // the suspend must still find no running floor.
                                     t.winFloor();
                                     const auto from = t.mark();
                                     ASSERT_TRUE(t.h.runUntil([&] {
                                         return t.countSince(from, "KillsController: startKillsCheck(2)") == 1;
                                     }));
                                 }},
                      MomentCase{"pause board",
                                 [](RunSettlement& t) {
                                     // 100 ms is far less than the drop-in's 1100 ms, so the event
                                     // arrives while the board is still coming down.
                                     t.run().pauseRound();
                                     t.h.advanceMs(100);
                                 }},
                      MomentCase{"award pop-up", [](RunSettlement& t) { t.run().holdFloor(FloorHold::Reason::Award); }},
                      MomentCase{"skill cut-in",
                                 [](RunSettlement& t) { t.run().holdFloor(FloorHold::Reason::SkillCast); }}),
    CaseName{});

TEST_F(RunSettlement, HomeFromThePauseBoardSettlesAndTearsTheRunDownOnTheWayToTheMenu) {
    playFloor(1);
    earn(4, 2, 400);
    run().pauseRound();
    h.advanceMs(kBoardDown);
    tapHome();
    // Checked before any further time passes: the tap itself settles the run and drops the
    // application listeners, so a suspend or exit during the board's way out cannot settle it
    // again. The rest of the teardown is checked after the wait.
    EXPECT_EQ(saved().STABS, 4);
    EXPECT_EQ(saved().HIGHSCORE, 400);
    EXPECT_EQ(h.live("GameController").appListeners, 0) << "no longer listening for suspend and exit";
    h.advanceMs(kBoardUp + 600);  // the board leaves, the menu slides down
    EXPECT_TRUE(game().menuController().mainMenuView().has_value());
    EXPECT_EQ(run().returnGameMode(), "");
    EXPECT_EQ(run().returnRoundCount(), 0);
    EXPECT_EQ(phase(), FloorHold::Phase::Gone);
    EXPECT_FALSE(kills().returnKillsCheckOn());
    EXPECT_EQ(h.live("GameController").timers, 0);
    EXPECT_EQ(h.live("GameController").listeners, 0);
    run().calScores();  // a later settlement finds nothing more to add
    EXPECT_EQ(saved().STABS, 4);
}

}  // namespace
}  // namespace zandrel::testing
