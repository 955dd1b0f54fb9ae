// The least stand-in of the floor's lead-in caption, until the round
// framing's lead-in is built: the number of the floor being played.
#include <variant>

#include "game/GameDisplayController.h"
#include "shell/Game.h"

namespace zandrel {

void GameDisplayController::showFloorStandIn(int floor) {
    floorText_->removeSelf();
    floorText_ = scope_.newText(hudLayer_, "Floor " + std::to_string(floor), font1(), 48);
    floorText_->name = "floorCaption";
    floorText_->xScale = floorText_->yScale = 0.5;
    floorText_->x = 160;
    floorText_->y = 240;
}

}  // namespace zandrel
