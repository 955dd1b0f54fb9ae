// Each boss's scene built on its own floor: the layers in their stacking
// order with the game round's HUD above them, what each layer holds first
// and last, the common boss HUD in its order and places, and a teardown
// that leaves nothing of the scene behind.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BossSceneFixture.h"
#include "support/BossFightPlayer.h"
#include "support/StoryTaps.h"
#include "engine/Particles.h"

namespace zandrel::testing {
namespace {

struct LayerEnds {
    std::string first, last;
    int count;
};

struct SceneCase {
    BossFloor floor;
    LayerEnds boss, objects, hud;
    bool secondParticles;  // the Shadow's explosion, the Bimbo's hearts
    const char* nameBar;
};

const std::vector<SceneCase>& sceneCases() {
    const auto& f = sixBossFloors();
    static const std::vector<SceneCase> cases{
        {f[0], {"bossSprite", "bossForeground", 2}, {"shell", "shell", 3}, {"timerBG", "deathTimer", 12}, false,
         "bossBarOldbird.png"},
        {f[1], {"bossSprite", "bossHitarea", 2}, {"bomb", "bossForeground", 11}, {"timerBG", "hitNoneVFX", 14}, true,
         "bossBarShadow.png"},
        // Easy's room: 10 items and the two tables.
        {f[2], {"bossSprite", "bossSprite", 1}, {"hitarea", "clockCenter", 19}, {"blackOut", "deathTimer", 13},
         false, "bossBarTwoface.png"},
        {f[3], {"bossSprite", "bossSprite", 1}, {"stopwatch", "timeDisplay", 4}, {"flashEffect", "deathTimer", 14},
         false, "bossBarPretender.png"},
        {f[4], {"bossSprite", "bossSprite", 1}, {"crossbow", "HEART", 3}, {"hitarea", "deathTimer", 13}, true,
         "bossBarBimbo.png"},
        {f[5], {"bossSprite", "bossSprite", 1}, {"target", "arrow", 3}, {"timerBG", "deathTimer", 12}, false,
         "bossBarHypocrite.png"},
    };
    return cases;
}

const std::vector<std::string> kCommonHud{"timerBG", "healthFrame",      "healthLeft", "health",   "nameBar",
                                          "bgLights", "handTap",         "stabsEfx",   "stabsEfx", "stabsEfx",
                                          "deathTimerShadow", "deathTimer"};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.floor.boss; }

class BossSceneBuild : public BossSceneTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(BossSceneBuild, LayersStackInOrderUnderTheGameHudWithTheCommonHudInPlace) {
    const SceneCase& c = GetParam();
    reach(c.floor);
    const auto [hud, own] = build();

    std::vector<std::string> stack{"bossScene", "bossLayer", "bossObjectLayer", "particles1", "bossOverlayLayer",
                                   "bossHudLayer"};
    if (c.secondParticles) stack.push_back("particles2");
    for (const char* l : {"hudBottom", "hudCharge1", "hudCharge2", "hudCombo", "hudTop"}) stack.push_back(l);
    EXPECT_EQ(stageOrder(stack), stack);

    auto expectEnds = [&](const char* name, const LayerEnds& want) {
        SCOPED_TRACE(name);
        const auto held = labels(layer(name));
        ASSERT_EQ(static_cast<int>(held.size()), want.count);
        EXPECT_EQ(held.front(), want.first);
        EXPECT_EQ(held.back(), want.last);
    };
    expectEnds("bossLayer", c.boss);
    expectEnds("bossObjectLayer", c.objects);
    expectEnds("bossHudLayer", c.hud);
    EXPECT_EQ(labels(layer("bossOverlayLayer")), std::vector<std::string>{"blackBGOverlay"});
    EXPECT_EQ(own.bossSprite, layer("bossLayer")->child(1));
    EXPECT_EQ(scene().returnBossDisplayGroup(), layer("bossLayer"));

    // The common HUD is one run of objects in the HUD layer.
    const auto held = labels(layer("bossHudLayer"));
    const auto at = std::search(held.begin(), held.end(), kCommonHud.begin(), kCommonHud.end());
    EXPECT_NE(at, held.end());

    // The finish rays wait in the first particle layer.
    auto rays = layer("particles1");
    ASSERT_EQ(rays->numChildren(), 1);
    EXPECT_EQ(rays->child(1)->kind(), engine::Kind::Emitter);

    EXPECT_EQ(label(h.find("nameBar")), "nameBar");
    EXPECT_NE(h.find("nameBar").as<engine::Image>()->path.find(c.nameBar), std::string::npos);
    EXPECT_EQ(hud.timerBG->x, 160);
    EXPECT_EQ(hud.timerBG->y, 165);
    EXPECT_EQ(hud.timerBG->alpha(), 0);
    EXPECT_EQ(hud.health.center->x, 256);
    EXPECT_EQ(hud.health.center->y, 131.5);
    EXPECT_EQ(hud.health.center->xScale, 1);
    EXPECT_EQ(hud.health.center->height(), 15);
    EXPECT_EQ(hud.health.left->x, 255);
    EXPECT_EQ(hud.bgLights->alpha(), 1);
    EXPECT_EQ(hud.bgLights->fillAlpha, 150);
    EXPECT_EQ(hud.blackBGOverlay->parent(), layer("bossOverlayLayer"));
    EXPECT_EQ(hud.blackBGOverlay->alpha(), 0);
    EXPECT_EQ(hud.blackBGOverlay->fillAlpha, 200);
    EXPECT_EQ(hud.blackBGOverlay->contentBounds().xMin, 0);
    EXPECT_EQ(hud.blackBGOverlay->contentBounds().yMin, 0);
    EXPECT_EQ(hud.handTap->x, 200);
    EXPECT_EQ(hud.handTap->y, 380);
    EXPECT_EQ(hud.handTap->alpha(), 0);
    const engine::Point stabs[] = {{190, 270}, {120, 360}, {160, 420}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hud.stabsEfx[i]->x, stabs[i].x);
        EXPECT_EQ(hud.stabsEfx[i]->y, stabs[i].y);
        EXPECT_EQ(hud.stabsEfx[i]->alpha(), 0);
    }
    EXPECT_EQ(hud.deathTimer.main->text(), "00:00");
    EXPECT_EQ(hud.deathTimer.main->x, 160);
    EXPECT_EQ(hud.deathTimer.main->y, 160);
    EXPECT_EQ(hud.deathTimer.main->alpha(), 0);
    EXPECT_EQ(hud.deathTimer.shadow->alpha(), 0);
    // What the fight adds comes later.
    EXPECT_FALSE(hud.stateText.exists());
    EXPECT_FALSE(hud.bossBackSprite.exists());
    EXPECT_FALSE(hud.finishBG.exists());
}

TEST_P(BossSceneBuild, IsDumpedAndRemovedWithNothingLeftLive) {
    const SceneCase& c = GetParam();
    reach(c.floor);
    build();
    const std::string dump = h.dump();
    SCOPED_TRACE(dump);
    for (const char* layerName : {"bossLayer", "bossObjectLayer", "bossOverlayLayer", "bossHudLayer"})
        EXPECT_NE(dump.find("group \"" + std::string(layerName) + "\""), std::string::npos) << layerName;
    EXPECT_NE(dump.find(c.nameBar), std::string::npos);
    EXPECT_GT(h.live("BossSpriteController").sheets, 0);

    scene().removeBossLvl();
    h.advanceFrames(1);
    EXPECT_TRUE(scene().returnBossDisplayGroup().isNull());
    EXPECT_EQ(h.live("BossDisplayController").total(), 0);
    EXPECT_EQ(h.live("BossSpriteController").sheets, 0);
    EXPECT_EQ(h.live("BossSpriteController").sprites, 0);
    for (const char* name : {"bossLayer", "bossObjectLayer", "bossOverlayLayer", "bossHudLayer", "nameBar"})
        EXPECT_FALSE(h.find(name).exists()) << name << "\n" << h.dump();
    // Only its own layers go: the room and the particle layers stay.
    EXPECT_TRUE(h.find("bossScene").exists());
    EXPECT_TRUE(h.find("particles1").exists());

    // A second teardown finds nothing to do.
    scene().removeBossLvl();
    EXPECT_EQ(h.live("BossDisplayController").total(), 0);
}

INSTANTIATE_TEST_SUITE_P(SixBosses, BossSceneBuild, ::testing::ValuesIn(sceneCases()),
                         [](const auto& info) { return bareName(info.param.floor.boss); });

TEST_F(BossSceneTest, ASecondBuildTakesTheStandingSceneDownFirst) {
    reach(sixBossFloors()[0]);
    build();
    const auto [hud, own] = build();
    EXPECT_EQ(h.findAll("bossHudLayer").size(), 1u);
    EXPECT_EQ(h.findAll("correct").size(), 1u);
    // One boss sheet, and the object sheets of one scene: three shells, the
    // hand and three stab effects.
    EXPECT_EQ(h.live("BossSpriteController").sheets, 1 + 3 + 1 + 3);
    EXPECT_TRUE(own.bossSprite.exists());
    scene().removeBossLvl();
    EXPECT_EQ(h.live("BossDisplayController").total(), 0);
}

TEST_F(BossSceneTest, TheLastFloorsFightEndsOnTheEndingWithItsSceneGone) {
    game().loadDataController().data().CHARLOCKSTATE.OLDBIRD = 1;  // nothing to announce at the end
    fight({"Shadow", "Easy", 12, "Pretender"});  // the run's last floor
    ASSERT_TRUE(BossFightPlayer(h, game()).win());
    // The star board's lone Next leads to the ending story, which takes the
    // level down; its two taps bring the menu back.
    ASSERT_TRUE(pressBoardButton(h, "boardNextBtn", 30 * 20)) << "no star board";
    ASSERT_TRUE(tapStoryOn(h, 30 * 20)) << "no ending";
    EXPECT_TRUE(scene().returnBossDisplayGroup().isNull());
    h.advanceMs(300);
    ASSERT_TRUE(tapStoryOn(h));
    ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == 0; }, 30 * 20));
    EXPECT_TRUE(scene().returnBossDisplayGroup().isNull());
    EXPECT_EQ(h.live("BossDisplayController").total(), 0);
    EXPECT_EQ(h.live("BossSpriteController").sheets, 0);
}

}  // namespace
}  // namespace zandrel::testing
