#include "boss/BossOldBirdController.h"

#include "shell/Game.h"

namespace zandrel {

BossOldBirdController::BossOldBirdController(Game& game)
    : game_(game), standIn_(game, "BossOldBirdController", BossFrontStandIn::Standing::Idle, true) {}

BossHud BossOldBirdController::showOldBirdBossLvl(const std::string& bossType) {
    return standIn_.show(game_.bossDisplayController().displayOldBirdBoss(bossType), bossType);
}

}  // namespace zandrel
