// The Bimbo's heart shooting on the virtual clock: a hit, a miss with its
// blink, burst and next kiss, the heart's wraps and sides, the crossbow's
// slide, and the touches that must loose nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "BimboHeartFixture.h"

namespace zandrel::testing {
namespace {

TEST_F(BimboHeartTest, AnArrowIntoTheHeartBurstsItAndWinsTheFrontPhase) {
    untilHeartOut();
    // Read just before the shot, since the hit must cost the player nothing.
    const double lost = staminaLost();
    ASSERT_TRUE(shoot(true));
    EXPECT_EQ(arrowsLoosed(), 1);
    EXPECT_EQ(sub(), "startBimboBackFace");
    EXPECT_EQ(state(), "bossBackFace");
    EXPECT_EQ(plays("sfx/starExplode"), 1);
    EXPECT_EQ(heart()->alpha(), 0);
    EXPECT_EQ(arrow()->alpha(), 0);
    EXPECT_FALSE(area()->isVisible);
    EXPECT_EQ(staminaLost(), lost);
    EXPECT_EQ(h.live("BossBimboController").frameListeners, 0) << "the driver stops";

    // Nothing she owns moves on through the back phase.
    const double bowX = crossbow()->x, heartX = heart()->x;
    // Two seconds cover many frames of sliding, so a driver left running would carry the crossbow
    // or the heart off its place.
    h.advanceMs(2000);
    EXPECT_EQ(crossbow()->x, bowX);
    EXPECT_EQ(heart()->x, heartX);
    EXPECT_EQ(arrowsLoosed(), 1);
}

TEST_F(BimboHeartTest, AMissBlinksTheHeartASecondSwellsItBurstsItOnThePlayerAndTheNextKissFollows) {
    untilHeartOut();
    const double lost = staminaLost();
    ASSERT_TRUE(shoot(false));
    ASSERT_EQ(sub(), "startHeartBlink");
    EXPECT_TRUE(playing(heart(), "attack")) << "blinking";
    EXPECT_EQ(arrow()->x, 161);
    EXPECT_EQ(arrow()->y, 433);
    const double heartX = heart()->x;

    // Each msUntil counts from its own call, so the waits are added up to times since the miss:
    // 1000 to the swell, 100 more to the burst at 1100, and 1900 more to the kiss at 3000.
    const double swell = msUntil([&] { return heart()->xScale > 0.6; });
    // The condition is only looked at between frames, so it may be seen up to a frame off; the
    // 1e-6 takes up rounding.
    EXPECT_NEAR(swell, 1000, kFrameMs + 1e-6);
    EXPECT_EQ(heart()->x, heartX) << "it stood while blinking";
    EXPECT_EQ(staminaLost(), lost);
    const double burst = swell + msUntil([&] { return staminaLost() != lost; });
    EXPECT_NEAR(burst, 1100, kFrameMs + 1e-6);
    EXPECT_EQ(staminaLost() - lost, damage());
    EXPECT_EQ(plays("sfx/shadowBossBombExplode"), 1);
    EXPECT_EQ(heart()->alpha(), 0);
    // The hidden heart is already back in the middle at its normal size, ready for the next kiss.
    EXPECT_EQ(heart()->x, 160);
    EXPECT_EQ(heart()->y, 240);
    EXPECT_EQ(heart()->xScale, 0.6);

    const double kiss = burst + msUntil([&] { return sub() == "startBimboAttackAgain"; });
    EXPECT_NEAR(kiss, 3000, kFrameMs + 1e-6);
    EXPECT_TRUE(playing(bimboScene().bossSprite, "attack"));
    EXPECT_FALSE(area()->isVisible) << "nothing to shoot at yet";
    ASSERT_GE(msUntil([&] { return heartOut(); }, 3000), 0) << "the next heart never came out";
    // Checked again once the new heart is out, so a second helping of damage from the same burst
    // would show.
    EXPECT_EQ(staminaLost() - lost, damage()) << "hurt once";
}

// Each frame the heart slides its step, or wraps from one edge to the other.
TEST_F(BimboHeartTest, TheHeartWrapsAtTheEdgesAndEachNewOneSlidesTheOtherWay) {
    untilHeartOut();
    const double speed = mode().HEART_SPEED;
    // The first heart slides left, the one after a miss right, and the third left again.
    for (double way : {-1.0, 1.0, -1.0}) {
        SCOPED_TRACE(way);
        int wraps = 0;
        double x = heart()->x;
        // The limit lets the heart travel 400, enough for one wrap from the middle: 180 to the
        // left edge at -20, or 187 to the right one at 347. A second wrap ends the loop early.
        for (int frame = 0; frame < 400 / speed && wraps < 2; ++frame) {
            h.advanceFrames(1);
            const double expected = x + way * speed;
            // With a speed of 5, a heart at -16 moving left would reach -21, so it must stand at
            // 319 instead.
            if (expected <= -20)
                EXPECT_EQ(heart()->x, 319);
            else if (expected >= 347)
                EXPECT_EQ(heart()->x, 1);
            else
                EXPECT_EQ(heart()->x, expected);
            // A wrap is a frame in which the heart is not where its plain step would have put it.
            wraps += heart()->x != expected;
            x = heart()->x;
        }
        EXPECT_GE(wraps, 1);
        ASSERT_TRUE(shoot(false));
        // The wait starts at the miss, so it has to cover the 3000 ms to the next kiss as well as
        // the kiss itself.
        ASSERT_GE(msUntil([&] { return heartOut(); }, 4000), 0);
    }
}

TEST_F(BimboHeartTest, TheCrossbowStandsUntilTheFirstHeartThenSlidesBetweenItsBoundsThroughAMiss) {
    fight(kBimboFloor);
    ASSERT_TRUE(h.runUntil([&] { return sub() == "startBimboGame"; }, 30 * 10));
    // Checks the crossbow in each frame up to the first heart, with a time limit so that a heart
    // that never comes ends the loop.
    for (const double start = h.now(); !heartOut();) {
        ASSERT_EQ(crossbow()->x, 160);
        ASSERT_LT(h.now() - start, 5000) << "no heart came out";
        h.advanceFrames(1);
    }
    const double margin = crossbow()->width() * 0.2, speed = mode().CROSSBOW_SPEED;
    double low = 160, high = 160, x = crossbow()->x, way = 0;
    int turns = 0;
    // Enough frames to travel 640. Reaching one side from 160 and crossing to the other takes less
    // than 480, so both turns fall within the loop.
    for (int frame = 0; frame < 2 * 320 / speed; ++frame) {
        h.advanceFrames(1);
        const double step = crossbow()->x - x;
        ASSERT_EQ(std::abs(step), speed);
        // No direction is known in the first frame, so way is 0 and that step cannot count as a
        // turn.
        turns += way != 0 && step != way;
        way = step;
        x = crossbow()->x;
        low = std::min(low, x);
        high = std::max(high, x);
    }
    EXPECT_GE(turns, 2);
    // Every step is full length, even at a turn, so the crossbow may pass its bound by up to one
    // step: with a margin of 10 and a speed of 4, the lowest x lies from 6 to 10.
    EXPECT_GE(low, margin - speed);
    EXPECT_LE(low, margin);
    EXPECT_LE(high, 320 - margin + speed);
    EXPECT_GE(high, 320 - margin);

    ASSERT_TRUE(shoot(false));
    // Read again because the crossbow kept sliding while the shot was played.
    x = crossbow()->x;
    h.advanceMs(500);
    EXPECT_NE(crossbow()->x, x) << "it slides on while the heart blinks";
}

// Touches on the shooting area when there is nothing to shoot, or the
// floor is held.
struct QuietCase {
    const char* name;
    std::function<void(BimboHeartTest&)> lead;
    // The lead leaves the pause board up; the test then also presses Play and expects the area
    // back.
    bool paused;
};

void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }

void pauseNow(BimboHeartTest& t) {
    t.h.tap(BossFightTest::kPause.x, BossFightTest::kPause.y);
    ASSERT_TRUE(t.run().returnPaused());
    t.h.advanceMs(1000);  // the board has dropped in
}

const QuietCase kQuietCases[] = {
    {"FirstKiss",
     [](BimboHeartTest& t) {
         t.fight(kBimboFloor);
         ASSERT_TRUE(t.h.runUntil([&] { return t.sub() == "startBimboGame"; }, 30 * 10));
     },
     false},
    {"KissAfterAMiss",
     [](BimboHeartTest& t) {
         t.untilHeartOut();
         ASSERT_TRUE(t.shoot(false));
         ASSERT_TRUE(t.h.runUntil([&] { return t.sub() == "startBimboAttackAgain"; }, 30 * 4));
     },
     false},
    {"Blink",
     [](BimboHeartTest& t) {
         t.untilHeartOut();
         ASSERT_TRUE(t.shoot(false));
     },
     false},
    {"HeartOutUnderThePauseBoard",
     [](BimboHeartTest& t) {
         t.untilHeartOut();
         pauseNow(t);
     },
     true},
    {"PopEndingUnderThePauseBoard",
     [](BimboHeartTest& t) {
         t.fight(kBimboFloor);
         // Pauses as soon as the sub-state is seen, without waiting for the heart to count as out
         // as untilHeartOut does. The area must still be there after Play.
         ASSERT_TRUE(t.h.runUntil([&] { return t.sub() == "startBimboHeartAtk"; }, 30 * 10));
         pauseNow(t);
     },
     true},
};

class BimboQuiet : public BimboHeartTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(BimboQuiet, TouchesOnTheShootingAreaLooseNothing) {
    const QuietCase& c = GetParam();
    c.lead(*this);
    if (HasFatalFailure()) return;
    // A lead with a miss has already loosed an arrow, so the taps are judged by the change in the
    // count and not by zero.
    const int loosed = arrowsLoosed();
    EXPECT_FALSE(c.paused && area()->isVisible) << "the area hides under the board";
    for (engine::Point p : {kOnArea, engine::Point{160, 460}, engine::Point{290, 120}}) {
        h.tap(p.x, p.y);
        // Gives each tap two frames to show an arrow before the next one lands.
        h.advanceFrames(2);
    }
    EXPECT_EQ(arrowsLoosed(), loosed);
    EXPECT_NE(bimbo().returnArrowState(), "move");
    if (!c.paused) return;
    // The taps must not have closed the board either, or pressPlay would have nothing to press.
    ASSERT_TRUE(run().returnPaused());
    ASSERT_TRUE(run().returnPauseBoard().has_value());
    pressPlay();
    ASSERT_TRUE(untilResumed());
    EXPECT_TRUE(area()->isVisible) << "the heart is out";
    EXPECT_EQ(arrowsLoosed(), loosed);
}

INSTANTIATE_TEST_SUITE_P(Moments, BimboQuiet, ::testing::ValuesIn(kQuietCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing
