// Tutorials 1 and 2 in the harness: the co-worker's hop from behind the
// scenery, the hand that shows the stab, the turning swipe and its
// thresholds, the stab on his back alone, the death where he stood, slide 3
// a second later and the exit that saves the tutorial and starts the floor,
// leaving nothing of the tutorial behind.
#include <gtest/gtest.h>

#include <string>

#include "TutorialFixture.h"

namespace zandrel::testing {
namespace {

// The tests run tutorials 1 and 2 through real taps and swipes on a virtual clock and read the
// slide count, sprite sequences, positions and played sounds after exact numbers of frames. Two
// fixtures bring a tutorial to its interactive slide and note the moment in `tapped_`, from which
// later checks count their milliseconds. A frame lasts 33.3 ms, so `until(t, 200 - kFrame)` stops
// five frames after `t` and `until(t, 200)` six; checking both sides pins a change to a single
// frame.
constexpr double kFrame = 1000.0 / 30;

class TutorialOne : public TutorialTest {
public:
    // Slide 1 settled and tapped: the co-worker is on his way up.
    void toSlideTwo() {
        // The slide count reaches 1 only once the opening slide has settled, so the tap waits for
        // it. An ASSERT in here leaves only this helper, which is why callers test
        // HasFatalFailure() before going on.
        ASSERT_TRUE(h.runUntil([&] { return tutorials().returnSlideCount() == 1; }, 60));
        tapHitarea();
        ASSERT_TRUE(h.runUntil([&] { return tutorials().returnSlideCount() == 2; }, 3));
        tapped_ = h.now();
    }
    double tapped_ = 0;
};

TEST_F(TutorialOne, ATapBringsUpTheCoWorkerWithHisBackTurnedAndTheHandShowsTheStab) {
    openTutorial(1);
    auto coWorker = standing();
    ASSERT_TRUE(coWorker.exists());
    EXPECT_EQ(coWorker->name, "tutCoWorker");
    EXPECT_EQ(sprites().frame(coWorker), 6) << "his back";
    EXPECT_EQ(coWorker->alpha(), 0);
    EXPECT_EQ(coWorker->x, 150);
    EXPECT_EQ(coWorker->y, 360);
    // Scale and start position are read before the tap, while he is still transparent; the later
    // heights 270 and 280 are measured up from this y of 360.
    EXPECT_DOUBLE_EQ(coWorker->xScale, 0.75 * 0.9);
    toSlideTwo();
    if (HasFatalFailure()) return;

    EXPECT_EQ(slidePath(), "tutorial/tut1_2.png");
    EXPECT_EQ(coWorker->alpha(), 1);
    EXPECT_FALSE(named("tutHitarea")->isVisible) << "no taps while he is up";
    until(tapped_, 100);
    // The hop overshoots: 360 - 90 = 270 after 100 ms, then he drops 10 px to rest at 280.
    EXPECT_EQ(coWorker->y, 270) << "up 90 px";
    EXPECT_EQ(named("tutBg")->alpha(), 1) << "the scenery faded in";
    // One frame before the 200 ms mark the hand must not tap yet and the continue prompt still
    // shows; both switch in the frame that follows.
    until(tapped_, 200 - kFrame);
    EXPECT_FALSE(handTapping());
    EXPECT_TRUE(named("tutContinue")->isVisible);
    until(tapped_, 200);
    EXPECT_EQ(coWorker->y, 280) << "settled 80 px up";
    EXPECT_TRUE(handTapping());
    EXPECT_EQ(hand()->x, 175);
    EXPECT_EQ(hand()->y, 240);
    EXPECT_FALSE(named("tutContinue")->isVisible);
    // A tap beside him does nothing.
    h.tap(300, 440);
    h.advanceFrames(3);
    EXPECT_EQ(tutorials().returnSlideCount(), 2);
    EXPECT_EQ(stabCries(), 0);
}

TEST_F(TutorialOne, TheStabLeavesHisDeathWhereHeStoodAndSlideThreeComesASecondLater) {
    openTutorial(1);
    toSlideTwo();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return handTapping(); }, 30));
    auto coWorker = standing();
    // Copied now because the stab destroys this sprite, and the death sprite is compared with
    // these numbers afterwards.
    const double x = coWorker->x, y = coWorker->y, scale = coWorker->xScale;
    const int enemies = board().returnEnemyRecordCount();

    tapCoWorker();
    // stabCries() adds up three cry sounds, so whichever of them is played counts as the stab.
    ASSERT_TRUE(h.runUntil([&] { return stabCries() == 1; }, 3)) << "no stab";
    const double stabbed = h.now();
    EXPECT_FALSE(coWorker.exists()) << "his death took his sheet slot";
    // standing() looks up the layer's second child afresh, so this also proves that the death
    // sprite went in at the co-worker's place in the drawing order.
    auto death = standing();
    ASSERT_TRUE(death.exists());
    EXPECT_EQ(sprites().sequence(death), "death");
    EXPECT_EQ(death->x, x);
    EXPECT_EQ(death->y, y);
    EXPECT_DOUBLE_EQ(death->xScale, scale);
    EXPECT_DOUBLE_EQ(death->yScale, scale);
    EXPECT_EQ(hand()->alpha(), 0);
    EXPECT_TRUE(h.find("enemyHitEffect").exists());
    EXPECT_EQ(kills().returnStabCount(), 0) << "the co-worker is no kill of the run";
    EXPECT_EQ(game().rankController().returnHighscoreEarned(), 0);

    until(stabbed, 1000 - kFrame);
    // 29 frames after the stab slide 2 is still up; the thirtieth brings slide 3.
    EXPECT_EQ(tutorials().returnSlideCount(), 2);
    EXPECT_EQ(board().returnEnemyRecordCount(), enemies) << "no respawn";
    until(stabbed, 1000);
    EXPECT_EQ(tutorials().returnSlideCount(), 3);
    EXPECT_EQ(slidePath(), "tutorial/tut1_3.png");
    EXPECT_TRUE(named("tutHitarea")->isVisible);
    EXPECT_TRUE(named("tutContinue")->isVisible);
    EXPECT_FALSE(death.exists());
    // Counting live sheets by owner catches one that stays loaded after its sprite has gone, which
    // the handle check above would not show.
    EXPECT_EQ(h.live("SpriteController").sheets, 0) << "every enemy sheet went, his death's too";
    EXPECT_EQ(stabCries(), 1);
}

TEST_F(TutorialOne, TheLastTapSlidesItAwaySavesItAndStartsTheFloorLeavingNothingBehind) {
    openTutorial(1);
    toSlideTwo();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return handTapping(); }, 30));
    tapCoWorker();
    ASSERT_TRUE(h.runUntil([&] { return tutorials().returnSlideCount() == 3; }, 40));
    // Reaching the last slide saves nothing yet: the stored flag stays 1 until the exit has
    // finished, when it becomes 2.
    EXPECT_EQ(saved().FLAGTUT, 1);

    tapHitarea();
    ASSERT_TRUE(h.runUntil([&] { return tutorials().returnSlideCount() == 4; }, 3));
    const double exit = h.now();
    auto slide = h.find("tutSlide");
    until(exit, 100);
    // The slide first backs off 20 px to the left, from 130 to 110, before it runs out to 800 by
    // 300 ms.
    EXPECT_EQ(slide->x, 130 - 20);
    tapHitarea();  // the exit takes no second tap
    until(exit, 300);
    EXPECT_EQ(slide->x, 800);
    until(exit, 500 - kFrame);
    EXPECT_TRUE(layer().exists());
    // The kills check stays off for the whole exit, so the floor cannot get under way beneath a
    // tutorial that is still on screen.
    EXPECT_FALSE(kills().returnKillsCheckOn());
    until(exit, 500);
    EXPECT_FALSE(layer().exists());
    EXPECT_EQ(saved().FLAGTUT, 2);
    EXPECT_TRUE(kills().returnKillsCheckOn()) << "the floor's lead-in has begun";
    expectNothingLeft();
    ASSERT_TRUE(untilRunning());
    EXPECT_EQ(record().FLAGTUT, 2);
}

// ---- Tutorial 2 ----------------------------------------------------------------------

class TutorialTwo : public TutorialTest {
public:
    // Slide 2 up and the swipe area armed; the hand sweeps.
    void toTheSwipe() {
        openTutorial(2);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(h.runUntil([&] { return tutorials().returnSlideCount() == 1; }, 60));
        tapHitarea();
        ASSERT_TRUE(h.runUntil([&] { return tutorials().returnSlideCount() == 2; }, 3));
        tapped_ = h.now();
        // At 200 ms the hand is visible, and the tests start their drags or taps from here.
        until(tapped_, 200);
        ASSERT_EQ(hand()->alpha(), 1);
    }
    // A drag across the middle of the swipe area by dx, one "moved" a
    // frame, and the half second after it.
    void drag(double dx) {
        // The drag is centred on x = 160: a dx of 40 runs from 140 to 180, and -40 the other way.
        h.swipe(160 - dx / 2, 300, 160 + dx / 2, 300, 10);
        h.advanceMs(500);
    }
    double tapped_ = 0;
};

// The hand waits at 120 until 800 ms, then covers 50 px in the next 500 ms. At that steady pace it
// would stand near 216.7 one frame before the pass ends, hence the bound of 210. The last checks
// repeat the 1300 ms reading one full period later, at 3100 ms, to show that the sweep loops.
TEST_F(TutorialTwo, TheCoWorkerFacesThePlayerAndTheHandSweepsAcrossHimEvery1800Ms) {
    toTheSwipe();
    if (HasFatalFailure()) return;
    EXPECT_EQ(slidePath(), "tutorial/tut2_2.png");
    EXPECT_EQ(sprites().frame(standing()), 1) << "he faces the player";
    EXPECT_EQ(hand()->x, 120);
    EXPECT_FALSE(handTapping()) << "the hand sweeps without tapping";
    until(tapped_, 800);
    EXPECT_EQ(hand()->x, 120);
    until(tapped_, 1300);
    EXPECT_EQ(hand()->x, 170);
    until(tapped_, 1800 - kFrame);
    EXPECT_GT(hand()->x, 210);
    until(tapped_, 1800);
    EXPECT_EQ(hand()->x, 120) << "back for the next pass";
    EXPECT_EQ(hand()->alpha(), 0);
    until(tapped_, 1800 + 1300);
    EXPECT_EQ(hand()->x, 170);
    EXPECT_EQ(hand()->alpha(), 1);
}

// `dx` is signed, positive to the right, and `what` becomes part of the test's name.
struct DragCase {
    const char* what;
    double dx;
    bool turns;
};

// TutorialTwo is already a gtest fixture, so only the parameter interface is added to it.
class TutorialTwoDrag : public TutorialTwo, public ::testing::WithParamInterface<DragCase> {};

TEST_P(TutorialTwoDrag, OnlyADragPastAThresholdTurnsHimAndOnlyTheFirstTurnCounts) {
    const DragCase& c = GetParam();
    toTheSwipe();
    if (HasFatalFailure()) return;
    drag(c.dx);
    EXPECT_EQ(swipeSounds(), c.turns ? 1 : 0);
    EXPECT_EQ(sprites().sequence(standing()), c.turns ? "flip" : "default");
    if (!c.turns) {
        // until() can only move forward, so the drag must be over by then: 200 ms, about ten
        // frames of moves and the 500 ms wait come to roughly 1033.
        until(tapped_, 1300);
        EXPECT_EQ(hand()->x, 170) << "the hand sweeps on";
        return;
    }
    EXPECT_EQ(sprites().frame(standing()), 6) << "his back after the turn";
    // One drag back and one forth: neither direction may turn him to face the player again.
    drag(-c.dx);
    drag(c.dx);
    EXPECT_EQ(swipeSounds(), 1) << "one turn only";
    EXPECT_EQ(sprites().frame(standing()), 6);
}

// gtest allows only letters, digits and underscores in these names, and they must be unique. The
// cases put 29 px and 40 px on either side of the threshold, in both directions.
INSTANTIATE_TEST_SUITE_P(Drags, TutorialTwoDrag,
                         ::testing::Values(DragCase{"rightShort", 29, false}, DragCase{"leftShort", -29, false},
                                           DragCase{"rightPast", 40, true}, DragCase{"leftPast", -40, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// A finger that comes onto the swipe area from outside it measures from
// where it came in, never from where an earlier touch began.
TEST_F(TutorialTwo, ADragFromOutsideTheAreaMeasuresFromWhereItCameIn) {
    toTheSwipe();
    if (HasFatalFailure()) return;
    // This tap leaves an earlier touch at x = 60. Measured from there, the move to 125 would be 65
    // px and would turn him; measured from the entry at 100 it is 25 and does not. The move to 135
    // makes it 35, which does.
    h.tap(60, 300);
    h.touch("began", 100, 100);  // above the area
    h.advanceFrames(1);
    for (double x : {100.0, 125.0}) {
        h.touch("moved", x, 200);
        h.advanceFrames(1);
    }
    EXPECT_EQ(swipeSounds(), 0) << "25 px from where it came in";
    h.touch("moved", 135, 200);
    h.advanceFrames(1);
    EXPECT_EQ(swipeSounds(), 1);
    h.touch("ended", 135, 200);
    h.advanceFrames(1);
}

TEST_F(TutorialTwo, HeIsStabbedOnlyOnceTurnedAndTheHandThenTapsOnHisBack) {
    toTheSwipe();
    if (HasFatalFailure()) return;
    // Before the turn his face takes no stab.
    tapCoWorker();
    h.advanceFrames(3);
    EXPECT_EQ(stabCries(), 0);
    EXPECT_EQ(tutorials().returnSlideCount(), 2);

    h.touch("began", 100, 300);
    h.advanceFrames(1);
    // A single move of 40 px crosses the threshold at once, so the turn is dated to this frame
    // while the finger is still down.
    h.touch("moved", 140, 300);
    h.advanceFrames(1);
    ASSERT_EQ(swipeSounds(), 1) << "turned as the finger passed 30 px";
    const double turned = h.now();
    h.touch("ended", 140, 300);
    until(turned, 300 - kFrame);
    EXPECT_FALSE(handTapping());
    until(turned, 300);
    EXPECT_TRUE(handTapping());
    EXPECT_EQ(hand()->x, 175);
    EXPECT_EQ(hand()->y, 240);
    // Longer than one 1800 ms pass, so a sweep still running would have carried the hand away from
    // 175.
    h.advanceMs(2000);
    EXPECT_EQ(hand()->x, 175) << "the sweep has stopped";
    EXPECT_EQ(hand()->alpha(), 1);

    auto coWorker = standing();
    const double x = coWorker->x, y = coWorker->y;
    tapCoWorker();
    ASSERT_TRUE(h.runUntil([&] { return stabCries() == 1; }, 3));
    EXPECT_EQ(sprites().sequence(standing()), "death");
    EXPECT_EQ(standing()->x, x);
    EXPECT_EQ(standing()->y, y);
    ASSERT_TRUE(h.runUntil([&] { return tutorials().returnSlideCount() == 3; }, 40));
    EXPECT_EQ(slidePath(), "tutorial/tut2_3.png");
    tapHitarea();
    ASSERT_TRUE(h.runUntil([&] { return !layer().exists(); }, 20));
    // The saved flag moves on from 2 to 3, as it moved from 1 to 2 after the first tutorial.
    EXPECT_EQ(saved().FLAGTUT, 3);
    expectNothingLeft();
    ASSERT_TRUE(untilRunning());
}

}  // namespace
}  // namespace zandrel::testing
