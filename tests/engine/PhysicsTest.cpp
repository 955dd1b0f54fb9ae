// Physics hit test: "began" once per contact, touching counts, bodies turn
// with their objects but never scale and ignore visibility, a paused world is
// silent, stop and removal drop bodies, keyed listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scope.h"
#include "engine/headless/Harness.h"

using namespace engine;

namespace {

// A square of 20 at the tip of a 75-point arrow, about its centre.
const ConvexPolygon kArrowTip{{{-10, -40}, {10, -40}, {10, -20}, {-10, -20}}};

struct PhysicsFixture : ::testing::Test {
    Harness h{10000, 1};
    Scope scope{h.rt(), "bimbo"};
    Physics& physics = h.rt().physics();
    Handle<Image> heart = scope.newImageRect({}, "objects/heart.png", 100, 100);
    Handle<Image> arrow = scope.newImageRect({}, "objects/arrow.png", 22, 75);
    struct Hit {
        std::uint64_t frame;
        std::string phase, first, second;
    };
    std::vector<Hit> hits;

    PhysicsFixture() {
        heart->name = "HEART";
        arrow->name = "ARROW";
        heart->x = 160;
        heart->y = 240;
        heart->xScale = heart->yScale = 0.6;
        physics.start();
        physics.setGravity(0, 0);
        scope.addBody(heart, BodyType::Static, Circle{30});
        scope.addBody(arrow, BodyType::Dynamic, kArrowTip);
        scope.onCollision("hit", [this](const CollisionEvent& e) {
            hits.push_back({h.rt().frame(), e.phase, e.object1->name, e.object2->name});
        });
    }
    void place(double x, double y, double rotation = 0) {
        arrow->x = x;
        arrow->y = y;
        arrow->rotation = rotation;
    }
};

TEST_F(PhysicsFixture, BeganFiresOncePerContact) {
    place(161, 433);
    scope.onFrame("fly", [this] { arrow->y -= 8; });
    const std::uint64_t start = h.rt().frame();
    h.advanceFrames(60);  // up through the heart and out at the top
    ASSERT_EQ(hits.size(), 1u);
    // The tip's top edge (y - 40) comes within 30 of the centre at y <= 310:
    // 433 - 8k first reaches it at k = 16 (y 305).
    EXPECT_EQ(hits[0].frame - start, 16u);
    EXPECT_EQ(hits[0].phase, "began");
    EXPECT_EQ(hits[0].first, "HEART");  // bodies in the order they were added
    EXPECT_EQ(hits[0].second, "ARROW");

    place(161, 433);  // a second shot is a second contact
    h.advanceFrames(60);
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(PhysicsFixture, TouchingCountsAndBodiesTurnWithTheirObjects) {
    const struct {
        const char* what;
        double x, y, rotation;
        bool overlap;
    } cases[] = {
        {"tip's edge exactly 30 below the centre", 160, 310, 0, true},
        {"half a point further", 160, 310.5, 0, false},
        {"centre inside the tip", 160, 270, 0, true},
        {"turned to point right, reaching from the left", 91, 240, 90, true},
        {"same place, not turned: the tip is elsewhere", 91, 240, 0, false},
        {"turned, one point short", 89, 240, 90, false},
        // The tip's top-right corner 21 left of and below the centre: 29.7 away.
        {"corner of the tip within reach", 129, 301, 0, true},
        {"corner of the tip out of reach", 128, 302, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hits.clear();
        place(c.x, c.y, c.rotation);
        h.advanceFrames(1);
        EXPECT_EQ(hits.size(), c.overlap ? 1u : 0u);
        place(-500, -500);  // apart again before the next case
        h.advanceFrames(1);
    }
}

TEST_F(PhysicsFixture, HiddenAndScaledBodiesKeepTheirShapes) {
    const struct {
        const char* what;
        double heartScale, arrowScale;
        bool heartVisible, arrowVisible;
        double y;  // arrow position below the heart
        bool overlap;
    } cases[] = {
        {"the heart at 0.6 keeps radius 30", 0.6, 1, true, true, 305, true},
        {"a hidden heart collides", 0.6, 1, false, true, 305, true},
        {"a hidden arrow collides", 0.6, 1, true, false, 305, true},
        {"a heart at 2 still has radius 30", 2, 1, true, true, 311, false},
        {"a scaled arrow keeps its 20-point tip", 1, 3, true, true, 311, false},
        {"a zero-scale heart still collides", 0, 1, true, true, 305, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hits.clear();
        heart->xScale = heart->yScale = c.heartScale;
        heart->isVisible = c.heartVisible;
        arrow->xScale = arrow->yScale = c.arrowScale;
        arrow->isVisible = c.arrowVisible;
        place(160, c.y);
        h.advanceFrames(1);
        EXPECT_EQ(hits.size(), c.overlap ? 1u : 0u);
        place(-500, -500);
        h.advanceFrames(1);
    }
}

TEST_F(PhysicsFixture, ACircleDeepInsideABigPolygonOverlaps) {
    physics.stop();
    physics.start();
    auto wall = scope.newRect({}, 160, 240, 10, 10);
    auto dot = scope.newRect({}, 160, 240, 1, 1);
    scope.addBody(wall, BodyType::Static, ConvexPolygon{{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}});
    scope.addBody(dot, BodyType::Dynamic, Circle{5});
    h.advanceFrames(1);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(PhysicsFixture, BodiesFollowTheirGroups) {
    auto layer = scope.newGroup();
    layer->insert(arrow);
    layer->x = 100;  // the arrow's content position moves with its group
    place(60, 305);
    h.advanceFrames(1);
    EXPECT_EQ(hits.size(), 1u);
    place(160, 305);  // x 260 on screen: apart
    h.advanceFrames(1);
    layer->x = 0;
    layer->rotation = 90;  // turns the arrow about the group's origin, tip and all
    place(240, -95, 0);    // content (95, 240), pointing right
    h.advanceFrames(1);
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(PhysicsFixture, APausedWorldIsSilentAndResumesFromWhereThePairsStood) {
    physics.pause();
    place(160, 300);
    h.advanceFrames(5);
    EXPECT_TRUE(hits.empty());
    physics.start();
    h.advanceFrames(1);
    EXPECT_EQ(hits.size(), 1u);
    physics.pause();
    physics.pause();  // paused twice: still just paused
    h.advanceFrames(3);
    physics.start();
    h.advanceFrames(3);
    EXPECT_EQ(hits.size(), 1u);  // the same contact, never begun twice
}

TEST_F(PhysicsFixture, StopAndRemovalDropBodies) {
    EXPECT_EQ(scope.live().bodies, 2);
    physics.removeBody(arrow);
    physics.removeBody(arrow);  // already gone: nothing
    EXPECT_FALSE(physics.hasBody(arrow));
    place(160, 300);
    h.advanceFrames(2);
    EXPECT_TRUE(hits.empty());
    scope.addBody(arrow, BodyType::Dynamic, kArrowTip);
    h.advanceFrames(1);
    EXPECT_EQ(hits.size(), 1u);

    heart->removeSelf();  // removing the object removes its body
    EXPECT_EQ(scope.live().bodies, 1);
    physics.stop();
    EXPECT_EQ(scope.live().bodies, 0);
    physics.pause();  // not running: nothing
    physics.start();
    h.advanceFrames(2);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(PhysicsFixture, CollisionListenersAreKeyedAndMayStopTheWorld) {
    int again = 0, stopper = 0, later = 0;
    scope.onCollision("hit", [&](const CollisionEvent&) { ++again; });  // existing key: ignored
    scope.onCollision("stop", [&](const CollisionEvent&) {
        ++stopper;
        physics.stop();
    });
    scope.onCollision("after", [&](const CollisionEvent&) { ++later; });
    EXPECT_EQ(scope.live().listeners, 3);
    place(160, 300);
    h.advanceFrames(1);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(stopper, 1);
    EXPECT_EQ(later, 0);  // the world stopped before its turn
    scope.removeCollision("stop");
    scope.removeCollision("stop");
    EXPECT_EQ(scope.live().listeners, 2);
    scope.cancelAll();
    EXPECT_EQ(scope.live().listeners, 0);
}

TEST_F(PhysicsFixture, RefusedBodiesAndSettingsAreLogged) {
    auto other = scope.newRect({}, 0, 0, 10, 10);
    EXPECT_FALSE(scope.addBody(other, BodyType::Dynamic, ConvexPolygon{{{0, 0}, {10, 0}, {0, 10}, {10, 10}}}));
    EXPECT_TRUE(h.rt().log().contains("not convex"));
    EXPECT_FALSE(scope.addBody(heart, BodyType::Static, Circle{5}));
    EXPECT_TRUE(h.rt().log().contains("already has a body"));
    physics.setGravity(0, 9.8);
    EXPECT_TRUE(h.rt().log().contains("gravity"));

    // Two circles are never tested against each other; the pair is logged once.
    EXPECT_TRUE(scope.addBody(other, BodyType::Dynamic, Circle{50}));
    other->x = 160;
    other->y = 240;
    h.advanceFrames(3);
    EXPECT_TRUE(hits.empty());
    int lines = 0;
    for (const std::string& l : h.logLines()) lines += l.find("only a circle and a polygon") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
