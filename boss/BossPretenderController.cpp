#include "boss/BossPretenderController.h"

#include "shell/Game.h"

namespace zandrel {

BossPretenderController::BossPretenderController(Game& game)
    : game_(game), standIn_(game, "BossPretenderController", BossFrontStandIn::Standing::Idle, false) {}

BossHud BossPretenderController::showPretenderBossLvl(const std::string& bossType) {
    return standIn_.show(game_.bossDisplayController().displayPretenderBoss(bossType), bossType);
}

}  // namespace zandrel
