/*
 * Takes a run from its difficulty setup to its teardown, floor by floor. setupGameDifficulty fills
 * the floor lists and setupGameScreen the background, both needed before startGameScreen. A floor
 * then passes through setupCurrentRound, a lift ride unless the count was 0, the story and
 * tutorial gates, and either the boss hand-over or a timed lead-in that starts enemies and HUD.
 * roundCount_ and bossType_ choose the branch at each gate. Delays are kept in runTimers_, so a
 * new floor or the teardown cancels those still waiting.
 */
#include "game/GameController.h"

#include <algorithm>
#include <charconv>

#include "boss/BossController.h"
#include "engine/Analytics.h"
#include "framing/CharacterDisplayController.h"
#include "framing/GameUIController.h"
#include "framing/SpriteGameUIController.h"
#include "framing/StoryController.h"
#include "framing/TutorialController.h"
#include "game/EnemyController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "game/RankController.h"
#include "game/SkillsController.h"
#include "shell/CheatController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/OptionsController.h"

namespace zandrel {

using Reason = FloorHold::Reason;

GameController::GameController(Game& game)
    : game_(game),
      scope_(game.rt(), "GameController"),
      runTimers_(scope_),
      hold_(FloorHold::Hooks{
          .freeze = [this](Reason reason) { freezeFloor(reason); },
          .resumeRound = [this] { resumeRound(); },
          .resumeAfterSkill = [this] { resumeAfterSkill(); },
      }) {}

// ---- Floors ----------------------------------------------------------------

bool GameController::isBonusFloor() const { return !bossLvls_.empty() && roundCount_ == bossLvls_.front(); }

bool GameController::isClanStartFloor() const {
    return std::find(clanStartLvls_.begin(), clanStartLvls_.end(), roundCount_) != clanStartLvls_.end();
}

// Also true on the bonus floor, which is the first entry of the same list: with stages of 10
// floors that is floor 10. Whether a boss fight is due is read from bossType_ instead.
bool GameController::isStageEndFloor() const {
    return std::find(bossLvls_.begin(), bossLvls_.end(), roundCount_) != bossLvls_.end();
}

void GameController::after(double ms, std::function<void()> fn) { runTimers_.add(scope_.after(ms, std::move(fn))); }

// ---- Run setup ---------------------------------------------------------------

void GameController::setupGameDifficulty(std::string_view mode) {
    const Constants& C = game_.constants();
    const auto ids = C.modeIds();
    const auto sets = C.modeSets();
    // The two lists run in parallel: the index that matches the mode's name also picks its values.
    // An unknown name falls through to the log line and leaves the floor lists as they were.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != mode) continue;
        const ModeSet& modeSet = *sets[i];
        mode_ = std::string(mode);
        totalLvls_ = modeSet.STAGES * C.STAGE_LVLS;
        game_.enemyController().setupEnemySequence(modeSet);
        clanStartLvls_.clear();
        // With 3 stages of 10 floors this gives 11 and 21; floor 1 is left out and has its own
        // branch in checkGameStory. The loop below starts from 0 and runs once more, giving 10, 20
        // and 30.
        for (int floor = 1, k = 1; k < modeSet.STAGES; ++k) clanStartLvls_.push_back(floor += C.STAGE_LVLS);
        bossLvls_.clear();
        for (int floor = 0, k = 0; k < modeSet.STAGES; ++k) bossLvls_.push_back(floor += C.STAGE_LVLS);
        game_.bossController().setupAllBossModes(modeSet);
        return;
    }
    scope_.log().line("GameController: no such mode " + std::string(mode));
}

void GameController::setupGameScreen() {
    lights_ = game_.gameDisplayController().displayGameBG();
    offBGLights();
    game_.enemyController().setupSpawnPts();
    game_.hudController().setupHUD();
    game_.characterDisplayController().StageScreenBringFront();
    startFloor_ = 0;
}

// The level-jump cheat, when set, starts the run on its floor (at most the
// run's last) instead of the floor the stage list handed over.
void GameController::startGameScreen(int startFloor) {
    startFloor_ = startFloor;
    OptionsController& audio = game_.optionsController();
    audio.loadInGameSFX();
    audio.inGameBGMusic();
    audio.playSubMenuBtnSFX();

    if (const int jump = levelJumpFloor(); jump > 0) {
        // One below the wanted floor, because setupCurrentRound counts up: a jump to 40 in a run
        // of 30 floors stores 29 and plays floor 30. With neither a jump nor a start floor the
        // count stays as it is, which is 0 after a teardown.
        roundCount_ = (totalLvls_ > 0 ? std::min(jump, totalLvls_) : jump) - 1;
        game_.killsController().updateRoundCounter(roundCount_);
    } else if (startFloor_ > 0) {
        roundCount_ = startFloor_ - 1;
        game_.killsController().updateRoundCounter(roundCount_);
    }
    bossType_.clear();
    pendingTut_ = PendingTutorial::None;
    paused_ = false;
    lossWaiting_ = tutorialWaiting_ = countdownHeld_ = false;
    game_.rankController().resetScorePts();
    // The stamp compares this run with the best as it stands at its start.
    game_.gameUIController().clearRunScores();
    KillsController& kills = game_.killsController();
    kills.resetStabCount();
    kills.resetMissCount();
    kills.resetComboCount();
    game_.enemyController().resetDifficulty();
    game_.hudController().resetHUD();
    setupCurrentRound();
}

// The floor the level-jump cheat names; 0 while it answers "NO".
int GameController::levelJumpFloor() const {
    const auto answer = game_.cheatController().checkCheatItems("levelJumps");
    if (!cheatAnswerOn(answer)) return 0;
    int floor = 0;
    const auto [end, error] = std::from_chars(answer->data(), answer->data() + answer->size(), floor);
    // The whole answer must be a positive number: "12" gives 12, while "12a", "-3" and a value too
    // large for an int give 0, so no jump.
    return error == std::errc() && end == answer->data() + answer->size() && floor > 0 ? floor : 0;
}

// ---- Floor start and the lift ride ----------------------------------------------

void GameController::setupCurrentRound() {
    // After the run's last floor the count equals totalLvls_ and the call changes nothing, not
    // even the hold's phase. A total of 0, as after a teardown, sets no limit.
    if (totalLvls_ > 0 && roundCount_ >= totalLvls_) return;
    hold_.startFloor();
    runTimers_.cancel();
    floorSettled_ = false;
    countdownHeld_ = false;
    game_.hudController().offSkillBtns();
    // The lift must be made before the count goes up, since it is given the finished floor, while
    // the title and the difficulty below need the new one. At count 0 there is no ride, so floor 1
    // without a boss enters the story gate directly from here.
    if (roundCount_ != 0) liftTransit();
    ++roundCount_;
    game_.rt().analytics().logEvent("Player reached Level: " + std::to_string(roundCount_));
    game_.rankController().changePlayerTitle(roundCount_);
    bossType_ = game_.enemyController().setDifficulty(roundCount_);
    if (bossType_.empty()) {
        game_.enemyController().randomiseAllEnemyTypes();
        if (roundCount_ == 1) checkGameStory();
    }
}

// Shows the floor just finished; the story gate waits for the ride's end.
void GameController::liftTransit() {
    OptionsController& audio = game_.optionsController();
    GameDisplayController& display = game_.gameDisplayController();
    audio.softenInGameMusic(0);
    lift_ = display.displayLiftTransit(roundCount_);
    audio.playLiftSFX("door");
    if (lift_->liftCtrls2)
        display.animLiftStart2(lift_->liftBG, lift_->overlay);
    else
        display.animLiftStart(lift_->liftBG, lift_->overlay);
}

void GameController::setupLiftTransit() {
    if (!chainLive()) return;
    after(500, [this] { liftArrived(); });
}

void GameController::liftArrived() {
    if (!chainLive() || !lift_) return;
    GameDisplayController& display = game_.gameDisplayController();
    HUDController& hud = game_.hudController();
    const LiftPanel& panel = lift_->liftCtrls;
    if (panel.lvlDisplay3.exists())
        panel.lvlDisplay3->setAlpha(1);
    else if (panel.lvlDisplay2.exists())
        panel.lvlDisplay2->setAlpha(1);
    else
        panel.lvlDisplay1->setAlpha(1);

    // bossType_ already belongs to the new floor and does not tell which background the old one
    // had, so both kinds are removed. The swap comes before animLiftEnd, while the lift is still
    // up.
    display.removeGameBG();
    display.removeBossGameBG();
    if (bossType_.empty()) {
        lights_ = display.displayGameBG();
        offBGLights();
        display.hideUnhideBottomHUD(true);
    } else {
        lights_ = display.displayBossGameBG(bossType_);
        offBGLights();
        display.hideUnhideBottomHUD(false);
    }
    game_.characterDisplayController().StageScreenBringFront();
    game_.optionsController().playLiftSFX("bell");
    if (isClanStartFloor()) hud.resetStamina();
    // Must follow the background branch: a bonus floor without a boss type was given true there,
    // and this overrides it.
    if (isBonusFloor()) display.hideUnhideBottomHUD(false);
    hud.setDonePercentText(0);
    game_.killsController().resetComboCount();
    display.animLiftEnd(lift_->liftBG, lift_->overlay);
}

// ---- Gates -------------------------------------------------------------------

void GameController::checkGameStory() {
    if (!chainLive()) return;
    lift_.reset();
    if (roundCount_ == 1) {
        game_.storyController().playerClanStartStory();
        // The stage list is still sliding away above the story.
        game_.characterDisplayController().StageScreenBringFront();
    } else if (isClanStartFloor()) {
        game_.storyController().introClanStory();
    } else {
        checkGameRound();
    }
}

void GameController::checkGameRound() {
    if (!chainLive()) return;
    PlayerData& record = game_.loadDataController().data();
    TutorialController& tutorials = game_.tutorialController();
    // FLAGTUT 1 leads to the first tutorial on floor 1, and 2 to the second on floor 2. With 3,
    // both floors go straight to checkGameType, and so does floor 2 while the flag is still 1.
    if (roundCount_ == 1 && record.FLAGTUT == 1) {
        pendingTut_ = PendingTutorial::Tutorial1;
        tutorials.playTutorial1();
    } else if (roundCount_ == 2 && record.FLAGTUT == 2) {
        pendingTut_ = PendingTutorial::Tutorial2;
        tutorials.playTutorial2();
    } else if (roundCount_ > 2) {
        // A bonus floor takes the boss tutorial check even when bossType_ is empty. Neither check
        // is followed by checkGameType here, so going on to play is left to the tutorial side.
        if (bossType_.empty() && !isBonusFloor()) {
            tutorials.CheckClanEnemyTutorial();
        } else {
            // Written now, saved with the record's next save.
            if (isLastFloor()) record.TUTSTATE = 0;
            tutorials.CheckBossTutorial();
        }
    } else {
        checkGameType();
    }
}

void GameController::saveTutAndStartGame() {
    if (!chainLive()) return;
    LoadDataController& data = game_.loadDataController();
    // The flag moves on here, on the way to play, and not when the tutorial opens. With nothing
    // pending the record is neither changed nor saved.
    if (pendingTut_ == PendingTutorial::Tutorial1) {
        data.data().FLAGTUT = 2;
        data.saveData();
    } else if (pendingTut_ == PendingTutorial::Tutorial2) {
        data.data().FLAGTUT = 3;
        data.saveData();
    }
    pendingTut_ = PendingTutorial::None;
    checkGameType();
}

void GameController::checkGameType() {
    if (!chainLive()) return;
    if (bossType_.empty()) {
        startGame();
        return;
    }
    // Nothing can freeze a boss floor before its HUD starts, so the fight is
    // played from its hand-over; a suspend pauses it once the HUD runs.
    hold_.play();
    attachAppEvents();
    game_.bossController().startBossLevel(bossType_);
}

// ---- Lead-in ---------------------------------------------------------------

void GameController::startGame() {
    game_.gameDisplayController().displayEnemies();
    if (isBonusFloor()) {
        game_.killsController().startKillsCheck(roundCount_, true);
        after(500, [this] {
            if (chainLive()) game_.gameDisplayController().showBonusRoundText();
        });
        // The bonus text comes at 500 ms, which leaves 3500 ms before play begins; other floors
        // wait 1000 ms in all. The enemies are already displayed meanwhile, but startEnemies waits
        // for leadInEnded.
        after(4000, [this] { leadInEnded(); });
    } else {
        game_.killsController().startKillsCheck(roundCount_);
        after(1000, [this] { leadInEnded(); });
    }
}

void GameController::leadInEnded() {
    if (!chainLive()) return;
    HUDController& hud = game_.hudController();
    const bool bonus = isBonusFloor();
    onBGLights();
    // Floor 1's music began with the run, a clan's first floor's with its intro.
    if (roundCount_ != 1 && !isClanStartFloor()) {
        game_.optionsController().softenInGameMusic(std::nullopt, true);
        game_.optionsController().restartInGameMusic();
    }
    if (bonus) {
        hud.startBonusCountdown();
    } else {
        hud.onSkillBtns();
        hud.startStaminaBar();
    }
    attachAppEvents();
    hud.startUpdateHUD();
    game_.enemyController().startEnemies(bonus);
    // Kept last: while the phase is still Starting, releasing a freeze restarts nothing, so the
    // hold cannot call resumeRound before the HUD and the enemies have been started.
    hold_.play();
}

// The picture's alpha runs opposite to the name: invisible at 0 means lights on, fully shown at 1
// means lights off.
void GameController::onBGLights() { lights_->setAlpha(0); }

void GameController::offBGLights() { lights_->setAlpha(1); }

// ---- Teardown ----------------------------------------------------------------

void GameController::resetAllGameVars() {
    // Timers and the hold go first: teardown drops every reason, so a release that comes during
    // the steps below finds nothing held and cannot restart the floor.
    runTimers_.cancel();
    hold_.teardown();
    game_.skillsController().cancelPlayerSkills();
    // A clan intro cut short goes with its figure, and its close with it.
    game_.spriteGameUIController().removeCharSpriteSheet();
    detachPauseBoard();
    // A won run comes back by its ending, where no loss or Home detached them.
    detachAppEvents();
    game_.killsController().stopKillsCheck();
    roundCount_ = 0;
    mode_.clear();
    totalLvls_ = 0;
    startFloor_ = 0;
    clanStartLvls_.clear();
    bossLvls_.clear();
    bossType_.clear();
    pendingTut_ = PendingTutorial::None;
    paused_ = false;
    lights_ = {};
    pauseBoard_.reset();
    lift_.reset();
    countdownHeld_ = tutorialWaiting_ = lossWaiting_ = false;
    floorSettled_ = false;
}

}  // namespace zandrel
