// The per-frame kill check: a floor ends once, on the frame after its
// target is reached, with its lights off after 1000 ms and its end after
// 1500 ms; a floor without a target is never ended by it, and the check
// never outlives its floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"

namespace zandrel::testing {
namespace {

// Plays floors on the virtual clock and adds kills by hand, so that the moment the check acts can
// be pinned to a frame. addStabCount() does not end a floor by itself; the check runs when a frame
// is advanced, clears the floor's kills, marks the round ended and starts the timed end that leads
// to the won board. The next floor comes after that board's button is pressed. mark() notes a
// place in the call log, and callsSince() and countSince() look at what was logged after it.
class Kills : public RunTest {};

struct TargetCase {
    const char* name;
    int startFloor;
    int target;
};

class KillsFloorEnd : public RunTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(KillsFloorEnd, TheFloorEndsOnceOnTheFrameAfterItsTarget) {
    const TargetCase& c = GetParam();
    playFloor(c.startFloor);
    const int floor = run().returnRoundCount();
    for (int i = 0; i < c.target - 1; ++i) kills().addStabCount();
    // 3000 ms is twice the time a floor's end takes, so an end begun one kill early would have
    // shown by now.
    h.advanceMs(3000);
    ASSERT_EQ(run().returnRoundCount(), floor);
    EXPECT_FALSE(kills().returnRoundEndedState()) << "one kill short";
    EXPECT_TRUE(kills().returnKillsCheckOn());
    // Whole-number division: 39 * 100 / 40 is 97 and 49 * 100 / 50 is 98.
    EXPECT_EQ(kills().returnDonePercent(), (c.target - 1) * 100 / c.target);

    const auto from = mark();
    kills().addStabCount();
    EXPECT_FALSE(kills().returnRoundEndedState()) << "the check acts in its frame, not in the kill";
    h.advanceFrames(1);
    EXPECT_TRUE(kills().returnRoundEndedState());
    EXPECT_EQ(phase(), FloorHold::Phase::Ended);
    EXPECT_FALSE(kills().returnKillsCheckOn());
    // The kills are already back to 0 in the frame that ends the floor, so the 100 has to be
    // handed to the HUD outright, as the last of the steps below shows.
    EXPECT_EQ(kills().returnFloorKills(), 0);
    EXPECT_FALSE(hud().returnStaminaDrainOn());
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);
    // The floor's end steps, in their order; the HUD's own follow-ups aside.
    auto steps = callsSince(from);
    // The list is compared whole, order and length included, so this entry has to be taken out
    // first.
    std::erase(steps, "HUDController: offSkillBtns");
    EXPECT_EQ(steps,
              (std::vector<std::string>{"HUDController: stopStaminaBar", "HUDController: stopUpdateHUD(true)",
                                        "EnemyController: removeAllEnemies", "HUDController: setDonePercentText(100)"}));

    // The wait is counted in whole frames from the one in which the check fired.
    EXPECT_NEAR(msUntil([&] { return lightsAlpha() == 1; }), framesFor(1000) * kFrameMs, 1e-6);
    EXPECT_FALSE(wonBoardShown()) << "the lights go off before the floor's end";
    // This is counted on from the lights going off: 1000 + 500 makes the 1500 ms.
    EXPECT_NEAR(msUntil([&] { return wonBoardShown(); }), framesFor(500) * kFrameMs, 1e-6);
    EXPECT_EQ(run().returnRoundCount(), floor);
    ASSERT_TRUE(pressBoardButton());
    ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == floor + 1; }, 30 * 3));
    EXPECT_FALSE(kills().returnRoundEndedState());

    // Ten more seconds on the next floor give a second end time to show itself. Leaving floor 1
    // logs changePlayerTitle(2), so that title must appear once.
    h.advanceMs(10000);
    const std::string nextTitle = "RankController: changePlayerTitle(" + std::to_string(floor + 1) + ")";
    EXPECT_EQ(countSince(from, nextTitle), 1) << "the floor ends once";
    EXPECT_EQ(countSince(from, "HUDController: setDonePercentText(100)"), 1);
}

INSTANTIATE_TEST_SUITE_P(, KillsFloorEnd,
                         ::testing::Values(TargetCase{"OfficeSet1", 1, 40}, TargetCase{"OfficeSet2", 2, 50},
                                           TargetCase{"ClanSet1", 4, 40}, TargetCase{"ClanSet2", 5, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Kills, KillsPastTheTargetBetweenTwoChecksEndTheFloorOnce) {
    playFloor(1);
    const auto from = mark();
    // All 45 kills land between two frames, and 45 * 100 / 40 is 112.5, cut to 112.
    for (int i = 0; i < 45; ++i) kills().addStabCount();
    EXPECT_EQ(kills().returnDonePercent(), 112) << "not capped before the check";
    h.advanceFrames(1);
    EXPECT_TRUE(kills().returnRoundEndedState());
    EXPECT_EQ(kills().returnFloorKills(), 0) << "the extra kills are not carried over";
    for (int i = 0; i < 40; ++i) kills().addStabCount();
    ASSERT_TRUE(pressBoardButton());
    ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == 2; }, 30 * 3));
    h.advanceMs(5000);
    EXPECT_EQ(countSince(from, "RankController: changePlayerTitle(2)"), 1);
    EXPECT_EQ(countSince(from, "RankController: changePlayerTitle(3)"), 0)
        << "kills made while the floor ended never end the next one";
}

TEST_F(Kills, AFrozenFloorAtItsTargetEndsOnlyAfterItsResume) {
    playFloor(1);
    for (int i = 0; i < 39; ++i) kills().addStabCount();
    // The award for the winning kill freezes the floor before the check runs.
    run().holdFloor(FloorHold::Reason::Award);
    // This is the 40th kill, added while the floor is held, and the frames of the next 3000 ms
    // must not act on it.
    kills().addStabCount();
    h.advanceMs(3000);
    EXPECT_FALSE(kills().returnRoundEndedState());
    EXPECT_EQ(run().returnRoundCount(), 1);
    run().releaseFloor(FloorHold::Reason::Award);
    // One frame after the release is enough, since the count already stands at the target and no
    // new kill is needed.
    h.advanceFrames(1);
    EXPECT_TRUE(kills().returnRoundEndedState()) << "the kills made before the freeze are kept";
    ASSERT_TRUE(h.runUntil([&] { return wonBoardShown(); }, 30 * 3));
}

TEST_F(Kills, TheBonusFloorIsNeverEndedByKillsAndItsCheckDoesNotOutliveIt) {
    playFloor(2);
    winFloor();
    ASSERT_TRUE(untilRunning());
    ASSERT_EQ(run().returnRoundCount(), 3);
    EXPECT_FALSE(kills().returnKillsCheckOn()) << "the bonus floor starts without the check";
    const auto paused = mark();
    run().pauseRound();
    h.advanceMs(1500);
    h.tap(276, 416);  // the pause board's play button
    ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running() && !run().returnPaused(); }, 30 * 5));
    // The resume does call startKillsCheck() for floor 3, so the check stays off although it was
    // asked for.
    ASSERT_EQ(countSince(paused, "KillsController: startKillsCheck(3, true)"), 1);
    EXPECT_FALSE(kills().returnKillsCheckOn()) << "nor does its resume attach it";
    // Even a check attached there finds no target to reach.
    kills().startKillsCheck(3);
    record().KILLTROPHY = 5;  // no plaque pop-up holds the floor meanwhile
    const long long stabs = kills().returnStabCount();
    // 60 is past both targets, 40 and 50, so a target left over from an earlier floor would be
    // reached here. The stab count still rises by 60 while the floor's kills stay at 0.
    for (int i = 0; i < 60; ++i) kills().addStabCount();
    h.advanceFrames(3);
    EXPECT_EQ(kills().returnStabCount(), stabs + 60);
    EXPECT_EQ(kills().returnFloorKills(), 0);
    EXPECT_EQ(kills().returnDonePercent(), 0);
    EXPECT_FALSE(kills().returnRoundEndedState());
    EXPECT_EQ(phase(), FloorHold::Phase::Playing);
    ASSERT_TRUE(h.runUntil([&] { return phase() == FloorHold::Phase::Ended; }, 30 * 120)) << "the countdown ends it";
    EXPECT_FALSE(kills().returnKillsCheckOn());
    h.advanceMs(1500);
    // The floor's end has to take off the listener of a check attached by hand as well.
    EXPECT_EQ(h.live("KillsController").frameListeners, 0) << "none left for the star board";
}

struct TeardownCase {
    const char* name;
    int killsBefore;  // 40: the floor was won a frame before the teardown
};

class KillsTeardown : public RunTest, public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(KillsTeardown, NothingOfTheCheckOutlivesATeardown) {
    playFloor(1);
    for (int i = 0; i < GetParam().killsBefore; ++i) kills().addStabCount();
    // With 40 kills this frame fires the check and leaves the floor's timed end pending. With 12
    // the check stays attached and waiting, so the two cases tear down different leftovers.
    h.advanceFrames(1);
    const auto from = mark();
    run().resetAllGameVars();
    // This is far past 1500 ms, so a floor end that survived the reset would have logged its title
    // change by now.
    h.advanceMs(10000);
    EXPECT_FALSE(kills().returnKillsCheckOn());
    EXPECT_FALSE(kills().returnRoundEndedState());
    EXPECT_EQ(h.live("KillsController").frameListeners, 0);
    EXPECT_EQ(h.live("KillsController").timers, 0);
    EXPECT_EQ(countSince(from, "RankController: changePlayerTitle(2)"), 0) << "no floor end after the teardown";
}

INSTANTIATE_TEST_SUITE_P(, KillsTeardown,
                         ::testing::Values(TeardownCase{"MidFloor", 12}, TeardownCase{"DuringTheFloorsEnd", 40}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing
