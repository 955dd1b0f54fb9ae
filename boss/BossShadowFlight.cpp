// The Shadow's layouts, flights, touches and escapes.
#include <string>

#include "boss/BossController.h"
#include "boss/BossDisplayController.h"
#include "boss/BossShadowController.h"
#include "boss/BossSpriteController.h"
#include "game/HUDController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"

namespace zandrel {
namespace {

// Fliers start and end just off the screen's sides.
constexpr int kLeftX = -60;
constexpr int kRightX = 390;
constexpr int kLowestY = 100;
constexpr int kHighestY = 450;
constexpr double kBossScale = 0.3;
constexpr double kBombScale = 1;
constexpr int kLongestBombDelayMs = 500;
constexpr double kTurn = 360;
constexpr double kHandOverMs = 700;
constexpr double kBombRestartMs = 3500;
constexpr double kEscapeRestartMs = 2000;

constexpr const char* kCatchKey = "catch";
constexpr const char* kBombKey = "bomb";
constexpr const char* kMissKey = "miss";

// Places a hit area over its flier at layout; afterwards the two stay together only because each
// flight gives both the same target and duration.
void putOn(engine::Handle<engine::DisplayObject> area, engine::Handle<engine::DisplayObject> flier) {
    area->x = flier->x;
    area->y = flier->y;
}

}  // namespace

// ---- Layouts ---------------------------------------------------------------------

void BossShadowController::layOutFlier(engine::Handle<engine::DisplayObject> flier, double scale) {
    // The two heights are drawn separately, so a flight may climb or sink. Coming from the left
    // she gets x -60, xScale 0.3 and target x 390; from the right, x 390, xScale -0.3 and target x
    // -60.
    engine::Random& random = game_.rt().random();
    const bool fromLeft = random.integer(1, 2) == 1;
    const int startY = random.integer(kLowestY, kHighestY);
    const int targetY = random.integer(kLowestY, kHighestY);
    flier->x = fromLeft ? kLeftX : kRightX;
    flier->y = startY;
    // Mirrored to face left when flying left.
    flier->xScale = fromLeft ? scale : -scale;
    flier->yScale = scale;
    // The target stays on the flier itself: flyBoss and flyBomb read it at the start and again
    // after a pause, so a resumed flight heads for the same point.
    flier->ints["targetPosX"] = fromLeft ? kRightX : kLeftX;
    flier->ints["targetPosY"] = targetY;
}

bool BossShadowController::newLayout() {
    // A layout in a back or finish phase would take the back sprite away.
    if (!active_ || !inFront_) {
        scope_.log().line("BossShadowController: no layout outside a front phase");
        return false;
    }
    // Comes before her layout, since the handle may change here and the position, scale and target
    // must go to the sprite that will fly.
    scene_.bossSprite = game_.bossDisplayController().displayBossSprite("attack", scene_.bossSprite);
    for (std::size_t i = 0; i < scene_.bombs.size(); ++i) {
        layOutFlier(scene_.bombs[i], kBombScale);
        putOn(scene_.bombsHitarea[i], scene_.bombs[i]);
    }
    layOutFlier(scene_.bossSprite, kBossScale);
    putOn(scene_.bossHitarea, scene_.bossSprite);
    scene_.bossHitarea->xScale = scene_.bossSprite->xScale;
    scene_.bossHitarea->yScale = scene_.bossSprite->yScale;
    bombLock_ = false;
    caught_ = false;
    return true;
}

// ---- Flights -----------------------------------------------------------------------

void BossShadowController::flyOff(double x, double ms, void (BossShadowController::*then)()) {
    auto tween = engine::timed(ms);
    tween.x = x;
    tween.onComplete = [this, then] {
        if (active_) (this->*then)();
    };
    flierTweens_.add(scope_.to(scene_.bossSprite, tween));
}

void BossShadowController::afterMoveOut() {
    if (!newLayout()) return;
    // Touches are attached once per setup; later restarts lay out and fly again with the same hit
    // areas and handlers.
    attachTouches();
    flight();
}

void BossShadowController::flyBoss(double ms) {
    auto tween = engine::timed(ms);
    tween.x = scene_.bossSprite->intValue("targetPosX");
    tween.y = scene_.bossSprite->intValue("targetPosY");
    bossTweens_.add(scope_.to(scene_.bossSprite, tween));
    // Set between the two starts, so the sprite's tween is begun without it and the hit area's
    // carries the one escape check of the crossing.
    tween.onComplete = [this] {
        if (active_) escapeCheck();
    };
    bossTweens_.add(scope_.to(scene_.bossHitarea, tween));
}

void BossShadowController::flyBomb(std::size_t i, double ms, double delay) {
    auto tween = engine::timed(ms, delay);
    tween.x = scene_.bombs[i]->intValue("targetPosX");
    tween.y = scene_.bombs[i]->intValue("targetPosY");
    tween.rotation = kTurn;
    flierTweens_.add(scope_.to(scene_.bombs[i], tween));
    flierTweens_.add(scope_.to(scene_.bombsHitarea[i], tween));
}

void BossShadowController::flight() {
    // Old flights must go before new ones start: a bomb from the last layout may still be under
    // way and would pull against its new tween.
    removeAllShadowTransit();
    subState_ = "bossStartGame";
    scene_.bossHitarea->isVisible = true;
    game_.bossSpriteController().animBossAtkSprites("attack", scene_.bossSprite);
    flyBoss(moveSpeed_);
    engine::Random& random = game_.rt().random();
    for (std::size_t i = 0; i < scene_.bombs.size(); ++i) {
        // Bombs set out after her and so also arrive after her: with a moveSpeed_ of 3000 and a
        // delay of 400, this one ends at 3400 ms.
        const int delay = random.integer(1, kLongestBombDelayMs);
        // The tween turns a bomb to 360, not by 360, so one left at 360 by its last crossing would
        // not spin without this reset. A resume skips the reset and finishes the turn.
        scene_.bombs[i]->rotation = 0;
        scene_.bombsHitarea[i]->rotation = 0;
        scene_.bombs[i]->setAlpha(1);
        scene_.bombsHitarea[i]->isVisible = true;
        flyBomb(i, moveSpeed_, delay);
    }
    OptionsController& audio = game_.optionsController();
    audio.playShadowBossSFX("fuse");
    audio.playShadowBossSFX("move");
}

// She got away: a new flight, unless a bomb's restart is already pending.
void BossShadowController::escapeCheck() {
    // She flies on after a bomb is touched. If it went off at 1000 ms and she gets across at 1500,
    // the restart stays due at 4500; without this return, one at 3500 would replace it.
    if (bombLock_) return;
    game_.optionsController().stopBossSFX();
    pending_.set(scope_.after(kEscapeRestartMs, [this] {
        if (!active_ || !newLayout()) return;
        // A catch hides the miss effect; it may show again once she flies a new front phase.
        scene_.hitNoneVFX->isVisible = true;
        flight();
    }));
}

void BossShadowController::handOver() {
    if (!active_) return;
    subState_.clear();
    // Dropped before the back phase starts, so that newLayout refuses from then on; the emptied
    // sub-state likewise leaves resumeBossGame no flight to restart.
    inFront_ = false;
    game_.bossController().startBossBackface();
}

// ---- Touches ---------------------------------------------------------------------

void BossShadowController::attachTouches() {
    scope_.onTouch(scene_.bossHitarea, kCatchKey, [this](const engine::TouchEvent& ev) { return bossTouched(ev); });
    for (std::size_t i = 0; i < scene_.bombsHitarea.size(); ++i)
        scope_.onTouch(scene_.bombsHitarea[i], kBombKey,
                       [this, i](const engine::TouchEvent& ev) { return bombTouched(i, ev); });
    scope_.onTouch(scene_.stageHitarea, kMissKey, [this](const engine::TouchEvent& ev) { return stageTouched(ev); });
}

void BossShadowController::detachTouches() {
    scope_.removeTouch(scene_.bossHitarea, kCatchKey);
    for (auto& area : scene_.bombsHitarea) scope_.removeTouch(area, kBombKey);
    scope_.removeTouch(scene_.stageHitarea, kMissKey);
}

engine::Result BossShadowController::bossTouched(const engine::TouchEvent& ev) {
    if (ev.phase != "ended" || !active_ || bombLock_) return engine::Result::Pass;
    // She stops in the air; the bombs fly on.
    scene_.bossHitarea->isVisible = false;
    // Her flight has its own list so that this cancel leaves the bombs, whose tweens are in
    // flierTweens_, in the air.
    bossTweens_.cancel();
    game_.bossSpriteController().animBossAtkSprites("hit", scene_.bossSprite);
    subState_ = "bossTapped";
    caught_ = true;
    scene_.hitNoneVFX->isVisible = false;
    game_.optionsController().stopBossSFX();
    // Also replaces a restart still pending from before she was caught.
    pending_.set(scope_.after(kHandOverMs, [this] { handOver(); }));
    return engine::Result::Stop;
}

engine::Result BossShadowController::bombTouched(std::size_t i, const engine::TouchEvent& ev) {
    if (ev.phase != "ended" || !active_ || bombLock_) return engine::Result::Pass;
    auto area = scene_.bombsHitarea[i];
    game_.optionsController().playShadowBossSFX("explode");
    game_.particlesController().startShadowBossExplodeParticles(area->x, area->y);
    area->isVisible = false;
    scene_.bossHitarea->isVisible = false;
    scene_.bombs[i]->setAlpha(0);
    // Unless she is already caught, the lock holds until the next layout, so the bombs still in
    // the air let touches pass and cannot hurt a second time.
    bombLock_ = true;
    game_.hudController().adjustStamina(game_.bossController().returnBossAtkDmg(), true);
    // A lethal bomb has ended the fight: nothing more follows.
    if (!active_) return engine::Result::Stop;
    if (caught_) {
        // Her back phase is on its way: every further bomb hurts again.
        bombLock_ = false;
        return engine::Result::Stop;
    }
    // Not reached once she is caught, so "bossTapped" and its pending hand-over stay in force.
    subState_ = "bombTapped";
    game_.optionsController().stopBossSFX();
    // Also replaces the restart of an escape a moment before.
    pending_.set(scope_.after(kBombRestartMs, [this] {
        if (active_ && newLayout()) flight();
    }));
    return engine::Result::Stop;
}

// The miss effect under every touch; the touch goes on to what lies below.
engine::Result BossShadowController::stageTouched(const engine::TouchEvent& ev) {
    if (ev.phase != "ended") return engine::Result::Pass;
    // animBossObjSprites hides the effect when its sequence ends, so it has to be made opaque
    // again before each play.
    scene_.hitNoneVFX->setAlpha(1);
    scene_.hitNoneVFX->x = ev.x;
    scene_.hitNoneVFX->y = ev.y;
    game_.bossSpriteController().animBossObjSprites("hitEfx", scene_.hitNoneVFX);
    return engine::Result::Pass;
}

}  // namespace zandrel
