#include "boss/BossTwoFaceController.h"

#include "shell/Game.h"

namespace zandrel {

BossTwoFaceController::BossTwoFaceController(Game& game)
    : game_(game), standIn_(game, "BossTwoFaceController", BossFrontStandIn::Standing::FrontSprite, true) {}

BossHud BossTwoFaceController::showTwoFaceBossLvl(const std::string& bossType) {
    return standIn_.show(game_.bossDisplayController().displayTwoFaceBoss(bossType, mode_.NUM_OF_ITEMS), bossType);
}

}  // namespace zandrel
