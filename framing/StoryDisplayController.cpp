#include "framing/StoryDisplayController.h"

#include "shell/Game.h"

namespace zandrel {

StoryDisplayController::StoryDisplayController(Game& game) : game_(game), scope_(game.rt(), "StoryDisplayController") {}

void StoryDisplayController::removeStoryDisplayed() { scope_.removeAll(); }

}  // namespace zandrel
