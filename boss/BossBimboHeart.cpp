// The Bimbo's tries: the kiss, the heart out and sliding, the crossbow, the
// shot, its hit and its miss.
#include <string>

#include "boss/BossBimboController.h"
#include "boss/BossController.h"
#include "boss/BossDisplayController.h"
#include "boss/BossSpriteController.h"
#include "game/GameController.h"
#include "game/HUDController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"

namespace zandrel {
namespace {

constexpr engine::Point kHeartRest{160, 240};
constexpr engine::Point kArrowRest{161, 433};
constexpr double kHeartScale = 0.6;
constexpr double kHeartPopScale = 0.1;
constexpr double kHeartPopRise = 60;
constexpr double kHeartPopMs = 250;
// The heart wraps from one edge to the other.
constexpr double kHeartWrapLeft = -20;
constexpr double kHeartWrapRight = 347;
constexpr double kHeartReappearRight = 319;
constexpr double kHeartReappearLeft = 1;
constexpr double kArrowStep = 8;
// The arrow leaves from just above the crossbow's middle.
constexpr double kArrowOffsetX = 1;
constexpr double kArrowOffsetY = -17;
constexpr double kBlinkMs = 1000;
constexpr double kSwellScale = 1.4;
constexpr double kSwellMs = 100;
// Counted from the blink's end: the next kiss 3000 ms after the miss.
constexpr double kNextKissMs = 2000;
constexpr int kMissBurst = 1;
constexpr int kHitBurst = 2;

constexpr const char* kCollisionKey = "heartHit";
constexpr const char* kDriverKey = "driver";

}  // namespace

// ---- A try ---------------------------------------------------------------------------

void BossBimboController::startBimboGame() {
    if (!active_) return;
    scene_.heart->setAlpha(0);
    scene_.heart->x = kHeartRest.x;
    scene_.heart->y = kHeartRest.y;
    scene_.arrow->setAlpha(0);
    scene_.arrow->x = kArrowRest.x;
    scene_.arrow->y = kArrowRest.y;
    // Nothing to shoot at until the heart is out.
    showShootingArea(false);
    scene_.bossSprite = game_.bossDisplayController().displayBossSprite("attack", scene_.bossSprite);
    subState_ = "startBimboGame";
    kiss();
    attachDriver();
}

// The kiss sounds as it starts, and its end brings the heart out.
void BossBimboController::kiss() {
    game_.bossSpriteController().animBossAtkSprites("attack", scene_.bossSprite,
                                                 std::string(game_.constants().CHAR_NAME5));
}

// Each at most once, whatever came before.
void BossBimboController::attachDriver() {
    detachDriver();
    scope_.onCollision(kCollisionKey, [this](const engine::CollisionEvent& ev) {
        if (ev.phase != "began" || arrowState_ != "move") return;
        const std::string a = ev.object1->name, b = ev.object2->name;
        if ((a == "ARROW" && b == "HEART") || (a == "HEART" && b == "ARROW")) hit();
    });
    scope_.onFrame(kDriverKey, [this] { frame(); });
}

void BossBimboController::detachDriver() {
    scope_.removeCollision(kCollisionKey);
    scope_.removeFrame(kDriverKey);
}

void BossBimboController::startBimboHeartAtk() {
    if (!active_) return;
    subState_ = "startBimboHeartAtk";
    game_.optionsController().playBimboBossSFX("reload");
    game_.bossSpriteController().animBossObjSprites("reload", scene_.crossbow);
    stopHeart();
    scene_.heart->xScale = scene_.heart->yScale = kHeartPopScale;
    auto pop = engine::timed(kHeartPopMs);
    pop.alpha = 1;
    pop.xScale = pop.yScale = kHeartScale;
    pop.y = kHeartRest.y - kHeartPopRise;
    // Not held by a pause: a pop ending under the pause board readies the
    // heart, which moves from the resume.
    pop.onComplete = [this] {
        if (!active_) return;
        heartState_ = crossbowState_ = "move";
        arrowState_ = "stop";
        heartVelocity_ = -heartVelocity_;
        showShootingArea(true);
    };
    tweens_.add(scope_.to(scene_.heart, pop));
}

void BossBimboController::stopHeart() { game_.rt().sprites().prepare(scene_.heart, "default"); }

// ---- Each frame ------------------------------------------------------------------------

void BossBimboController::frame() {
    auto arrow = scene_.arrow;
    if (arrowState_ == "move" && arrow->y > 0)
        arrow->y -= kArrowStep;
    else if (arrowState_ != "wait" && arrow->y <= 0)
        miss();

    if (heartState_ == "move") {
        auto heart = scene_.heart;
        heart->x += heartVelocity_;
        if (heart->x <= kHeartWrapLeft)
            heart->x = kHeartReappearRight;
        else if (heart->x >= kHeartWrapRight)
            heart->x = kHeartReappearLeft;
    }

    if (crossbowState_ == "move" && crossbowBounds_) {
        auto crossbow = scene_.crossbow;
        if (crossbow->x <= crossbowBounds_->first || crossbow->x >= crossbowBounds_->second)
            crossbowVelocity_ = -crossbowVelocity_;
        crossbow->x += crossbowVelocity_;
    }
}

// ---- The shot --------------------------------------------------------------------------

engine::Result BossBimboController::shootingTouch(const engine::TouchEvent& ev) {
    // Only while the floor is played: not under the pause board, a pop-up
    // or after the fight's end.
    if (!active_ || !game_.gameController().floorHold().running()) return engine::Result::Pass;
    if (arrowState_ != "stop" && arrowState_ != "reloading") return engine::Result::Pass;
    if (ev.phase == "began") {
        arrowState_ = "reloading";
        return engine::Result::Stop;
    }
    if (ev.phase == "cancelled") {
        arrowState_ = "stop";
        return engine::Result::Pass;
    }
    // A touch that began off the area looses nothing.
    const engine::Bounds area = scene_.hitarea->contentBounds();
    const bool begunOnArea = ev.xStart >= area.xMin && ev.xStart <= area.xMax && ev.yStart >= area.yMin &&
                             ev.yStart <= area.yMax;
    if (ev.phase != "ended" || arrowState_ != "reloading" || !begunOnArea) return engine::Result::Pass;
    fire();
    return engine::Result::Stop;
}

void BossBimboController::fire() {
    game_.optionsController().playBimboBossSFX("fire");
    scene_.arrow->x = scene_.crossbow->x + kArrowOffsetX;
    scene_.arrow->y = scene_.crossbow->y + kArrowOffsetY;
    scene_.arrow->setAlpha(1);
    scene_.arrow->rotation = 0;
    game_.bossSpriteController().animBossObjSprites("shoot", scene_.crossbow);
    arrowState_ = "move";
}

void BossBimboController::hit() {
    showShootingArea(false);
    detachDriver();
    stopHeart();
    scene_.heart->setAlpha(0);
    game_.optionsController().playStarExplodeSFX();
    game_.particlesController().startBimboBossHeartParticles(scene_.heart->x, scene_.heart->y, kHitBurst);
    arrowState_ = heartState_ = crossbowState_ = "stop";
    // Left where it struck.
    scene_.arrow->setAlpha(0);
    pending_.cancel();
    subState_ = "startBimboBackFace";
    game_.bossController().startBossBackface();
}

// ---- A miss ----------------------------------------------------------------------------

void BossBimboController::miss() {
    arrowState_ = "wait";
    scene_.arrow->setAlpha(0);
    scene_.arrow->x = kArrowRest.x;
    scene_.arrow->y = kArrowRest.y;
    heartState_ = "stop";
    subState_ = "startHeartBlink";
    game_.bossSpriteController().animBossObjSprites("attack", scene_.heart);
    pending_.set(scope_.after(kBlinkMs, [this] { burst(); }));
}

void BossBimboController::burst() {
    if (!active_) return;
    stopHeart();
    auto swell = engine::timed(kSwellMs);
    swell.xScale = swell.yScale = kSwellScale;
    swell.onComplete = [this] { burstEnded(); };
    tweens_.add(scope_.to(scene_.heart, swell));
    pending_.set(scope_.after(kNextKissMs, [this] { kissAgain(); }));
}

void BossBimboController::burstEnded() {
    if (!active_) return;
    game_.optionsController().playBimboBossSFX("explode");
    game_.particlesController().startBimboBossHeartParticles(scene_.heart->x, scene_.heart->y, kMissBurst);
    scene_.heart->setAlpha(0);
    scene_.heart->x = kHeartRest.x;
    scene_.heart->y = kHeartRest.y;
    scene_.heart->xScale = scene_.heart->yScale = kHeartScale;
    // Last: a lethal burst ends the fight, and with it the next kiss.
    game_.hudController().adjustStamina(game_.bossController().returnBossAtkDmg(), true);
}

void BossBimboController::kissAgain() {
    if (!active_) return;
    showShootingArea(false);
    subState_ = "startBimboAttackAgain";
    kiss();
}

}  // namespace zandrel
