#include "boss/BossController.h"

#include <vector>

#include "boss/BossDisplayController.h"
#include "game/GameController.h"
#include "shell/Game.h"

namespace zandrel {

BossController::BossController(Game& game) : game_(game), scope_(game.rt(), "BossController") {}

void BossController::setupAllBossModes(const ModeSet&) {}

void BossController::startBossLevel(const std::string&) { game_.gameController().roundEnd(); }

void BossController::pauseBossLvl() {}

void BossController::resumeBossLvl() {}

void BossController::removeBossListerners() {}

// Noted, so that the level's teardown can be followed; a scene someone
// built goes with the level.
void BossController::removeBossLvl() {
    scope_.log().line("BossController: removeBossLvl");
    game_.bossDisplayController().removeBossLvl();
}

// Floor 6 is boss order 1, floor 9 order 2, ...; nothing off boss floors.
int BossController::returnBossAtkDmg() const {
    GameController& run = game_.gameController();
    const std::vector<int>& stageEnds = run.returnBossLvls();
    const auto& damage = game_.constants().BOSS_ATTACK_DMG;
    for (std::size_t i = 1; i < stageEnds.size() && i <= damage.size(); ++i)
        if (stageEnds[i] == run.returnRoundCount()) return damage[i - 1];
    return 0;
}

void BossController::removeFinishHimBG() {}

}  // namespace zandrel
