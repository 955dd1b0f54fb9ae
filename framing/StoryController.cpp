/*
 * Passes each story step on: the opening and the clan intro both lead to the game round's check,
 * the ending to unlocking the character achievements.
 */
#include "framing/StoryController.h"

#include "game/GameController.h"
#include "shell/AchievementsController.h"
#include "shell/Game.h"

namespace zandrel {

StoryController::StoryController(Game& game) : game_(game), scope_(game.rt(), "StoryController") {}

void StoryController::playerClanStartStory() { game_.gameController().checkGameRound(); }

void StoryController::introClanStory() { game_.gameController().checkGameRound(); }

void StoryController::playerClanEndStory() { game_.achievementsController().unlockCharAchievements(); }

}  // namespace zandrel
