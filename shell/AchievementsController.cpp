#include "shell/AchievementsController.h"

#include "shell/DisplayController.h"
#include "shell/Game.h"

namespace zandrel {

AchievementsController::AchievementsController(Game& game) : game_(game), scope_(game.rt(), "AchievementsController") {}

void AchievementsController::achievementScreen() { game_.displayController().displayAchievementsScreen(); }

void AchievementsController::setupAchievementScreen() {}

void AchievementsController::removeAchievementListeners(bool) {}

void AchievementsController::checkReviewEggAchievements() {}

void AchievementsController::checkHitGongEggAchievements() {}

void AchievementsController::checkKillAchievements() {}

void AchievementsController::checkStoryReadEggAchievements() {}

}  // namespace zandrel
