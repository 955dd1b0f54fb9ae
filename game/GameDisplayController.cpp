#include "game/GameDisplayController.h"

#include <variant>

#include "shell/DeviceController.h"
#include "shell/Game.h"

namespace zandrel {

GameDisplayController::GameDisplayController(Game& game) : game_(game), scope_(game.rt(), "GameDisplayController") {}

engine::Handle<engine::Rect> GameDisplayController::displayGameBG() {
    sceneLayer_->removeSelf();
    sceneLayer_ = scope_.newGroup();
    sceneLayer_->name = "levelScene";
    auto floor = scope_.newRect(sceneLayer_, 160, 240, 320, 480);
    floor->setFillColor(90, 90, 100);
    lights_ = scope_.newRect(sceneLayer_, 160, 240, 320, 480);
    lights_->setFillColor(0, 0, 0, 125);
    lights_->name = "lights";
    sceneLayer_->toBack();
    return lights_;
}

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
    const auto font = game_.deviceController().returnSpecsVar("font1");
    const std::string fontName =
        font && std::holds_alternative<std::string>(*font) ? std::get<std::string>(*font) : std::string("GoodDog");
    floorText_ = scope_.newText(hudLayer_, "Floor " + std::to_string(floor), fontName, 48);
    floorText_->name = "floorCaption";
    floorText_->xScale = floorText_->yScale = 0.5;
    floorText_->x = 160;
    floorText_->y = 240;
}

// The layers are made afresh for every level screen, so they go whole.
void GameDisplayController::removeLiftTransit() { liftLayer_->removeSelf(); }

void GameDisplayController::removeHUD() { hudLayer_->removeSelf(); }

void GameDisplayController::removeGameBG() { sceneLayer_->removeSelf(); }

void GameDisplayController::bringHUDToFront() { hudLayer_->toFront(); }

}  // namespace zandrel
