#include "game/EnemySkillController.h"

#include "shell/Game.h"

namespace zandrel {

EnemySkillController::EnemySkillController(Game& game) : game_(game), scope_(game.rt(), "EnemySkillController") {}

void EnemySkillController::checkOldBirdSkillState() { scope_.log().line("EnemySkillController: checkOldBirdSkillState"); }

}  // namespace zandrel
