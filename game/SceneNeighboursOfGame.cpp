/*
 * Answers the level scene's questions by passing each one on to the game module that owns the
 * matter: enemy board, sprites, clan skills or kills. Nothing is cached, so an answer reflects the
 * module's state at the time of the call. The one answer made up here is the enemy record of a
 * spawn point that holds nobody.
 */
#include "game/SceneNeighboursOfGame.h"

#include "game/EnemyController.h"
#include "game/EnemyKinds.h"
#include "game/EnemySkillController.h"
#include "game/EnemySlots.h"
#include "game/KillsController.h"
#include "game/SpriteController.h"
#include "shell/Game.h"

namespace zandrel {
// Only the reference is kept, so the game has to outlive this object.
GameSceneNeighbours::GameSceneNeighbours(Game& game) : game_(game) {}

std::string GameSceneNeighbours::returnCurrSpecialEnemy() const {
    return game_.enemyController().returnCurrSpecialEnemy();
}

int GameSceneNeighbours::returnTotalSpawnPts() const { return game_.enemyController().returnTotalSpawnPts(); }

engine::Point GameSceneNeighbours::returnSpawnPtPosition(int spawnPt) const {
    return game_.enemyController().returnSpawnPtPosition(spawnPt);
}

double GameSceneNeighbours::returnPopOutPos(int spawnPt) const {
    return game_.enemyController().returnPopOutPos(spawnPt);
}

double GameSceneNeighbours::specialEnemyHpBarPos() const { return game_.enemyController().specialEnemyHpBarPos(); }

SlotEnemy GameSceneNeighbours::returnEnemyData(int spawnPt) const {
    // The strings are copied into the result, which therefore stays valid after the board drops or
    // changes the record.
    if (const EnemyRecord* r = game_.enemyController().returnEnemyData(spawnPt))
        return {r->enemyImg, r->enemyType, r->facing, r->health};
    // An empty point still gets a usable record: the employee look of the clan now on the floor,
    // or "enemy" when the current id belongs to no clan, with health 1.
    const auto clan = clanKindOf(game_.constants(), returnCurrSpecialEnemy());
    return {clan ? std::string(clan->employeeLook) : "enemy", "normal", "back", 1};
}

FlipSprite GameSceneNeighbours::createEnemyFlip(const std::string& enemyImg, const std::string& enemyType,
                                                   int spawnPt) {
    return game_.spriteController().createEnemyFlip(enemyImg, enemyType, spawnPt);
}

engine::Handle<engine::Sprite> GameSceneNeighbours::createSpecialEnemyHPBar() {
    return game_.spriteController().createSpecialEnemyHPBar();
}

void GameSceneNeighbours::removeAllEnemySpriteSheets() { game_.spriteController().removeAllEnemySpriteSheets(); }

bool GameSceneNeighbours::hasEnemyEffectSpriteSheet(int spawnPt) const {
    // Turns the sheet handle into a yes or no, so the scene needs no access to the sheet itself.
    return !game_.spriteController().returnEnemyEffectSpriteSheet(spawnPt).isNull();
}

void GameSceneNeighbours::removeEnemyEffectSpriteSheet(int spawnPt) {
    game_.spriteController().removeEnemyEffectSpriteSheet(spawnPt);
}

void GameSceneNeighbours::removeEnemySkillData(int spawnPt) {
    game_.enemySkillController().removeEnemySkillData(spawnPt);
}

void GameSceneNeighbours::cancelEnemySkills() { game_.enemySkillController().cancelEnemySkills(); }

int GameSceneNeighbours::returnComboBonus() const { return game_.killsController().returnComboBonus(); }

}  // namespace zandrel
