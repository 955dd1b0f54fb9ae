#include "game/GameController.h"

#include <algorithm>

#include "boss/BossController.h"
#include "engine/Analytics.h"
#include "framing/CharacterController.h"
#include "framing/CharacterDisplayController.h"
#include "framing/GameUIController.h"
#include "framing/StoryController.h"
#include "framing/TutorialController.h"
#include "game/EnemyController.h"
#include "game/EnemySkillController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "game/RankController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/OptionsController.h"

namespace zandrel {

using Reason = FloorHold::Reason;
using Phase = FloorHold::Phase;

namespace {
constexpr const char* kAppEventKey = "run";
constexpr const char* kSuspend = "applicationSuspend";
constexpr const char* kExit = "applicationExit";
constexpr const char* kBoardKey = "pauseBoard";
constexpr const char* kSkillDescKey = "pauseSkillDesc";
}  // namespace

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

bool GameController::isStageEndFloor() const {
    return std::find(bossLvls_.begin(), bossLvls_.end(), roundCount_) != bossLvls_.end();
}

void GameController::after(double ms, std::function<void()> fn) { runTimers_.add(scope_.after(ms, std::move(fn))); }

// ---- Run setup ---------------------------------------------------------------

void GameController::setupGameDifficulty(std::string_view mode) {
    const Constants& C = game_.constants();
    const auto ids = C.modeIds();
    const auto sets = C.modeSets();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != mode) continue;
        const ModeSet& modeSet = *sets[i];
        mode_ = std::string(mode);
        totalLvls_ = modeSet.STAGES * C.STAGE_LVLS;
        game_.enemyController().setupEnemySequence(modeSet);
        clanStartLvls_.clear();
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

// The cheat editor is out of reach, so its level jump is never set: the run
// starts on the floor the stage list handed over.
void GameController::startGameScreen(int startFloor) {
    startFloor_ = startFloor;
    OptionsController& audio = game_.optionsController();
    audio.loadInGameSFX();
    audio.inGameBGMusic();
    audio.playSubMenuBtnSFX();

    if (startFloor_ > 0) {
        roundCount_ = startFloor_ - 1;
        game_.killsController().updateRoundCounter(roundCount_);
    }
    bossType_.clear();
    pendingTut_ = PendingTutorial::None;
    paused_ = false;
    lossWaiting_ = tutorialWaiting_ = countdownHeld_ = false;
    game_.rankController().resetScorePts();
    KillsController& kills = game_.killsController();
    kills.resetStabCount();
    kills.resetMissCount();
    kills.resetComboCount();
    game_.enemyController().resetDifficulty();
    game_.hudController().resetHUD();
    setupCurrentRound();
}

// ---- Floor start and the lift ride ----------------------------------------------

void GameController::setupCurrentRound() {
    if (totalLvls_ > 0 && roundCount_ >= totalLvls_) return;
    hold_.startFloor();
    runTimers_.cancel();
    floorSettled_ = false;
    countdownHeld_ = false;
    game_.hudController().offSkillBtns();
    if (roundCount_ != 0) liftTransit();
    ++roundCount_;
    game_.rt().analytics().logEvent("Player reached Level: " + std::to_string(roundCount_));
    // Until the HUD and the lift show the floor, a caption does.
    game_.gameDisplayController().showFloorStandIn(roundCount_);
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
    if (roundCount_ == 1 && record.FLAGTUT == 1) {
        pendingTut_ = PendingTutorial::Tutorial1;
        tutorials.playTutorial1();
    } else if (roundCount_ == 2 && record.FLAGTUT == 2) {
        pendingTut_ = PendingTutorial::Tutorial2;
        tutorials.playTutorial2();
    } else if (roundCount_ > 2) {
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
    // played from its hand-over.
    hold_.play();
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
    hold_.play();
}

// ---- Freezes -------------------------------------------------------------------

void GameController::holdFloor(Reason reason) { hold_.hold(reason); }

void GameController::releaseFloor(Reason reason) {
    if (!hold_.held(reason)) return;
    hold_.release(reason);
    // A tutorial that fell due under another overlay opens when that overlay
    // has gone: one overlay at a time.
    if (tutorialWaiting_ && hold_.held(Reason::ComboTutorial) && !hold_.held(Reason::Award) &&
        !hold_.held(Reason::Pause))
        openComboTutorial();
}

// Each step is harmless when an earlier freeze has already taken it.
void GameController::freezeFloor(Reason reason) {
    HUDController& hud = game_.hudController();
    KillsController& kills = game_.killsController();
    EnemyController& board = game_.enemyController();
    const bool boss = !bossType_.empty();
    // A running countdown is held whatever it shows, even 0: it must not
    // end the floor under the freeze.
    auto holdCountdown = [&] {
        if (!hud.returnBonusCountdownOn()) return;
        hud.stopBonusCountdown();
        countdownHeld_ = true;
    };
    switch (reason) {
        case Reason::Pause:
            hud.stopUpdateHUD();
            if (boss) {
                game_.bossController().pauseBossLvl();
            } else {
                kills.stopKillsCheck();
                hud.stopStaminaBar();
                board.removeAllEnemies();
                holdCountdown();
            }
            break;
        case Reason::Award:
            kills.stopKillsCheck();
            hud.stopStaminaBar();
            hud.stopUpdateHUD();
            board.removeAllEnemies();
            holdCountdown();
            break;
        case Reason::ComboTutorial:
            kills.stopKillsCheck();
            hud.stopStaminaBar();
            hud.stopUpdateHUD();
            hud.offSkillBtns();
            board.removeAllEnemies();
            holdCountdown();
            break;
        case Reason::SkillCast:
            hud.stopUpdateHUD();
            hud.stopStaminaBar();
            break;
    }
}

// Every resume of a floor without boss starts a fresh board.
void GameController::resumeRound() {
    HUDController& hud = game_.hudController();
    if (bossType_.empty()) {
        const bool bonus = isBonusFloor();
        EnemyController& board = game_.enemyController();
        board.randomiseAllEnemyTypes();
        game_.gameDisplayController().displayEnemies();
        board.startEnemies(bonus);
        hud.startStaminaBar();
        // The bonus floor has no target; its check would never end.
        game_.killsController().startKillsCheck(roundCount_, bonus);
        game_.enemySkillController().checkOldBirdSkillState();
        if (countdownHeld_) {
            hud.startBonusCountdown();
            countdownHeld_ = false;
        }
    } else {
        game_.bossController().resumeBossLvl();
    }
    hud.startUpdateHUD();
}

void GameController::resumeAfterSkill() {
    game_.hudController().startUpdateHUD();
    game_.hudController().startStaminaBar();
}

void GameController::startTutPhase(std::string_view kind) {
    if (kind != "comboSkill" || hold_.phase() != Phase::Playing) return;
    holdFloor(Reason::ComboTutorial);
    after(1000, [this] {
        if (!hold_.held(Reason::ComboTutorial)) return;
        pendingTut_ = PendingTutorial::ComboSkill;
        if (hold_.held(Reason::Award) || hold_.held(Reason::Pause))
            tutorialWaiting_ = true;
        else
            openComboTutorial();
    });
}

void GameController::openComboTutorial() {
    tutorialWaiting_ = false;
    game_.tutorialController().playTutorial6();
}

// The restart enables the charged skill buttons itself.
void GameController::resumeGameFromTut() {
    if (pendingTut_ == PendingTutorial::ComboSkill) {
        game_.loadDataController().data().FLAGTUTCOMBOSKILL = 1;
        game_.loadDataController().saveData();
    }
    pendingTut_ = PendingTutorial::None;
    releaseFloor(Reason::ComboTutorial);
}

// ---- Pause board -----------------------------------------------------------------

void GameController::pauseRound() {
    if (paused_ || !hold_.running()) return;
    holdFloor(Reason::Pause);
    game_.rt().analytics().logEvent("Pause Screen");
    GameDisplayController& display = game_.gameDisplayController();
    pauseBoard_ = display.displayPauseScreen(bossType_);
    display.animPauseScreenIn();
    paused_ = true;
    attachPauseBoard();
}

void GameController::attachPauseBoard() {
    if (!pauseBoard_) return;
    scope_.onTap(pauseBoard_->homeBtn, kBoardKey, [this](const engine::TapEvent&) {
        onPauseHome();
        return engine::Result::Stop;
    });
    scope_.onTap(pauseBoard_->playBtn, kBoardKey, [this](const engine::TapEvent&) {
        onPausePlay();
        return engine::Result::Stop;
    });
    for (int skill = 1; skill <= 2; ++skill) {
        auto button = skill == 1 ? pauseBoard_->skill1 : pauseBoard_->skill2;
        if (!button.exists()) continue;
        scope_.onTouch(button, kBoardKey, [this, skill](const engine::TouchEvent& e) {
            if (e.phase == "ended") onPauseSkill(skill);
            return engine::Result::Stop;
        });
    }
}

void GameController::detachPauseBoard() {
    if (!pauseBoard_) return;
    scope_.removeTap(pauseBoard_->homeBtn, kBoardKey);
    scope_.removeTap(pauseBoard_->playBtn, kBoardKey);
    scope_.removeTouch(pauseBoard_->skill1, kBoardKey);
    scope_.removeTouch(pauseBoard_->skill2, kBoardKey);
}

// The floor stays held: the board leaves, the menu returns and the teardown
// ends the floor.
void GameController::onPauseHome() {
    detachPauseBoard();
    calScores();
    game_.gameDisplayController().animPauseScreenOut("home");
    detachAppEvents();
    paused_ = false;
}

// The floor restarts when the board has left; the skill buttons come back
// with that restart, so none can be fired over an empty board meanwhile.
void GameController::onPausePlay() {
    detachPauseBoard();
    paused_ = false;
    if (lossWaiting_) {
        lossWaiting_ = false;
        game_.gameDisplayController().animPauseScreenOut("continue");
        loseRun();
        return;
    }
    if (isBonusFloor() && countdownHeld_) {
        game_.hudController().startBonusCountdown();
        countdownHeld_ = false;
    }
    game_.gameDisplayController().animPauseScreenOut("continue");
}

void GameController::onPauseSkill(int skill) {
    detachPauseBoard();
    game_.rt().analytics().logEvent("See Skill Intro on pause");
    game_.optionsController().playSubMenuSFX();
    CharacterDisplayController& select = game_.characterDisplayController();
    auto overlay = select.displaySkillDesc(skill, game_.characterController().returnCharSelected(), true);
    scope_.onTouch(overlay, kSkillDescKey, [this, overlay](const engine::TouchEvent&) {
        scope_.removeTouch(overlay, kSkillDescKey);
        game_.characterDisplayController().displaySkillDesc();
        // The rest of this touch must not press a board button beneath.
        scope_.swallowCurrentTouch();
        attachPauseBoard();
        return engine::Result::Stop;
    });
}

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
// No cheat can be on: the cheat editor is out of reach.
void GameController::calScores(bool) {
    PlayerData& record = game_.loadDataController().data();
    KillsController& kills = game_.killsController();
    const long long score = game_.rankController().returnHighscoreEarned();
    game_.gameUIController().setPrevHighscore(record.HIGHSCORE);
    if (record.HIGHSCORE < score) record.HIGHSCORE = score;
    record.STABS += kills.returnStabCount();
    record.MISSES += kills.returnMissCount();
    kills.resetStabCount(true);
    kills.resetMissCount();
    game_.loadDataController().saveData();
}

void GameController::onBGLights() { lights_->setAlpha(0); }

void GameController::offBGLights() { lights_->setAlpha(1); }

// ---- Application events --------------------------------------------------------

void GameController::attachAppEvents() {
    scope_.onAppEvent(kSuspend, kAppEventKey, [this] { onAppEvent(kSuspend); });
    scope_.onAppEvent(kExit, kAppEventKey, [this] { onAppEvent(kExit); });
}

void GameController::detachAppEvents() {
    scope_.removeAppEvent(kSuspend, kAppEventKey);
    scope_.removeAppEvent(kExit, kAppEventKey);
}

// A floor that runs is paused and the run settled. An exit anywhere else in
// a run still settles it, so that nothing earned so far is lost with the
// program; a suspend there changes nothing.
void GameController::onAppEvent(const std::string& name) {
    if (!paused_ && game_.hudController().returnGamePausable()) {
        pauseRound();
        calScores(true);
        return;
    }
    if (name == kExit && roundCount_ > 0 && hold_.phase() != Phase::Gone) calScores(true);
}

// ---- Teardown ----------------------------------------------------------------

void GameController::resetAllGameVars() {
    runTimers_.cancel();
    hold_.teardown();
    detachPauseBoard();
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
