#include "shell/AchievementsController.h"

#include "shell/DisplayController.h"
#include "shell/Game.h"

namespace zandrel {

AchievementsController::AchievementsController(Game& game) : game_(game), scope_(game.rt(), "AchievementsController") {}

void AchievementsController::checkReviewEggAchievements() {}

void AchievementsController::checkHitGongEggAchievements() {}

void AchievementsController::checkKillAchievements() {}

}  // namespace zandrel
