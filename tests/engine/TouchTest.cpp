// Touch and tap dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scope.h"
#include "engine/System.h"
#include "engine/headless/Harness.h"

using namespace engine;

namespace {

// The harness comes before the scope because the scope is built on its runtime. The area handlers
// append to got, so one list shows the order of delivery across several objects.
struct Touching : ::testing::Test {
    Harness h{10000, 1};
    Scope scope{h.rt(), "test"};
    std::vector<std::string> got;

    // Makes a rectangle centred on x, y that records "name:phase" for touches and "name:tap" for
    // taps, and answers both with r. Name and r are captured by copy, since the handlers run long
    // after this call has returned.
    Handle<Rect> area(const std::string& name, double x, double y, double w, double hgt, Result r = Result::Stop) {
        auto a = scope.newRect({}, x, y, w, hgt);
        a->name = name;
        scope.onTap(a, "tap", [this, name, r](const TapEvent&) {
            got.push_back(name + ":tap");
            return r;
        });
        scope.onTouch(a, "touch", [this, name, r](const TouchEvent& e) {
            got.push_back(name + ":" + e.phase);
            return r;
        });
        return a;
    }
};

TEST_F(Touching, VisibilityAlphaAndListenersDecideWhoIsHit) {
    // Alpha has no say in who is hit. Visibility does, unless isHitTestable is set, which keeps a
    // hidden object reachable.
    struct Case {
        const char* what;
        bool visible, hitTestable;
        double alpha;
        bool hit;
    } cases[] = {
        {"alpha 0 is hit", true, false, 0.0, true},
        {"hidden is not hit", false, false, 1.0, false},
        {"hidden but hit-testable is hit", false, true, 1.0, true},
    };
    for (const Case& c : cases) {
        got.clear();
        auto a = area("a", 100, 100, 50, 50);
        a->isVisible = c.visible;
        a->isHitTestable = c.hitTestable;
        a->setAlpha(c.alpha);
        h.tap(100, 100);
        EXPECT_EQ(!got.empty(), c.hit) << c.what;
        // The cases share one spot, so a rectangle left behind would answer for the next case and
        // make a miss look like a hit.
        a->removeSelf();
    }
    // An object with no listener is transparent to what lies below.
    got.clear();
    area("below", 100, 100, 50, 50);
    // Created later, so it lies on top of "below", yet without listeners it must not block the
    // touch.
    scope.newRect({}, 100, 100, 50, 50);
    h.tap(100, 100);
    EXPECT_EQ(got, (std::vector<std::string>{"below:began", "below:ended", "below:tap"}));
}

TEST_F(Touching, StopEndsDeliveryPassGoesOnDownward) {
    // Later objects lie above earlier ones, so delivery starts at "top". Each event walks the
    // whole stack before the next one begins, and the tap follows after the last "ended". With
    // Stop, "bottom" would also shield anything beneath it.
    area("bottom", 100, 100, 50, 50);
    area("middle", 100, 100, 50, 50, Result::Pass);
    area("top", 100, 100, 50, 50, Result::Pass);
    h.tap(100, 100);
    EXPECT_EQ(got, (std::vector<std::string>{"top:began", "middle:began", "bottom:began", "top:ended",
                                             "middle:ended", "bottom:ended", "top:tap", "middle:tap",
                                             "bottom:tap"}));
}

TEST_F(Touching, TenPointsIsATapElevenIsNot) {
    area("a", 100, 100, 100, 100);
    // The limit of 10 points is inclusive. The rectangle spans x 50 to 150, so 111 is still inside
    // it and the distance alone decides.
    for (double move : {10.0, 11.0}) {
        got.clear();
        h.touch("began", 100, 100);
        h.advanceFrames(1);
        h.touch("moved", 100 + move, 100);
        h.advanceFrames(1);
        h.touch("ended", 100, 100);  // back where it began: the wander still counts
        h.advanceFrames(1);
        // The tap comes after "ended", so looking at the last entry is enough.
        const bool tapped = !got.empty() && got.back() == "a:tap";
        EXPECT_EQ(tapped, move <= 10) << move;
    }
}

TEST_F(Touching, TransformsAreHonouredInHitTests) {
    auto g = scope.newGroup();
    g->x = 100;
    g->y = 100;
    g->rotation = 90;
    auto r = scope.newRect(g, 30, 0, 40, 10);  // after turning: x 95..105, y 110..150
    scope.onTap(r, "t", [this](const TapEvent&) {
        got.push_back("hit");
        return Result::Stop;
    });
    // Turned by 90 degrees, the rectangle's centre moves from (30, 0) in the group to (100, 130)
    // on screen. The point (100, 140) maps back to (40, 0), inside the local x range 10 to 50,
    // while (130, 100) maps back to (0, -30) and misses.
    h.tap(100, 140);
    EXPECT_EQ(got.size(), 1u);
    h.tap(130, 100);  // where it lay before turning
    EXPECT_EQ(got.size(), 1u);
    r->xScale = 0;  // zero scale never hits
    h.tap(100, 140);
    EXPECT_EQ(got.size(), 1u);
    r->xScale = 1;
    // Half the width of 40 is 20, so this puts the anchor on one edge. Only the pivot changes, and
    // the same point must still hit.
    r->setAnchorOffset(-20, 0);  // stays in place
    h.tap(100, 140);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(Touching, TapListenerAttachedDuringTheTouchGetsTheTap) {
    auto a = scope.newRect({}, 100, 100, 50, 50);
    h.touch("began", 100, 100);
    h.advanceFrames(1);
    // The rectangle had no listener when the finger went down. The tap looks for its listeners
    // when the finger lifts, so this one is in time.
    scope.onTap(a, "late", [this](const TapEvent&) {
        got.push_back("late tap");
        return Result::Stop;
    });
    h.touch("ended", 100, 100);
    h.advanceFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"late tap"}));
}

TEST_F(Touching, SwallowDropsTheRestOfTheTouchAndItsTap) {
    int screenWide = 0;
    scope.onScreenTouch("trail", [&](const TouchEvent&) { ++screenWide; });
    area("beneath", 100, 100, 50, 50);
    auto overlay = scope.newRect({}, 100, 100, 50, 50);
    scope.onTouch(overlay, "close", [&](const TouchEvent& e) {
        if (e.phase == "began") {
            got.push_back("overlay closed");
            // Removing the overlay alone would uncover "beneath", which would then receive "ended"
            // and the tap of the same press. Swallowing the touch prevents that, also for
            // screen-wide listeners.
            overlay->removeSelf();
            scope.swallowCurrentTouch();
        }
        return Result::Stop;
    });
    h.tap(100, 100);
    EXPECT_EQ(got, (std::vector<std::string>{"overlay closed"}));
    EXPECT_EQ(screenWide, 1);  // the "began" only
    h.tap(100, 100);           // the next touch is normal
    EXPECT_EQ(got.back(), "beneath:tap");
}

TEST_F(Touching, FocusTakesTheRestOfTheTouchButNeverTheTap) {
    auto knob = scope.newRect({}, 50, 50, 20, 20);
    std::vector<std::string> knobGot;
    scope.onTouch(knob, "drag", [&](const TouchEvent& e) {
        // From here the knob receives the touch wherever it goes. The next events happen at (200,
        // 200), outside the knob and right on "elsewhere", which still hears nothing.
        if (e.phase == "began") scope.setFocus(knob);
        knobGot.push_back(e.phase);
        return Result::Stop;
    });
    area("elsewhere", 200, 200, 50, 50);
    h.touch("began", 50, 50);
    h.advanceFrames(1);
    h.touch("moved", 200, 200);
    h.advanceFrames(1);
    h.touch("ended", 200, 200);
    h.advanceFrames(1);
    EXPECT_EQ(knobGot, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_TRUE(got.empty());  // moved 212 points: no tap at all

    // A focus holder removed mid-touch releases the focus.
    knobGot.clear();
    h.touch("began", 50, 50);
    h.advanceFrames(1);
    // Without its holder the touch falls back to ordinary hit testing. "elsewhere" then gets
    // "moved" and "ended" with no "began" before them, so a touch handler must cope with that.
    knob->removeSelf();
    h.touch("moved", 200, 200);
    h.advanceFrames(1);
    h.touch("ended", 200, 200);
    h.advanceFrames(1);
    EXPECT_EQ(knobGot, (std::vector<std::string>{"began"}));
    EXPECT_EQ(got, (std::vector<std::string>{"elsewhere:moved", "elsewhere:ended"}));
}

TEST_F(Touching, PressButtonHoldsTheFingerAndATapAreaAboveItStillGetsTheTap) {
    area("below", 160, 240, 100, 40);
    auto button = scope.newButton({}, "btn.png", "btnOver.png", 100, 40);
    button->x = 160;
    button->y = 240;
    std::vector<std::string> phases;
    // The sign shows the button's look at the moment the handler runs: already pressed on "began",
    // already released on "ended".
    scope.onTouch(button, "press", [&](const TouchEvent& e) {
        phases.push_back(e.phase + (button->pressed ? "+" : "-"));
        return Result::Pass;  // a button claims whatever its handler says
    });
    // Lies above the button but listens for taps only, so the touch phases go through it to the
    // button. The tap stops here, and "below" gets neither.
    auto tapArea = scope.newRect({}, 160, 240, 100, 40);
    scope.onTap(tapArea, "tap", [&](const TapEvent&) {
        got.push_back("tap area");
        return Result::Stop;
    });
    h.touch("began", 160, 240);
    h.advanceFrames(1);
    h.touch("moved", 165, 240);
    h.advanceFrames(1);
    h.touch("ended", 165, 240);
    h.advanceFrames(1);
    EXPECT_EQ(phases, (std::vector<std::string>{"began+", "moved+", "ended-"}));
    EXPECT_EQ(got, (std::vector<std::string>{"tap area"}));
    phases.clear();
    h.swipe(160, 240, 300, 400, 2);  // leaves the button: shown released outside
    // Outside its bounds the button looks released but keeps the finger, so its handler hears the
    // touch to the end.
    EXPECT_EQ(phases, (std::vector<std::string>{"began+", "moved-", "moved-", "ended-"}));
}

TEST_F(Touching, ListenersAreKeyedAndSafeDuringDispatch) {
    auto a = scope.newRect({}, 100, 100, 50, 50);
    int first = 0, second = 0, late = 0;
    // The handler changes the listener list while that list is being delivered. On the second tap
    // it asks for "three" again, and the taken key makes that call do nothing, so late ends at 1.
    scope.onTap(a, "one", [&](const TapEvent&) {
        ++first;
        scope.removeTap(a, "two");  // detached before its turn
        scope.onTap(a, "three", [&](const TapEvent&) {
            ++late;
            return Result::Pass;
        });
        return Result::Pass;
    });
    scope.onTap(a, "one", [&](const TapEvent&) {  // same key: ignored
        first += 100;
        return Result::Pass;
    });
    scope.onTap(a, "two", [&](const TapEvent&) {
        ++second;
        return Result::Pass;
    });
    h.tap(100, 100);
    // A total of 101 would mean that both functions ran, and 100 that the second had replaced the
    // first.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(late, 0);  // attached during the dispatch: misses that event
    // Removing a key that was never attached is allowed and does nothing.
    scope.removeTap(a, "missing");
    h.tap(100, 100);
    EXPECT_EQ(late, 1);
}

TEST_F(Touching, RemovingTheTargetInItsOwnHandlerIsSafe) {
    area("below", 100, 100, 50, 50);
    auto top = scope.newRect({}, 100, 100, 50, 50);
    scope.onTouch(top, "t", [&](const TouchEvent&) {
        // The object disappears during "began", yet its Pass still counts and the event goes on to
        // "below". "ended" and the tap then find only "below".
        top->removeSelf();
        return Result::Pass;
    });
    h.tap(100, 100);
    EXPECT_FALSE(top.exists());
    EXPECT_EQ(got, (std::vector<std::string>{"below:began", "below:ended", "below:tap"}));
    // The two left are the tap and touch listeners of "below"; the removed object took its own
    // along.
    EXPECT_EQ(h.live("test").listeners, 2);
}

TEST_F(Touching, HidingAnObjectBelowDuringDispatchKeepsTheEventFromIt) {
    auto below = area("below", 100, 100, 50, 50);
    auto top = scope.newRect({}, 100, 100, 50, 50);
    // This object listens for taps only, so "below" gets both touch phases first. The tap reaches
    // it after it was hidden, which shows that visibility is checked again just before delivery
    // and not only when the event starts.
    scope.onTap(top, "t", [&](const TapEvent&) {
        below->isVisible = false;
        return Result::Pass;
    });
    h.tap(100, 100);
    EXPECT_EQ(got, (std::vector<std::string>{"below:began", "below:ended"}));
}

TEST_F(Touching, ScreenWideListenersSeeClaimedTouchesAndANewTouchCancelsTheOld) {
    std::vector<std::string> screen;
    scope.onScreenTouch("trail", [&](const TouchEvent& e) { screen.push_back(e.phase); });
    area("a", 100, 100, 50, 50);
    h.touch("began", 100, 100);
    h.advanceFrames(1);
    // A second "began" with no "ended" between. The old touch is closed with "cancelled" before
    // the new one starts, so handlers never see two open touches, and the cancelled one gives no
    // tap.
    h.touch("began", 110, 100);
    h.advanceFrames(1);
    EXPECT_EQ(screen, (std::vector<std::string>{"began", "cancelled", "began"}));
    EXPECT_EQ(got, (std::vector<std::string>{"a:began", "a:cancelled", "a:began"}));
}

TEST_F(Touching, CoordinatesAreRoundedToWholePoints) {
    std::vector<double> xs;
    scope.onScreenTouch("s", [&](const TouchEvent& e) { xs.push_back(e.x); });
    // Halves round away from zero: 159.5 gives 160 and -2.5 gives -3, where rounding halves up
    // would give -2. The last value, 160.49, drops to 160.
    h.touch("began", 159.5, 0);
    h.advanceFrames(1);
    h.touch("moved", -2.5, 0);
    h.advanceFrames(1);
    h.touch("ended", 160.49, 0);
    h.advanceFrames(1);
    EXPECT_EQ(xs, (std::vector<double>{160, -3, 160}));
}

}  // namespace

namespace {

TEST(TouchUnderAlerts, AnAlertCancelsTheTouchUnderWayAndTakesTheRest) {
    Harness h{10000, 1};
    Scope scope{h.rt(), "test"};
    auto a = scope.newRect({}, 100, 100, 50, 50);
    std::vector<std::string> got;
    scope.onTouch(a, "t", [&](const TouchEvent& e) {
        got.push_back(e.phase);
        return Result::Stop;
    });
    scope.onTap(a, "tap", [&](const TapEvent&) {
        got.push_back("tap");
        return Result::Stop;
    });
    h.touch("began", 100, 100);
    h.advanceFrames(1);
    // Opened while the finger is down. The rectangle hears "cancelled", and the real "ended" at
    // the next line is kept from it, so the press cannot turn into a tap.
    h.rt().system().showAlert("Title", "Message", {"OK"}, nullptr);
    h.touch("ended", 100, 100);
    h.advanceFrames(1);
    h.tap(100, 100);  // under the alert: nothing
    EXPECT_EQ(got, (std::vector<std::string>{"began", "cancelled"}));
    // Once the alert is answered, new touches reach the rectangle again.
    h.answerAlert(1);
    h.advanceFrames(1);
    h.tap(100, 100);
    EXPECT_EQ(got.back(), "tap");
}

}  // namespace
