// The least stand-in of the HUD half's calls that the run driver makes, until
// that half is built: the HUD has no bottom layers yet, so showing or hiding
// them is only written to the console.
#include "game/GameDisplayController.h"
#include "shell/Game.h"

namespace zandrel {

void GameDisplayController::hideUnhideBottomHUD(bool visible) {
    scope_.log().line(std::string("GameDisplayController: hideUnhideBottomHUD(") + (visible ? "true" : "false") + ")");
}

}  // namespace zandrel
