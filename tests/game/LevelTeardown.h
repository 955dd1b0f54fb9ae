#pragma once
// The level screen's teardown, as the stage list's back button runs it: the
// lift, HUD and scenery taken down, then the difficulty, character select
// and the run's variables reset.
#include "framing/CharacterController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "shell/Game.h"

namespace zandrel::testing {

inline void tearDownLevelAsStageBack(Game& game) {
    GameDisplayController& level = game.gameDisplayController();
    level.removeLiftTransit();
    level.removeHUD();
    level.removeGameBG();
    game.enemyController().resetDifficulty();
    game.characterController().resetAllCharSelectVars();
    game.gameController().resetAllGameVars();
}

}  // namespace zandrel::testing
