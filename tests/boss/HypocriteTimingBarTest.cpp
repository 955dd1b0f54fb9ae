// The Hypocrite's timing bar played in the harness: the band that wins, the
// miss that is hit on the attack's third frame and whose end starts the next
// try with the arrow going on, a tap before the arrow runs, the arrow's
// turns at the bar's ends, and one tap handler after an early resume.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ShellAndBarFixture.h"

namespace zandrel::testing {
namespace {

using HypocriteGame = ShellAndBarTest;

// One place of the arrow at the tap and whether it wins. The cases below put the winning band at
// 300 to 340.
struct BandCase {
    double y;
    bool wins;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.y; }

class HypocriteBand : public ShellAndBarTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(HypocriteBand, WinsOnlyWithTheArrowInsideItsBothEndsIncluded) {
    const BandCase& c = GetParam();
    toFront(kHypocriteFloor);
    ASSERT_TRUE(untilArrowRuns());
    const int full = stamina();
    tapTargetWithArrowAt(c.y);
    EXPECT_FALSE(target()->isVisible);
    // A miss brings its blow about 200 ms after the tap and the next try at about 400, so at 300
    // exactly one blow has been heard, and an arrow still running would have moved.
    h.advanceMs(300);
    EXPECT_EQ(arrow()->y, c.y) << "the arrow stops where the tap found it";
    if (c.wins) {
        EXPECT_EQ(state(), "bossBackFace");
        EXPECT_EQ(plays("sfx/right"), 1);
        EXPECT_EQ(plays("sfx/hitSFX"), 0);
        EXPECT_EQ(stamina(), full);
    } else {
        EXPECT_EQ(state(), "finishSetupBossType");
        EXPECT_EQ(plays("sfx/right"), 0);
        EXPECT_EQ(plays("sfx/hitSFX"), 1) << "the attack's blow";
        EXPECT_LT(stamina(), full);
    }
}

// Each end of the band is paired with the whole number just outside it. The names use the integer
// part, as gtest accepts no dot in a name, so 300 and 300.5 would clash.
INSTANTIATE_TEST_SUITE_P(BandEnds, HypocriteBand,
                         ::testing::Values(BandCase{299, false}, BandCase{300, true}, BandCase{340, true},
                                           BandCase{341, false}),
                         [](const auto& info) { return "Y" + std::to_string(static_cast<int>(info.param.y)); });

TEST_F(HypocriteGame, AMissIsHitOnTheAttacksThirdFrameAndItsEndStartsATryWithTheArrowGoingOn) {
    toFront(kHypocriteFloor);
    ASSERT_TRUE(untilArrowRuns());
    const double before = arrow()->y;
    h.advanceFrames(1);
    // One frame's move with its sign kept, so the check after the miss tells the direction as well
    // as the speed.
    const double step = arrow()->y - before;
    ASSERT_GT(step, 0) << "the arrow first runs down";
    const int full = stamina();

    tapTargetWithArrowAt(250);
    const double tapped = h.now();
    EXPECT_TRUE(playing(boss(), "attack"));
    EXPECT_NEAR(msUntil([&] { return plays("sfx/hitSFX") == 1; }), 200, kFrameMs) << "its third frame";
    EXPECT_EQ(h.rt().sprites().frame(boss()), 3);
    EXPECT_LT(stamina(), full);

    ASSERT_GE(msUntil([&] { return target()->isVisible; }), 0) << "no next try";
    EXPECT_NEAR(h.now() - tapped, 400, kFrameMs) << "at the attack's end";
    EXPECT_TRUE(playing(boss(), "idle"));
    const std::vector<engine::Point> spots{{120, 350}, {210, 300}, {160, 350}, {120, 420}, {200, 410}};
    const bool onASpot = std::any_of(spots.begin(), spots.end(), [&](const engine::Point& p) {
        return p.x == target()->x && p.y == target()->y;
    });
    EXPECT_TRUE(onASpot) << target()->x << ", " << target()->y;

    EXPECT_NEAR(msUntil([&] { return arrow()->y != 250; }), 500, kFrameMs);
    // The wait stops on the first frame that shows a change, so exactly one step has been added.
    // An arrow sent back to 196 or turned round would fail here.
    EXPECT_EQ(arrow()->y, 250 + step) << "from where it stopped, the same way";
    h.advanceMs(2000);
    EXPECT_EQ(plays("sfx/hitSFX"), 1) << "one blow for one miss";
}

TEST_F(HypocriteGame, ATapBeforeTheArrowRunsIsAMissOnTheRestingArrowAndNoArrowRunsBehindItsTarget) {
    toFront(kHypocriteFloor);
    ASSERT_TRUE(target()->isVisible) << "the first try at the setup";
    // Released some 300 ms into the 500 ms before the run.
    h.advanceMs(250);
    // The first try's start is still due about 200 ms from here, inside the 400 ms attack. If the
    // miss did not cancel it, the arrow would run behind the hidden target and the loop below
    // would see it.
    h.tap(target()->x, target()->y);
    ASSERT_FALSE(target()->isVisible);
    // The arrow's resting place at the top, short of the band's 300, which makes this tap a miss.
    EXPECT_EQ(arrow()->y, 196);
    EXPECT_TRUE(playing(boss(), "attack"));
    // Through the attack, hidden target, the arrow stands.
    for (int i = 0; i < 30 * 3 && !target()->isVisible; ++i) {
        EXPECT_EQ(arrow()->y, 196);
        h.advanceFrames(1);
    }
    ASSERT_TRUE(target()->isVisible) << "no next try";
    // Counted from the new target's showing; a start left over from the first try would make the
    // wait shorter.
    EXPECT_NEAR(msUntil([&] { return arrow()->y != 196; }), 500, kFrameMs) << "its own start only";
    EXPECT_EQ(plays("sfx/hitSFX"), 1);
}

TEST_F(HypocriteGame, AfterAWonTryTheArrowRestsInTheBandAndAnEarlyTapWinsAgain) {
    toFront(kHypocriteFloor);
    ASSERT_TRUE(player.playFrontTry());
    ASSERT_EQ(state(), "bossBackFace");
    const double rest = arrow()->y;
    ASSERT_GE(rest, 300);
    ASSERT_LE(rest, 340);
    ASSERT_GE(msUntilState("bossFrontFace"), 0);
    ASSERT_GE(msUntil([&] { return target()->isVisible; }), 0) << "no try after the back phase";
    EXPECT_EQ(arrow()->y, rest);
    // Tapped as soon as the target shows, before the 500 ms wait is over, so the arrow is judged
    // where the last win left it.
    h.tap(target()->x, target()->y);
    EXPECT_EQ(state(), "bossBackFace");
    EXPECT_EQ(plays("sfx/right"), 2);
    // Twice the 500 ms wait, so a start that outlived the tap would have moved the arrow by now.
    h.advanceMs(1000);
    EXPECT_EQ(arrow()->y, rest) << "no arrow runs in the back phase";
}

struct TurnCase {
    const char* mode;
    double bottom;  // the lowest place, past 444 by less than a step
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.mode; }

class HypocriteArrow : public ShellAndBarTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(HypocriteArrow, RunsDownFromTheTopAndTurnsAtOrPastEitherEnd) {
    const TurnCase& c = GetParam();
    toFront({"Shadow", c.mode, 18, "Hypocrite"});
    ASSERT_TRUE(untilArrowRuns());
    std::vector<double> ys{arrow()->y};
    // Four seconds hold more than one trip down and back: 25 frames each way at 10 a frame, 21 at
    // 12.
    for (int i = 0; i < 30 * 4; ++i) {
        h.advanceFrames(1);
        ys.push_back(arrow()->y);
    }
    const auto bottom = std::max_element(ys.begin(), ys.end());
    // The arrow turns after the step that reaches or passes 444 and is not cut to it: by tens from
    // 196 it goes 436, 446, and by twelves 436, 448.
    EXPECT_EQ(*bottom, c.bottom);
    // Searched from the lowest place on, so the start at the top cannot satisfy it.
    EXPECT_EQ(*std::min_element(bottom, ys.end()), 196) << "back at the top";
    const double speed = ys[1] - ys[0];
    // A turn costs no frame and shortens no step: cutting the last one to 444 would show as 8
    // instead of 10.
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_EQ(std::abs(ys[i] - ys[i - 1]), speed) << i;
}

// ARROW_SPEED 10 in hard and 12 in insane, from 196.
INSTANTIATE_TEST_SUITE_P(ByMode, HypocriteArrow,
                         ::testing::Values(TurnCase{"Hard", 446}, TurnCase{"Insane", 448}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(HypocriteGame, APauseBeforeTheSetupLeavesTheTargetOneTapHandler) {
    fight(kHypocriteFloor);
    ASSERT_GE(msUntilState("readyTextFinish"), 0);
    h.tap(kPause.x, kPause.y);
    ASSERT_TRUE(run().returnPaused());
    h.advanceMs(1000);
    pressPlay();
    ASSERT_TRUE(untilResumed());
    ASSERT_GE(msUntilState("finishSetupBossType"), 0);
    ASSERT_TRUE(untilArrowRuns());
    // A miss on purpose, as a second handler left by the resume could answer the same tap with a
    // second blow.
    tapTargetWithArrowAt(250);
    h.advanceMs(300);
    EXPECT_EQ(plays("sfx/hitSFX"), 1);
    EXPECT_EQ(h.live("BossHypocriteController").listeners, 1);
}

}  // namespace
}  // namespace zandrel::testing
