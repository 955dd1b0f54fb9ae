// Each skill's demo on its description board, cycle by cycle on the virtual
// clock: the icon's pop at 500 ms, the first stage's change at 1300 ms, the
// actors back in their first state when the cycle ends; and the moves that
// need a closer look: the Smoke Bomb's two figures dropping, the Inner Peace
// icon's flight, the Fake Call jump, the Untouchables flicker, how the
// actors stack between the boards, and the seventh character, who has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillDemoFixture.h"
#include "support/TestName.h"

namespace zandrel::testing {
namespace {

// Opens a board, moves the virtual clock forward and reads the actors back as text, so that a demo
// is judged by what it shows at a given millisecond. The cycle test checks the timing the demos
// share; the tests after it take single moves, the stacking and the character without a demo. A
// frame lasts 100/3 ms and the clock only moves forward, so the times within a test must ascend. A
// time between two frames lands on the later one: 1750 is read at about 1767 ms.
struct DemoCase {
    const char* what;
    const char* character;
    int skill;
    // Either 4300 or 5100, which is 3000 ms after the last stage's change: at 1300 ms with one
    // stage, at 2100 ms with two.
    double cycleMs;
    // The actors once the first stage's moves are over (at 1750 ms).
    const char* afterFirstStage;
};

class SkillDemoCycle : public SkillDemoTest, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(SkillDemoCycle, PopsAtHalfASecondChangesAtTheFirstStageAndComesBackAtTheCycleEnd) {
    const DemoCase& c = GetParam();
    open(c.character, c.skill);
    // Taken before the clock moves, this text is the reference for both the lead-in and the reset.
    const std::string first = state();
    // Without actors state() gives an empty text, which would equal itself at every later step,
    // and the icon lookups below would have nothing to read.
    ASSERT_FALSE(first.empty()) << "the demo made no actors";

    justBefore(500);
    EXPECT_EQ(state(), first) << "nothing moves during the lead-in";
    EXPECT_EQ(h.find("skillDemoIcon1")->alpha(), 0);
    // One frame past 500 ms, so that a pop starting from alpha 0 on that frame has had time to
    // show something.
    at(500 + 100.0 / 3);
    EXPECT_GT(h.find("skillDemoIcon1")->alpha(), 0) << "the icon shows from 500 ms";
    // Late enough for the Untouchables flicker to be over as well, since the tint is part of
    // state() and this text must hold unchanged until 1300 ms.
    at(800);
    const std::string popped = state();
    EXPECT_EQ(h.find("skillDemoIcon1")->alpha(), 1);
    EXPECT_EQ(h.find("skillDemoIcon1")->xScale, 1) << "the pop has settled";

    justBefore(1300);
    EXPECT_EQ(state(), popped);
    at(1300 + 100.0 / 3);
    EXPECT_NE(state(), popped) << "the first stage ends at 1300 ms";
    // The second stage, where there is one, has not begun yet, so the icon still reads a1 in the
    // 5100 ms demos and a0 in the others.
    at(1750);
    EXPECT_EQ(brief(), c.afterFirstStage);

    // A reset one frame early would make the two texts equal here; a late one would fail the
    // comparison after it.
    justBefore(c.cycleMs);
    EXPECT_NE(state(), first) << "the reset comes at the cycle's end, not before";
    at(c.cycleMs);
    EXPECT_EQ(state(), first) << "back in the first state";
    // Times still count from the opening, so a 4300 ms demo pops again at 4800 ms: hidden at about
    // 4767, showing at about 4833.
    justBefore(c.cycleMs + 500);
    EXPECT_EQ(h.find("skillDemoIcon1")->alpha(), 0);
    at(c.cycleMs + 500 + 100.0 / 3);
    EXPECT_GT(h.find("skillDemoIcon1")->alpha(), 0) << "the next cycle pops again";
}

// The last text is what brief() returns: x,y, then f for a frame and a for an alpha, with absent
// actors left out. Smoke Bomb's figures read 265 because they have dropped 80 from 185.
INSTANTIATE_TEST_SUITE_P(
    Demos, SkillDemoCycle,
    ::testing::Values(
        DemoCase{"GreatReversal", "Old Bird", 1, 4300, "s1 148,185 f6; i1 158,185 a0"},
        DemoCase{"InnerPeace", "Old Bird", 2, 4300, "s1 160,185 f2; i1 125,190 a0"},
        DemoCase{"SmokeBomb", "Shadow", 1, 4300, "s1 110,265 f1; i1 120,185 a0; s2 190,265 f6; i2 200,185 a0"},
        DemoCase{"ActBlur", "Shadow", 2, 5100, "s1 148,185 f1; i1 158,185 a1; h 178,185 f2 a1"},
        DemoCase{"StealCredits", "Two-Face", 1, 4300, "s1 150,185 f3; i1 160,185 a0"},
        DemoCase{"MultiStab", "Two-Face", 2, 4300, "s1 148,185 f9; i1 158,185 a0"},
        DemoCase{"PretendersStare", "Pretender", 1, 4300, "s1 160,265 f1; i1 160,185 a0"},
        DemoCase{"FakeCall", "Pretender", 2, 5100, "s1 148,185 f1; i1 158,185 a1"},
        DemoCase{"LoveForYou", "Bimbo", 1, 4300, "s1 148,185 f9; i1 158,185 a0"},
        DemoCase{"DroppedMyPen", "Bimbo", 2, 5100, "s1 148,185 f1; i1 158,185 a1"},
        DemoCase{"Untouchables", "Hypocrite", 1, 4300, "s1 148,265 f1; i1 158,185 a0"},
        DemoCase{"SowDiscord", "Hypocrite", 2, 4300, "s1 110,185 f9; i1 120,185 a0; s2 190,185 f9; i2 200,185 a0"}),
    [](const auto& info) { return test_support::testName(info.param.what); });

// Both drops run from y 185 to 265 in 200 ms, so halfway, at 1400 ms, the figures stand at 185 +
// 40 = 225. The second figure's frame is read again after the reset, since going back to frame 1
// would make the pair look alike.
TEST_F(SkillDemoTest, SmokeBombsTwoFiguresShowDifferentFramesAndDropTogetherBehindTheBottomBoard) {
    open("Shadow", 1);
    EXPECT_EQ(brief(), "s1 110,185 f1; i1 120,185 a0; s2 190,185 f6; i2 200,185 a0");
    at(1300 + 100);
    EXPECT_EQ(sprite("skillDemoSprite1")->y, 225) << "halfway down";
    EXPECT_EQ(sprite("skillDemoSprite2")->y, 225);
    at(1500);
    EXPECT_EQ(sprite("skillDemoSprite1")->y, 265);
    EXPECT_EQ(sprite("skillDemoSprite2")->y, 265);
    at(4300);
    EXPECT_EQ(sprite("skillDemoSprite1")->y, 185);
    EXPECT_EQ(sprite("skillDemoSprite2")->y, 185);
    EXPECT_EQ(frameOf("skillDemoSprite2"), 6);
}

TEST_F(SkillDemoTest, InnerPeaceFliesAboveTheBoardsAndWaitsAtItsStartAgainAfterEachCycle) {
    open("Old Bird", 2);
    auto icon = h.find("skillDemoIcon1");
    EXPECT_EQ(icon->x, 198);
    EXPECT_EQ(icon->y, 350);
    EXPECT_EQ(icon->width(), 52);
    EXPECT_EQ(icon->height(), 48);
    at(500);
    EXPECT_EQ(icon->alpha(), 1) << "shown at once";
    // The layer's last child is the topmost one; left among the other actors, the icon would pass
    // behind the bottom board.
    EXPECT_EQ(demoLayerNames().back(), "skillDemoIcon1") << "raised over the boards and texts";
    // Read at about 567 ms, within the 100 ms flight, so x must lie strictly between its two ends.
    at(550);
    EXPECT_GT(icon->x, 125);
    EXPECT_LT(icon->x, 198);
    at(600);
    EXPECT_EQ(icon->x, 125);
    EXPECT_EQ(icon->y, 190);
    EXPECT_EQ(icon->xScale, 1) << "it flies without a swell";
    at(4300);
    EXPECT_EQ(icon->x, 198);
    EXPECT_EQ(icon->y, 350);
    EXPECT_EQ(icon->alpha(), 0);
    at(4300 + 600);
    EXPECT_EQ(icon->x, 125) << "and flies again";
}

TEST_F(SkillDemoTest, FakeCallsFigureJumpsOutFromBehindTheBottomBoardAndIsSetBackAtTheReset) {
    open("Pretender", 2);
    auto figure = sprite("skillDemoSprite1");
    EXPECT_EQ(figure->y, 260);
    // Two thirds of the rise are done: 260 - 90 * 100 / 150 = 200.
    at(1300 + 100);
    EXPECT_EQ(figure->y, 200) << "rising by 90 in 150 ms";
    // The rise ends at y 170 at 1450 ms, between two frames, so the top itself is never seen; this
    // frame already shows the way back towards 180.
    at(1400 + 2 * 100.0 / 3);  // the frame after the rise
    EXPECT_GT(figure->y, 170) << "on its way back to 80 above its start";
    EXPECT_LT(figure->y, 180);
    at(1300 + 200);
    EXPECT_EQ(figure->y, 185) << "set 5 lower as that tween ends";
    at(2100);
    EXPECT_EQ(h.find("skillDemoIcon1")->alpha(), 0);
    EXPECT_TRUE(playing("skillDemoSprite1")) << "the second stage plays the figure";
    at(5100);
    EXPECT_EQ(figure->y, 260);
    EXPECT_EQ(frameOf("skillDemoSprite1"), 1);
}

TEST_F(SkillDemoTest, UntouchablesFlickersRedFromTheLeadInsEndAndEndsWhite) {
    open("Hypocrite", 1);
    auto figure = sprite("skillDemoSprite1");
    const engine::Rgb red{175, 1, 1}, white{255, 255, 255};
    justBefore(550);
    EXPECT_EQ(figure->tint, white);
    int redFrames = 0;
    // Goes frame by frame to about 767 ms, because one long jump would pass over the blinks and
    // any wrong tint between them.
    while (h.now() < opened_ + 750) {
        h.advanceFrames(1);
        redFrames += figure->tint == red;
        EXPECT_TRUE(figure->tint == red || figure->tint == white);
    }
    // A blink is shorter than a frame of about 33 ms, so one may fall between two frames; three
    // red frames are therefore enough.
    EXPECT_GE(redFrames, 3) << "four blinks of 25 ms, as 30 frames a second show them";
    EXPECT_EQ(figure->tint, white);
    at(4300);
    EXPECT_EQ(figure->tint, white);
}

// Holds the actors only, bottom to top; the test adds the boards and texts around them.
struct StackCase {
    const char* what;
    const char* character;
    int skill;
    std::vector<std::string> names;
};

class SkillDemoStack : public SkillDemoTest, public ::testing::WithParamInterface<StackCase> {};

// The order is read right after opening, before any step can raise an actor. The bottom board must
// come after the actors, or a figure waiting or dropping behind it would stay visible.
TEST_P(SkillDemoStack, ActorsLieAboveTheTopBoardAndBeneathTheBottomBoard) {
    const StackCase& c = GetParam();
    open(c.character, c.skill);
    std::vector<std::string> want{"skillDescArea", "descBoardTop"};
    want.insert(want.end(), c.names.begin(), c.names.end());
    want.insert(want.end(), {"descBoardBottom", "skillTitle", "skillDesc"});
    EXPECT_EQ(demoLayerNames(), want);
}

INSTANTIATE_TEST_SUITE_P(
    Demos, SkillDemoStack,
    ::testing::Values(StackCase{"OneFigure", "Bimbo", 1, {"skillDemoSprite1", "skillDemoIcon1"}},
                      StackCase{"Hand", "Shadow", 2, {"skillDemoSprite1", "skillDemoIcon1", "skillDemoHand"}},
                      StackCase{"TwoFigures",
                                "Hypocrite",
                                2,
                                {"skillDemoSprite1", "skillDemoIcon1", "skillDemoSprite2", "skillDemoIcon2"}}),
    [](const auto& info) { return test_support::testName(info.param.what); });

TEST_F(SkillDemoTest, TheSeventhCharacterHasNoDemoAndNothingRuns) {
    auto area = open("Infected", 1);
    ASSERT_TRUE(area.exists()) << "the board still opens";
    EXPECT_EQ(brief(), "");
    EXPECT_EQ(h.live("CharacterDisplayController").timers, 0);
    EXPECT_EQ(h.live("SpriteGameUIController").sheets, 0);
    const std::string before = h.dump();
    // Longer than the longest cycle of 5100 ms, so a demo that ran without showing up in the
    // counters would still have changed the dump.
    at(6000);
    EXPECT_EQ(h.dump(), before);
    // Closing must also work when there are no actors, timers or sheets to remove.
    descs().displaySkillDesc();
    expectDemoGone();
}

}  // namespace
}  // namespace zandrel::testing
