#include "framing/StoryController.h"

#include "game/GameController.h"
#include "shell/Game.h"

namespace zandrel {

StoryController::StoryController(Game& game) : game_(game), scope_(game.rt(), "StoryController") {}

void StoryController::playerClanStartStory() { game_.gameController().checkGameRound(); }

void StoryController::introClanStory() { game_.gameController().checkGameRound(); }

}  // namespace zandrel
