/*
 * Runs repeated tries of a timing bar and judges each tap by the arrow's height at that moment.
 * The scene must be shown before the setup, because the tap handler, the spots and the arrow all
 * work on the handles kept in `scene_`. A try goes from a drawn spot through one delayed step to a
 * frame handler that moves the arrow, and a tap ends it. A hit passes control to the boss
 * controller, while a miss hands it to the attack animation. `active_` gates the delayed start and
 * the tap, so what is still due after a removal does nothing.
 */
#include "boss/BossHypocriteController.h"

#include <array>
#include <utility>

#include "boss/BossController.h"
#include "boss/BossDisplayController.h"
#include "boss/BossFrontFade.h"
#include "boss/BossSpriteController.h"
#include "engine/Sprites.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {
namespace {

constexpr double kArrowStartMs = 500;
// The arrow turns at or past the bar's ends.
constexpr double kArrowBottom = 444;
constexpr double kArrowTop = 196;
// The band that wins, both ends included.
constexpr double kBandTop = 300;
constexpr double kBandBottom = 340;
// Where the target may stand, from the boss's place.
constexpr std::array<engine::Point, 5> kSpotOffsets{{{-30, 50}, {60, 0}, {10, 50}, {-30, 120}, {50, 110}}};
// Stands in for the boss's position when his sprite does not exist. The first offset then gives
// the spot (120, 350).
constexpr engine::Point kBossPlace{150, 300};

}  // namespace

BossHypocriteController::BossHypocriteController(Game& game)
    : game_(game), scope_(game.rt(), "BossHypocriteController"), pending_(scope_) {}

// ---- The contract -----------------------------------------------------------------

BossHud BossHypocriteController::showHypocriteBossLvl(const std::string& bossType) {
    auto build = game_.bossDisplayController().displayHypocriteBoss(bossType);
    // The scene and the HUD are separate halves of the pair, so moving the scene out here leaves
    // `build.first` whole for the return.
    scene_ = std::move(build.second);
    game_.bossSpriteController().animBossIdleSprites(scene_.bossSprite);
    game_.displayController().bringBordersFront();
    return std::move(build.first);
}

// The order matters: `startHypocriteGame` returns at once while `active_` is false or `spots_` is
// empty, so both are set before it.
void BossHypocriteController::setupHypocriteBoss() {
    active_ = true;
    takeSpots();
    attachTarget();
    startHypocriteGame();
}

// The sprite is replaced first, so that the fade works on the handle just stored and not on the
// back sprite's.
void BossHypocriteController::animHypocriteFront(double alpha) {
    showBoss("idle");
    fadeBossFront(game_, scope_, scene_.bossSprite, alpha);
}

// Clearing `arrowRunning_` through `stopArrow` also keeps a later resume from putting the arrow
// back on the frame event.
void BossHypocriteController::removeHypocriteListerners() {
    active_ = false;
    pending_.cancel();
    scope_.removeTap(scene_.target, kTargetTapKey);
    stopArrow();
}

// The removal comes first because it needs the target's handle, which is lost once `scene_` is
// emptied. `mode_` is kept, so the speed outlasts a reset.
void BossHypocriteController::resetHypocriteVariables() {
    removeHypocriteListerners();
    scene_ = {};
    subState_ = SubState::None;
    spots_.clear();
    velocity_ = 0;
    heldBoss_ = {};
}

void BossHypocriteController::pauseBossGame() {
    scope_.pause(pending_.id());
    scope_.removeTap(scene_.target, kTargetTapKey);
    // Takes the handler off without `stopArrow`, so `arrowRunning_` still tells the resume whether
    // the arrow was moving.
    scope_.removeFrame(kArrowKey);
    engine::Sprites& sprites = game_.rt().sprites();
    // A sprite that has already stopped is not recorded, since the resume would otherwise play it
    // again.
    if (subState_ == SubState::BossAttack && sprites.isPlaying(scene_.bossSprite)) {
        sprites.pause(scene_.bossSprite);
        heldBoss_ = scene_.bossSprite;
    }
}

// Also before the setup: the target stays hidden until a try shows it, and
// the setup's own attaching adds no second handler.
void BossHypocriteController::resumeBossGame() {
    scope_.resume(pending_.id());
    attachTarget();
    if (arrowRunning_) scope_.onFrame(kArrowKey, [this] { arrowFrame(); });
    if (heldBoss_.exists()) game_.rt().sprites().play(heldBoss_);
    heldBoss_ = {};
}

// ---- A try ------------------------------------------------------------------------

void BossHypocriteController::takeSpots() {
    engine::Point boss = kBossPlace;
    // The spots are fixed from where the boss stands at the setup; later tries reuse them.
    if (scene_.bossSprite.exists()) boss = {scene_.bossSprite->x, scene_.bossSprite->y};
    spots_.clear();
    for (const engine::Point& offset : kSpotOffsets) spots_.push_back({boss.x + offset.x, boss.y + offset.y});
}

void BossHypocriteController::attachTarget() {
    scope_.onTap(scene_.target, kTargetTapKey, [this](const engine::TapEvent&) { return tapTarget(); });
}

void BossHypocriteController::startHypocriteGame() {
    if (!active_ || spots_.empty()) return;
    // The draw runs from 1 to 5, hence the `spot - 1` below. With the boss at (150, 300), a draw
    // of 2 puts the target at (210, 300).
    const int spot = game_.rt().random().integer(1, static_cast<int>(spots_.size()));
    showBoss("idle");
    game_.bossSpriteController().animBossIdleSprites(scene_.bossSprite);
    scene_.target->x = spots_[static_cast<std::size_t>(spot - 1)].x;
    scene_.target->y = spots_[static_cast<std::size_t>(spot - 1)].y;
    scene_.target->isVisible = true;
    pending_.set(scope_.after(kArrowStartMs, [this] {
        if (!active_) return;
        subState_ = SubState::StartArrow;
        runArrow();
    }));
}

void BossHypocriteController::runArrow() {
    arrowRunning_ = true;
    scope_.onFrame(kArrowKey, [this] { arrowFrame(); });
}

void BossHypocriteController::stopArrow() {
    scope_.removeFrame(kArrowKey);
    arrowRunning_ = false;
}

// The direction changes at the ends and is kept in between. The test uses the position before the
// step, so the arrow can pass an end by less than one step: at a speed of 5 it goes from 442 to
// 447, then back to 442. After a reset `velocity_` is 0, so the arrow sets off once it stands at
// or past an end.
void BossHypocriteController::arrowFrame() {
    const double y = scene_.arrow->y;
    if (y >= kArrowBottom) {
        velocity_ = -mode_.ARROW_SPEED;
    } else if (y <= kArrowTop) {
        velocity_ = mode_.ARROW_SPEED;
    }
    scene_.arrow->y = y + velocity_;
}

engine::Result BossHypocriteController::tapTarget() {
    // The target is hidden by the first tap, so a second tap in the same try falls through here.
    if (!active_ || !scene_.target->isVisible) return engine::Result::Pass;
    stopArrow();
    // A tap before the run withdraws it: the arrow is judged where it rests.
    pending_.cancel();
    scene_.target->isVisible = false;
    subState_ = SubState::StopArrow;
    // Heights of 300 and 340 still win; 299 and 341 bring the attack.
    const double y = scene_.arrow->y;
    if (y >= kBandTop && y <= kBandBottom) {
        game_.optionsController().playBossSFX("right");
        game_.bossController().startBossBackface();
        return engine::Result::Stop;
    }
    // `pauseBossGame` looks for this state before it holds the boss's sprite.
    subState_ = SubState::BossAttack;
    showBoss("attack");
    // Its third frame hurts the player; its end starts the next try.
    game_.bossSpriteController().animBossAtkSprites("attack", scene_.bossSprite,
                                                    std::string(game_.constants().CHAR_NAME6));
    return engine::Result::Stop;
}

// The new handle must replace the old one in `scene_`, as later animations act on it. A held
// sprite is forgotten, so a resume does not play one that has been replaced.
void BossHypocriteController::showBoss(const std::string& form) {
    scene_.bossSprite = game_.bossDisplayController().displayBossSprite(form, scene_.bossSprite);
    heldBoss_ = {};
}

}  // namespace zandrel
