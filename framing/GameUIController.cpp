#include "framing/GameUIController.h"

#include "framing/StoryController.h"
#include "game/GameController.h"
#include "shell/MenuController.h"
#include "shell/Game.h"

namespace zandrel {

GameUIController::GameUIController(Game& game) : game_(game), scope_(game.rt(), "GameUIController") {}

void GameUIController::setPrevHighscore(long long highscore) { prevHighscore_ = highscore; }

void GameUIController::setStarRatingScore(long long staminaScore, long long timeBonus, int stars) {
    staminaScore_ = staminaScore;
    timeBonus_ = timeBonus;
    stars_ = stars;
}

void GameUIController::starRatingScreen() {
    GameController& run = game_.gameController();
    // The last floor's board settles the run and leaves for the ending.
    if (run.returnRoundCount() >= run.returnTotalLvls()) {
        run.calScores();
        game_.storyController().playerClanEndStory();
        return;
    }
    run.setupCurrentRound();
}

// Until the star board is built there is no star to show; the call is logged.
void GameUIController::showStarsAwarded(int star) {
    scope_.log().line("GameUIController: showStarsAwarded(" + std::to_string(star) + ")");
}

void GameUIController::winClanScreen() { game_.gameController().setupCurrentRound(); }

void GameUIController::loseClanScreen() {
    game_.menuController().tabsMenu();
    game_.menuController().mainMenu(true);
}

}  // namespace zandrel
