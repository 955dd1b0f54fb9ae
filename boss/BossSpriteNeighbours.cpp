/*
 * Forwards each call of the sprite hooks to the game module that does the work, fetched through
 * the game anew on every call. The one decision taken here is whose mini-game to ask about, as
 * each boss with hooks has a controller of his own. The game is held by reference and must outlive
 * this object.
 */
#include "boss/BossSpriteNeighbours.h"

#include "boss/BossBimboController.h"
#include "boss/BossController.h"
#include "boss/BossDisplayController.h"
#include "boss/BossHypocriteController.h"
#include "boss/BossOldBirdController.h"
#include "boss/BossPretenderController.h"
#include "boss/BossTwoFaceController.h"
#include "game/GameController.h"
#include "game/HUDController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

std::string GameBossSpriteNeighbours::returnBossType() const { return game_.gameController().returnBossType(); }

void GameBossSpriteNeighbours::offBGLights() { game_.gameController().offBGLights(); }

void GameBossSpriteNeighbours::roundEnd() { game_.gameController().roundEnd(); }

// The amount goes on with its sign: the boss's damage is a negative number, so it must not be
// negated on the way.
void GameBossSpriteNeighbours::adjustStamina(double amount, bool boss) {
    game_.hudController().adjustStamina(amount, boss);
}

int GameBossSpriteNeighbours::returnBossAtkDmg() const { return game_.bossController().returnBossAtkDmg(); }

void GameBossSpriteNeighbours::removeFinishHimBG() { game_.bossController().removeFinishHimBG(); }

void GameBossSpriteNeighbours::removeBossLvl() { game_.bossController().removeBossLvl(); }

// The id is compared with the constants' names in turn, and an unknown one counts as not live. A
// boss who gets hooks in the hook table needs a line here too, or his hooks would find no live
// game and do nothing.
bool GameBossSpriteNeighbours::returnBossGameActive(const std::string& bossId) const {
    const Constants& C = game_.constants();
    if (bossId == C.CHAR_NAME1) return game_.bossOldBirdController().returnActive();
    if (bossId == C.CHAR_NAME3) return game_.bossTwoFaceController().returnActive();
    if (bossId == C.CHAR_NAME4) return game_.bossPretenderController().returnActive();
    if (bossId == C.CHAR_NAME5) return game_.bossBimboController().returnActive();
    if (bossId == C.CHAR_NAME6) return game_.bossHypocriteController().returnActive();
    // The Shadow's front sequences carry no hooks.
    return false;
}

void GameBossSpriteNeighbours::spawnBossAtkObjs(const std::string& bossId, double x, double y) {
    game_.bossDisplayController().spawnBossAtkObjs(bossId, x, y);
}

// Both values pass unchanged; the Two-Face's controller reads the delay only when again is true.
void GameBossSpriteNeighbours::startTwoFaceGame(bool again, double delay) {
    game_.bossTwoFaceController().startTwoFaceGame(again, delay);
}

void GameBossSpriteNeighbours::startFlash() { game_.bossPretenderController().startFlash(); }

void GameBossSpriteNeighbours::startPretenderGame() { game_.bossPretenderController().startPretenderGame(); }

void GameBossSpriteNeighbours::startBimboHeartAtk() { game_.bossBimboController().startBimboHeartAtk(); }

void GameBossSpriteNeighbours::startHypocriteGame() { game_.bossHypocriteController().startHypocriteGame(); }

void GameBossSpriteNeighbours::playBossSFX(const std::string& cue) { game_.optionsController().playBossSFX(cue); }

void GameBossSpriteNeighbours::playBimboBossSFX(const std::string& cue) {
    game_.optionsController().playBimboBossSFX(cue);
}

void GameBossSpriteNeighbours::playStabsSFX(const std::string& kind) { game_.optionsController().playStabsSFX(kind); }

void GameBossSpriteNeighbours::playBossDeathSFX(const std::string& bossId) {
    game_.optionsController().playBossDeathSFX(bossId);
}

}  // namespace zandrel
