// What stops the Bimbo's heart shooting: the pause board in each of her
// sub-states, with what goes on after Play, and a loss in each of them,
// after which nothing of hers moves, sounds, collides or stays alive.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BimboHeartFixture.h"

namespace zandrel::testing {
namespace {

// Where the heart, the arrow and the crossbow stand, and her frames.
std::vector<double> movers(BimboHeartTest& t) {
    // The result is 14 numbers, four for each of the three objects and then two frames. Callers
    // compare whole lists with exact equality, so the smallest drift in one value fails the test.
    std::vector<double> out;
    for (auto o : {t.heart().as<engine::DisplayObject>(), t.arrow().as<engine::DisplayObject>(),
                   t.crossbow().as<engine::DisplayObject>()})
        out.insert(out.end(), {o->x, o->y, o->xScale, o->alpha()});
    // The frames catch an animation that plays on while the positions stand still.
    out.push_back(t.h.rt().sprites().frame(t.heart()));
    out.push_back(t.h.rt().sprites().frame(t.bimboScene().bossSprite));
    return out;
}

// One moment of the fight. Both suites below run each row from a fresh fixture, so a lead has to
// start the fight itself and end in the sub-state that sub names.
struct BimboStop {
    const char* name;
    const char* sub;
    // Assertions in a lead only return from the function they stand in, so callers check
    // HasFatalFailure afterwards. A lead sets entered only where goesOn needs the time already
    // run; otherwise it stays 0.
    std::function<void(BimboHeartTest&, double& entered)> lead;
    // After Play: what goes on, given how long the sub-state had run.
    std::function<void(BimboHeartTest&, double before)> goesOn;
};

// GoogleTest finds this by the parameter's type and prints the name in failures, instead of the
// struct's raw bytes.
void PrintTo(const BimboStop& c, std::ostream* os) { *os << c.name; }

// Leads up to an arrow that missed and notes the clock as shoot returns, which is the zero that
// the blink's 1100 ms are counted from.
void missed(BimboHeartTest& t, double& entered) {
    t.untilHeartOut();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(t.shoot(false));
    entered = t.h.now();
}

// Serves both kisses, the first and the one after a miss: the area stays hidden until the heart is
// out, and a negative wait means the time ran out first.
void nextHeartComes(BimboHeartTest& t, double) {
    EXPECT_TRUE(t.playing(t.bimboScene().bossSprite, "attack")) << "the kiss plays on";
    EXPECT_FALSE(t.area()->isVisible);
    EXPECT_GE(t.msUntil([&] { return t.heartOut(); }, 3000), 0) << "no heart came out";
}

const BimboStop kBimboStops[] = {
    {"Kiss", "startBimboGame",
     [](BimboHeartTest& t, double&) {
         t.fight(kBimboFloor);
         ASSERT_TRUE(t.h.runUntil([&] { return t.sub() == "startBimboGame"; }, 30 * 10));
         t.h.advanceMs(200);
     },
     nextHeartComes},
    {"HeartOut", "startBimboHeartAtk",
     [](BimboHeartTest& t, double&) {
         t.untilHeartOut();
         t.h.advanceMs(300);
     },
     [](BimboHeartTest& t, double) {
         EXPECT_TRUE(t.area()->isVisible);
         // Read after Play, so the single frame that follows has to move both the heart and the
         // crossbow.
         const double x = t.heart()->x, bow = t.crossbow()->x;
         t.h.advanceFrames(1);
         EXPECT_NE(t.heart()->x, x);
         EXPECT_NE(t.crossbow()->x, bow);
     }},
    {"ArrowFlying", "startBimboHeartAtk",
     [](BimboHeartTest& t, double&) {
         t.untilHeartOut();
         if (::testing::Test::HasFatalFailure()) return;
         t.h.tap(BimboHeartTest::kOnArea.x, BimboHeartTest::kOnArea.y);
         ASSERT_EQ(t.arrowsLoosed(), 1);
         t.h.advanceFrames(3);
     },
     [](BimboHeartTest& t, double) {
         const double y = t.arrow()->y;
         t.h.advanceFrames(1);
         // The arrow climbs 8 a frame, and y grows downwards.
         EXPECT_EQ(t.arrow()->y, y - 8);
     }},
    {"Blink", "startHeartBlink",
     [](BimboHeartTest& t, double& entered) {
         missed(t, entered);
         t.h.advanceMs(300);
     },
     [](BimboHeartTest& t, double before) {
         EXPECT_TRUE(t.playing(t.heart(), "attack")) << "it blinks on";
         const double lost = t.staminaLost();
         // The pause must not use up the blink. If it had run 300 ms before the pause, the burst
         // is due 800 ms after Play, give or take a frame, however long the board stood.
         EXPECT_NEAR(before + t.msUntil([&] { return t.staminaLost() != lost; }), 1100, kFrameMs + 1e-6);
     }},
    {"KissAgain", "startBimboAttackAgain",
     [](BimboHeartTest& t, double& entered) {
         missed(t, entered);
         if (::testing::Test::HasFatalFailure()) return;
         ASSERT_TRUE(t.h.runUntil([&] { return t.sub() == "startBimboAttackAgain"; }, 30 * 4));
         t.h.advanceMs(100);
     },
     nextHeartComes},
    {"BackPhase", "startBimboBackFace",
     [](BimboHeartTest& t, double&) {
         t.untilHeartOut();
         if (::testing::Test::HasFatalFailure()) return;
         ASSERT_TRUE(t.shoot(true));
         // Waits until her back stands, so that the still picture taken in goesOn is not spoiled
         // by the way there.
         ASSERT_TRUE(t.player.untilBackStands());
     },
     [](BimboHeartTest& t, double) {
         const std::vector<double> stood = movers(t);
         t.h.advanceMs(1000);
         EXPECT_EQ(movers(t), stood) << "nothing of hers moves in her back phase";
         EXPECT_FALSE(t.area()->isVisible);
     }},
};

class BimboPause : public BimboHeartTest, public ::testing::WithParamInterface<BimboStop> {};

TEST_P(BimboPause, StopsEverythingUntilPlayThenGoesOn) {
    const BimboStop& c = GetParam();
    double entered = 0;
    c.lead(*this, entered);
    if (HasFatalFailure()) return;
    // A lead that ran past its moment fails here instead of testing another sub-state under this
    // name.
    ASSERT_EQ(sub(), c.sub);
    h.tap(kPause.x, kPause.y);
    ASSERT_TRUE(run().returnPaused());
    const double paused = h.now();
    const std::vector<double> stood = movers(*this);

    // Longer than the 1100 ms to a burst and the 3000 ms to the next kiss, so a timer still
    // running under the board would show in the sub-state or the picture.
    h.advanceMs(5000);
    EXPECT_EQ(movers(*this), stood);
    EXPECT_EQ(sub(), c.sub);
    EXPECT_FALSE(area()->isVisible);
    EXPECT_EQ(h.live("BossBimboController").frameListeners, 0);

    pressPlay();
    ASSERT_TRUE(untilResumed());
    // Only clock time up to the pause is handed on; the rows that left entered at 0 ignore the
    // value.
    c.goesOn(*this, paused - entered);
}

INSTANTIATE_TEST_SUITE_P(SubStates, BimboPause, ::testing::ValuesIn(kBimboStops),
                         [](const auto& info) { return std::string(info.param.name); });

class BimboLoss : public BimboHeartTest, public ::testing::WithParamInterface<BimboStop> {
public:
    int herSounds() { return plays("sfx/bimboBoss") + plays("sfx/starExplode") + plays("sfx/shadowBossBombExplode"); }
    // Nothing moves, sounds or stays alive of her game, and the teardown
    // leaves no body or collision listener.
    void expectStill() {
        // Both readings are passed as callables so they can be taken anew and compared. This has
        // to come before the teardown, because movers reads the heart, the arrow and the crossbow.
        expectStillAndSilent([&] { return movers(*this); }, [&] { return herSounds(); });
        EXPECT_FALSE(h.rt().physics().running());
        fightCtl().removeBossLvl();
        EXPECT_EQ(h.live("BossBimboController").total(), 0);
        EXPECT_EQ(h.rt().physics().countBodies("BossBimboController"), 0);
        EXPECT_EQ(h.rt().physics().countListeners("BossBimboController"), 0);
    }
};

TEST_P(BimboLoss, LeavesNothingMovingSoundingOrAlive) {
    const BimboStop& c = GetParam();
    double entered = 0;
    c.lead(*this, entered);
    if (HasFatalFailure()) return;
    // Taking the full bar empties it whatever was left, and the floor must count as lost in the
    // same call, with no frame in between.
    game().hudController().adjustStamina(-C().HUD_TOTAL_STAMINA, true);
    ASSERT_EQ(run().floorHold().phase(), FloorHold::Phase::Lost);
    EXPECT_FALSE(bimbo().returnActive());
    expectStill();
}

INSTANTIATE_TEST_SUITE_P(SubStates, BimboLoss, ::testing::ValuesIn(kBimboStops),
                         [](const auto& info) { return std::string(info.param.name); });

// A burst that empties the stamina ends the fight: no next kiss follows
// (it would sound and play her frames).
TEST_F(BimboLoss, ALethalBurstBringsNoNextKiss) {
    untilHeartOut();
    ASSERT_TRUE(shoot(false));
    ASSERT_TRUE(h.runUntil([&] { return heart()->xScale > 0.6; }, 30 * 2)) << "no swell";
    const double left = C().HUD_TOTAL_STAMINA - staminaLost();
    // Leaves no more than one burst takes: with 100 left and a burst of 30, 70 go now and the
    // burst takes the rest.
    game().hudController().adjustStamina(-(left - damage()), true);
    ASSERT_TRUE(h.runUntil([&] { return run().floorHold().phase() == FloorHold::Phase::Lost; }, 30));
    // The burst hides the heart, so this tells a loss by the burst from one the drain above had
    // already caused.
    EXPECT_EQ(heart()->alpha(), 0) << "it burst";
    expectStill();
}

}  // namespace
}  // namespace zandrel::testing
