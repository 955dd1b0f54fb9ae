#include "shell/CreditsController.h"

#include "shell/DisplayController.h"
#include "shell/Game.h"

namespace zandrel {

CreditsController::CreditsController(Game& game) : game_(game), scope_(game.rt(), "CreditsController") {}

void CreditsController::creditsScreen() { game_.displayController().displayCredits(); }

void CreditsController::setupCreditsScreen() {}

void CreditsController::removeCreditsListeners() {}

}  // namespace zandrel
