#include "framing/StoryController.h"

#include <string>

#include "boss/BossController.h"
#include "engine/Analytics.h"
#include "framing/CharacterController.h"
#include "framing/StoryDisplayController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/HUDSpriteController.h"
#include "shell/AchievementsController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {
constexpr const char* kTouchKey = "storyTouch";
}

StoryController::StoryController(Game& game) : game_(game), scope_(game.rt(), "StoryController") {}

void StoryController::claimTouch() {
    if (screen_) scope_.removeTouch(screen_->story, kTouchKey);
    scope_.swallowCurrentTouch();
}

// ---- Opening story ---------------------------------------------------------------

void StoryController::playerClanStartStory() {
    StoryDisplayController& display = game_.storyDisplayController();
    screen_ = display.displayPlayerClanStartStory(game_.characterController().returnCharSelected());
    // A floor never waits on a picture that cannot show.
    if (!screen_->story.exists()) {
        display.removeStoryDisplayed();
        game_.gameController().checkGameRound();
        return;
    }
    display.animPlayerIntroStoryIn(screen_->story);
}

void StoryController::setupPlayerIntroStory() {
    if (!screen_ || !screen_->story.exists()) return;
    scope_.onTouch(screen_->story, kTouchKey, [this](const engine::TouchEvent& e) { return onIntroStoryTouch(e); });
}

// The picture covers the screen: no phase of a touch on it reaches the level.
engine::Result StoryController::onIntroStoryTouch(const engine::TouchEvent& e) {
    if (e.phase != "ended") return engine::Result::Stop;
    claimTouch();
    game_.storyDisplayController().animPlayerIntroStoryOut(screen_->story);
    return engine::Result::Stop;
}

// ---- Clan intro -----------------------------------------------------------------

// The floor music starts again at the player's volume, which the lift ride
// had lowered. The figure plays last: without one the intro closes at once.
void StoryController::introClanStory() {
    StoryDisplayController& display = game_.storyDisplayController();
    screen_ = display.displayIntroClanStory(game_.enemyController().returnCurrSpecialEnemy());
    display.animIntroClanStoryIn(*screen_);
    OptionsController& audio = game_.optionsController();
    audio.restartInGameMusic();
    audio.softenInGameMusic(std::nullopt, true);
    game_.hudSpriteController().animIntroEnemyClanSprites(screen_->clanChar);
}

// ---- Ending ---------------------------------------------------------------------

void StoryController::playerClanEndStory() {
    const std::string character = game_.characterController().returnCharSelected();
    StoryDisplayController& display = game_.storyDisplayController();
    screen_ = display.displayPlayerClanEndStory(character);
    game_.optionsController().playGameWinMusic();
    game_.rt().analytics().logEvent("End Story Screen: " + character);
    if (!screen_->story.exists()) {
        // Without a picture to touch, the ending hands over at once.
        setupPlayerEndStory();
        screen_->state = 2;
        game_.achievementsController().unlockCharAchievements();
        return;
    }
    display.animPlayerEndStoryIn(screen_->story);
}

void StoryController::setupPlayerEndStory() {
    if (!screen_) return;
    if (screen_->story.exists())
        scope_.onTouch(screen_->story, kTouchKey, [this](const engine::TouchEvent& e) { return onEndStoryTouch(e); });
    // Each removal finds nothing the second time round.
    if (!game_.gameController().returnBossType().empty()) game_.bossController().removeBossLvl();
    GameDisplayController& level = game_.gameDisplayController();
    level.removeLiftTransit();
    level.removeHUD();
    level.removeGameBG();
}

engine::Result StoryController::onEndStoryTouch(const engine::TouchEvent& e) {
    if (e.phase != "ended") return engine::Result::Stop;
    claimTouch();
    if (screen_->state == 0) {
        game_.optionsController().playFlashTransitSFX();
        screen_->state = 1;
        game_.storyDisplayController().animPlayerEndStoryMsgIn(screen_->msg, screen_->blackOverlay, screen_->flash);
    } else if (screen_->state == 1) {
        screen_->state = 2;
        game_.achievementsController().unlockCharAchievements();
    }
    return engine::Result::Stop;
}

}  // namespace zandrel
