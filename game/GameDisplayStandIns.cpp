// The least stand-ins of the HUD half and of the lift half of the level
// screen's display, until those halves are built in their own files: a HUD
// layer with the level's black overlay and a floor caption.
#include <variant>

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

void GameDisplayController::showFloorStandIn(int floor) {
    floorText_->removeSelf();
    floorText_ = scope_.newText(hudLayer_, "Floor " + std::to_string(floor), font1(), 48);
    floorText_->name = "floorCaption";
    floorText_->xScale = floorText_->yScale = 0.5;
    floorText_->x = 160;
    floorText_->y = 240;
}

// The layers are made afresh for every level screen, so they go whole.
void GameDisplayController::removeLiftTransit() { liftLayer_->removeSelf(); }

void GameDisplayController::removeHUD() { hudLayer_->removeSelf(); }

void GameDisplayController::bringHUDToFront() { hudLayer_->toFront(); }

}  // namespace zandrel
