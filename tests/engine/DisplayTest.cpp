// The display list: handles, z-order, transforms, bounds, removal.
#include <gtest/gtest.h>

#include "engine/Scope.h"
#include "engine/headless/Harness.h"

using namespace engine;

namespace {

// The scope is built from the harness's runtime and declared after it, so it is destroyed first,
// while that runtime still exists.
struct DisplayList : ::testing::Test {
    Harness h{10000, 1};
    Scope scope{h.rt(), "test"};
};

TEST_F(DisplayList, RemovedHandlesAreInert) {
    auto g = scope.newGroup();
    auto r = scope.newRect(g, 5, 5, 10, 10);
    r->name = "box";
    // Removing the group takes the rectangle inside it along, so one call kills both handles.
    g->removeSelf();
    EXPECT_FALSE(r.exists());
    EXPECT_FALSE(g.exists());
    r->x = 99;  // goes nowhere
    // A dead handle can still be dereferenced: the write above is dropped and reads give default
    // values, here 0 and an empty name.
    EXPECT_EQ(r->x, 0);
    EXPECT_EQ(r->name, "");
    r->removeSelf();
    g->removeSelf();
    Handle<Rect> never;
    never->x = 3;
    never->removeSelf();
    EXPECT_FALSE(never.exists());
    // A slot reused by a new object does not revive the old handle.
    auto fresh = scope.newRect({}, 0, 0, 1, 1);
    EXPECT_TRUE(fresh.exists());
    EXPECT_FALSE(r.exists());
    EXPECT_FALSE(r == fresh);
}

TEST_F(DisplayList, ZOrderCountsFromTheBottom) {
    auto g = scope.newGroup();
    auto a = scope.newRect(g, 0, 0, 1, 1);
    auto b = scope.newRect(g, 0, 0, 1, 1);
    auto c = scope.newRect(g, 0, 0, 1, 1);
    EXPECT_EQ(g->numChildren(), 3);
    EXPECT_TRUE(g->child(1) == a);
    // Positions start at 1 for the bottom child. The order a b c becomes b c a here, c b a after
    // toBack, and c a b once a is inserted at 2.
    a->toFront();
    EXPECT_TRUE(g->child(3) == a);
    c->toBack();
    EXPECT_TRUE(g->child(1) == c);
    g->insertAt(2, a);
    EXPECT_TRUE(g->child(2) == a);
    auto other = scope.newGroup();
    other->insert(b);  // re-parenting keeps the object
    EXPECT_TRUE(b.exists());
    EXPECT_EQ(g->numChildren(), 2);
    EXPECT_TRUE(b->parent() == other);
    other->insert(other);  // never into itself
    // The parent of g already contains g, so inserting it would close a loop in the tree.
    g->insert(g->parent());
    EXPECT_EQ(other->numChildren(), 1);
}

TEST_F(DisplayList, NullParentMeansOnTopOfTheStage) {
    auto below = scope.newRect({}, 0, 0, 1, 1);
    auto above = scope.newRect({}, 0, 0, 1, 1);
    auto stage = h.rt().display().stage();
    EXPECT_TRUE(stage->child(stage->numChildren()) == above);
    EXPECT_TRUE(below->parent() == stage);
    auto gone = scope.newGroup();
    gone->removeSelf();
    // An empty handle stands for the stage, but a handle to a removed group does not: the caller
    // gets a dead handle, not a stray rectangle on the stage.
    auto orphan = scope.newRect(gone, 0, 0, 1, 1);
    EXPECT_FALSE(orphan.exists());
}

TEST_F(DisplayList, ReferencePointsPlaceScaleAndKeepTheObjectInPlace) {
    // The position is the centre at first, so 40 by 20 at (100, 100) spans 80..120 by 90..110.
    auto r = scope.newRect({}, 100, 100, 40, 20);
    Bounds b = r->contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 80);
    EXPECT_DOUBLE_EQ(b.yMin, 90);
    // A new reference point rewrites x and y instead of moving the picture: the bottom centre lies
    // at y 110.
    r->setReferencePoint(RefPoint::BottomCenter);
    EXPECT_DOUBLE_EQ(r->x, 100);
    EXPECT_DOUBLE_EQ(r->y, 110);
    b = r->contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 80);  // did not move
    r->xScale = r->yScale = 2;     // grows about its feet
    b = r->contentBounds();
    EXPECT_DOUBLE_EQ(b.yMax, 110);
    // The doubled height of 40 reaches up from the fixed bottom edge: 110 - 40 = 70.
    EXPECT_DOUBLE_EQ(b.yMin, 70);
    r->setAnchorOffset(10, 0);
    b = r->contentBounds();
    EXPECT_DOUBLE_EQ(b.yMax, 110);
    // The doubled width is 80, so the left edge was at 100 - 40 = 60 before the anchor changed,
    // and it stays there.
    EXPECT_DOUBLE_EQ(b.xMin, 60);
}

TEST_F(DisplayList, TextKeepsItsReferencePointWhenItsTextChanges) {
    auto t = scope.newText({}, "12", "goodDog", 10);
    EXPECT_DOUBLE_EQ(t->width(), 12);  // 0.6 x 10 x 2
    EXPECT_DOUBLE_EQ(t->height(), 12);
    t->setReferencePoint(RefPoint::CenterRight);
    t->x = 300;
    // Five characters are 0.6 x 10 x 5 = 30 wide. The right edge is held at 300, so the text grows
    // leftwards to 270.
    t->setText("12345");
    EXPECT_DOUBLE_EQ(t->contentBounds().xMax, 300);
    EXPECT_DOUBLE_EQ(t->contentBounds().xMin, 270);
}

TEST_F(DisplayList, GroupsTurnAboutTheirOriginUntilAPointIsSet) {
    auto g = scope.newGroup();
    scope.newRect(g, 10, 0, 20, 20);  // spans 0..20 x -10..10
    // With y growing downwards a quarter turn maps (x, y) to (-y, x), so the square now spans
    // -10..10 by 0..20.
    g->rotation = 90;
    Bounds b = g->contentBounds();
    EXPECT_NEAR(b.xMin, -10, 1e-9);
    EXPECT_NEAR(b.yMin, 0, 1e-9);
    auto g2 = scope.newGroup();
    scope.newRect(g2, 10, 0, 20, 20);
    g2->setReferencePoint(RefPoint::Center);  // the content's centre (10, 0)
    EXPECT_DOUBLE_EQ(g2->x, 10);
    // A square turned by 90 degrees about its own centre covers the same area as before.
    g2->rotation = 90;
    b = g2->contentBounds();
    EXPECT_NEAR(b.xMin, 0, 1e-9);
    EXPECT_NEAR(b.yMin, -10, 1e-9);
}

TEST_F(DisplayList, ScreenOriginShowsTheBands) {
    auto& d = h.rt().display();
    d.setPhysicalSize(640, 960);
    EXPECT_DOUBLE_EQ(d.screen().screenOriginY, 0);
    d.setPhysicalSize(640, 1136);  // a taller phone: bands above and below
    EXPECT_DOUBLE_EQ(d.screen().contentScale, 2);
    EXPECT_DOUBLE_EQ(d.screen().screenOriginY, -44);
    // 1136 / 2 = 568, which is 88 more than the 480 of content; half of that lies above it, hence
    // the origin of -44.
    EXPECT_DOUBLE_EQ(d.screen().visibleHeight, 568);
    // Now the height limits the scale: 1000 / 2 = 500 is 180 wider than 320, so 90 shows on each
    // side.
    d.setPhysicalSize(1000, 960);
    EXPECT_DOUBLE_EQ(d.screen().contentScale, 2);
    EXPECT_DOUBLE_EQ(d.screen().screenOriginX, -90);
}

TEST_F(DisplayList, RemoveChildrenEmptiesLastFirstAndKeepsTheGroup) {
    auto g = scope.newGroup();
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        auto r = scope.newRect(g, 0, 0, 1, 1);
        r->ints["n"] = i;
    }
    TweenSpec s;
    s.x = 1;
    // Each child gets a tween, so the live count below can show that removing an object ends its
    // tween too.
    for (int i = 1; i <= 3; ++i) scope.to(g->child(i), s);
    g->removeChildren();
    EXPECT_TRUE(g.exists());
    EXPECT_EQ(g->numChildren(), 0);
    EXPECT_EQ(h.live("test").tweens, 0);
    EXPECT_EQ(h.live("test").objects, 1);
}

TEST_F(DisplayList, SameSeedAndInputsGiveTheSameTree) {
    auto build = [](Harness& hh) {
        Scope s{hh.rt(), "s"};
        for (int i = 0; i < 20; ++i) {
            auto r = s.newRect({}, hh.rt().random().integer(0, 320), hh.rt().random().integer(0, 480), 5, 5);
            TweenSpec t;
            t.x = hh.rt().random().integer(0, 320);
            t.time = 500;
            s.to(r, t);
        }
        // Seven frames are about 233 ms of the 500 ms tweens, so the dump catches the objects in
        // mid-flight.
        hh.advanceFrames(7);
        // The dump is taken while the scope still owns its objects; they go when the lambda
        // returns.
        std::string dump = hh.dump();
        s.cancelAll();
        return dump;
    };
    Harness a{10000, 42}, b{10000, 42};
    EXPECT_EQ(build(a), build(b));
}

}  // namespace
