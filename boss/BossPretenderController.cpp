/*
 * Measures the time between two taps in clock ticks and compares it with a window around a target.
 * `onTap` takes a tap as a start or a stop by `timerTapped_`; between the two, a frame handler
 * adds up the elapsed ticks and shows them. A good stop leads after a delay to the back phase, and
 * a bad one to the attack. The window must be set and the scene shown before the setup, which does
 * nothing without a scene. `phase_`, `tryOpen_` and `attackPaused_` tell a resume what to bring
 * back.
 */
#include "boss/BossPretenderController.h"

#include <utility>

#include "boss/BossController.h"
#include "boss/BossDisplayController.h"
#include "boss/BossFrontFade.h"
#include "boss/BossSpriteController.h"
#include "game/GameController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {
namespace {

constexpr double kFlashDelayMs = 1000;
constexpr double kFlashFadeMs = 300;
constexpr double kBackFaceDelayMs = 1000;
// A sixtieth of a second is 50 ticks, so the window's edges, the target and
// the shown sixtieths are whole ticks.
constexpr engine::Ticks kTicksPerSixtieth = engine::kTicksPerMs * 1000 / 60;
// The division above would silently drop a remainder; this stops the build if a sixtieth is not a
// whole number of ticks.
static_assert(kTicksPerSixtieth * 60 == engine::kTicksPerMs * 1000);
// 5 × 60 × 50 gives 15000 ticks.
constexpr engine::Ticks kTarget = 5 * 60 * kTicksPerSixtieth;

const std::string kTapKey = "stopwatch";
const std::string kWatchKey = "stopwatch";

}  // namespace

BossPretenderController::BossPretenderController(Game& game)
    : game_(game), scope_(game.rt(), "BossPretenderController"), pending_(scope_) {}

void BossPretenderController::setupPretenderBossDifficulty(const PretenderBossMode& mode) {
    // The mode gives both margins in sixtieths. A `TIME_MIN` of 10, for example, puts the lower
    // edge at 15000 − 500 = 14500 ticks.
    low_ = kTarget - mode.TIME_MIN * kTicksPerSixtieth;
    high_ = kTarget + mode.TIME_MAX * kTicksPerSixtieth;
}

BossHud BossPretenderController::showPretenderBossLvl(const std::string& bossType) {
    auto [hud, scene] = game_.bossDisplayController().displayPretenderBoss(bossType);
    // Until this assignment `scene_` is empty, which is why the other entry points test it first.
    scene_ = std::move(scene);
    tryOpen_ = true;
    game_.bossSpriteController().animBossIdleSprites(scene_->bossSprite);
    game_.displayController().bringBordersFront();
    return std::move(hud);
}

void BossPretenderController::setupPretenderBoss() {
    if (!scene_) return;
    active_ = true;
    scope_.onTap(scene_->hitarea, kTapKey, [this](const engine::TapEvent&) {
        onTap();
        return engine::Result::Stop;
    });
    msg_ = game_.bossDisplayController().displayPretenderMsg(msg_, 1, {}, std::nullopt);
}

// Clears what the last try left on screen: the watch, the cross and the badge. `timerTapped_`
// needs no reset here, as the stop tap has already cleared it. `phase_` keeps its last value until
// the next start tap.
void BossPretenderController::startPretenderGame() {
    if (!active_ || !scene_) return;
    BossDisplayController& display = game_.bossDisplayController();
    scene_->hitarea->isVisible = true;
    tryOpen_ = true;
    elapsed_ = 0;
    showWatch();
    scene_->cross->setAlpha(0);
    badge_ = display.displayPretenderMsg({}, std::nullopt, badge_, std::nullopt);
    scene_->bossSprite = display.displayBossSprite("idle");
    game_.bossSpriteController().animBossIdleSprites(scene_->bossSprite);
    msg_ = display.displayPretenderMsg(msg_, 1, {}, std::nullopt);
}

void BossPretenderController::animPretenderFront(double alpha) {
    if (!scene_) return;
    scene_->bossSprite = game_.bossDisplayController().displayBossSprite("idle");
    // The fade's id is kept so that the removal can cancel it midway.
    frontFade_ = fadeBossFront(game_, scope_, scene_->bossSprite, alpha);
}

// ---- The watch ----

void BossPretenderController::startPretenderTimer() {
    phase_ = "timerStarted";
    // Taken before the frame handler is attached, so the first frame adds just the time since the
    // start tap.
    lastReading_ = game_.rt().nowTicks();
    scope_.onFrame(kWatchKey, [this] { watchFrame(); });
}

// Adds the time since the last reading instead of subtracting a start time, so a paused stretch
// can be left out by taking a fresh reading.
void BossPretenderController::addToWatch() {
    const engine::Ticks now = game_.rt().nowTicks();
    elapsed_ += now - lastReading_;
    lastReading_ = now;
    showWatch();
}

void BossPretenderController::watchFrame() { addToWatch(); }

void BossPretenderController::showWatch() {
    // Whole division rounds the shown time down: 7500 and 7549 ticks both show as 150 sixtieths.
    // The judging uses the ticks themselves.
    if (scene_) scene_->timeDisplay->setText(BossController::updateTime(static_cast<int>(elapsed_ / kTicksPerSixtieth)));
}

void BossPretenderController::startFlash() {
    if (!active_ || !scene_) return;
    scene_->flashEffect->setAlpha(0);
    // The watch may have been stopped while the flash was still playing; the layer then stays
    // clear.
    if (!timerTapped_) return;
    auto fade = engine::timed(kFlashFadeMs);
    fade.alpha = 1;
    flashTween_ = scope_.to(scene_->flashEffect, fade);
}

// ---- Taps ----

void BossPretenderController::onTap() {
    if (!active_) return;
    // The watch is judged as the last frame left it.
    scope_.removeFrame(kWatchKey);
    if (timerTapped_)
        stopTap();
    else
        startTap();
}

void BossPretenderController::startTap() {
    timerTapped_ = true;
    msg_ = game_.bossDisplayController().displayPretenderMsg(msg_, 2, {}, std::nullopt);
    startPretenderTimer();
    // A stop within the first second cancels this, and the flash does not play in that try.
    pending_.set(scope_.after(kFlashDelayMs, [this] {
        if (!active_) return;
        frontSprite("flash");
    }));
}

void BossPretenderController::stopTap() {
    msg_ = game_.bossDisplayController().displayPretenderMsg(msg_, std::nullopt, {}, std::nullopt);
    // Must come before the verdict, since `goodStop` puts its own step into the same timer.
    pending_.cancel();
    scene_->hitarea->isVisible = false;
    timerTapped_ = false;
    // With the try closed, a resume leaves the hit area hidden, so no tap can start the watch
    // during the win or the attack.
    tryOpen_ = false;
    // The fade has to be cancelled before the alpha is set to 0, or it would go on whitening the
    // screen.
    scope_.cancel(flashTween_);
    scene_->flashEffect->setAlpha(0);
    // Both edges count. With a lower edge of 14500, a stop at 14500 wins and one at 14499 does
    // not. Exactly 15000 ticks also earns a different badge.
    if (elapsed_ >= low_ && elapsed_ <= high_)
        goodStop(elapsed_ == kTarget);
    else
        badStop();
}

void BossPretenderController::goodStop(bool exact) {
    phase_ = "bossDelayToBackFace";
    badge_ = game_.bossDisplayController().displayPretenderMsg({}, std::nullopt, badge_, exact ? 3 : 1);
    scene_->circle->setAlpha(1);
    game_.optionsController().playBossSFX("right");
    frontSprite("hit");
    // Leaves the circle and the badge on show for a second before the back phase takes over. A
    // removal in that time cancels the step.
    pending_.set(scope_.after(kBackFaceDelayMs, [this] {
        if (!active_) return;
        phase_ = "bossBackFaced";
        scene_->circle->setAlpha(0);
        badge_ = game_.bossDisplayController().displayPretenderMsg({}, std::nullopt, badge_, std::nullopt);
        game_.bossController().startBossBackface();
    }));
}

// Sets no timer of its own: the next try depends on the attack sequence reaching its end.
void BossPretenderController::badStop() {
    phase_ = "bossAttack";
    scene_->cross->setAlpha(1);
    game_.optionsController().playBossSFX("wrong");
    badge_ = game_.bossDisplayController().displayPretenderMsg({}, std::nullopt, badge_, 2);
    // Its second frame throws at the player; its end starts the next try.
    frontSprite("attack");
}

// The sprite form is "attack" for whichever sequence is asked for; "flash", "hit" and "attack"
// differ just in what is played on it.
void BossPretenderController::frontSprite(const std::string& sequence) {
    scene_->bossSprite = game_.bossDisplayController().displayBossSprite("attack");
    game_.bossSpriteController().animBossAtkSprites(sequence, scene_->bossSprite,
                                                    std::string(game_.constants().CHAR_NAME4));
}

// ---- Pause, removal ----

void BossPretenderController::pauseBossGame() {
    scope_.pause(pending_.id());
    // Hides the hit area whether or not a try is open; `tryOpen_` remembers which, for the resume.
    if (scene_) scene_->hitarea->isVisible = false;
    if (scope_.hasFrame(kWatchKey)) {
        // Up to the pause, and not a tick of it after.
        addToWatch();
        scope_.removeFrame(kWatchKey);
    }
    // Notes a sprite that was really playing, so an attack that has already ended is not played
    // again.
    if (phase_ == "bossAttack" && scene_ && game_.rt().sprites().isPlaying(scene_->bossSprite)) {
        game_.rt().sprites().pause(scene_->bossSprite);
        attackPaused_ = true;
    }
}

void BossPretenderController::resumeBossGame() {
    scope_.resume(pending_.id());
    if (scene_ && tryOpen_) scene_->hitarea->isVisible = true;
    if (active_ && phase_ == "timerStarted" && timerTapped_) {
        // Without a fresh reading the pause itself would count. Paused at tick 4000 and resumed at
        // 9000, the watch would gain 5000 ticks.
        lastReading_ = game_.rt().nowTicks();
        scope_.onFrame(kWatchKey, [this] { watchFrame(); });
    }
    if (attackPaused_) {
        attackPaused_ = false;
        if (scene_) game_.rt().sprites().play(scene_->bossSprite);
    }
}

// Keeps the scene and the watch's values, so a repeated call finds the same handles and changes
// nothing further.
void BossPretenderController::removePretenderListerners() {
    active_ = false;
    pending_.cancel();
    scope_.cancel(flashTween_);
    scope_.cancel(frontFade_);
    if (scene_) scope_.removeTap(scene_->hitarea, kTapKey);
    scope_.removeFrame(kWatchKey);
}

// The removal goes first, while `scene_` still holds the hit area whose tap it takes off. `low_`
// and `high_` are kept, so the window outlasts a reset.
void BossPretenderController::resetPretenderVariables() {
    removePretenderListerners();
    scene_.reset();
    msg_.reset();
    badge_.reset();
    timerTapped_ = false;
    phase_.clear();
    tryOpen_ = true;
    elapsed_ = lastReading_ = 0;
    attackPaused_ = false;
}

}  // namespace zandrel
