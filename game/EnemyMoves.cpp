// The board's motions: the rise with its arrival, the leave with its warning
// and throw, the down step, and what shows of a spawn point (its areas and
// its HP bar).
#include "engine/Sprites.h"
#include "engine/Tweens.h"
#include "game/EnemyController.h"
#include "game/GameDisplayController.h"
#include "game/KillsController.h"
#include "game/SkillsController.h"
#include "game/SpriteController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {
constexpr double kRiseStepMs = 100;
constexpr double kOvershoot = 20;
constexpr double kLeaveMs = 100;
constexpr double kThrowAfterWarningMs = 1000;
constexpr double kBlinkEveryMs = 100;
// Eight blinks 100 ms apart, the last red for 50 ms, are over by about 850 ms, before the throw at
// 1000.
constexpr int kBlinks = 8;
constexpr double kBlinkRedMs = 50;
constexpr engine::Rgb kWarningRed{175, 1, 1};
constexpr engine::Rgb kWhite{255, 255, 255};
constexpr double kPulseGrow = 0.1;
constexpr double kPulseStepMs = 50;
}  // namespace

// Spawn points count from 1. The bonus flag has to be stored before the loop, since moveEnemy
// reads it to decide whether an employee gets a leave motion.
void EnemyController::startEnemies(bool bonus) {
    note(std::string("startEnemies(") + (bonus ? "true" : "false") + ")");
    startSpecialEnemyTimer();
    bonus_ = bonus;
    for (int n = 1; n <= static_cast<int>(enemies_.size()); ++n) moveEnemy(n);
}

// Stops both halves of the rise and the leave but not the warning's timers; a caller that also
// wants the throw called off must use removeAllBlinkTimers, as seduction does. The state is left
// as it was.
void EnemyController::cancelMotions(EnemyRecord& r) {
    scope_.cancel(r.moveUp);
    scope_.cancel(r.moveUp2);
    r.moveUp = r.moveUp2 = {};
    cancelLeave(r);
}

void EnemyController::cancelEnemyMotions(int spawnPt) {
    if (EnemyRecord* r = returnEnemyData(spawnPt)) cancelMotions(*r);
}

void EnemyController::cancelLeave(EnemyRecord& r) {
    scope_.cancel(r.moveDown);
    r.moveDown = {};
}

// Takes the sprite's present y as the rest position, so he must be standing at rest when this
// runs. With y 200 and a pop-out of 60 he overshoots to 120, settles at 140, and the leave brings
// him back to 200.
void EnemyController::moveEnemy(int spawnPt) {
    const EnemyRecord* r = returnEnemyData(spawnPt);
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!r || !shown || !shown->enemySprite.exists()) return;
    const double rest = shown->enemySprite->y;
    const double top = rest - returnPopOutPos(spawnPt);
    if (r->state != "up") setEnemyMoveUp(spawnPt, top, top - kOvershoot, r->spawnDelay);
    // A clan enemy leaves at the end of his attack; on the bonus floor nobody leaves.
    if (r->enemyType == "normal" && !bonus_) setEnemyMoveDown(spawnPt, r->wait, rest);
}

// Chains two motions on one sprite by their delays: with a delay of 500 the first runs from 500 to
// 600 ms up to the overshoot, the second from 600 to 700 back to the top, and arrival follows.
// Until the first one starts the record keeps its earlier state.
void EnemyController::setEnemyMoveUp(int spawnPt, double top, double overshoot, double delay) {
    EnemyRecord* r = returnEnemyData(spawnPt);
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!r || !shown || !shown->enemySprite.exists()) return;
    // The callbacks run later, when another enemy may stand here; the serial taken now lets
    // current() tell them apart, and a stale callback does nothing.
    const std::uint64_t serial = serialOf(spawnPt);
    scope_.cancel(r->moveUp);
    scope_.cancel(r->moveUp2);

    engine::TweenSpec first;
    first.time = kRiseStepMs;
    first.delay = delay;
    first.y = overshoot;
    first.onStart = [this, spawnPt, serial] {
        if (!current(spawnPt, serial)) return;
        returnEnemyData(spawnPt)->state = "moveUp";
        game_.optionsController().playPopSFX();
    };
    r->moveUp = scope_.to(shown->enemySprite, first);

    engine::TweenSpec second;
    second.time = kRiseStepMs;
    second.delay = delay + kRiseStepMs;
    second.y = top;
    second.onComplete = [this, spawnPt, serial] {
        if (current(spawnPt, serial)) arrival(spawnPt);
    };
    r->moveUp2 = scope_.to(shown->enemySprite, second);
}

// Ends the rise. The fake call is tested first, so an enemy it takes gets neither listeners nor
// the state "up" from here. An employee then waits for his leave motion, if he has one, while a
// clan enemy goes straight into his blink.
void EnemyController::arrival(int spawnPt) {
    EnemyRecord* r = returnEnemyData(spawnPt);
    if (!r) return;
    // A fake call takes such an enemy over: he is killed as he stands.
    if (negEffect(spawnPt) == game_.constants().SKILLS_PRETENDER2_NAME) {
        game_.skillsController().ActivateFakeCallFromBoss(spawnPt);
        return;
    }
    addEnemyListeners(spawnPt);
    r->state = "up";
    if (r->enemyType == "normal") return;
    SpriteController& sprites = game_.spriteController();
    const std::string kind = r->enemyType;
    auto blink = sprites.createEnemyHoldBlink(kind, spawnPt);
    game_.gameDisplayController().replaceNewSprites(spawnPt, blink, 0);
    sprites.animEnemyHoldBlink(kind, blink);
}

// The delay counts from this call, and an earlier leave is dropped first so that one at most is
// pending. When it starts, leaveTest decides between sinking to y, which ends in downStep, and
// staying up for the warning; noTest forces the sinking.
void EnemyController::setEnemyMoveDown(int spawnPt, double delay, double y, bool noTest) {
    EnemyRecord* r = returnEnemyData(spawnPt);
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!r || !shown || !shown->enemySprite.exists()) return;
    const std::uint64_t serial = serialOf(spawnPt);
    cancelLeave(*r);

    engine::TweenSpec leave;
    leave.time = kLeaveMs;
    leave.delay = delay;
    leave.y = y;
    leave.onStart = [this, spawnPt, serial, noTest] {
        if (!current(spawnPt, serial) || noTest || !leaveTest(spawnPt)) return;
        // He stays up, warned, and throws.
        cancelLeave(*returnEnemyData(spawnPt));
        warn(spawnPt);
    };
    leave.onComplete = [this, spawnPt, serial] {
        if (current(spawnPt, serial)) downStep(spawnPt);
    };
    r->moveDown = scope_.to(shown->enemySprite, leave);
}

// True means he stays and throws instead of leaving. The hypocrite kind or effect rules that out
// before the facing is looked at, so even a front-facing one sinks.
bool EnemyController::leaveTest(int spawnPt) {
    const EnemyRecord* r = returnEnemyData(spawnPt);
    if (!r) return false;
    if (r->enemyType == "hypocrytes" || negEffect(spawnPt) == game_.constants().SKILLS_HYPOCRITE1_NAME) return false;
    return r->currFacing == "front" || posEffect(spawnPt) == "enemySeduction";
}

// Sets the throw for one second ahead and blinks him red meanwhile. Old timers go first, or a
// second warning would leave the earlier throw still pending.
void EnemyController::warn(int spawnPt) {
    EnemyRecord* r = returnEnemyData(spawnPt);
    if (!r) return;
    const std::uint64_t serial = serialOf(spawnPt);
    removeAllBlinkTimers(spawnPt);
    r->blinkTimer = scope_.after(kThrowAfterWarningMs, [this, spawnPt, serial] {
        if (current(spawnPt, serial)) throwAtWarningEnd(spawnPt);
    });
    r->blinkTimer1 = scope_.every(kBlinkEveryMs, kBlinks, [this, spawnPt, serial](int) {
        if (!current(spawnPt, serial)) return;
        EnemyRecord* e = returnEnemyData(spawnPt);
        const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
        if (!shown || !shown->enemySprite.exists() || e->state != "up") return;
        shown->enemySprite->tint = kWarningRed;
        scope_.cancel(e->blinkTimer2);
        e->blinkTimer2 = scope_.after(kBlinkRedMs, [this, spawnPt, serial] {
            if (!current(spawnPt, serial) || returnEnemyData(spawnPt)->state != "up") return;
            const auto s = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
            if (s && s->enemySprite.exists()) s->enemySprite->tint = kWhite;
        });
    });
}

// Leaving "up" first bars a second throw and stops later blink callbacks from tinting the new
// sprite. The effect and the old sprite then give way to the throw sprite, and the tap areas are
// hidden.
void EnemyController::throwAtWarningEnd(int spawnPt) {
    EnemyRecord* r = returnEnemyData(spawnPt);
    if (!r || r->state != "up") return;
    r->state = "moveDown";
    GameDisplayController& display = game_.gameDisplayController();
    SpriteController& sprites = game_.spriteController();
    display.removeEnemyEffect(spawnPt);
    const ShiftedSprite thrower = sprites.createEnemyThrow(r->enemyImg, r->enemyType, spawnPt);
    display.replaceNewSprites(spawnPt, thrower.sprite, thrower.dy);
    sprites.animEnemyThrow(thrower.sprite, spawnPt);
    offEnemyListeners(spawnPt);
    scope_.cancel(r->blinkTimer);
    r->blinkTimer = {};
}

// Reached when a leave motion has run its full course, so he got away and counts as a miss. The
// tap areas are shown again before the respawn.
void EnemyController::downStep(int spawnPt) {
    EnemyRecord* r = returnEnemyData(spawnPt);
    if (!r) return;
    r->state = "down";
    game_.killsController().addMissCount();
    onEnemyListeners(spawnPt);
    respawnEnemy(spawnPt);
}

void EnemyController::removeAllBlinkTimers(int spawnPt) {
    EnemyRecord* r = returnEnemyData(spawnPt);
    if (!r) return;
    for (engine::TimerId* t : {&r->blinkTimer, &r->blinkTimer1, &r->blinkTimer2}) {
        scope_.cancel(*t);
        *t = {};
    }
}

// ---- What shows of a spawn point ------------------------------------------------

void EnemyController::onEnemyListeners(int spawnPt) {
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!shown) return;
    shown->hitarea->isVisible = true;
    shown->hitarea2->isVisible = true;
}

void EnemyController::offEnemyListeners(int spawnPt) {
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!shown) return;
    shown->hitarea->isVisible = false;
    shown->hitarea2->isVisible = false;
}

// A value of on other than 1 hides the bar. For employees and enemies under the
// SKILLS_TWOFACE1_NAME effect the alpha stays as it is.
void EnemyController::onOffHealthDisplay(int spawnPt, int on) {
    const EnemyRecord* r = returnEnemyData(spawnPt);
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!r || !shown || !shown->health.exists()) return;
    if (r->enemyType == "normal" || negEffect(spawnPt) == game_.constants().SKILLS_TWOFACE1_NAME) return;
    shown->health->setAlpha(on == 1 ? 1 : 0);
}

// A pulse always starts from the bar's rest scale and ends there, so quick
// stabs never leave the bar larger.
void EnemyController::healthHitDisplay(int spawnPt) {
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!shown || !shown->health.exists() || spawnPt < 1 || spawnPt > kSpawnPoints) return;
    Pulse& pulse = pulses_[static_cast<std::size_t>(spawnPt - 1)];
    scope_.cancel(pulse.grow);
    scope_.cancel(pulse.shrink);
    // The rest scale is read only when the bar is a new object. Reading it on each stab would take
    // a half-grown bar, say 1.05, for the rest scale of 1 and let it creep up.
    if (pulse.bar != shown->health) {
        pulse.bar = shown->health;
        pulse.restX = shown->health->xScale;
        pulse.restY = shown->health->yScale;
    }
    engine::TweenSpec grow;
    grow.time = kPulseStepMs;
    grow.xScale = pulse.restX + kPulseGrow;
    grow.yScale = pulse.restY + kPulseGrow;
    pulse.grow = scope_.to(pulse.bar, grow);
    engine::TweenSpec shrink;
    shrink.time = kPulseStepMs;
    shrink.delay = kPulseStepMs;
    shrink.xScale = pulse.restX;
    shrink.yScale = pulse.restY;
    pulse.shrink = scope_.to(pulse.bar, shrink);
}

}  // namespace zandrel
