#include "game/SceneStandIns.h"

#include "game/EnemyController.h"
#include "game/EnemyKinds.h"
#include "game/EnemySkillController.h"
#include "game/EnemySlots.h"
#include "game/KillsController.h"
#include "game/SpriteController.h"
#include "shell/Game.h"

namespace zandrel {
StandInSceneNeighbours::StandInSceneNeighbours(Game& game) : game_(game) {}

std::string StandInSceneNeighbours::returnCurrSpecialEnemy() const {
    return game_.enemyController().returnCurrSpecialEnemy();
}

int StandInSceneNeighbours::returnTotalSpawnPts() const { return game_.enemyController().returnTotalSpawnPts(); }

engine::Point StandInSceneNeighbours::returnSpawnPtPosition(int spawnPt) const {
    return game_.enemyController().returnSpawnPtPosition(spawnPt);
}

double StandInSceneNeighbours::returnPopOutPos(int spawnPt) const {
    return game_.enemyController().returnPopOutPos(spawnPt);
}

double StandInSceneNeighbours::specialEnemyHpBarPos() const { return game_.enemyController().specialEnemyHpBarPos(); }

SlotEnemy StandInSceneNeighbours::returnEnemyData(int spawnPt) const {
    if (const EnemyRecord* r = game_.enemyController().returnEnemyData(spawnPt))
        return {r->enemyImg, r->enemyType, r->facing, r->health};
    const auto clan = clanKindOf(game_.constants(), returnCurrSpecialEnemy());
    return {clan ? std::string(clan->employeeLook) : "enemy", "normal", "back", 1};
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

void StandInSceneNeighbours::removeEnemySkillData(int spawnPt) {
    game_.enemySkillController().removeEnemySkillData(spawnPt);
}

void StandInSceneNeighbours::cancelEnemySkills() { game_.enemySkillController().cancelEnemySkills(); }

int StandInSceneNeighbours::returnComboBonus() const { return game_.killsController().returnComboBonus(); }

}  // namespace zandrel
