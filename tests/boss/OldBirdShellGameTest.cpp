// The Old Bird's shell game played in the harness: the prize shown and the
// shells closed on the clock, the ten swaps and their times by the pair of
// shells, the pick that wins and the one that is thrown at, taps that come
// too early or twice, and the try after a back phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ShellAndBarFixture.h"

namespace zandrel::testing {
namespace {

// The caption that is up once the shells close and gone when the pick is asked.
constexpr const char* kCloseMessage = "hud/bossHUD/oldBirdMsg1.png";

// Keeps the list's order, so comparing two results checks which entry stands where, not just the
// set of places.
std::vector<double> placesOf(const std::vector<engine::Handle<engine::Sprite>>& shells) {
    std::vector<double> xs;
    for (const auto& shell : shells) xs.push_back(shell->x);
    return xs;
}

using OldBirdGame = ShellAndBarTest;

TEST_F(OldBirdGame, FollowingThePrizeThroughTheTenSwapsAndPickingItWinsTheFrontPhase) {
    // Fixes the swap plan so that the prize ends away from the middle; the assertion before the
    // pick guards that choice.
    h.rt().random().seed(5);
    toFront(kOldBirdFloor);
    ASSERT_EQ(shells().size(), 3u);
    EXPECT_NEAR(msUntil([&] { return prizeShown(); }), 1000, kFrameMs) << "the first try a second after the setup";
    // The handle is kept because an index would not follow the prize: after the swaps shells()
    // again reads 70, 160, 250 from first to last, so its middle entry need no longer be this
    // shell.
    auto prize = shells()[1];
    // The frames tell the shell's state: 1 is closed, 2 is lifted and empty, 3 is lifted over the
    // prize.
    ASSERT_EQ(frameOf(prize), 3) << "lifted over the prize: the middle shell";

    EXPECT_NEAR(msUntil([&] { return frameOf(prize) == 1; }), 2000, kFrameMs);
    for (auto shell : shells()) EXPECT_EQ(frameOf(shell), 1);
    EXPECT_TRUE(moves::imageShown(h.rt(), kCloseMessage));
    EXPECT_NEAR(msUntil([&] { return plays("sfx/switchShell") == 1; }), 1000, kFrameMs);
    EXPECT_TRUE(playing(boss(), "attack"));

    ASSERT_GE(msUntil([&] { return pickAsked(); }), 0) << "no pick asked";
    EXPECT_EQ(plays("sfx/switchShell"), 10);
    EXPECT_FALSE(moves::imageShown(h.rt(), kCloseMessage));
    EXPECT_TRUE(playing(boss(), "idle"));
    EXPECT_EQ(placesOf(shells()), (std::vector<double>{70, 160, 250}));
    // Were it back at 160, tapping the middle shell would win without following anything.
    ASSERT_NE(prize->x, 160) << "the seed leaves the prize where it began";

    h.tap(prize->x, prize->y);
    EXPECT_EQ(state(), "bossBackFace");
    EXPECT_EQ(plays("sfx/right"), 1);
    EXPECT_EQ(plays("sfx/wrong"), 0);
    EXPECT_EQ(frameOf(prize), 3);
    EXPECT_FALSE(pickAsked());
    EXPECT_EQ(prize, prizeShell()) << "the shell followed is the prize's";
}

TEST_F(OldBirdGame, AWrongPickIsThrownAtOnceAndTheNextTryLiftsThePrizeTwoSecondsLater) {
    h.rt().random().seed(11);
    toFront(kOldBirdFloor);
    const int full = stamina();
    ASSERT_TRUE(player.playFrontTry(false));
    const double picked = h.now();
    auto shown = shells();
    auto wrong = std::find_if(shown.begin(), shown.end(), [&](auto s) { return frameOf(s) == 2; });
    ASSERT_NE(wrong, shown.end()) << "the shell picked shows itself empty";
    EXPECT_NE(*wrong, prizeShell());
    EXPECT_EQ(plays("sfx/wrong"), 1);
    EXPECT_TRUE(playing(boss(), "throw"));
    EXPECT_FALSE(pickAsked());

    // No second pick: every shell tapped again, the prize's too.
    for (auto shell : shown) h.tap(shell->x, shell->y);
    EXPECT_EQ(plays("sfx/wrong"), 1);
    EXPECT_EQ(plays("sfx/right"), 0);
    EXPECT_EQ(state(), "finishSetupBossType");

    ASSERT_TRUE(h.runUntil([&] { return prizeShown(); }, 30 * 3));
    EXPECT_NEAR(h.now() - picked, 2000, kFrameMs);
    EXPECT_EQ(frameOf(*wrong), 2) << "still empty as the prize is shown again";
    EXPECT_EQ(plays("sfx/inGameGlassBreak"), 1) << "one object thrown";
    EXPECT_LT(stamina(), full);
    // The next try shows the prize for 2000 ms and waits another 1000 before its first swap, so no
    // new pick can cause a throw in this time; a second break would belong to the first pick.
    h.advanceMs(3000);
    EXPECT_EQ(plays("sfx/inGameGlassBreak"), 1);
}

TEST_F(OldBirdGame, TapsBeforeThePickIsAskedDoNothing) {
    toFront(kOldBirdFloor);
    ASSERT_TRUE(h.runUntil([&] { return prizeShown(); }, 30 * 2));
    h.tap(prizeShell()->x, prizeShell()->y);  // the prize in plain sight
    ASSERT_TRUE(h.runUntil([&] { return plays("sfx/switchShell") == 3; }, 30 * 5));
    for (int round = 0; round < 3; ++round)
        for (auto shell : shells()) h.tap(shell->x, shell->y);
    EXPECT_EQ(plays("sfx/right"), 0);
    EXPECT_EQ(plays("sfx/wrong"), 0);
    EXPECT_EQ(state(), "finishSetupBossType");
    ASSERT_TRUE(h.runUntil([&] { return pickAsked(); }, 30 * 10));
    // A tap that cut the shuffle short or restarted it would change this count.
    EXPECT_EQ(plays("sfx/switchShell"), 10) << "the shuffle ran whole";
    // The same tap that did nothing earlier now wins, so it was the timing that made the
    // difference.
    h.tap(prizeShell()->x, prizeShell()->y);
    EXPECT_EQ(state(), "bossBackFace");
}

TEST_F(OldBirdGame, AfterABackPhaseTheBossStandsAgainAndTheNextTryStartsWhereTheShellsStand) {
    h.rt().random().seed(5);
    toFront(kOldBirdFloor);
    ASSERT_TRUE(player.playFrontTry());
    ASSERT_EQ(state(), "bossBackFace");
    const std::vector<double> places = placesOf(shells());
    const double prizeAt = prizeShell()->x;
    ASSERT_GE(msUntilState("bossFrontFace"), 0);
    // The state turns before the boss is there: his sprite comes about a second later and must
    // exist before it is read.
    EXPECT_NEAR(msUntil([&] { return boss().exists(); }), 1000, kFrameMs);
    EXPECT_TRUE(playing(boss(), "idle"));
    EXPECT_EQ(boss()->x, 160);
    EXPECT_EQ(boss()->y, 230);
    EXPECT_EQ(boss()->alpha(), 1);
    // Unlike the first try, no second of waiting comes between the boss standing and the prize
    // showing.
    EXPECT_TRUE(prizeShown()) << "lifted at once where it stands";
    EXPECT_EQ(prizeShell()->x, prizeAt);
    EXPECT_EQ(placesOf(shells()), places);
    ASSERT_TRUE(player.playFrontTry());
    EXPECT_EQ(state(), "bossBackFace");
}

// Swaps of the two outer shells take SPEED1, of neighbours SPEED2, counted
// in whole frames, and the next swap starts on the frame after.
struct SwapTimes {
    const char* mode;
    // Rounded up to whole frames at 30 a second: 600 ms is 18 frames, while 450 ms is 13.5 and so
    // takes 14.
    int outerFrames;
    int neighbourFrames;
};

void PrintTo(const SwapTimes& c, std::ostream* os) { *os << c.mode; }

class OldBirdSwaps : public ShellAndBarTest, public ::testing::WithParamInterface<SwapTimes> {};

TEST_P(OldBirdSwaps, TakeTheirPairsTimeAndFollowOneAnotherFrameByFrame) {
    const SwapTimes& c = GetParam();
    toFront({"Shadow", c.mode, 6, "Old Bird"});
    ASSERT_TRUE(h.runUntil([&] { return plays("sfx/switchShell") == 1; }, 30 * 5));
    // Taken once, so each index stays with one shell through all the samples; asking again every
    // frame could reorder them and hide a swap.
    const auto list = shells();
    struct Frame {
        int swaps;
        std::vector<double> xs;
    };
    std::vector<Frame> seen;
    // The cap ends the loop if the pick never comes. Even ten outer swaps in Easy take 10 * 19 =
    // 190 frames, well under 450.
    while (!pickAsked() && seen.size() < 30 * 15) {
        // Recorded before the clock moves on, so the first sample is the frame in which the first
        // swap's sound was noticed.
        seen.push_back({plays("sfx/switchShell"), {list[0]->x, list[1]->x, list[2]->x}});
        h.advanceFrames(1);
    }
    ASSERT_TRUE(pickAsked());
    // The frame that asks for the pick is not recorded, so this is both the number of samples and
    // that frame's index; valid indexes stay below it.
    const int pickFrame = static_cast<int>(seen.size());

    std::map<std::string, int> kinds;
    int start = 0;
    for (int swap = 1; swap <= 10; ++swap) {
        SCOPED_TRACE("swap " + std::to_string(swap));
        ASSERT_LT(start, pickFrame);
        ASSERT_EQ(seen[start].swaps, swap);
        // The two that move, and where they end.
        const auto& from = seen[start].xs;
        std::vector<std::size_t> moving;
        for (std::size_t i = 0; i < 3; ++i)
            if (start + 1 < pickFrame && seen[start + 1].xs[i] != from[i]) moving.push_back(i);
        ASSERT_EQ(moving.size(), 2u);
        const std::size_t a = moving[0], b = moving[1];
        // With places at 70, 160 and 250, neighbours are 90 apart and the outer pair 180, so 100
        // tells them apart.
        const bool outer = std::abs(from[a] - from[b]) > 100;
        ++kinds[outer ? "outer" : "neighbours"];
        // The end is the first frame in which each of the two stands exactly where the other
        // began; a swap that stops short is never matched and fails the assertion after the
        // search.
        int end = start + 1;
        while (end < pickFrame && !(seen[end].xs[a] == from[b] && seen[end].xs[b] == from[a])) ++end;
        ASSERT_LT(end, pickFrame) << "the swap never ended";
        EXPECT_EQ(end - start, outer ? c.outerFrames : c.neighbourFrames) << (outer ? "outer" : "neighbours");
        // The next swap, or the pick after the tenth, a frame later.
        if (swap < 10) {
            ASSERT_LT(end + 1, pickFrame);
            EXPECT_EQ(seen[end].swaps, swap) << "the next swap starts in the frame this one ended";
            EXPECT_EQ(seen[end + 1].swaps, swap + 1);
        } else {
            EXPECT_EQ(pickFrame, end + 1) << "the pick asked a frame after the last swap";
        }
        // An outer swap in Easy that starts in sample 0 ends in 18, and the next starts in 19.
        start = end + 1;
    }
    // A kind that never came up reads as 0 from the map. Without both kinds, one of the two times
    // would have gone unchecked.
    EXPECT_GT(kinds["outer"], 0) << "the seed's plan swaps no outer pair";
    EXPECT_GT(kinds["neighbours"], 0) << "the seed's plan swaps no neighbours";
}

// SPEED1 and SPEED2 of the mode, 100 ticks a frame: Easy 600 and 450 ms,
// Hard 420 and 320, Insane 350 and 260.
INSTANTIATE_TEST_SUITE_P(ByMode, OldBirdSwaps,
                         ::testing::Values(SwapTimes{"Easy", 18, 14}, SwapTimes{"Hard", 13, 10},
                                           SwapTimes{"Insane", 11, 8}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
}  // namespace zandrel::testing
