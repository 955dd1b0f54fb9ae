// What flies above the boss scene: the objects the throwing bosses hurl,
// which hit as they land and leave a crack, and the finish phase's points,
// which fly left and right by turns for the game's whole life. Both end by
// their own timers, after the scene's teardown too, and an object that
// lands once the fight is gone or the run lost does nothing but vanish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossSceneFixture.h"
#include "boss/BossController.h"
#include "engine/Random.h"
#include "support/BossFightPlayer.h"

namespace zandrel::testing {
namespace {

using engine::Handle;
using engine::Image;

const std::string kGlassSound = "sfx/inGameGlassBreak";
const std::string kPortraitHurt = "HUDController: animPortraitState(dmg)";

class BossThrows : public BossSceneTest {
public:
    double lost() { return game().hudController().returnHudDisplay().stamina.center->xScale; }
    Handle<engine::DisplayObject> topOfStage() {
        auto stage = h.rt().display().stage();
        return stage->child(stage->numChildren());
    }
    Handle<Image> throwAt(const std::string& boss, double x, double y) {
        scene().spawnBossAtkObjs(boss, x, y);
        return topOfStage().as<Image>();
    }
};

TEST_F(BossThrows, AnObjectHitsOnceAsItLandsAndItsCrackOutlastsIt) {
    fight(sixBossFloors()[0]);  // boss order 1: 20 points a hit
    const double before = lost();
    auto object = throwAt("Old Bird", 160, 230);
    ASSERT_EQ(object->path, "objects/objOldBird.png");
    EXPECT_EQ(object->xScale, 0.1);

    h.advanceFrames(5);  // 167 ms
    EXPECT_EQ(lost(), before);
    EXPECT_FALSE(h.find("glassBreak").exists());
    h.advanceFrames(1);  // 200 ms: it lands, 60 points up and at full size
    EXPECT_EQ(lost(), before + 20);
    EXPECT_EQ(object->y, 170);
    EXPECT_EQ(object->xScale, 1);
    auto glass = h.find("glassBreak");
    ASSERT_TRUE(glass.exists());
    EXPECT_EQ(glass->x, 160);
    EXPECT_EQ(glass->y, 170);
    EXPECT_EQ(glass->alpha(), 0.8);
    EXPECT_EQ(plays(kGlassSound), 1);
    EXPECT_EQ(logged(kPortraitHurt), 1);

    h.advanceFrames(3);  // 300 ms: one whole turn, then upright
    EXPECT_EQ(object->rotation, 0);
    h.advanceFrames(4);  // 433 ms
    EXPECT_TRUE(object.exists());
    h.advanceFrames(1);  // 467 ms
    EXPECT_FALSE(object.exists());
    h.advanceFrames(9);  // 767 ms
    EXPECT_TRUE(glass.exists());
    h.advanceFrames(1);  // 800 ms
    EXPECT_FALSE(glass.exists());
    EXPECT_EQ(lost(), before + 20);
    EXPECT_EQ(plays(kGlassSound), 1);
}

TEST_F(BossThrows, EachThrowerHurlsHisOwnObjectAndNoOtherBossThrowsAtAll) {
    reach(sixBossFloors()[0]);
    build();
    struct Thrower {
        const char* boss;
        const char* path;
        double w, h;
    };
    for (const Thrower& t : {Thrower{"Old Bird", "objects/objOldBird.png", 48, 94},
                             Thrower{"Two-Face", "objects/objTwoFace.png", 65, 60},
                             Thrower{"Pretender", "objects/objPretender.png", 114, 41}}) {
        SCOPED_TRACE(t.boss);
        auto object = throwAt(t.boss, 100, 200);
        EXPECT_EQ(object->path, t.path);
        EXPECT_EQ(object->width(), t.w);
        EXPECT_EQ(object->height(), t.h);
    }
    const int objects = h.live("BossDisplayController").objects;
    scene().spawnBossAtkObjs("Shadow", 100, 200);
    EXPECT_EQ(h.live("BossDisplayController").objects, objects);
    EXPECT_EQ(logged("BossDisplayController: no thrown object for \"Shadow\""), 1);
}

TEST_F(BossThrows, AfterTheTeardownFlyingThingsEndByTheirOwnTimersAndALateObjectCostsNothing) {
    fight(sixBossFloors()[0]);
    const double before = lost();
    auto early = throwAt("Old Bird", 160, 230);
    scene().spawnBossPts("200", 160, 300);
    auto points = topOfStage();
    h.advanceFrames(3);  // 100 ms
    auto late = throwAt("Old Bird", 100, 230);
    h.advanceFrames(5);  // 267 ms: the first has landed
    auto glass = h.find("glassBreak");
    ASSERT_TRUE(glass.exists());

    game().bossController().removeBossLvl();
    EXPECT_GT(h.live("BossDisplayController").total(), 0);
    h.advanceFrames(1);  // 300 ms: the second lands on no scene
    EXPECT_FALSE(late.exists());
    EXPECT_EQ(h.findAll("glassBreak").size(), 1u);
    EXPECT_EQ(lost(), before + 20);
    EXPECT_EQ(plays(kGlassSound), 1);
    EXPECT_EQ(logged(kPortraitHurt), 1);

    h.advanceFrames(5);  // 467 ms
    EXPECT_FALSE(early.exists());
    EXPECT_TRUE(points.exists());
    h.advanceFrames(4);  // 600 ms
    EXPECT_FALSE(points.exists());
    EXPECT_TRUE(glass.exists());
    h.advanceFrames(6);  // 800 ms
    EXPECT_FALSE(glass.exists());
    EXPECT_EQ(h.live("BossDisplayController").total(), 0);
    EXPECT_EQ(h.live("BossSpriteController").sheets, 0);
}

TEST_F(BossThrows, AnObjectLandingAfterTheRunIsLostShowsNothing) {
    fight(sixBossFloors()[0]);
    auto object = throwAt("Old Bird", 160, 230);
    h.advanceFrames(3);
    game().hudController().adjustStamina(-190, true);
    ASSERT_EQ(run().floorHold().phase(), FloorHold::Phase::Lost);
    const int hurt = logged(kPortraitHurt);
    h.advanceFrames(3);  // 200 ms
    EXPECT_FALSE(object.exists());
    EXPECT_FALSE(h.find("glassBreak").exists());
    EXPECT_EQ(plays(kGlassSound), 0);
    EXPECT_EQ(logged(kPortraitHurt), hurt);
}

class BossPoints : public BossThrows {
public:
    // Offset 100 points, end scale halfway, the shortest rise, a long drop.
    void scriptFlight() { h.rt().random().script({0.5, 0.5, 0.0, 0.99}); }
    // Where the pop-up stands 300 ms on: half its offset over, risen.
    double sideAt300(double x) {
        scriptFlight();
        scene().spawnBossPts("200", x, 300);
        auto points = topOfStage();
        h.advanceFrames(9);
        EXPECT_EQ(points->y, 250);
        return points->x - x;
    }
};

TEST_F(BossPoints, ThePopUpsFlyLeftFirstThenRightAndLeftByTurnsAcrossTwoFights) {
    fight(sixBossFloors()[0]);
    EXPECT_EQ(sideAt300(160), -50);
    ASSERT_TRUE(BossFightPlayer(h, game()).win());

    // The next fight is the Two-Face's, two floors on.
    for (int floor : {7, 8}) {
        untilPlayed(floor);
        winFloor();
    }
    untilRoom(9);
    build();
    EXPECT_EQ(sideAt300(160), 50);
    EXPECT_EQ(sideAt300(160), -50);
    scene().removeBossLvl();
}

TEST_F(BossPoints, APopUpRisesDropsGrowsAndFadesAndTheTextsGoWithIt) {
    reach(sixBossFloors()[0]);
    build();
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        const double side = right ? 1 : -1;
        const double endScale = right ? 0.8 : 0.755;
        scriptFlight();
        scene().spawnBossPts("200", 160, 300);
        auto points = topOfStage().as<engine::Group>();
        ASSERT_EQ(points->numChildren(), 5);
        auto main = points->child(5).as<engine::Text>();
        EXPECT_EQ(main->text(), "200");
        EXPECT_EQ(main->color, (engine::Rgb{54, 47, 45}));
        EXPECT_EQ(main->size, 90);
        EXPECT_EQ(points->child(1)->y, 3);
        EXPECT_EQ(points->xScale, 0.5);

        h.advanceFrames(9);  // 300 ms: risen 50, half the offset over
        EXPECT_EQ(points->x, 160 + side * 50);
        EXPECT_EQ(points->y, 250);
        EXPECT_NEAR(points->xScale, 0.5 + (endScale - 0.5) / 2, 1e-9);
        h.advanceFrames(6);  // 500 ms: two thirds of the way down to 199 below
        EXPECT_NEAR(points->x, 160 + side * (50 + 50 * 2.0 / 3), 1e-9);
        EXPECT_NEAR(points->y, 250 + 249 * 2.0 / 3, 1e-9);
        EXPECT_NEAR(points->alpha(), 0.5, 1e-9);
        h.advanceFrames(3);  // 600 ms
        EXPECT_FALSE(points.exists());
        EXPECT_FALSE(main.exists());
    }
    scene().removeBossLvl();
    EXPECT_EQ(h.live("BossDisplayController").total(), 0);
}

}  // namespace
}  // namespace zandrel::testing
