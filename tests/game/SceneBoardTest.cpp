// The scene's slots filled by the game's own enemy board and enemy sprites:
// ten workers on the office board, a respawn in place of a point's sprite,
// and a clear that leaves nothing of them behind.
#include <gtest/gtest.h>

#include "game/GameDisplayController.h"
#include "support/GameHarness.h"

namespace zandrel::testing {
namespace {

TEST(SceneBoard, TheOfficeBoardShowsTenWorkersWithTheirBacksTurnedAndClearsWithoutLeftovers) {
    GameHarness h;
    GameDisplayController& scene = h.game().gameDisplayController();
    scene.displayGameBG();
    scene.displayEnemies();
    ASSERT_EQ(scene.returnEnemiesGroup().size(), 10u);
    for (const DisplayedEnemy& s : scene.returnEnemiesGroup()) {
        ASSERT_TRUE(s.enemySprite.exists());
        EXPECT_EQ(h.rt().sprites().frame(s.enemySprite), 6);
        EXPECT_EQ(h.rt().sprites().imagePath(s.enemySprite->sheetId), "spritesheets/enemies/normalFlip.png");
        ASSERT_TRUE(s.health.exists());
        EXPECT_EQ(h.rt().sprites().frame(s.health), 1);
    }
    EXPECT_EQ(h.live("SpriteController").sheets, 11) << "a body sheet per spawn point and one for all HP bars";

    scene.checkEnemySpawnPoint(4, true);
    EXPECT_EQ(h.live("SpriteController").sheets, 11) << "a respawn replaces the point's sheet";

    for (int n = 1; n <= 10; ++n) scene.removeEnemyHitarea(n);
    scene.removeAllEnemyDisplayed();
    EXPECT_EQ(h.live("SpriteController").total(), 0) << "bodies, HP bars and their sheets";
    scene.removeGameBG();
    EXPECT_EQ(h.live("GameDisplayController").total(), 0);
}

}  // namespace
}  // namespace zandrel::testing
