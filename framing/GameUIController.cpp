// The won and lost boards, the jingle cue they share, and the high-score
// stamp of the star board and the game-over screen.
#include "framing/GameUIController.h"

#include <string>

#include "engine/Tweens.h"
#include "framing/GameUIDisplayController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

// Taps are added and removed under this one key, so both sides must use it for the removal to find
// them.
constexpr const char* kBoardKey = "board";
constexpr double kBoardMusicLevel = 0.1;
constexpr double kCueMs = 1250;

}  // namespace

GameUIController::GameUIController(Game& game) : game_(game), scope_(game.rt(), "GameUIController") {}

// The best score that applyStampRule compares the run with; if none is set, it takes the saved one
// on its first call.
void GameUIController::setPrevHighscore(long long highscore) { prevHighscore_ = highscore; }

// Afterwards the stamp rule counts the shown total as 0 and picks up the previous best anew.
void GameUIController::clearRunScores() {
    prevHighscore_.reset();
    shownTotal_.reset();
}

void GameUIController::setStarRatingScore(long long staminaScore, long long timeBonus, int stars) {
    staminaScore_ = staminaScore;
    timeBonus_ = timeBonus;
    stars_ = stars;
}

// The jingle and the effect wait until the board is nearly in; a board left
// before then takes its cue with it.
void GameUIController::startCue(bool won) {
    // The flag is captured by value because the callback runs long after startCue has returned.
    cue_.set(scope_.after(kCueMs, [this, won] {
        OptionsController& sounds = game_.optionsController();
        ParticlesController& particles = game_.particlesController();
        if (won) {
            sounds.playGameWinMusic();
            particles.startWinEnemyParticles();
        } else {
            sounds.playGameLoseMusic();
            particles.startLoseEnemyParticles();
        }
    }));
}

// ---- Won board --------------------------------------------------------------------

void GameUIController::winClanScreen() {
    const int floor = game_.gameController().returnRoundCount();
    const EnemyController& enemies = game_.enemyController();
    GameUIDisplayController& display = game_.gameUIDisplayController();
    board_ = Board::Won;
    result_ = display.displayWinClanScreen(enemies.returnCurrSpecialEnemy(), enemies.returnCurrEnemySet(floor));
    // The listeners go first, so a second tap on either button cannot start another exit while the
    // board moves out.
    scope_.onTap(result_->nextBtn, kBoardKey, [this](const engine::TapEvent&) {
        removeWinClanListerners();
        game_.gameUIDisplayController().animWinClanScreenOut(false);
        return engine::Result::Stop;
    });
    // Leaving for home also has the scores calculated, before the board goes; true tells the exit
    // animation that home was chosen.
    scope_.onTap(result_->homeBtn, kBoardKey, [this](const engine::TapEvent&) {
        removeWinClanListerners();
        game_.gameController().calScores();
        game_.gameUIDisplayController().animWinClanScreenOut(true);
        return engine::Result::Stop;
    });
    game_.optionsController().softenInGameMusic(kBoardMusicLevel);
    startCue(true);
    display.animWinClanScreenIn();
}

// Undoes all that the board started, not just its taps: the pending cue, the particles and the
// jingle. The cue must be cancelled, or a quick tap would let the jingle start after the board was
// left.
void GameUIController::removeWinClanListerners() {
    if (result_) {
        scope_.removeTap(result_->nextBtn, kBoardKey);
        scope_.removeTap(result_->homeBtn, kBoardKey);
    }
    cue_.cancel();
    game_.particlesController().removeAllEmitters();
    game_.optionsController().removeGameWinMusic();
}

// ---- Lost board -------------------------------------------------------------------

void GameUIController::loseClanScreen() {
    // Unlike the won board, this one needs no enemy set and arms just the next button.
    GameUIDisplayController& display = game_.gameUIDisplayController();
    board_ = Board::Lost;
    result_ = display.displayLoseClanScreen(game_.enemyController().returnCurrSpecialEnemy());
    scope_.onTap(result_->nextBtn, kBoardKey, [this](const engine::TapEvent&) {
        removeLoseClanListerners();
        game_.gameUIDisplayController().animLoseClanScreenOut();
        return engine::Result::Stop;
    });
    game_.optionsController().softenInGameMusic(kBoardMusicLevel);
    startCue(false);
    display.animLoseClanScreenIn();
}

// The lost board's counterpart of removeWinClanListerners, stopping the lose jingle instead.
void GameUIController::removeLoseClanListerners() {
    if (result_) scope_.removeTap(result_->nextBtn, kBoardKey);
    cue_.cancel();
    game_.particlesController().removeAllEmitters();
    game_.optionsController().removeGameLoseMusic();
}

// ---- High-score stamp -------------------------------------------------------------

// Hidden means not yet shown and no landing under way, so that a touch in
// the frame before a landing starts never lands it twice.
void GameUIController::applyStampRule(engine::Handle<engine::Image> stamp, double delayMs, long long runScore) {
    const long long shown = shownTotal_.value_or(0);
    const long long best = game_.loadDataController().data().HIGHSCORE;
    // Fixed on the first call, so later calls still compare with the old best even if the saved
    // one has risen since.
    if (!prevHighscore_) prevHighscore_ = best;
    const bool hidden = stamp.exists() && stamp->alpha() == 0 && stampTweens_.size() == 0;
    if (!hidden) return;
    // Either test is enough. With a previous best of 1000 and a run of 1200 already saved as the
    // best, a shown total of 1200 fails the first test but 1000 < 1200 passes the second.
    // Equalling the previous best does not pass it.
    if (!(shown > best || *prevHighscore_ < runScore)) return;

    // The three tweens are queued at once and follow each other through their delays. With a delay
    // of 300 the stamp is fully visible at 350, pressed to 0.8 at 450 and back to full size at
    // 500. Holding them in stampTweens_ from now on is what makes a repeated call return early
    // while the alpha is still 0.
    auto show = engine::timed(50, delayMs);
    show.alpha = 1;
    stampTweens_.add(scope_.to(stamp, show));
    auto press = engine::timed(100, delayMs + 50);
    press.xScale = press.yScale = 0.8;
    stampTweens_.add(scope_.to(stamp, press));
    auto settle = engine::timed(50, delayMs + 150);
    settle.xScale = settle.yScale = 1;
    stampTweens_.add(scope_.to(stamp, settle));
}

}  // namespace zandrel
