#include "boss/BossHypocriteController.h"

#include "shell/Game.h"

namespace zandrel {

BossHypocriteController::BossHypocriteController(Game& game)
    : game_(game), standIn_(game, "BossHypocriteController", BossFrontStandIn::Standing::Idle, false) {}

BossHud BossHypocriteController::showHypocriteBossLvl(const std::string& bossType) {
    return standIn_.show(game_.bossDisplayController().displayHypocriteBoss(bossType), bossType);
}

}  // namespace zandrel
