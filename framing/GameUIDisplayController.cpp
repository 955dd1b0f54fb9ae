#include "framing/GameUIDisplayController.h"

#include "shell/Game.h"

namespace zandrel {

GameUIDisplayController::GameUIDisplayController(Game& game) : game_(game), scope_(game.rt(), "GameUIDisplayController") {}

void GameUIDisplayController::removeGameOverScreen() { scope_.removeAll(); }

}  // namespace zandrel
