// The run driver's ends of a floor: won, with the stage's star rating, or
// lost; and the settlement of the run into the player record.
#include "game/GameController.h"

#include <algorithm>
#include <cstdint>

#include "boss/BossController.h"
#include "framing/CharacterController.h"
#include "framing/GameUIController.h"
#include "game/EnemyController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "game/RankController.h"
#include "shell/CheatController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"

namespace zandrel {

using Reason = FloorHold::Reason;
using Phase = FloorHold::Phase;

// ---- Floor end and loss -------------------------------------------------------------

void GameController::floorEnded() { hold_.end(); }

void GameController::roundEnd() {
    const Phase phase = hold_.phase();
    if (floorSettled_ || (phase != Phase::Playing && phase != Phase::Ended)) return;
    floorSettled_ = true;
    hold_.end();
    game_.enemyController().stopSpecialEnemyTimer();
    if (isStageEndFloor()) {
        rateStage();
        game_.gameUIController().starRatingScreen();
    } else {
        game_.gameUIController().winClanScreen();
    }
}

// Stars by the stamina left. A stage won with no stamina left still earns
// one star: a beaten stage must open the next one.
void GameController::rateStage() {
    const Constants& C = game_.constants();
    const int p = std::max(0, game_.hudController().returnStaminaPts());
    const double pct = static_cast<double>(p) / C.HUD_TOTAL_STAMINA * 100;
    const long long staminaScore = static_cast<long long>(p) * 20 + 10000;
    const long long timeBonus = staminaScore / 2 - game_.rt().random().integer(1, 3) * 100;
    const int stars = pct > 70 ? 3 : (pct > 40 ? 2 : 1);
    game_.gameUIController().setStarRatingScore(staminaScore, timeBonus, stars);

    const std::string& character = game_.characterController().returnCharSelected();
    const auto names = C.charNames();
    const auto modes = C.modeIds();
    const auto clan = std::find(names.begin(), names.end(), character);
    const auto mode = std::find(modes.begin(), modes.end(), mode_);
    const auto stage = std::find(bossLvls_.begin(), bossLvls_.end(), roundCount_);
    if (clan != names.end() && mode != modes.end() && stage != bossLvls_.end()) {
        StarRecord& record = game_.loadDataController().data().STARAWARDS.of(
            static_cast<std::size_t>(clan - names.begin()), static_cast<std::size_t>(mode - modes.begin()));
        std::int64_t& best = record.stage(static_cast<int>(stage - bossLvls_.begin()) + 1);
        best = std::max<std::int64_t>(best, stars);
    }
    game_.loadDataController().saveData();
}

void GameController::endGame() {
    if (hold_.phase() != Phase::Playing) return;
    // A loss under the pause board waits for its play button.
    if (hold_.held(Reason::Pause)) {
        lossWaiting_ = true;
        return;
    }
    loseRun();
}

void GameController::loseRun() {
    hold_.lose();
    calScores();
    detachAppEvents();
    if (bossType_.empty()) {
        game_.killsController().stopKillsCheck();
        game_.hudController().removeHUDListeners();
        game_.enemyController().removeAllEnemies();
        game_.enemyController().stopSpecialEnemyTimer();
    } else {
        game_.hudController().stopUpdateHUD();
        game_.bossController().removeBossListerners();
    }
    after(1000, [this] { offBGLights(); });
    after(1500, [this] {
        if (hold_.phase() == Phase::Lost) game_.gameUIController().loseClanScreen();
    });
}

// The run's stabs and misses are zeroed once added, so a second settlement
// adds only what came after the first; the high score and the save always
// follow, so a bonus added since still reaches the record.
// A run played with a cheat on never raises the high score.
void GameController::calScores(bool) {
    PlayerData& record = game_.loadDataController().data();
    KillsController& kills = game_.killsController();
    const bool cheat = game_.cheatController().returnCheatState().value_or(false);
    const long long score = game_.rankController().returnHighscoreEarned();
    game_.gameUIController().setPrevHighscore(record.HIGHSCORE);
    if (record.HIGHSCORE < score && !cheat) record.HIGHSCORE = std::min<long long>(score, save_format::kWholeLimit);
    addToCount(record.STABS, kills.returnStabCount());
    addToCount(record.MISSES, kills.returnMissCount());
    kills.resetStabCount(true);
    kills.resetMissCount();
    game_.loadDataController().saveData();
}

}  // namespace zandrel
