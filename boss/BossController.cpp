// The fight's modules, its intro, its state and its teardown. The back
// phase, the finish and the death are in BossControllerPhases.cpp.
#include "boss/BossController.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "boss/BossBimboController.h"
#include "boss/BossDisplayController.h"
#include "boss/BossHypocriteController.h"
#include "boss/BossOldBirdController.h"
#include "boss/BossPretenderController.h"
#include "boss/BossShadowController.h"
#include "boss/BossTwoFaceController.h"
#include "game/GameController.h"
#include "game/HUDController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"

namespace zandrel {
namespace {

// Drives a fight as a chain of short steps, each of which sets `state_` and schedules the next
// through `pending_` or a caption pop's end. From `startBossLevel` the chain runs over
// `setupBossLevel`, `fightText` and `moduleSetup`, where the boss's own module takes over.
// `bossType_` selects that module for every dispatcher, so it must outlive the last module call of
// a fight. Pausing keeps `state_` as it is, and resuming reads it to decide which pop or handlers
// to start again. Teardown stops the handlers first, then forgets the state, then removes the
// scene.
constexpr double kIntroMs = 1500;
// Used after both captions. Without a pause the module's setup therefore comes 1500 + 150 + 1200 +
// 150 + 1200 = 4200 ms after `startBossLevel`.
constexpr double kCaptionWaitMs = 1200;
constexpr double kCaptionPopMs = 150;
// A pop cut by a pause comes back faster.
constexpr double kCaptionRePopMs = 75;
// As long as a caption's pop, so the white overlay has faded out by the time `fightPopEnded`
// changes its fill to black.
constexpr double kFlashMs = 150;

}  // namespace

BossController::BossController(Game& game)
    : game_(game), scope_(game.rt(), "BossController"), pending_(scope_), captionTweens_(scope_) {}

// ---- The boss modules ----------------------------------------------------------

BossController::Module BossController::moduleOf(const std::string& bossType) const {
    // A name that matches none of the six gives `None`, which the dispatchers below treat as
    // nothing to do. `startBossLevel` uses the same lookup to refuse a fight.
    const Constants& C = game_.constants();
    if (bossType == C.CHAR_NAME1) return Module::OldBird;
    if (bossType == C.CHAR_NAME2) return Module::Shadow;
    if (bossType == C.CHAR_NAME3) return Module::TwoFace;
    if (bossType == C.CHAR_NAME4) return Module::Pretender;
    if (bossType == C.CHAR_NAME5) return Module::Bimbo;
    if (bossType == C.CHAR_NAME6) return Module::Hypocrite;
    return Module::None;
}

// Goes to all six modules whatever boss the floor has, so it needs no `bossType_` and can run
// before a fight is chosen.
void BossController::setupAllBossModes(const ModeSet& mode) {
    game_.bossOldBirdController().setupOldBirdBossDifficulty(mode.OLDBIRD_BOSS_MODE);
    game_.bossShadowController().setupShadowBossDifficulty(mode.SHADOW_BOSS_MODE);
    game_.bossTwoFaceController().setupTwoFaceBossDifficulty(mode.TWOFACE_BOSS_MODE);
    game_.bossPretenderController().setupPretenderBossDifficulty(mode.PRETENDER_BOSS_MODE);
    game_.bossBimboController().setupBimboBossDifficulty(mode.BIMBO_BOSS_MODE);
    game_.bossHypocriteController().setupHypocriteBossDifficulty(mode.HYPOCRITE_BOSS_MODE);
}

// Needs `bossType_` set. The returned HUD handles become `hud_`, whose presence marks a standing
// fight for the pause, the setup and the back phase.
BossHud BossController::showModule() {
    switch (moduleOf(bossType_)) {
        case Module::OldBird: return game_.bossOldBirdController().showOldBirdBossLvl(bossType_);
        case Module::Shadow: return game_.bossShadowController().showShadowBossLvl(bossType_);
        case Module::TwoFace: return game_.bossTwoFaceController().showTwoFaceBossLvl(bossType_);
        case Module::Pretender: return game_.bossPretenderController().showPretenderBossLvl(bossType_);
        case Module::Bimbo: return game_.bossBimboController().showBimboBossLvl(bossType_);
        case Module::Hypocrite: return game_.bossHypocriteController().showHypocriteBossLvl(bossType_);
        case Module::None: break;
    }
    // `startBossLevel` has refused unknown types before it calls this, so its fights get their HUD
    // from one of the cases above.
    return {};
}

// Runs at the end of the intro, once per fight. Later front phases come through
// `frontAndStartModule` instead, without a new setup.
void BossController::setupModule() {
    switch (moduleOf(bossType_)) {
        case Module::OldBird: return game_.bossOldBirdController().setupOldBirdBoss();
        case Module::Shadow: return game_.bossShadowController().setupShadowBoss();
        case Module::TwoFace: return game_.bossTwoFaceController().setupTwoFaceBoss();
        case Module::Pretender: return game_.bossPretenderController().setupPretenderBoss();
        case Module::Bimbo: return game_.bossBimboController().setupBimboBoss();
        case Module::Hypocrite: return game_.bossHypocriteController().setupHypocriteBoss();
        case Module::None: return;
    }
}

// The boss stands again, opaque, and a new front phase begins.
void BossController::frontAndStartModule() {
    // In each case the pose comes before the game's start. `backPhaseOut` schedules this call, so
    // it runs once for each back phase that the player lets run out.
    switch (moduleOf(bossType_)) {
        case Module::OldBird:
            game_.bossOldBirdController().animOldBirdFront(1);
            return game_.bossOldBirdController().startOldBirdGame();
        case Module::Shadow:
            game_.bossShadowController().animShadowFront(1);
            return game_.bossShadowController().startShadowGame(true);
        case Module::TwoFace:
            game_.bossTwoFaceController().animTwoFaceFront(1);
            return game_.bossTwoFaceController().startTwoFaceGame(true);
        case Module::Pretender:
            game_.bossPretenderController().animPretenderFront(1);
            return game_.bossPretenderController().startPretenderGame();
        case Module::Bimbo:
            game_.bossBimboController().animBimboFront(1);
            return game_.bossBimboController().startBimboGame();
        case Module::Hypocrite:
            game_.bossHypocriteController().animHypocriteFront(1);
            return game_.bossHypocriteController().startHypocriteGame();
        case Module::None: return;
    }
}

// A won fight comes here several times: from `finishBegins`, from `countdownOut` and again from
// the teardown. A module's removal must therefore bear being repeated.
void BossController::removeModule() {
    switch (moduleOf(bossType_)) {
        case Module::OldBird: return game_.bossOldBirdController().removeOldBirdListerners();
        case Module::Shadow: return game_.bossShadowController().removeShadowListerners();
        case Module::TwoFace: return game_.bossTwoFaceController().removeTwoFaceListerners();
        case Module::Pretender: return game_.bossPretenderController().removePretenderListerners();
        case Module::Bimbo: return game_.bossBimboController().removeBimboListerners();
        case Module::Hypocrite: return game_.bossHypocriteController().removeHypocriteListerners();
        case Module::None: return;
    }
}

// Finds the module by `bossType_`, so `tearDown` has to call it before `resetState` clears that
// name.
void BossController::resetModule() {
    switch (moduleOf(bossType_)) {
        case Module::OldBird: return game_.bossOldBirdController().resetOldBirdVariables();
        case Module::Shadow: return game_.bossShadowController().resetShadowVariables();
        case Module::TwoFace: return game_.bossTwoFaceController().resetTwoFaceVariables();
        case Module::Pretender: return game_.bossPretenderController().resetPretenderVariables();
        case Module::Bimbo: return game_.bossBimboController().resetBimboVariables();
        case Module::Hypocrite: return game_.bossHypocriteController().resetHypocriteVariables();
        case Module::None: return;
    }
}

// Called for a pause in any state, also during the intro before `setupModule` and in the back
// phase. A module's pause has to cope with its game not running.
void BossController::pauseModule() {
    switch (moduleOf(bossType_)) {
        case Module::OldBird: return game_.bossOldBirdController().pauseBossGame();
        case Module::Shadow: return game_.bossShadowController().pauseBossGame();
        case Module::TwoFace: return game_.bossTwoFaceController().pauseBossGame();
        case Module::Pretender: return game_.bossPretenderController().pauseBossGame();
        case Module::Bimbo: return game_.bossBimboController().pauseBossGame();
        case Module::Hypocrite: return game_.bossHypocriteController().pauseBossGame();
        case Module::None: return;
    }
}

// The counterpart of `pauseModule`, with the same condition: the module may not have been set up
// yet, or its front phase may already be over.
void BossController::resumeModule() {
    switch (moduleOf(bossType_)) {
        case Module::OldBird: return game_.bossOldBirdController().resumeBossGame();
        case Module::Shadow: return game_.bossShadowController().resumeBossGame();
        case Module::TwoFace: return game_.bossTwoFaceController().resumeBossGame();
        case Module::Pretender: return game_.bossPretenderController().resumeBossGame();
        case Module::Bimbo: return game_.bossBimboController().resumeBossGame();
        case Module::Hypocrite: return game_.bossHypocriteController().resumeBossGame();
        case Module::None: return;
    }
}

// ---- The floor's start and the intro -------------------------------------------

void BossController::startBossLevel(const std::string& bossType) {
    // Checked before the teardown, so an unknown name leaves a standing fight untouched.
    if (moduleOf(bossType) == Module::None) {
        scope_.log().line("BossController: no boss \"" + bossType + "\"");
        return;
    }
    // A fight still standing goes first; the new one starts afresh.
    tearDown();
    // Needed even after `tearDown`, which returns early when no scene stands and would then leave
    // old values behind.
    resetState();
    bossType_ = bossType;

    // Floor 6 is boss order 1, floor 9 order 2, ...: the place after the bonus
    // floor among the stage-end floors.
    const Constants& C = game_.constants();
    GameController& run = game_.gameController();
    const std::vector<int>& stageEnds = run.returnBossLvls();
    // The shorter table limits the search, so that `i - 1` is a valid index into both.
    const std::size_t orders = std::min(C.BOSS_HEALTH.size(), C.BOSS_ATTACK_DMG.size());
    bool found = false;
    // Starts at 1 to pass over the bonus floor. With stage ends 3, 6 and 9 and the round count at
    // 9, `i` is 2 and the boss gets entry 1 of both tables. If a floor were listed twice, its last
    // entry would win.
    for (std::size_t i = 1; i < stageEnds.size() && i <= orders; ++i) {
        if (stageEnds[i] != run.returnRoundCount()) continue;
        fullHealth_ = C.BOSS_HEALTH[i - 1];
        attackDmg_ = C.BOSS_ATTACK_DMG[i - 1];
        found = true;
    }
    // This is logged but does not stop the fight. Health, damage and threshold stay at the zeros
    // from `resetState`, so the first stab of a back phase leads straight to the finish.
    if (!found)
        scope_.log().line("BossController: floor " + std::to_string(run.returnRoundCount()) + " has no boss order");
    health_ = fullHealth_;
    // A tenth of the full health: a boss with 500 is ready for the finish at 50 or less. `stab`
    // compares against it.
    threshold_ = fullHealth_ / 10;

    run.onBGLights();
    // Set before the timer starts, because the steps that follow use `hud_`. From here on a pause
    // takes effect too.
    hud_ = showModule();
    // The callback uses `hud_` without a check. That holds because `resetState` cancels `pending_`
    // before it drops the HUD.
    pending_.set(scope_.after(kIntroMs, [this] {
        hud_->bgLights->setAlpha(0);
        game_.hudController().startUpdateHUD();
        setupBossLevel();
    }));
}

// Moves the caption from its present alpha and scale to 1, setting no start values, so a second
// pop after a pause continues from what is on screen. The member pointer names the step that
// follows, which lets the resume repeat a pop with the same continuation.
void BossController::popCaption(double ms, void (BossController::*popEnded)()) {
    auto pop = engine::timed(ms);
    pop.alpha = 1;
    pop.xScale = pop.yScale = 1;
    pop.onComplete = [this, popEnded] { (this->*popEnded)(); };
    captionTweens_.add(scope_.to(hud_->stateText, pop));
}

// The dark overlay lights up white and fades.
void BossController::flashWhite() {
    // Sets the alpha but not the colour: the fill must already be white from `setupBossLevel`. The
    // fade is not in `captionTweens_`, so cancelling a pop leaves it running.
    hud_->blackBGOverlay->setAlpha(1);
    auto fade = engine::timed(kFlashMs);
    fade.alpha = 0;
    scope_.to(hud_->blackBGOverlay, fade);
}

void BossController::setupBossLevel() {
    // The method is public and may be called with no fight on.
    if (!hud_) return;
    OptionsController& audio = game_.optionsController();
    // Set before the pop starts, since a pause during the pop relies on this name to start it
    // again.
    state_ = "readyText";
    audio.softenInGameMusic(0);
    audio.playBossSFX("ready");
    // The call takes the old caption and returns the one to use. It must be stored before
    // `popCaption`, which reads `hud_->stateText`.
    hud_->stateText = game_.bossDisplayController().updateBossStateText("ready", hud_->stateText);
    hud_->blackBGOverlay->setFillColor(255, 255, 255, 255);
    flashWhite();
    popCaption(kCaptionPopMs, &BossController::readyPopEnded);
}

void BossController::readyPopEnded() {
    // Resume has no branch for this name: during the wait there is no pop to repeat, and resuming
    // `pending_` is enough.
    state_ = "readyTextFinish";
    pending_.set(scope_.after(kCaptionWaitMs, [this] { fightText(); }));
}

void BossController::fightText() {
    state_ = "fightText";
    game_.optionsController().playBossSFX("fight");
    hud_->stateText = game_.bossDisplayController().updateBossStateText("fight", hud_->stateText);
    flashWhite();
    popCaption(kCaptionPopMs, &BossController::fightPopEnded);
}

void BossController::fightPopEnded() {
    state_ = "setupBossType";
    // Black at 200 of 255 from now on. The overlay is transparent at this point;
    // `startBossBackface` later brings it in to darken the scene.
    hud_->blackBGOverlay->setFillColor(0, 0, 0, 200);
    pending_.set(scope_.after(kCaptionWaitMs, [this] { moduleSetup(); }));
}

void BossController::moduleSetup() {
    hud_->stateText = game_.bossDisplayController().updateBossStateText("", hud_->stateText);
    // Before the module's setup, so that a module winning its front phase at
    // once finds its fight ready for the back phase.
    state_ = "finishSetupBossType";
    captionTweens_.cancel();
    setupModule();
    OptionsController& audio = game_.optionsController();
    audio.inGameBossBGMusic();
    audio.softenInGameMusic(std::nullopt, true);
}

// ---- The damage and the countdown's text ------------------------------------------

int BossController::returnBossAtkDmg() const { return attackDmg_; }

std::string BossController::updateTime(int units) {
    // A negative count shows as "00:00". For example 125 units give 125 / 60 = 2 and a remainder
    // of 5, so "02:05"; 300 give "05:00".
    units = std::max(0, units);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", units / 60, units % 60);
    return text;
}

// ---- Pause and resume -------------------------------------------------------------

// Flashes, fades, the back sprite's moves, its tint and its shake run on.
void BossController::pauseBossLvl() {
    // Repeated pauses do nothing, so a single resume undoes them all.
    if (!hud_ || paused_) return;
    paused_ = true;
    scope_.pause(pending_.id());
    captionTweens_.cancel();
    // Detaching the frame handler freezes the countdown, because it is counted per frame and its
    // value stays in the member. `state_` is left alone for the resume to read.
    if (state_ == "bossBackFace") detachBackPhase();
    if (state_ == "bossStun") detachFinishPhase();
    pauseModule();
}

void BossController::resumeBossLvl() {
    // No check of `hud_` is needed: `paused_` is set only while there is a HUD, and `resetState`
    // clears both.
    if (!paused_) return;
    paused_ = false;
    scope_.resume(pending_.id());
    if (state_ == "readyText") popCaption(kCaptionRePopMs, &BossController::readyPopEnded);
    if (state_ == "fightText") popCaption(kCaptionRePopMs, &BossController::fightPopEnded);
    if (state_ == "finishHimText") popCaption(kCaptionRePopMs, &BossController::finishPopEnded);
    if (state_ == "bossBackFace") attachBackPhase();
    if (state_ == "bossStun") attachFinishPhase();
    resumeModule();
}

// ---- Stopping and teardown ---------------------------------------------------------

void BossController::removeBossListerners() {
    removeModule();
    if (hud_) {
        // `finishBegins` passes here with the flag set and clears it. When `countdownOut` comes
        // later the flag is false, so the state check below decides alone whether the points tap
        // stays.
        if (backTapsAttached_) {
            detachBackPhase();
            detachFinishPhase();
            backTapsAttached_ = false;
        }
        // A loss in the finish phase takes its taps too; only the won fight's
        // last points handler waits for its tap to go.
        if (state_ != "bossStunFinish") detachFinishPhase();
    }
    scope_.removeFrame(kBackCountdownKey);
    scope_.removeFrame(kFinishCountdownKey);
    // Because the drain is dropped here, `countdownOut` has to register it after calling this
    // method.
    scope_.removeFrame(kDrainKey);
    pending_.cancel();
    // A caption's end would lead the fight on.
    captionTweens_.cancel();
}

// Expects `finishBG` to have been made by `countdownOut`. It clears all emitters, not just the
// rays, and drops the handle so that `hud_` does not keep a removed object.
void BossController::removeFinishHimBG() {
    if (!hud_) return;
    hud_->blackBGOverlay->setAlpha(1);
    game_.particlesController().removeAllEmitters();
    hud_->finishBG->removeSelf();
    hud_->finishBG.reset();
}

// Noted, so that the level's teardowns can be followed.
void BossController::removeBossLvl() {
    scope_.log().line("BossController: removeBossLvl");
    tearDown();
}

void BossController::tearDown() {
    // Tests the scene itself rather than `hud_`, so a repeated teardown ends here.
    if (!game_.bossDisplayController().returnBossDisplayGroup().exists()) return;
    // This order matters. Stopping and resetting the module need `bossType_` and `hud_`, which
    // `resetState` clears, and the scene's objects go last, when their handlers are already off.
    removeBossListerners();
    resetModule();
    resetState();
    game_.bossDisplayController().removeBossLvl();
}

void BossController::resetState() {
    pending_.cancel();
    captionTweens_.cancel();
    bossType_.clear();
    hud_.reset();
    fullHealth_ = health_ = threshold_ = 0;
    attackDmg_ = 0;
    state_.clear();
    backCountdown_ = finishCountdown_ = 0;
    healthLost_ = 1;
    stabEffect_ = 1;
    // Clearing `paused_` lets a fight that was torn down during a pause be followed by one that
    // can be paused again.
    backTapsAttached_ = shakeRunning_ = paused_ = false;
}

}  // namespace zandrel
