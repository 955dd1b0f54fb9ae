// The least stand-in of the HUD half, until it is built: a HUD layer with
// the level's black overlay; the HUD has no bottom layers yet, so showing or
// hiding them is only written to the console.
#include "game/GameDisplayController.h"
#include "shell/Game.h"

namespace zandrel {

void GameDisplayController::displayHUD() {
    hudLayer_->removeSelf();
    hudLayer_ = scope_.newGroup();
    hudLayer_->name = "hud";
    blackOverlay_ = scope_.newRect(hudLayer_, 160, 240, 320, 480);
    blackOverlay_->setFillColor(0, 0, 0);
    blackOverlay_->setAlpha(0);
    blackOverlay_->name = "blackOverlay";
}

void GameDisplayController::removeHUD() { hudLayer_->removeSelf(); }

void GameDisplayController::bringHUDToFront() { hudLayer_->toFront(); }

void GameDisplayController::hideUnhideBottomHUD(bool visible) {
    scope_.log().line(std::string("GameDisplayController: hideUnhideBottomHUD(") + (visible ? "true" : "false") + ")");
}

}  // namespace zandrel
