#include "boss/BossShadowController.h"

#include "shell/Game.h"

namespace zandrel {

BossShadowController::BossShadowController(Game& game)
    : game_(game), standIn_(game, "BossShadowController", BossFrontStandIn::Standing::Idle, true) {}

BossHud BossShadowController::showShadowBossLvl(const std::string& bossType) {
    return standIn_.show(game_.bossDisplayController().displayShadowBoss(bossType), bossType);
}

}  // namespace zandrel
