#include "boss/BossController.h"

#include "game/GameController.h"
#include "shell/Game.h"

namespace zandrel {

BossController::BossController(Game& game) : game_(game), scope_(game.rt(), "BossController") {}

void BossController::setupAllBossModes(const ModeSet&) {}

void BossController::startBossLevel(const std::string&) { game_.gameController().roundEnd(); }

void BossController::pauseBossLvl() {}

void BossController::resumeBossLvl() {}

void BossController::removeBossListerners() {}

// Noted, so that the level's teardown can be followed.
void BossController::removeBossLvl() { scope_.log().line("BossController: removeBossLvl"); }

int BossController::returnBossAtkDmg() const { return 0; }

void BossController::removeFinishHimBG() {}

}  // namespace zandrel
