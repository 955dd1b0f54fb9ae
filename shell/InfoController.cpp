#include "shell/InfoController.h"

#include "shell/DisplayController.h"
#include "shell/Game.h"

namespace zandrel {

InfoController::InfoController(Game& game) : game_(game), scope_(game.rt(), "InfoController") {}

void InfoController::storyScreen() { game_.displayController().displayStoryScreen(); }

void InfoController::setupStoryScreen() {}

void InfoController::removeStoryListeners() {}

}  // namespace zandrel
