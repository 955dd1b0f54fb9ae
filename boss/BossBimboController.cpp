#include "boss/BossBimboController.h"

#include "shell/Game.h"

namespace zandrel {

BossBimboController::BossBimboController(Game& game)
    : game_(game), standIn_(game, "BossBimboController", BossFrontStandIn::Standing::Idle, true) {}

BossHud BossBimboController::showBimboBossLvl(const std::string& bossType) {
    return standIn_.show(game_.bossDisplayController().displayBimboBoss(bossType), bossType);
}

}  // namespace zandrel
