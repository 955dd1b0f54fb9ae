// The fight's back phase, in which the boss shows his back and taps stab
// him; the finish, timed tapping on the stunned boss for points; and the
// death, which wins the floor.
#include <algorithm>

#include "boss/BossController.h"
#include "boss/BossCountdown.h"
#include "boss/BossDisplayController.h"
#include "boss/BossSpriteController.h"
#include "game/GameController.h"
#include "game/HUDController.h"
#include "game/RankController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"

namespace zandrel {
namespace {

// Alternates between back phases and the module's front phases until a stab finds the health at or
// below the threshold, then runs the finish and the death. A back phase ends either through its
// frame countdown, which leads to `backPhaseOut` and a new front phase, or through `stab`, which
// leads to `finishBegins`. From there the caption, `bossStun` and the points taps follow, until
// the second countdown reaches `countdownOut`. `state_` tells the tap handlers which of these is
// on, and `health_` lasts across all back phases of a fight.
constexpr double kHandHintMs = 1050;
constexpr double kFrontAgainMs = 1000;
constexpr double kFinishPopMs = 150;
constexpr double kFinishWaitMs = 1500;
constexpr double kTintMs = 100;
constexpr double kShakeMs = 10;
constexpr double kShakeReach = 10;
constexpr double kBelowScreenY = 840;
// Two sixtieths a frame match real time at 30 frames a second. The finish countdown has its own
// step in `finishCountdownStep`, so changing this value affects the back phase alone.
constexpr int kUnitsPerFrame = 2;
constexpr engine::Rgb kHitTint{175, 1, 1};
constexpr engine::Rgb kNoTint{255, 255, 255};

// Sets nothing but `y`, so the move can run beside the shake, which works on `x`. The delay counts
// from the moment the tween is started.
engine::TweenSpec moveY(double y, double time, double delay) {
    auto spec = engine::timed(time, delay);
    spec.y = y;
    return spec;
}

engine::TweenSpec fadeTo(double alpha, double time, double delay) {
    auto spec = engine::timed(time, delay);
    spec.alpha = alpha;
    return spec;
}

}  // namespace

// ---- The back phase -------------------------------------------------------------

void BossController::startBossBackface() {
    // Accepts the first front phase and the later ones. A second call during a back phase is
    // logged and ignored, so it cannot bring in another sprite or refill the countdown.
    if (!hud_ || (state_ != "finishSetupBossType" && state_ != "bossFrontFace")) {
        scope_.log().line("BossController: no front phase to end (state \"" + state_ + "\")");
        return;
    }
    state_ = "bossBackFace";
    backTapsAttached_ = true;
    // A shake cut short with the last back sprite never ended.
    shakeRunning_ = false;
    auto back = game_.bossDisplayController().displayBossSprite("hitAndDeath");
    hud_->bossBackSprite = back;
    scope_.to(hud_->blackBGOverlay, fadeTo(1, 100, 100));
    // The rise overshoots: it reaches 280 after 800 ms, then from 850 to 1000 ms settles back to
    // 330. The hand hint follows at 1050 ms, just after the sprite has come to rest.
    scope_.to(back, moveY(280, 400, 400));
    scope_.to(back, moveY(330, 150, 850));
    pending_.set(scope_.after(kHandHintMs, [this] { showHandTap(); }));
    backCountdown_ = game_.constants().BOSS_STUN_TIMER;
    // Taps count at once, while the back sprite still rises.
    attachBackPhase();
}

// Also called on resume, so it must not touch `backCountdown_`; the phase then goes on with the
// units it had left.
void BossController::attachBackPhase() {
    scope_.onTap(hud_->bossBackSprite, kStabKey, [this](const engine::TapEvent&) {
        if (state_ == "bossBackFace") stab();
        return engine::Result::Stop;
    });
    scope_.onFrame(kBackCountdownKey, [this] { backCountdownFrame(); });
}

void BossController::detachBackPhase() {
    if (hud_) scope_.removeTap(hud_->bossBackSprite, kStabKey);
    scope_.removeFrame(kBackCountdownKey);
}

void BossController::backCountdownFrame() {
    // Tested before the subtraction, so the phase ends one frame after the count drops below 1: 4
    // goes to 2, then 0, then out. An odd 3 goes to 1, then -1, then out.
    if (backCountdown_ < 1) {
        backPhaseOut();
        return;
    }
    backCountdown_ -= kUnitsPerFrame;
}

// The stab that takes the health to the threshold still only hurts; the
// next one finishes.
void BossController::stab() {
    // With a full health of 100 and 10 per hit, the threshold is 10: nine stabs bring the health
    // to 10 and the tenth starts the finish.
    if (health_ <= threshold_) {
        finishBegins();
        return;
    }
    const Constants& C = game_.constants();
    health_ -= C.BOSS_DMGED;
    game_.bossSpriteController().animBossHitDeathSprites("hit", hud_->bossBackSprite);
    hitFeedback(true);
    // Turns the remaining health into lost stamina on the HUD's scale. With a total of 100, a boss
    // at 75 of 200 has lost 100 - 37.5 = 62.5. A full health of 0 does not reach this division, as
    // the threshold check has returned already.
    setHealthLost(C.HUD_TOTAL_STAMINA - health_ / fullHealth_ * C.HUD_TOTAL_STAMINA);
    game_.optionsController().playBossSFX("hit");
    hideHandTap();
}

void BossController::backPhaseOut() {
    // Changed first, so that further taps no longer count as stabs.
    state_ = "bossFrontFace";
    detachBackPhase();
    auto back = hud_->bossBackSprite;
    game_.bossSpriteController().animBossHitDeathSprites("hitDown", back);
    scope_.to(hud_->blackBGOverlay, fadeTo(0, 600, 500));
    // Ends at 1100 ms, while the front phase starts at 1000 ms, so the two overlap briefly.
    scope_.to(back, moveY(kBelowScreenY, 600, 500));
    hideHandTap();
    // The health carries over to the next back phase.
    pending_.set(scope_.after(kFrontAgainMs, [this] {
        backTapsAttached_ = false;
        frontAndStartModule();
    }));
}

void BossController::showHandTap() {
    hud_->handTap->setAlpha(1);
    game_.bossSpriteController().animBossObjSprites("tap", hud_->handTap);
}

// Hidden and back on its first frame, if it showed.
void BossController::hideHandTap() {
    auto hand = hud_->handTap;
    // A stab before the hint appears finds the hand hidden and leaves its timer running, so the
    // hand still comes up later and goes at the next stab.
    if (hand->alpha() != 1) return;
    hand->setAlpha(0);
    game_.rt().sprites().prepare(hand, "tap");
}

void BossController::setHealthLost(double lost) {
    healthLost_ = lost;
    // The lost amount is both the centre piece's scale and the distance of the left piece from it,
    // so both must change together. With the centre at 200 and 30 lost, the left piece sits at
    // 170.
    hud_->health.center->xScale = lost;
    hud_->health.left->x = hud_->health.center->x - lost;
}

// A red flash, a stab effect for stabs, and a shake.
void BossController::hitFeedback(bool stabEffect) {
    auto back = hud_->bossBackSprite;
    back->tint = kHitTint;
    // This timer is not in `pending_` and may fire after the sprite has been removed, hence the
    // copied handle and the existence check.
    scope_.after(kTintMs, [back] {
        if (back.exists()) back->tint = kNoTint;
    });
    if (stabEffect) {
        auto effect = hud_->stabsEfx[static_cast<std::size_t>(stabEffect_ - 1)];
        effect->setAlpha(1);
        game_.bossSpriteController().animBossObjSprites("hitEfx", effect);
        // Cycles 1, 2, 3, 1. The index above subtracts 1 because the array starts at 0.
        stabEffect_ = stabEffect_ % 3 + 1;
    }
    // A hit during a shake must not start another: it would read a displaced `x` as home and the
    // sprite would drift.
    if (shakeRunning_) return;
    shakeRunning_ = true;
    // From 160 the sprite goes to 170, then 150, then back to 160, in steps of 10 ms started by
    // their delays. The last one sets `x` exactly and allows the next shake.
    const double x = back->x;
    auto right = engine::timed(kShakeMs);
    right.x = x + kShakeReach;
    scope_.to(back, right);
    auto left = engine::timed(kShakeMs, kShakeMs);
    left.x = x - kShakeReach;
    scope_.to(back, left);
    auto home = engine::timed(kShakeMs, 2 * kShakeMs);
    home.x = x;
    home.onComplete = [this, back, x] {
        back->x = x;
        shakeRunning_ = false;
    };
    scope_.to(back, home);
}

// ---- The finish ---------------------------------------------------------------------

void BossController::finishBegins() {
    // Comes first, to drop the back countdown and a hand hint still waiting, either of which would
    // otherwise act during the finish.
    removeBossListerners();
    for (auto effect : hud_->stabsEfx) effect->setAlpha(0);
    state_ = "finishHimText";
    hud_->stateText = game_.bossDisplayController().updateBossStateText("finishHim", hud_->stateText);
    popCaption(kFinishPopMs, &BossController::finishPopEnded);
}

void BossController::finishPopEnded() {
    state_ = "finishHimTextFinish";
    game_.optionsController().playMenuGongSFX();
    pending_.set(scope_.after(kFinishWaitMs, [this] { bossStun(); }));
}

void BossController::bossStun() {
    hud_->stateText = game_.bossDisplayController().updateBossStateText("", hud_->stateText);
    showHandTap();
    state_ = "bossStun";
    // A boss with half the last boss's health gets 150 units, which at 2 a frame are 75 frames.
    finishCountdown_ = finishCountdownUnits(fullHealth_, game_.constants().BOSS_HEALTH.back());
    hud_->timerBG->setAlpha(1);
    hud_->deathTimer.main->setAlpha(1);
    hud_->deathTimer.shadow->setAlpha(1);
    // Last, because the handlers read the state and the count set above.
    attachFinishPhase();
}

void BossController::attachFinishPhase() {
    scope_.onTap(hud_->bossBackSprite, kPointsKey, [this](const engine::TapEvent&) {
        pointsTap();
        return engine::Result::Stop;
    });
    scope_.onFrame(kFinishCountdownKey, [this] { finishCountdownFrame(); });
}

void BossController::detachFinishPhase() {
    if (hud_) scope_.removeTap(hud_->bossBackSprite, kPointsKey);
    scope_.removeFrame(kFinishCountdownKey);
}

void BossController::pointsTap() {
    auto back = hud_->bossBackSprite;
    // Reached because `removeBossListerners` leaves this handler in place in the state
    // "bossStunFinish".
    if (state_ != "bossStun") {
        // The countdown is out: the last tap only takes the handler away.
        scope_.removeTap(back, kPointsKey);
        return;
    }
    hideHandTap();
    game_.bossSpriteController().animBossHitDeathSprites("hit", back);
    game_.optionsController().playPtsCountSFX(true);
    hitFeedback(false);
    const int points = game_.rankController().gainScorePts("boss");
    game_.bossDisplayController().spawnBossPts(std::to_string(points), back->x, back->y);
}

void BossController::finishCountdownFrame() {
    // The zero is shown before the phase ends: 3 goes to 1, then to 0 with "00:00" drawn, and the
    // next frame calls `countdownOut`.
    if (finishCountdown_ <= 0) {
        countdownOut();
        return;
    }
    finishCountdown_ = finishCountdownStep(finishCountdown_);
    const std::string time = updateTime(finishCountdown_);
    hud_->deathTimer.main->setText(time);
    hud_->deathTimer.shadow->setText(time);
}

// ---- The death -----------------------------------------------------------------------

void BossController::countdownOut() {
    // Must precede `removeBossListerners`, which reads this state to leave the points tap
    // attached.
    state_ = "bossStunFinish";
    // Won: nothing may pause or lose the floor from here.
    game_.gameController().floorEnded();
    removeBossListerners();
    OptionsController& audio = game_.optionsController();
    audio.removeBossSFX();
    scope_.onFrame(kDrainKey, [this] { drainFrame(); });
    game_.hudController().stopUpdateHUD();
    hud_->blackBGOverlay->setAlpha(0);
    audio.playSkillSFX("aura");
    hud_->finishBG = game_.bossDisplayController().displayFinishHimBG();
    game_.particlesController().playFinishHimBGRays();
    // Its end takes the floor on to its rating (the boss sprites' death hook).
    game_.bossSpriteController().animBossHitDeathSprites("death", hud_->bossBackSprite);
}

void BossController::drainFrame() {
    const double total = game_.constants().HUD_TOTAL_STAMINA;
    // Adds 1 a frame from wherever the stabs left the bar. The minimum stops a fractional value at
    // the total, as 99.5 of 100 would otherwise become 100.5, and the handler then removes itself.
    setHealthLost(std::min(total, healthLost_ + 1));
    if (healthLost_ >= total) scope_.removeFrame(kDrainKey);
}

}  // namespace zandrel
