/*
 * Answers the level scene partly from the game and partly from fixed values. The current special
 * enemy, the spawn positions and the sprites come from the enemy and sprite controllers, while the
 * rise heights, the HP bar offsets and the enemy records are worked out here.
 */
#include "game/SceneStandIns.h"

#include "game/EnemyController.h"
#include "game/EnemySlots.h"
#include "game/SpriteController.h"
#include "shell/Game.h"

namespace zandrel {
namespace {

// How far each spawn point's enemy rises, points 1 to 10.
constexpr std::array<double, kEnemySlots> kPopOut{105, 110, 100, 90, 80, 75, 75, 75, 65, 75};

}  // namespace

StandInSceneNeighbours::StandInSceneNeighbours(Game& game) : game_(game) {}

std::string StandInSceneNeighbours::returnCurrSpecialEnemy() const {
    return game_.enemyController().returnCurrSpecialEnemy();
}

// The same constant sizes kPopOut, so every point from 1 to this count has a rise height.
int StandInSceneNeighbours::returnTotalSpawnPts() const { return kEnemySlots; }

engine::Point StandInSceneNeighbours::returnSpawnPtPosition(int spawnPt) const {
    return game_.enemyController().returnSpawnPtPosition(spawnPt);
}

double StandInSceneNeighbours::returnPopOutPos(int spawnPt) const {
    // Points count from 1 and the array from 0: point 3 reads index 2 and rises 100. A point
    // outside the range gives 0 instead of reading past the table.
    return spawnPt >= 1 && spawnPt <= kEnemySlots ? kPopOut[static_cast<std::size_t>(spawnPt - 1)] : 0;
}

// The offset depends on the clan alone, not on a spawn point; other clans and "normal" get 0.
double StandInSceneNeighbours::specialEnemyHpBarPos() const {
    const Constants& C = game_.constants();
    const std::string clan = returnCurrSpecialEnemy();
    if (clan == C.CHAR_NAME2) return 4;
    if (clan == C.CHAR_NAME4) return -6;
    if (clan == C.CHAR_NAME5) return -3;
    return 0;
}

// The spawn point is ignored, so all points get the same record at a given moment.
SlotEnemy StandInSceneNeighbours::returnEnemyData(int) const {
    const auto names = game_.constants().charNames();
    const std::string clan = returnCurrSpecialEnemy();
    std::string look = "enemy";
    // The clan's place in the name list becomes the suffix: CHAR_NAME3 gives "enemy3", and an id
    // matching none keeps plain "enemy".
    for (std::size_t i = 0; i < 6; ++i)
        if (names[i] == clan) look += std::to_string(i + 1);
    return {look, "normal", "back", 1};
}

FlipSprite StandInSceneNeighbours::createEnemyFlip(const std::string& enemyImg, const std::string& enemyType,
                                                   int spawnPt) {
    return game_.spriteController().createEnemyFlip(enemyImg, enemyType, spawnPt);
}

engine::Handle<engine::Sprite> StandInSceneNeighbours::createSpecialEnemyHPBar() {
    return game_.spriteController().createSpecialEnemyHPBar();
}

void StandInSceneNeighbours::removeAllEnemySpriteSheets() { game_.spriteController().removeAllEnemySpriteSheets(); }

bool StandInSceneNeighbours::hasEnemyEffectSpriteSheet(int spawnPt) const {
    return !game_.spriteController().returnEnemyEffectSpriteSheet(spawnPt).isNull();
}

void StandInSceneNeighbours::removeEnemyEffectSpriteSheet(int spawnPt) {
    game_.spriteController().removeEnemyEffectSpriteSheet(spawnPt);
}

}  // namespace zandrel
