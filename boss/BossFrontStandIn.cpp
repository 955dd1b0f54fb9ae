/*
 * Fills a boss's front phase without any play of its own: once set up, it hands over to the
 * backface phase through a timer with no delay. The scene has to be shown first, and the front
 * sprite can be put back afterwards. An active flag and the held timer together decide whether the
 * handover still happens.
 */
#include "boss/BossFrontStandIn.h"

#include <utility>

#include "boss/BossController.h"
#include "boss/BossSpriteController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

BossFrontStandIn::BossFrontStandIn(Game& game, const std::string& owner, Standing standing, bool ownSounds)
    : game_(game), scope_(game.rt(), owner), win_(scope_), standing_(standing), ownSounds_(ownSounds) {}

// Splits the build: the scene stays here and the HUD goes back to the caller. The borders are
// raised last, above the layers just built.
BossHud BossFrontStandIn::show(BossDisplayController::BossBuild build, const std::string& bossType) {
    scene_ = std::move(build.second);
    // The Two-Face's front sprite already stands on its first frame.
    if (standing_ == Standing::Idle) game_.bossSpriteController().animBossIdleSprites(scene_.bossSprite);
    if (ownSounds_) game_.optionsController().loadBossSFX(bossType);
    game_.displayController().bringBordersFront();
    return std::move(build.first);
}

void BossFrontStandIn::setup() {
    active_ = true;
    start();
}

void BossFrontStandIn::start() {
    if (!active_) return;
    // The timer lets the caller finish before the phase changes; the flag is tested again because
    // remove may come in between.
    win_.set(scope_.after(0, [this] {
        if (active_) game_.bossController().startBossBackface();
    }));
}

// The old sprite goes as the new one is made, so the scene must take the new handle.
void BossFrontStandIn::front() {
    BossDisplayController& display = game_.bossDisplayController();
    BossSpriteController& sprites = game_.bossSpriteController();
    if (standing_ == Standing::Idle) {
        scene_.bossSprite = display.displayBossSprite("idle");
        sprites.animBossIdleSprites(scene_.bossSprite);
    } else {
        scene_.bossSprite = display.displayBossSprite("attack");
        sprites.animBossAtkSprites("idle", scene_.bossSprite);
    }
}

void BossFrontStandIn::remove() {
    active_ = false;
    win_.cancel();
}

// Only forgets the handles; the display objects are left to the scene's teardown.
void BossFrontStandIn::reset() {
    remove();
    scene_ = {};
}

void BossFrontStandIn::pause() { scope_.pause(win_.id()); }

void BossFrontStandIn::resume() { scope_.resume(win_.id()); }

}  // namespace zandrel
