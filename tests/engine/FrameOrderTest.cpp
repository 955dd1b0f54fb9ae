// The clock, timers and the fixed frame order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scope.h"
#include "engine/headless/Harness.h"

using namespace engine;

namespace {

struct FrameOrder : ::testing::Test {
    Harness h{10000, 7};
    Scope scope{h.rt(), "test"};
    int framesSinceStart(double ms) const { return static_cast<int>((ms - 10000) * 30 / 1000 + 0.5); }
};

TEST_F(FrameOrder, TimersActInTheFirstFrameAtOrAfterTheirDueTime) {
    // Frames are 1000 / 30 = 33.3 ms apart. A delay of 33.3 is just met by the first one, 34 has
    // to wait for the second at 66.7, and even a delay of 0 waits for the next frame.
    struct Case {
        double ms;
        int frame;  // frames after the one that made the timer
    } cases[] = {{9000, 270}, {0, 1}, {25, 1}, {33.3, 1}, {34, 2}, {1000, 30}};
    for (const Case& c : cases) {
        // A harness of its own for each row keeps leftover timers and elapsed time out of the next
        // case.
        Harness fresh{10000, 1};
        Scope s{fresh.rt(), "t"};
        int firedAt = -1;
        const auto start = fresh.rt().frame();
        s.after(c.ms, [&] { firedAt = static_cast<int>(fresh.rt().frame() - start); });
        fresh.advanceFrames(c.frame + 5);
        EXPECT_EQ(firedAt, c.frame) << c.ms << " ms";
    }
}

// Input runs before the timers in the same frame: a timer armed by a
// handler is already due there, and must still wait for the next frame.
TEST_F(FrameOrder, ATimerArmedByATouchOrTapHandlerFiresOnTheNextFrame) {
    struct Case {
        const char* what;
        bool tap;             // armed by the tap instead of the touch's "began"
        double ms;            // the delay
        bool resumed = false; // a paused timer with nothing left, resumed instead of a new one
    } cases[] = {{"zero delay on began", false, 0},
                 {"25 ms on began", false, 25},
                 {"zero delay on the tap", true, 0},
                 {"resumed with nothing left on began", false, 0, true}};
    for (const Case& c : cases) {
        Harness fresh{10000, 1};
        Scope s{fresh.rt(), "t"};
        std::uint64_t armedAt = 0, firedAt = 0;
        const auto fire = [&] { firedAt = fresh.rt().frame(); };
        TimerId paused;
        if (c.resumed) {
            paused = s.after(0, fire);
            // Pausing a timer with no delay reports 0 ms left, which is the state the resumed case
            // needs.
            ASSERT_EQ(s.pause(paused), 0.0);
        }
        const auto arm = [&] {
            armedAt = fresh.rt().frame();
            if (c.resumed)
                s.resume(paused);
            else
                s.after(c.ms, fire);
        };
        auto box = s.newRect({}, 50, 50, 40, 40);
        if (c.tap) {
            s.onTap(box, "arm", [&](const TapEvent&) {
                arm();
                return Result::Stop;
            });
        } else {
            s.onTouch(box, "arm", [&](const TouchEvent& e) {
                // A tap also brings later phases of the touch; without this test they would arm
                // the timer again and move armedAt.
                if (e.phase == "began") arm();
                return Result::Stop;
            });
        }
        fresh.advanceFrames(3);
        fresh.tap(50, 50);
        fresh.advanceFrames(3);
        // Zero means that the handler never ran, which this tells apart from a timer firing in the
        // wrong frame.
        ASSERT_NE(armedAt, 0u) << c.what;
        EXPECT_EQ(firedAt, armedAt + 1) << c.what;
    }
}

TEST_F(FrameOrder, RepeatingTimerFiresOnItsPeriodsAndStops) {
    std::vector<double> at;
    const double t0 = h.now();
    scope.every(100, 8, [&](int) { at.push_back(h.now() - t0); });
    h.advanceMs(2000);
    ASSERT_EQ(at.size(), 8u);
    for (int k = 1; k <= 8; ++k) {
        // firing k acts in the first frame at or after k * 100 ms
        const double frameMs = 1000.0 / 30;
        // Every third frame falls exactly on a multiple of 100 ms, so the comparison allows for
        // rounding in the subtraction.
        EXPECT_GE(at[k - 1] + 1e-9, k * 100.0);
        EXPECT_LT(at[k - 1], k * 100.0 + frameMs);
    }
    // After its eighth firing the timer is gone without being cancelled.
    EXPECT_EQ(h.live("test").timers, 0);
}

TEST_F(FrameOrder, TickStopwatchIsExactAfter150Frames) {
    // Different starting frames put the first reading at times that are not whole milliseconds,
    // where sums of rounded values would drift.
    for (int startFrame = 0; startFrame < 5; ++startFrame) {
        Harness fresh{10000, 1};
        fresh.advanceFrames(startFrame);
        Stopwatch w;
        Ticks last = fresh.rt().nowTicks();
        for (int i = 0; i < 150; ++i) {
            fresh.advanceFrames(1);
            w.add(last, fresh.rt().nowTicks());
            last = fresh.rt().nowTicks();
        }
        // Exact equality is meant: a frame is 100 ticks and a millisecond 3, so 150 frames are
        // 15000 ticks, or 5000 ms.
        EXPECT_EQ(w.ms(), 5000.0);
    }
}

TEST_F(FrameOrder, FrameReadingsAreExactAtAnyStart) {
    Harness zero{0, 1};
    zero.advanceFrames(3);
    EXPECT_DOUBLE_EQ(zero.now(), 100.0);
    // Three ticks to the millisecond make a thirtieth of a second a whole number, which
    // milliseconds cannot do.
    EXPECT_EQ(zero.rt().nowTicks(), 300);
    EXPECT_DOUBLE_EQ(h.now(), 10000.0);
}

TEST_F(FrameOrder, PhasesRunInTheirOrder) {
    std::vector<std::string> seen;
    auto box = scope.newRect({}, 10, 10, 20, 20);
    scope.onTouch(box, "t", [&](const TouchEvent&) {
        seen.push_back("input");
        return Result::Stop;
    });
    scope.after(0, [&] { seen.push_back("timer"); });
    TweenSpec spec;
    spec.time = 1000;
    spec.x = 50;
    spec.onStart = [&] { seen.push_back("tween"); };
    scope.to(box, spec);
    scope.onFrame("f", [&] {
        // The cap stops later frames from lengthening the list, yet a listener that ran too early
        // would still show up in the order.
        if (seen.size() < 4) seen.push_back("frame");
    });
    h.touch("began", 10, 10);
    h.advanceFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"input", "timer", "tween", "frame"}));
}

TEST_F(FrameOrder, FrameListenerFromATimerRunsThatFrameOneFromAListenerWaits) {
    int byTimer = 0, byListener = 0;
    std::uint64_t timerFrame = 0, firstRun = 0, nestedFirst = 0;
    scope.after(0, [&] {
        timerFrame = h.rt().frame();
        // Timers come before frame listeners, so a listener added here still gets its turn in the
        // same frame.
        scope.onFrame("driver", [&] {
            if (!firstRun) firstRun = h.rt().frame();
            ++byTimer;
            scope.onFrame("nested", [&] {
                if (!nestedFirst) nestedFirst = h.rt().frame();
                ++byListener;
            });
        });
    });
    h.advanceFrames(3);
    EXPECT_EQ(firstRun, timerFrame);
    EXPECT_EQ(nestedFirst, timerFrame + 1);
    EXPECT_EQ(byTimer, 3);
    // The driver adds "nested" again in each of its three runs. Two calls, in frames 2 and 3, show
    // that the same name neither doubles up nor is put off each time.
    EXPECT_EQ(byListener, 2);
}

TEST_F(FrameOrder, PauseGivesTimeLeftAndResumeReschedulesFromNow) {
    bool fired = false;
    const TimerId id = scope.after(1000, [&] { fired = true; });
    h.advanceFrames(15);  // 500 ms
    EXPECT_DOUBLE_EQ(scope.pause(id), 500.0);
    h.advanceMs(5000);
    EXPECT_FALSE(fired);
    // The 500 ms left count from here, not from the old due time, which has long passed. That is
    // 15 frames, so after 14 the timer must still be waiting.
    scope.resume(id);
    h.advanceFrames(14);  // 466.7 ms
    EXPECT_FALSE(fired);
    h.advanceFrames(1);
    EXPECT_TRUE(fired);
    // Handles that are done are inert.
    EXPECT_EQ(scope.pause(id), 0.0);
    scope.resume(id);
    scope.cancel(id);
    // A default id that never belonged to a timer is accepted as well.
    scope.cancel(TimerId{});
    EXPECT_EQ(scope.pause(TimerId{}), 0.0);
}

TEST_F(FrameOrder, DetachedOrCancelledBeforeItsTurnIsNotCalled) {
    int calls = 0;
    // Declared before the first timer because that callback captures it by reference; it gets its
    // value below, before any frame runs.
    TimerId second;
    scope.after(100, [&] { scope.cancel(second); });
    second = scope.after(100, [&] { ++calls; });
    // Both listeners are registered when the frame begins, so "b" has to be dropped in the middle
    // of the round.
    scope.onFrame("a", [&] { scope.removeFrame("b"); });
    scope.onFrame("b", [&] { ++calls; });
    h.advanceMs(500);
    EXPECT_EQ(calls, 0);
}

TEST_F(FrameOrder, ExceptionsPropagateOutOfTheFrame) {
    // Nothing in the frame may swallow this, or an error in a callback would go unnoticed by the
    // tests.
    scope.after(0, [] { throw std::runtime_error("boom"); });
    EXPECT_THROW(h.advanceFrames(1), std::runtime_error);
}

TEST_F(FrameOrder, ScopeTeardownCancelsEverythingItOwns) {
    int calls = 0;
    {
        Scope screen{h.rt(), "screen"};
        auto g = screen.newGroup();
        auto r = screen.newRect(g, 0, 0, 10, 10);
        screen.after(10, [&] { ++calls; });
        screen.every(10, 0, [&](int) { ++calls; });
        TweenSpec s;
        s.x = 5;
        s.onComplete = [&] { ++calls; };
        screen.to(r, s);
        screen.onFrame("f", [&] { ++calls; });
        screen.onTap(r, "tap", [&](const TapEvent&) {
            ++calls;
            return Result::Stop;
        });
        // Two objects, two timers, a tween, a frame listener and a tap listener are held here, so
        // the zero at the end means something.
        EXPECT_GT(h.live("screen").total(), 5);
    }
    // The tap goes where the rectangle was, and the time after it is far longer than the timers'
    // 10 ms.
    h.tap(5, 5);
    h.advanceMs(1000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(h.live("screen").total(), 0);
}

}  // namespace
