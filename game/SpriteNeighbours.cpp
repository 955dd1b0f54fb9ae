/*
 * Carries the calls of the enemy sprites' hooks to the enemy board, the level scene and the clan
 * skills. Each call fetches its controller through `game_` again, so no controller or record is
 * kept between calls. Reads that go through a record pointer turn a null one into an empty value,
 * and the other calls hand their arguments and results straight through.
 */
#include "game/SpriteNeighbours.h"

#include "engine/Runtime.h"
#include "game/EnemyController.h"
#include "game/EnemySkillController.h"
#include "game/GameDisplayController.h"
#include "shell/Game.h"

namespace zandrel {

SpriteEnemy GameSpriteNeighbours::returnEnemyData(int spawnPt) const {
    const EnemyRecord* r = game_.enemyController().returnEnemyData(spawnPt);
    // Without a record all three strings are empty, so `currFacing` is then neither "back" nor
    // "front".
    if (!r) return {};
    // The fields are filled by position and all three are strings, so a swapped pair would still
    // compile. The caller gets its own strings, which later changes to the record don't reach.
    return {r->enemyImg, r->enemyType, r->currFacing};
}

engine::Point GameSpriteNeighbours::returnSpawnPtPosition(int spawnPt) const {
    return game_.enemyController().returnSpawnPtPosition(spawnPt);
}

DelaySet GameSpriteNeighbours::returnEnemiesDelaySet() const {
    return game_.enemyController().returnEnemiesDelaySet();
}

std::string GameSpriteNeighbours::returnCurrSpecialEnemy() const {
    return game_.enemyController().returnCurrSpecialEnemy();
}

void GameSpriteNeighbours::onOffHealthDisplay(int spawnPt, int on) {
    game_.enemyController().onOffHealthDisplay(spawnPt, on);
}

void GameSpriteNeighbours::setEnemyMoveDown(int spawnPt, double delay, double y, bool noTest) {
    game_.enemyController().setEnemyMoveDown(spawnPt, delay, y, noTest);
}

void GameSpriteNeighbours::respawnEnemy(int spawnPt) { game_.enemyController().respawnEnemy(spawnPt); }

void GameSpriteNeighbours::replaceNewSprites(int spawnPt, engine::Handle<engine::Sprite> sprite, double shift) {
    game_.gameDisplayController().replaceNewSprites(spawnPt, sprite, shift);
}

void GameSpriteNeighbours::removeEnemyEffect(int spawnPt) { game_.gameDisplayController().removeEnemyEffect(spawnPt); }

std::optional<DisplayedEnemy> GameSpriteNeighbours::returnDisplayedEnemy(int spawnPt) const {
    return game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
}

void GameSpriteNeighbours::keepSpritePlace(int spawnPt) { game_.gameDisplayController().keepSpritePlace(spawnPt); }

void GameSpriteNeighbours::spawnEnemyAtkObjs(const std::string& enemyType, double x, double y) {
    // Thrown objects have a group of their own in the interface, but the display controller
    // answers for them too.
    game_.gameDisplayController().spawnEnemyAtkObjs(enemyType, x, y);
}

std::string GameSpriteNeighbours::returnNegEffect(int spawnPt) const {
    const EnemySkillRecord* r = game_.enemySkillController().returnEnemySkillData(spawnPt);
    // An empty string covers two cases, no skill record and a record with no mark set; both are
    // tested before the dereference.
    return r && r->negEffect ? *r->negEffect : std::string();
}

engine::Handle<engine::DisplayObject> GameSpriteNeighbours::returnNegIcon(int spawnPt) const {
    const EnemySkillRecord* r = game_.enemySkillController().returnEnemySkillData(spawnPt);
    // The empty handle is spelled out because a bare `{}` can't be an operand of the conditional
    // operator.
    return r ? r->negIcon : engine::Handle<engine::DisplayObject>{};
}

void GameSpriteNeighbours::checkSkillData(int spawnPt) { game_.enemySkillController().checkSkillData(spawnPt); }

void GameSpriteNeighbours::initHypoThrow(int spawnPt) { game_.enemySkillController().initHypoThrow(spawnPt); }

}  // namespace zandrel
