#include "framing/TutorialController.h"

#include "game/GameController.h"
#include "shell/Game.h"

namespace zandrel {

TutorialController::TutorialController(Game& game) : game_(game), scope_(game.rt(), "TutorialController") {}

void TutorialController::playTutorial1() { game_.gameController().saveTutAndStartGame(); }

void TutorialController::playTutorial2() { game_.gameController().saveTutAndStartGame(); }

void TutorialController::CheckClanEnemyTutorial() { game_.gameController().checkGameType(); }

void TutorialController::CheckBossTutorial() { game_.gameController().checkGameType(); }

void TutorialController::playTutorial6() { game_.gameController().resumeGameFromTut(); }

void TutorialController::applyTutSkillOnEnemy() { scope_.log().line("TutorialController: applyTutSkillOnEnemy"); }

}  // namespace zandrel
