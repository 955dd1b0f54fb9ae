// The level scene's layers, the boss scene, their overlays and their removal.
#include <gtest/gtest.h>

#include <cctype>

#include "SceneFixture.h"
#include "support/TestName.h"
#include "game/EnemySlots.h"

namespace zandrel::testing {
namespace {

// Stage children come out from back to front, so the position in the list is the z-order.
std::vector<std::string> stageNames(engine::Runtime& rt) {
    std::vector<std::string> out;
    auto stage = rt.display().stage();
    for (int i = 1; i <= stage->numChildren(); ++i) out.push_back(describe(stage->child(i)));
    return out;
}

// The name is matched through describe, so "sceneLayer3" finds a layer by its number; an empty
// handle comes back when nothing on the stage matches.
engine::Handle<engine::Group> childGroup(engine::Runtime& rt, const std::string& name) {
    auto stage = rt.display().stage();
    for (int i = 1; i <= stage->numChildren(); ++i)
        if (describe(stage->child(i)) == name) return stage->child(i).as<engine::Group>();
    return {};
}

using SceneLayers = SceneTest;

TEST_F(SceneLayers, NineLayersGoBehindWhatIsShownWithTheRowsBetweenThem) {
    // The HUD goes up first on purpose: were it added last, it would end up in front even if the
    // background were simply appended to the stage.
    scene().displayHUD();
    auto lights = scene().displayGameBG();
    EXPECT_EQ(stageNames(h.rt()),
              (std::vector<std::string>{"sceneLayer1", "enemyRow4", "sceneLayer2", "enemyRow3", "sceneLayer3",
                                        "enemyRow2", "sceneLayer4", "enemyRow1", "sceneLayer5", "hudBottom",
                                        "hudCharge1", "hudCharge2", "hudCombo", "hudTop"}));

    auto layer1 = childGroup(h.rt(), "sceneLayer1");
    // Layer 1 alone has a plain coloured rectangle behind its image, which makes its image child 2
    // where the other layers have theirs as child 1.
    ASSERT_EQ(layer1->numChildren(), 2);
    auto backdrop = layer1->child(1).as<engine::Rect>();
    ASSERT_TRUE(backdrop.exists());
    EXPECT_EQ(backdrop->fill, (engine::Rgb{69, 91, 105}));
    EXPECT_EQ(backdrop->width(), 320);
    EXPECT_EQ(backdrop->height(), 480);

    // Layer 5: the front image, then the flash, the lights and the damage overlay.
    auto layer5 = childGroup(h.rt(), "sceneLayer5");
    ASSERT_EQ(layer5->numChildren(), 4);
    EXPECT_TRUE(layer5->child(1).as<engine::Image>().exists());
    EXPECT_EQ(layer5->child(2), scene().returnFlashEffect());
    EXPECT_EQ(layer5->child(3), lights);
    EXPECT_EQ(layer5->child(4), scene().returnDmgEffect());
    EXPECT_EQ(lights, scene().returnLights());

    auto flash = scene().returnFlashEffect();
    EXPECT_EQ(flash->fill, (engine::Rgb{255, 255, 255}));
    // The flash and the damage overlay start out invisible through the alpha of the whole object,
    // while the lights dim the scene from the start through the alpha of their fill.
    EXPECT_EQ(flash->alpha(), 0);
    EXPECT_EQ(lights->fill, (engine::Rgb{0, 0, 0}));
    EXPECT_EQ(lights->fillAlpha, 125);
    auto dmg = scene().returnDmgEffect();
    EXPECT_EQ(dmg->fill, (engine::Rgb{200, 0, 0}));
    EXPECT_EQ(dmg->alpha(), 0);
    // Rectangles are placed by their centre, so (160, 240) with a size of 320 by 480 covers x 0 to
    // 320 and y 0 to 480, the same area as the backdrop.
    for (auto overlay : {flash, lights, dmg}) {
        EXPECT_EQ(overlay->x, 160);
        EXPECT_EQ(overlay->y, 240);
        EXPECT_EQ(overlay->width(), 320);
        EXPECT_EQ(overlay->height(), 480);
    }
}

// One expected scene per clan. Each of the last three fields samples a different layer: the file
// of the third image, the vertical centre of the fourth and the height of the fifth.
struct ClanScene {
    const char* clan;  // "normal", a character id, or one without a scene
    const char* image3;
    double image4CentreY;
    double image5Height;
};

class SceneByClan : public SceneTest, public ::testing::WithParamInterface<ClanScene> {};

TEST_P(SceneByClan, EachLayerHoldsItsImageOfTheCurrentClansScene) {
    const ClanScene& c = GetParam();
    // The clan has to be set before the build, which picks the images by it.
    fake().clan = c.clan;
    scene().displayGameBG();
    std::vector<engine::Handle<engine::Image>> images;
    for (int k = 1; k <= 5; ++k) {
        auto layer = childGroup(h.rt(), "sceneLayer" + std::to_string(k));
        // Skips the backdrop, which is child 1 of the first layer.
        auto image = layer->child(k == 1 ? 2 : 1).as<engine::Image>();
        // This check is fatal so that a missing image ends the test here, before the list is
        // indexed below with fewer than five entries.
        ASSERT_TRUE(image.exists()) << "layer " << k;
        EXPECT_EQ(image->x, 160);
        EXPECT_EQ(image->width(), 320);
        images.push_back(image);
    }
    // The list counts from 0, so images[2] belongs to layer 3, images[3] to layer 4 and images[4]
    // to layer 5.
    EXPECT_EQ(images[2]->path, c.image3);
    EXPECT_EQ(images[3]->y, c.image4CentreY);
    EXPECT_EQ(images[4]->height(), c.image5Height);
}

// "Infected" expects the same three values as "normal" (normalBg3.png, 329, 136): a clan without a
// scene of its own falls back to the normal one.
INSTANTIATE_TEST_SUITE_P(
    Clans, SceneByClan,
    ::testing::Values(ClanScene{"normal", "inGame/normalBg3.png", 329, 136},
                      ClanScene{"Old Bird", "inGame/oldbirdBg3.png", 305, 180},
                      ClanScene{"Shadow", "inGame/shadowBg3.png", 312, 160},
                      ClanScene{"Two-Face", "inGame/twoFaceBg3.png", 322, 167},
                      ClanScene{"Pretender", "inGame/pretenderBg3.png", 318, 145},
                      ClanScene{"Bimbo", "inGame/bimboBg3.png", 303, 145},
                      ClanScene{"Hypocrite", "inGame/hypocriteBg3.png", 313, 153},
                      ClanScene{"Infected", "inGame/normalBg3.png", 329, 136}),
    [](const auto& info) {
        // Test names may not hold spaces or hyphens, so only letters and digits are kept: "Old
        // Bird" becomes OldBird and "Two-Face" becomes TwoFace. Two clans that differ only in
        // other characters would clash.
        std::string name;
        for (char ch : std::string(info.param.clan))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

struct BossScene {
    const char* boss;
    const char* image;
};

class SceneByBoss : public SceneTest, public ::testing::WithParamInterface<BossScene> {};

TEST_P(SceneByBoss, OneGroupBehindEverythingWithTheBackgroundAndTheOverlays) {
    scene().displayHUD();
    auto lights = scene().displayBossGameBG(GetParam().boss);
    // A boss floor adds a single group behind the HUD: there are no separate layers and no enemy
    // rows.
    EXPECT_EQ(stageNames(h.rt()), (std::vector<std::string>{"bossScene", "hudBottom", "hudCharge1", "hudCharge2",
                                                             "hudCombo", "hudTop"}));
    auto boss = childGroup(h.rt(), "bossScene");
    ASSERT_EQ(boss->numChildren(), 4);
    auto image = boss->child(1).as<engine::Image>();
    EXPECT_EQ(image->path, GetParam().image);
    // With a height of 390 and its centre at y 285, the image spans y 90 to 480, so it ends at the
    // bottom edge and leaves the top 90 units uncovered.
    EXPECT_EQ(image->width(), 320);
    EXPECT_EQ(image->height(), 390);
    EXPECT_EQ(image->x, 160);
    EXPECT_EQ(image->y, 285);
    // The overlays keep the order they have on a normal floor: flash, then lights, then damage,
    // all in front of the image.
    EXPECT_EQ(boss->child(2), scene().returnFlashEffect());
    EXPECT_EQ(boss->child(3), lights);
    EXPECT_EQ(boss->child(4), scene().returnDmgEffect());
}

INSTANTIATE_TEST_SUITE_P(SceneBosses, SceneByBoss,
                         ::testing::Values(BossScene{"Old Bird", "inGame/bossBG/oldbirdBossBg.png"},
                                           BossScene{"Shadow", "inGame/bossBG/shadowBossBg.png"},
                                           BossScene{"Two-Face", "inGame/bossBG/twoFaceBossBg.png"},
                                           BossScene{"Pretender", "inGame/bossBG/pretenderBossBg.png"},
                                           BossScene{"Bimbo", "inGame/bossBG/bimbosBossBg.png"},
                                           BossScene{"Hypocrite", "inGame/bossBG/hypocriteBossBg.png"}),
                         [](const auto& info) { return test_support::testName(info.param.boss); });

TEST_F(SceneLayers, EachBuildMakesNewOverlaysInPlaceOfTheOldOnes) {
    scene().displayGameBG();
    // These handles are taken before the removal, so that exists() can later tell whether the old
    // objects really went or were carried over into the new scene.
    auto flash = scene().returnFlashEffect();
    auto dmg = scene().returnDmgEffect();
    auto lights = scene().returnLights();
    // The lift's rebuild: the old scene goes first.
    scene().removeGameBG();
    // No boss scene stands at this point, so this call has to be harmless.
    scene().removeBossGameBG();
    auto bossLights = scene().displayBossGameBG("Shadow");
    EXPECT_FALSE(flash.exists());
    EXPECT_FALSE(dmg.exists());
    EXPECT_FALSE(lights.exists());
    EXPECT_TRUE(bossLights.exists());
    // The getters must follow the latest build, or a later flash or dimming would act on an object
    // that is gone.
    EXPECT_EQ(scene().returnLights(), bossLights);
    EXPECT_EQ(scene().returnFlashEffect()->parent()->name, "bossScene");
    EXPECT_EQ(scene().returnDmgEffect()->parent()->name, "bossScene");
}

// The first round removes the boss scene through removeGameBG, the second through
// removeBossGameBG. The calls after it in each round find nothing left and must change nothing,
// which the count of 0 objects confirms.
TEST_F(SceneLayers, EitherRemovalTakesTheBossSceneAndASecondDoesNothing) {
    for (bool throughGameBG : {true, false}) {
        scene().displayBossGameBG("Bimbo");
        if (throughGameBG) scene().removeGameBG();
        scene().removeBossGameBG();
        scene().removeGameBG();
        scene().removeBossGameBG();
        EXPECT_EQ(h.live("GameDisplayController").objects, 0) << (throughGameBG ? "removeGameBG" : "removeBossGameBG");
    }
    // Removing the boss scene leaves a standing floor scene alone.
    scene().displayGameBG();
    scene().removeBossGameBG();
    // Nine is the five layers plus the four enemy rows; no HUD is shown in this test.
    EXPECT_EQ(stageNames(h.rt()).size(), 9u);
    EXPECT_TRUE(scene().returnLights().exists());
}

TEST_F(SceneLayers, RemovingTheSceneEndsAClanSkillStillOnShowEachTime) {
    scene().displayGameBG();
    scene().removeGameBG();
    EXPECT_EQ(fake().skillsCancelled, 1);
    // The second call finds no scene, yet it still passes the request on, so the count rises from
    // 1 to 2. Cancelling is thus not tied to a scene being present.
    scene().removeGameBG();
    EXPECT_EQ(fake().skillsCancelled, 2) << "ending no skill is harmless";
}

// Teardown, as the ways back to the menu run it, from a floor in play: the
// slots still standing, an effect over an enemy, floating points rising, a
// bar and an outlined text in the HUD and a held confusion spin.
TEST_F(SceneLayers, TeardownLeavesNothingOfTheScreenAlsoWhenRunTwice) {
    // Both floors run on one fixture, so the boss round also depends on the normal round having
    // left nothing behind.
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss floor" : "normal floor");
        scene().displayHUD();
        if (boss) {
            scene().displayBossGameBG("Two-Face");
        } else {
            scene().displayGameBG();
            scene().displayEnemies();
            // The effect and both listeners belong to the probe, not to the controller, so the
            // teardown has to let go of things it did not create.
            auto effect = probe.newRect({}, 0, 0, 10, 10);
            scene().insertEffect(4, effect, true, true);
            probe.onTouch(slot(2).hitarea2, "swipe", swipeAreaHandler([](const engine::TouchEvent&) {}));
            probe.onTap(slot(2).hitarea, "stab", [](const engine::TapEvent&) { return engine::Result::Stop; });
            scene().displayPointsEarned(100, 1, 150, 300, 80);
        }
        auto hud = h.find("hudBottom").as<engine::Group>();
        scene().createStaminaBar(hud, 272, 52, 1);
        scene().createOutlineText(hud, "0", {179, 19, 27}, 64, "Osaka-Sans Serif", 0, 0, 3);
        scene().displayConfusionVFX();
        // The frames let the rising points and the spin get under way, so the teardown meets them
        // halfway and not at their start.
        h.advanceFrames(3);
        scene().pauseConfusionVFX();

        // These three calls are the whole teardown. The slots are not cleared separately, yet the
        // enemy list and the fake's sprites and sheets must be gone too. The second run repeats it
        // all on an empty screen.
        for (int run = 1; run <= 2; ++run) {
            scene().removeLiftTransit();
            scene().removeHUD();
            scene().removeGameBG();
            const engine::LiveCounts live = h.live("GameDisplayController");
            EXPECT_EQ(live.total(), 0) << "run " << run << ": " << live.objects << " objects, " << live.tweens
                                       << " tweens, " << live.frameListeners << " frame listeners";
            EXPECT_EQ(h.live("SceneProbe").listeners, 0) << "listeners on the slots' areas";
            EXPECT_EQ(fake().live().total(), 0) << "enemy sprites and their sheets";
            EXPECT_TRUE(scene().returnEnemiesGroup().empty());
        }
        // Two seconds go by so that a timer or tween that outlived the teardown would have time to
        // put something back on the screen.
        h.advanceMs(2000);
        EXPECT_EQ(h.live("GameDisplayController").total(), 0);
        scene().stopConfusionVFX();
    }
}

}  // namespace
}  // namespace zandrel::testing
