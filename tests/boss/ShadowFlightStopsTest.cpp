// What stops the Shadow's flight: the pause board in each of her
// sub-states, with what goes on after Play, and a loss in each of them,
// after which nothing of hers moves, sounds or stays alive.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ShadowFlightFixture.h"

namespace zandrel::testing {
namespace {

// Where the fliers stand and how they face.
std::vector<double> fliers(ShadowFlightTest& t) {
    std::vector<double> out;
    auto add = [&](engine::Handle<engine::DisplayObject> o) {
        if (!o.exists()) return out.push_back(-1);
        out.insert(out.end(), {o->x, o->y, o->rotation, o->alpha()});
    };
    add(t.boss());
    for (std::size_t i = 0; i < 5; ++i) add(t.bomb(i));
    return out;
}

// The steps that lead into a sub-state; `entered` is when its timing began.
struct ShadowStop {
    const char* name;
    const char* sub;
    std::function<void(ShadowFlightTest&, double& entered)> lead;
    // After Play: what goes on, given how long the sub-state had run.
    std::function<void(ShadowFlightTest&, double before)> goesOn;
};

void PrintTo(const ShadowStop& c, std::ostream* os) { *os << c.name; }

void caught(ShadowFlightTest& t, double& entered) {
    t.untilFlight();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(t.h.runUntil([&] { return t.touchTheBoss(); }, 30 * 3));
    entered = t.h.now();
}

const ShadowStop kShadowStops[] = {
    {"MoveOut", "bossMoveOutScreen",
     [](ShadowFlightTest& t, double& entered) {
         t.fight(kShadowFloor);
         ASSERT_TRUE(t.h.runUntil([&] { return t.sub() == "bossMoveOutScreen"; }, 30 * 10));
         entered = t.h.now();
         t.h.advanceMs(200);
     },
     [](ShadowFlightTest& t, double) {
         EXPECT_TRUE(t.playing(t.boss(), "attack"));
         EXPECT_NEAR(t.msUntil([&] { return t.sub() == "bossStartGame"; }), 250, kFrameMs + 1e-6);
     }},
    {"Flight", "bossStartGame",
     [](ShadowFlightTest& t, double& entered) {
         t.untilFlight();
         entered = t.h.now();
         t.h.advanceMs(300);
     },
     [](ShadowFlightTest& t, double) {
         EXPECT_TRUE(t.bossArea()->isVisible);
         for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(t.bombArea(i)->isVisible);
         // The rest of the way, every bomb at once, in half a flight's time.
         EXPECT_NEAR(t.msUntil([&] { return t.atTarget(t.boss()); }), t.moveSpeed() * 0.5, kFrameMs + 1e-6);
         for (std::size_t i = 0; i < 5; ++i) {
             EXPECT_TRUE(t.atTarget(t.bomb(i)));
             EXPECT_EQ(t.bomb(i)->rotation, 360);
         }
     }},
    {"BombTapped", "bombTapped",
     [](ShadowFlightTest& t, double& entered) {
         t.untilFlight();
         ASSERT_GE(t.touchABomb(), 0);
         entered = t.h.now();
         t.h.advanceMs(1000);
     },
     [](ShadowFlightTest& t, double before) {
         EXPECT_NEAR(before + t.msUntil([&] { return t.sub() == "bossStartGame"; }), 3500, kFrameMs + 1e-6);
     }},
    {"BossTapped", "bossTapped",
     [](ShadowFlightTest& t, double& entered) {
         caught(t, entered);
         t.h.advanceMs(100);
     },
     [](ShadowFlightTest& t, double) {
         EXPECT_TRUE(t.playing(t.boss(), "hit"));
         EXPECT_NEAR(t.msUntilState("bossBackFace"), 400, kFrameMs + 1e-6);
         t.h.advanceMs(1000);
         EXPECT_EQ(t.logged("BossController: no front phase to end (state \"bossBackFace\")"), 0)
             << "the back phase began once";
     }},
    {"BackPhase", "",
     [](ShadowFlightTest& t, double& entered) {
         caught(t, entered);
         if (::testing::Test::HasFatalFailure()) return;
         ASSERT_TRUE(t.player.untilBackStands());
     },
     [](ShadowFlightTest& t, double) {
         // The bombs stay where the pause stopped them, untouchable, until
         // her next layout.
         const std::vector<double> stood = fliers(t);
         t.h.advanceMs(1000);
         EXPECT_EQ(fliers(t), stood);
         for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(t.bombArea(i)->isVisible);
     }},
    {"Exit", "bossMove",
     [](ShadowFlightTest& t, double& entered) {
         caught(t, entered);
         if (::testing::Test::HasFatalFailure()) return;
         ASSERT_TRUE(t.player.untilBackStands());
         ASSERT_GE(t.msUntil([&] { return t.sub() == "bossMove"; }), 0);
         entered = t.h.now();
         t.h.advanceMs(300);
     },
     [](ShadowFlightTest& t, double) {
         EXPECT_TRUE(t.playing(t.boss(), "attack"));
         EXPECT_NEAR(t.msUntil([&] { return t.boss()->x == 600; }), 800, kFrameMs + 1e-6);
     }},
};

class ShadowPause : public ShadowFlightTest, public ::testing::WithParamInterface<ShadowStop> {};

TEST_P(ShadowPause, StopsEverythingUntilPlayThenGoesOn) {
    const ShadowStop& c = GetParam();
    double entered = 0;
    c.lead(*this, entered);
    if (HasFatalFailure()) return;
    ASSERT_EQ(sub(), c.sub);
    h.tap(kPause.x, kPause.y);
    ASSERT_TRUE(run().returnPaused());
    const double paused = h.now();
    const std::vector<double> stood = fliers(*this);

    h.advanceMs(5000);
    EXPECT_EQ(fliers(*this), stood);
    EXPECT_EQ(sub(), c.sub);
    EXPECT_FALSE(bossArea()->isVisible);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(bombArea(i)->isVisible);
    EXPECT_EQ(sounding("sfx/shadowBossMove") + sounding("sfx/shadowBossBomb"), 0) << "her loops are held";

    pressPlay();
    ASSERT_TRUE(untilResumed());
    c.goesOn(*this, paused - entered);
    EXPECT_EQ(logged("BossShadowController: no layout outside a front phase"), 0);
}

INSTANTIATE_TEST_SUITE_P(SubStates, ShadowPause, ::testing::ValuesIn(kShadowStops),
                         [](const auto& info) { return std::string(info.param.name); });

class ShadowLoss : public ShadowFlightTest, public ::testing::WithParamInterface<ShadowStop> {};

TEST_P(ShadowLoss, LeavesNothingMovingSoundingOrAlive) {
    const ShadowStop& c = GetParam();
    double entered = 0;
    c.lead(*this, entered);
    if (HasFatalFailure()) return;
    game().hudController().adjustStamina(-C().HUD_TOTAL_STAMINA, true);
    ASSERT_EQ(run().floorHold().phase(), FloorHold::Phase::Lost);
    EXPECT_FALSE(shadow().returnActive());
    expectStillAndSilent([&] { return fliers(*this); }, [&] { return plays("sfx/shadowBoss"); });
    EXPECT_EQ(sounding("sfx/shadowBossMove") + sounding("sfx/shadowBossBomb"), 0);
    fightCtl().removeBossLvl();
    EXPECT_EQ(h.live("BossShadowController").total(), 0);
}

INSTANTIATE_TEST_SUITE_P(SubStates, ShadowLoss, ::testing::ValuesIn(kShadowStops),
                         [](const auto& info) { return std::string(info.param.name); });

// A pause in the wait after her escape: the resumed flight ends where she
// already is, and its escape check replaces the pending restart, so one
// layout follows, not two.
TEST_F(ShadowFlightTest, APauseInTheWaitAfterAnEscapeBringsOneNewFlight) {
    untilFlight();
    untilEscape();
    // Early in the wait, so that the resumed flight ends before the restart.
    h.advanceMs(100);
    ASSERT_LT(moveSpeed() * 0.5, 1800);
    h.tap(kPause.x, kPause.y);
    ASSERT_TRUE(run().returnPaused());
    h.advanceMs(2000);
    pressPlay();
    ASSERT_TRUE(untilResumed());
    const double resumed = h.now();
    const Followed followed = watch(moveSpeed() * 0.5 + 4000);
    ASSERT_EQ(followed.layouts.size(), 1u);
    EXPECT_NEAR(followed.layouts[0] - resumed, moveSpeed() * 0.5 + 2000, 2 * kFrameMs + 1e-6);
    EXPECT_EQ(sub(), "bossStartGame");
    EXPECT_EQ(logged("BossShadowController: no layout outside a front phase"), 0);
}

// A bomb that empties the stamina ends the fight: no restart follows it.
TEST_F(ShadowFlightTest, ALethalBombSchedulesNoNewFlight) {
    untilFlight();
    auto reachable = [&] {
        for (std::size_t i = 0; i < 5; ++i)
            if (bombPoint(i)) return true;
        return false;
    };
    ASSERT_TRUE(h.runUntil(reachable, 30 * 3));
    // What is left of the stamina, a bomb takes.
    const double left = C().HUD_TOTAL_STAMINA - staminaLost();
    game().hudController().adjustStamina(-(left - damage()), true);
    ASSERT_GE(touchABomb(), 0);
    ASSERT_EQ(run().floorHold().phase(), FloorHold::Phase::Lost);
    const std::vector<double> stood = fliers(*this);
    const Followed followed = watch(10000);
    EXPECT_TRUE(followed.layouts.empty());
    EXPECT_EQ(fliers(*this), stood);
    EXPECT_EQ(sounding("sfx/shadowBossMove") + sounding("sfx/shadowBossBomb"), 0);
    EXPECT_EQ(h.live("BossShadowController").total(), 0);
}

}  // namespace
}  // namespace zandrel::testing
