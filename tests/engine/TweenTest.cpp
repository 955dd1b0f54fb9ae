// Tweens: start values, from, exact ends, cancellation.
#include <gtest/gtest.h>

#include "engine/Scope.h"
#include "engine/headless/Harness.h"

using namespace engine;

namespace {

// Members are built in this order: the harness, the scope on its runtime, then the box the scope
// creates at x 0.
struct Tweening : ::testing::Test {
    Harness h{10000, 1};
    Scope scope{h.rt(), "test"};
    Handle<Rect> box = scope.newRect({}, 0, 0, 10, 10);
};

TweenSpec moveX(double x, double time, double delay = 0) {
    TweenSpec s;
    s.x = x;
    s.time = time;
    s.delay = delay;
    return s;
}

TEST_F(Tweening, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    // A frame lasts a thirtieth of a second, so the 300 ms of delay and the 300 ms of movement
    // take 9 frames each.
    scope.to(box, moveX(100, 300, 300));
    h.advanceFrames(3);
    box->x = 40;  // moved by someone else during the delay
    h.advanceFrames(6);  // 300 ms: the delay ends, start read as 40
    EXPECT_DOUBLE_EQ(box->x, 40);
    h.advanceFrames(3);  // a third of the way
    // 100 of 300 ms from 40 towards 100 gives 40 + 60 / 3 = 60. A start read when the tween was
    // made would be 0 and give 33.3.
    EXPECT_NEAR(box->x, 60, 1e-9);
    h.advanceFrames(6);
    EXPECT_DOUBLE_EQ(box->x, 100);
}

TEST_F(Tweening, FromAppliesTheGivenValuesAtOnceAndEndsOnTheOldOnes) {
    box->setAlpha(0.8);
    TweenSpec s;
    s.alpha = 0;
    s.time = 1000;
    scope.from(box, s);
    // No frame has run yet, so the given value was applied inside the call.
    EXPECT_DOUBLE_EQ(box->alpha(), 0);
    h.advanceMs(1000);
    EXPECT_DOUBLE_EQ(box->alpha(), 0.8);
}

TEST_F(Tweening, EndValuesAreExactAndOnCompleteRunsOnce) {
    struct Case {
        Easing easing;
        double time;
    } cases[] = {{Easing::Linear, 333}, {Easing::OutExpo, 1000}, {Easing::Linear, 0}};
    for (const Case& c : cases) {
        // A new harness for each case, so no clock or tween is shared between them.
        Harness fresh{10000, 1};
        Scope s{fresh.rt(), "t"};
        auto r = s.newRect({}, 0.1, 0, 1, 1);
        int completions = 0;
        TweenSpec spec = moveX(0.7, c.time);
        spec.easing = c.easing;
        spec.rotation = 33.3;
        spec.onComplete = [&] { ++completions; };
        s.to(r, spec);
        fresh.advanceMs(c.time + 100);
        // Compared exactly on purpose. OutExpo reaches only 1 - 2^-10 of the way at its end, and
        // 333 ms is no whole number of frames, so the last step must assign the end value itself.
        EXPECT_EQ(r->x, 0.7);
        EXPECT_EQ(r->rotation, 33.3);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Tweening, OutExpoFollowsItsCurve) {
    TweenSpec s = moveX(100, 1000);
    s.easing = Easing::OutExpo;
    scope.to(box, s);
    h.advanceFrames(15);  // p = 0.5
    // 15 frames are 500 of 1000 ms, which gives 100 * (1 - 1/32) = 96.875.
    EXPECT_NEAR(box->x, 100 * (1 - std::pow(2.0, -5)), 1e-9);
}

TEST_F(Tweening, NewestTweenOnAPropertyWins) {
    scope.to(box, moveX(100, 1000));
    scope.to(box, moveX(-100, 1000));
    h.advanceMs(1000);
    EXPECT_DOUBLE_EQ(box->x, -100);
}

TEST_F(Tweening, DeltaTweensAddToTheStart) {
    box->y = 5;
    TweenSpec s;
    s.y = 10;
    s.delta = true;
    s.time = 100;
    scope.to(box, s);
    h.advanceMs(200);
    // With delta set, the 10 is a distance and not a target: 5 + 10 = 15.
    EXPECT_DOUBLE_EQ(box->y, 15);
}

TEST_F(Tweening, CancelNeverCompletes) {
    int completions = 0;
    TweenSpec s = moveX(100, 300);
    s.onComplete = [&] { ++completions; };
    const TweenId id = scope.to(box, s);
    h.advanceFrames(3);
    scope.cancel(id);
    // Cancelling leaves the box where the last frame put it, with no jump to either end.
    const double stopped = box->x;
    h.advanceMs(1000);
    EXPECT_EQ(completions, 0);
    EXPECT_DOUBLE_EQ(box->x, stopped);
    scope.cancel(id);  // a no-op on a cancelled handle
    // A default TweenId names no tween and is ignored.
    scope.cancel(TweenId{});

    // Cancelled in onStart: nothing applied.
    TweenId self;
    TweenSpec t = moveX(50, 0);
    // self is captured by reference because its value only exists once to() has returned. That
    // works since onStart runs in a later frame.
    t.onStart = [&] { scope.cancel(self); };
    t.onComplete = [&] { ++completions; };
    self = scope.to(box, t);
    h.advanceFrames(2);
    EXPECT_DOUBLE_EQ(box->x, stopped);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, RemovingTheObjectCancelsItsTweensWithoutCompletion) {
    int completions = 0;
    TweenSpec s = moveX(100, 300);
    s.onComplete = [&] { ++completions; };
    scope.to(box, s);
    h.advanceFrames(2);
    box->removeSelf();
    h.advanceMs(1000);
    EXPECT_EQ(completions, 0);
    // Removal also frees the tweens' records; it does more than silence their callbacks.
    EXPECT_EQ(h.live("test").tweens, 0);
}

TEST_F(Tweening, ATweenMadeInTheTweenPhaseStartsNextFrameAndChainsExactly) {
    double chainedStartX = -1;
    TweenSpec first = moveX(10, 100);
    first.onComplete = [&] {
        TweenSpec second = moveX(20, 100);
        second.onStart = [&] { chainedStartX = box->x; };
        scope.to(box, second);
    };
    scope.to(box, first);
    h.advanceFrames(3);  // 100 ms: the first ends, the second is made
    EXPECT_DOUBLE_EQ(box->x, 10);
    // The second tween must not start in the frame that created it, though its time already counts
    // from there, so three more frames finish it.
    EXPECT_EQ(chainedStartX, -1);
    h.advanceFrames(3);  // 100 ms after its creation the second is done
    EXPECT_DOUBLE_EQ(chainedStartX, 10);
    EXPECT_DOUBLE_EQ(box->x, 20);
}

TEST_F(Tweening, AlphaIsClampedAndLineWidthTweens) {
    box->setAlpha(3);
    EXPECT_DOUBLE_EQ(box->alpha(), 1);
    auto line = scope.newLine({}, 0, 0, 10, 0);
    TweenSpec s;
    s.strokeWidth = 5;
    s.time = 100;
    scope.to(line, s);
    h.advanceMs(200);
    EXPECT_DOUBLE_EQ(line->strokeWidth, 5);
}

}  // namespace
