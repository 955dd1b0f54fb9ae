#include "shell/HiscoreController.h"

#include "engine/GameNetwork.h"
#include "shell/Game.h"

namespace zandrel {

HiscoreController::HiscoreController(Game& game) : game_(game), scope_(game.rt(), "HiscoreController") {}

void HiscoreController::connectToGameNetwork() {}

void HiscoreController::hiscoreScreen() { game_.rt().gameNetwork().showDashboard(); }

}  // namespace zandrel
