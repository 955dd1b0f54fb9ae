#include "game/EnemyController.h"

#include "shell/Game.h"

namespace zandrel {

EnemyController::EnemyController(Game& game) : game_(game), scope_(game.rt(), "EnemyController") {}

void EnemyController::resetDifficulty() { currSpecialEnemy_ = "normal"; }

int EnemyController::returnCurrEnemySet(int floor) const {
    const int perStage = game_.constants().STAGE_LVLS;
    if (floor < 1) return 0;
    const int inStage = (floor - 1) % perStage + 1;
    if (floor <= perStage) return inStage;
    return inStage == perStage ? 0 : inStage;
}

}  // namespace zandrel
