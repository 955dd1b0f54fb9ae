// The Shadow's contract with the fight: her scene, her setup and starts,
// her removal, reset, pause and resume. Her flights and touches are in
// BossShadowFlight.cpp.
#include "boss/BossShadowController.h"

#include <utility>

#include "boss/BossDisplayController.h"
#include "boss/BossFrontFade.h"
#include "boss/BossSpriteController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {
namespace {

constexpr double kExitWaitMs = 1000;
// A hand-over cut by a pause comes sooner.
constexpr double kResumedHandOverMs = 400;
constexpr double kMoveOutX = 400;
constexpr double kResumedMoveOutMs = 250;
constexpr double kExitX = 600;
constexpr double kExitMs = 800;

}  // namespace

BossShadowController::BossShadowController(Game& game)
    : game_(game),
      scope_(game.rt(), "BossShadowController"),
      pending_(scope_),
      bossTweens_(scope_),
      flierTweens_(scope_) {}

BossHud BossShadowController::showShadowBossLvl(const std::string& bossType) {
    auto build = game_.bossDisplayController().displayShadowBoss(bossType);
    scene_ = std::move(build.second);
    game_.bossSpriteController().animBossIdleSprites(scene_.bossSprite);
    game_.optionsController().loadBossSFX(bossType);
    game_.displayController().bringBordersFront();
    return std::move(build.first);
}

void BossShadowController::setupShadowBoss() {
    active_ = true;
    inFront_ = true;
    subState_ = "bossMoveOutScreen";
    scene_.bossSprite = game_.bossDisplayController().displayBossSprite("attack", scene_.bossSprite);
    game_.bossSpriteController().animBossAtkSprites("attack", scene_.bossSprite);
    flyOff(kMoveOutX, 500, &BossShadowController::afterMoveOut);
}

void BossShadowController::startShadowGame(bool again) {
    if (!active_) return;
    inFront_ = true;
    if (!again) {
        flight();
        return;
    }
    // She stands a moment, then flies off; the bombs still flying from the
    // last flight go, so none is left frozen and touchable.
    removeAllShadowTransit();
    for (std::size_t i = 0; i < scene_.bombs.size(); ++i) {
        scene_.bombs[i]->setAlpha(0);
        scene_.bombsHitarea[i]->isVisible = false;
    }
    pending_.set(scope_.after(kExitWaitMs, [this] {
        if (!active_) return;
        subState_ = "bossMove";
        game_.optionsController().playShadowBossSFX("move");
        scene_.bossSprite = game_.bossDisplayController().displayBossSprite("attack", scene_.bossSprite);
        game_.bossSpriteController().animBossAtkSprites("attack", scene_.bossSprite);
        flyOff(kExitX, kExitMs, &BossShadowController::escapeCheck);
    }));
}

void BossShadowController::animShadowFront(double alpha) {
    scene_.bossSprite = game_.bossDisplayController().displayBossSprite("idle");
    flierTweens_.add(fadeBossFront(game_, scope_, scene_.bossSprite, alpha));
}

void BossShadowController::removeAllShadowTransit() {
    bossTweens_.cancel();
    flierTweens_.cancel();
}

void BossShadowController::removeShadowListerners() {
    active_ = false;
    inFront_ = false;
    subState_.clear();
    pending_.cancel();
    removeAllShadowTransit();
    detachTouches();
    // Her fuse and wings fall silent with her game.
    game_.optionsController().stopBossSFX();
}

void BossShadowController::resetShadowVariables() {
    removeShadowListerners();
    scene_ = {};
    bombLock_ = caught_ = false;
}

// Everything stops where it is; nothing can be touched until she flies on.
void BossShadowController::pauseBossGame() {
    scope_.pause(pending_.id());
    game_.optionsController().pauseBossSFX();
    scene_.bossHitarea->isVisible = false;
    for (auto& area : scene_.bombsHitarea) area->isVisible = false;
    removeAllShadowTransit();
}

void BossShadowController::resumeBossGame() {
    if (!active_) return;
    scope_.resume(pending_.id());
    game_.optionsController().resumeBossSFX();
    BossSpriteController& sprites = game_.bossSpriteController();
    if (subState_ == "bossMoveOutScreen") {
        sprites.animBossAtkSprites("attack", scene_.bossSprite);
        flyOff(kMoveOutX, kResumedMoveOutMs, &BossShadowController::afterMoveOut);
    } else if (subState_ == "bossStartGame") {
        // The rest of the way at double pace, every bomb at once.
        const double ms = moveSpeed_ * 0.5;
        scene_.bossHitarea->isVisible = true;
        sprites.animBossAtkSprites("attack", scene_.bossSprite);
        flyBoss(ms);
        for (std::size_t i = 0; i < scene_.bombs.size(); ++i) {
            scene_.bombs[i]->setAlpha(1);
            scene_.bombsHitarea[i]->isVisible = true;
            flyBomb(i, ms, 0);
        }
    } else if (subState_ == "bossMove") {
        sprites.animBossAtkSprites("attack", scene_.bossSprite);
        flyOff(kExitX, kExitMs, &BossShadowController::escapeCheck);
    } else if (subState_ == "bossTapped") {
        // The hand-over pending at the pause gives way to this one.
        sprites.animBossAtkSprites("hit", scene_.bossSprite);
        pending_.set(scope_.after(kResumedHandOverMs, [this] { handOver(); }));
    }
}

}  // namespace zandrel
