/*
 * Answers the level scene's sprite requests from the sprite controller, handing back its sprites
 * as they come and reducing a sheet id to a yes or no.
 */
#include "game/SpriteSceneNeighbours.h"

#include "game/SpriteController.h"

namespace zandrel {

FlipSprite SpriteSceneNeighbours::createEnemyFlip(const std::string& enemyImg, const std::string& enemyType,
                                                  int spawnPt) {
    return sprites_.createEnemyFlip(enemyImg, enemyType, spawnPt);
}

engine::Handle<engine::Sprite> SpriteSceneNeighbours::createSpecialEnemyHPBar() {
    return sprites_.createSpecialEnemyHPBar();
}

void SpriteSceneNeighbours::removeAllEnemySpriteSheets() { sprites_.removeAllEnemySpriteSheets(); }

bool SpriteSceneNeighbours::hasEnemyEffectSpriteSheet(int spawnPt) const {
    // A null id means the point's effect slot holds no sheet.
    return !sprites_.returnEnemyEffectSpriteSheet(spawnPt).isNull();
}

void SpriteSceneNeighbours::removeEnemyEffectSpriteSheet(int spawnPt) { sprites_.removeEnemyEffectSpriteSheet(spawnPt); }

}  // namespace zandrel
