// The star board: the stage bonus counted up one number a frame, the skip
// that shows everything at once, the stars' pops and where the buttons lead.
#include <string>

#include "engine/Tweens.h"
#include "framing/GameUIController.h"
#include "framing/GameUIDisplayController.h"
#include "game/GameController.h"
#include "game/HUDController.h"
#include "game/RankController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

constexpr const char* kBoardKey = "board";
constexpr const char* kCountKey = "starCountUp";
constexpr double kBoardMusicLevel = 0.1;
// The stamp lands between the second and the third star.
constexpr double kStampDelayMs = 1800;

}  // namespace

void GameUIController::starRatingScreen() {
    GameController& run = game_.gameController();
    lastFloor_ = run.returnTotalLvls() > 0 && run.returnRoundCount() >= run.returnTotalLvls();
    stampTweens_.cancel();
    countStarted_ = false;
    board_ = Board::Star;
    GameUIDisplayController& display = game_.gameUIDisplayController();
    starBoard_ = display.displayStarRatingScreen();
    display.animStarRatingScreenIn();

    // The page lies over the buttons' upper ends: a tap there only skips.
    scope_.onTap(starBoard_->page, kBoardKey, [this](const engine::TapEvent&) {
        onStarPageTap();
        return engine::Result::Stop;
    });
    scope_.onTap(starBoard_->nextBtn, kBoardKey, [this](const engine::TapEvent&) {
        if (lastFloor_)
            onStarHome();
        else
            onStarNext();
        return engine::Result::Stop;
    });
    if (lastFloor_) {
        // The run's end has one way on: the ending.
        starBoard_->homeBtn->removeSelf();
        starBoard_->homeBtn = {};
    } else {
        scope_.onTap(starBoard_->homeBtn, kBoardKey, [this](const engine::TapEvent&) {
            onStarHome();
            return engine::Result::Stop;
        });
    }
    game_.optionsController().softenInGameMusic(kBoardMusicLevel);
}

void GameUIController::startStarRating() {
    if (board_ == Board::Star) beginStarCount(true);
}

void GameUIController::beginStarCount(bool withFrames) {
    if (countStarted_) return;
    countStarted_ = true;
    RankController& rank = game_.rankController();
    shownStamina_ = 0;
    shownBonus_ = 0;
    shownTotal_ = rank.returnHighscoreEarned();
    rank.addScorePts(staminaScore_ + timeBonus_);
    newTotal_ = rank.returnHighscoreEarned();
    if (withFrames) scope_.onFrame(kCountKey, [this] { countStarRating(); });
}

void GameUIController::countStarRating() {
    if (!starBoard_ || !starBoard_->page.exists()) {
        scope_.removeFrame(kCountKey);
        return;
    }
    GameUIDisplayController& display = game_.gameUIDisplayController();
    // One number a frame, the stamina score first, the total last.
    auto step = [&](long long& shown, long long target, ShadowText& text, bool isTotal) {
        if (shown >= target) return false;
        shown += kStarCountStep;
        const bool reached = shown >= target;
        if (reached) shown = target;
        game_.optionsController().playPtsCountSFX(reached);
        text = display.redisplayStarRatingScores(shown, text, isTotal);
        return true;
    };
    if (step(shownStamina_, staminaScore_, starBoard_->staminaScore, false)) return;
    if (step(shownBonus_, timeBonus_, starBoard_->timeBonusScore, false)) return;
    if (step(*shownTotal_, newTotal_, starBoard_->playerScore, true)) return;

    scope_.removeFrame(kCountKey);
    applyStampRule(starBoard_->stampChop, kStampDelayMs, game_.rankController().returnHighscoreEarned());
    game_.particlesController().startStarRatingParticles(stars_);
}

void GameUIController::onStarPageTap() {
    if (!starBoard_) return;
    beginStarCount(false);
    scope_.removeFrame(kCountKey);
    ParticlesController& particles = game_.particlesController();
    particles.startStarRatingParticlesTimers();
    // A landing still waiting for its delay is dropped, so that the stamp
    // lands once, now.
    if (starBoard_->stampChop->alpha() == 0) stampTweens_.cancel();
    applyStampRule(starBoard_->stampChop, 0, game_.rankController().returnHighscoreEarned());

    shownStamina_ = staminaScore_;
    shownBonus_ = timeBonus_;
    shownTotal_ = newTotal_;
    GameUIDisplayController& display = game_.gameUIDisplayController();
    starBoard_->staminaScore = display.redisplayStarRatingScores(shownStamina_, starBoard_->staminaScore, false);
    starBoard_->timeBonusScore = display.redisplayStarRatingScores(shownBonus_, starBoard_->timeBonusScore, false);
    starBoard_->playerScore = display.redisplayStarRatingScores(*shownTotal_, starBoard_->playerScore, true);
    particles.startAllStarRatingParticles(stars_);
}

void GameUIController::removeStarRatingScreenListerners() {
    if (starBoard_) {
        scope_.removeTap(starBoard_->page, kBoardKey);
        scope_.removeTap(starBoard_->nextBtn, kBoardKey);
        scope_.removeTap(starBoard_->homeBtn, kBoardKey);
    }
    scope_.removeFrame(kCountKey);
    // No burst or pop on a board that is leaving.
    game_.particlesController().startStarRatingParticlesTimers();
}

// The stage bonus is in the run score before the HUD shows it, however early
// the board is left.
void GameUIController::onStarNext() {
    beginStarCount(false);
    stampTweens_.cancel();
    game_.hudController().setScoreText();
    removeStarRatingScreenListerners();
    board_ = Board::None;
    game_.gameUIDisplayController().animStarRatingScreenOut(false);
}

void GameUIController::onStarHome() {
    beginStarCount(false);
    stampTweens_.cancel();
    removeStarRatingScreenListerners();
    board_ = Board::None;
    game_.gameController().calScores();
    game_.gameUIDisplayController().animStarRatingScreenOut(true);
}

void GameUIController::showStarsAwarded(int star) {
    if (board_ != Board::Star || !starBoard_ || star < 1 || star > static_cast<int>(starBoard_->stars.size()) ||
        !starBoard_->stars[static_cast<std::size_t>(star - 1)].exists()) {
        scope_.log().line("GameUIController: showStarsAwarded(" + std::to_string(star) + ") without its star");
        return;
    }
    auto image = starBoard_->stars[static_cast<std::size_t>(star - 1)];
    image->xScale = image->yScale = 0.1;
    auto pop = engine::timed(100);
    pop.alpha = 1;
    pop.xScale = pop.yScale = 1.1;
    scope_.to(image, pop);
    auto settle = engine::timed(50, 200);
    settle.xScale = settle.yScale = 1;
    scope_.to(image, settle);
}

}  // namespace zandrel
