#include "game/GameController.h"

#include "boss/BossController.h"
#include "engine/Analytics.h"
#include "framing/CharacterDisplayController.h"
#include "game/EnemyController.h"
#include "game/GameDisplayController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

GameController::GameController(Game& game) : game_(game), scope_(game.rt(), "GameController") {}

void GameController::notYet(const char* operation) {
    scope_.log().line(std::string("GameController: ") + operation + " is not played yet");
}

void GameController::setupGameDifficulty(std::string_view mode) {
    const Constants& C = game_.constants();
    const auto ids = C.modeIds();
    const auto sets = C.modeSets();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != mode) continue;
        const int stages = sets[i]->STAGES;
        mode_ = std::string(mode);
        totalLvls_ = stages * C.STAGE_LVLS;
        clanStartLvls_.clear();
        for (int floor = 1, k = 1; k < stages; ++k) clanStartLvls_.push_back(floor += C.STAGE_LVLS);
        bossLvls_.clear();
        for (int floor = 0, k = 0; k < stages; ++k) bossLvls_.push_back(floor += C.STAGE_LVLS);
        notYet("the enemy sequence of a run");
        game_.bossController().setupAllBossModes(*sets[i]);
        return;
    }
    scope_.log().line("GameController: no such mode " + std::string(mode));
}

void GameController::setupGameScreen() {
    game_.gameDisplayController().displayGameBG();
    offBGLights();
    game_.gameDisplayController().displayHUD();
    game_.characterDisplayController().StageScreenBringFront();
    startFloor_ = 0;
}

void GameController::startGameScreen(int firstFloor) {
    startFloor_ = firstFloor;
    OptionsController& audio = game_.optionsController();
    audio.loadInGameSFX();
    audio.inGameBGMusic();
    audio.playSubMenuBtnSFX();
    roundCount_ = startFloor_ > 0 ? startFloor_ - 1 : 0;
    bossType_.clear();
    game_.enemyController().resetDifficulty();
    setupCurrentRound();
}

void GameController::setupCurrentRound() {
    ++roundCount_;
    game_.rt().analytics().logEvent("Player reached Level: " + std::to_string(roundCount_));
    game_.gameDisplayController().showFloorStandIn(roundCount_);
}

void GameController::checkGameStory() { notYet("checkGameStory"); }
void GameController::checkGameRound() { notYet("checkGameRound"); }
void GameController::checkGameType() { notYet("checkGameType"); }
void GameController::saveTutAndStartGame() { notYet("saveTutAndStartGame"); }
void GameController::resumeGameFromTut() { notYet("resumeGameFromTut"); }
void GameController::roundEnd() { notYet("roundEnd"); }
void GameController::endGame() { notYet("endGame"); }
void GameController::calScores(bool) { notYet("calScores"); }

void GameController::onBGLights() {
    if (auto lights = game_.gameDisplayController().returnLights(); lights.exists()) lights->setAlpha(0);
}

void GameController::offBGLights() {
    if (auto lights = game_.gameDisplayController().returnLights(); lights.exists()) lights->setAlpha(1);
}

void GameController::resetAllGameVars() {
    roundCount_ = 0;
    mode_.clear();
    startFloor_ = 0;
    totalLvls_ = 0;
    clanStartLvls_.clear();
    bossLvls_.clear();
    bossType_.clear();
}

}  // namespace zandrel
