// The run driver's freezes of a floor: the floor hold's stop steps and
// restarts, the pause board, the combo-skill tutorial and the application's
// suspend and exit events.
#include "game/GameController.h"

#include "boss/BossController.h"
#include "engine/Analytics.h"
#include "framing/CharacterController.h"
#include "framing/CharacterDisplayController.h"
#include "framing/TutorialController.h"
#include "game/EnemyController.h"
#include "game/EnemySkillController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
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
    if (kind != "comboSkill" || hold_.phase() != Phase::Playing || hold_.held(Reason::ComboTutorial)) return;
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

}  // namespace zandrel
