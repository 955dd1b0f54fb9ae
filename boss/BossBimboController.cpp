// The Bimbo's contract with the fight: her scene, setup, removal, reset,
// pause and resume. Her tries, the driver and the shot are in
// BossBimboHeart.cpp.
#include "boss/BossBimboController.h"

#include <utility>
#include <vector>

#include "boss/BossDisplayController.h"
#include "boss/BossFrontFade.h"
#include "boss/BossSpriteController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {
namespace {

// Carries one boss game from its scene to its removal. The scene must be shown before setup, which
// adds bodies and a touch to the objects kept in scene_ and starts the first try. The tries share
// scene_ and active_, and their delayed steps check active_ before acting. A pause notes which
// animations it stopped, so that the resume restarts just those.
constexpr double kHeartRadius = 30;
// A square of 20 at the arrow's tip, about the arrow's centre.
const std::vector<engine::Point> kArrowTip{{-10, -40}, {10, -40}, {10, -20}, {-10, -20}};
constexpr double kCrossbowMargin = 0.2;
constexpr double kDefaultSpeed = 6;

}  // namespace

// The timer slot and the tween list are built on scope_, so scope_ must stay declared before them
// in the class.
BossBimboController::BossBimboController(Game& game)
    : game_(game), scope_(game.rt(), "BossBimboController"), pending_(scope_), tweens_(scope_) {}

// Each heart's slide begins by flipping the sign, so a HEART_SPEED of 6 sends the first heart left
// at -6. A reset puts both speeds back to 6, so call this after it.
void BossBimboController::setupBimboBossDifficulty(const BimboBossMode& mode) {
    heartVelocity_ = mode.HEART_SPEED;
    crossbowVelocity_ = mode.CROSSBOW_SPEED;
}

BossHud BossBimboController::showBimboBossLvl(const std::string& bossType) {
    auto build = game_.bossDisplayController().displayBimboBoss(bossType);
    scene_ = std::move(build.second);
    game_.bossSpriteController().animBossIdleSprites(scene_.bossSprite);
    game_.optionsController().loadBossSFX(bossType);
    game_.displayController().bringBordersFront();
    return std::move(build.first);
}

void BossBimboController::setupBimboBoss() {
    // Set first, because startBimboGame returns at once while this is false.
    active_ = true;
    engine::Physics& physics = game_.rt().physics();
    physics.start();
    physics.setGravity(0, 0);
    showShootingArea(false);
    scope_.onTouch(scene_.hitarea, "shoot", [this](const engine::TouchEvent& ev) { return shootingTouch(ev); });
    scope_.addBody(scene_.heart, engine::BodyType::Static, engine::Circle{kHeartRadius});
    scope_.addBody(scene_.arrow, engine::BodyType::Dynamic, engine::ConvexPolygon{kArrowTip});
    // A crossbow 60 wide gives a margin of 12, and so bounds of 12 and 308 for its x.
    const double margin = scene_.crossbow->width() * kCrossbowMargin;
    crossbowBounds_ = {margin, 320 - margin};
    startBimboGame();
}

void BossBimboController::animBimboFront(double alpha) {
    scene_.bossSprite = game_.bossDisplayController().displayBossSprite("idle");
    tweens_.add(fadeBossFront(game_, scope_, scene_.bossSprite, alpha));
}

void BossBimboController::removeBimboListerners() {
    active_ = false;
    pending_.cancel();
    tweens_.cancel();
    engine::Physics& physics = game_.rt().physics();
    physics.removeBody(scene_.heart);
    physics.removeBody(scene_.arrow);
    physics.stop();
    scope_.removeTouch(scene_.hitarea, "shoot");
    detachDriver();
    // A heart caught blinking, or a kiss caught halfway, stops with the game.
    engine::Sprites& sprites = game_.rt().sprites();
    sprites.pause(scene_.heart);
    // Outside the two kiss states her sprite is left as it is.
    if (subState_ == "startBimboGame" || subState_ == "startBimboAttackAgain") sprites.pause(scene_.bossSprite);
}

void BossBimboController::resetBimboVariables() {
    // The removal comes first: it still needs the handles and the sub-state cleared below.
    removeBimboListerners();
    scene_ = {};
    subState_.clear();
    arrowState_ = heartState_ = crossbowState_ = "stop";
    crossbowBounds_.reset();
    heartVelocity_ = crossbowVelocity_ = kDefaultSpeed;
    paused_ = areaWanted_ = kissPaused_ = blinkPaused_ = false;
}

void BossBimboController::pauseBossGame() {
    paused_ = true;
    // Nothing is loosed under the pause board.
    scene_.hitarea->isVisible = false;
    if (!active_) return;
    scope_.pause(pending_.id());
    game_.rt().physics().pause();
    detachDriver();
    engine::Sprites& sprites = game_.rt().sprites();
    const bool kissing = subState_ == "startBimboGame" || subState_ == "startBimboAttackAgain";
    // Only a sprite playing now is noted, so the resume does not restart one that had already
    // stopped.
    kissPaused_ = kissing && sprites.isPlaying(scene_.bossSprite);
    if (kissPaused_) sprites.pause(scene_.bossSprite);
    blinkPaused_ = subState_ == "startHeartBlink" && sprites.isPlaying(scene_.heart);
    if (blinkPaused_) sprites.pause(scene_.heart);
}

// A game removed or not yet set up stays as it is.
void BossBimboController::resumeBossGame() {
    paused_ = false;
    if (!active_) return;
    scope_.resume(pending_.id());
    game_.rt().physics().start();
    attachDriver();
    // paused_ is already false here, so the area returns if it was wanted before the pause or if
    // the heart's pop ended during it.
    showShootingArea(areaWanted_);
    engine::Sprites& sprites = game_.rt().sprites();
    if (kissPaused_) sprites.play(scene_.bossSprite);
    if (blinkPaused_) sprites.play(scene_.heart);
    kissPaused_ = blinkPaused_ = false;
}

void BossBimboController::showShootingArea(bool shown) {
    areaWanted_ = shown;
    scene_.hitarea->isVisible = shown && !paused_;
}

}  // namespace zandrel
