/*
 * Runs the Two-Face's memory game as a chain of timed steps. The difficulty must be set before the
 * level is shown, as the scene is built with its item count, and the level shown before the game
 * is set up. From there observe, theft, blackOut, inTheDark and findPhase follow one another. The
 * find ends in found, which hands over to the boss fight, or in timeOut, whose attack animation
 * starts the next try through its hooks. The steps share the scene, the drawn item and subState_,
 * which tells a pause what is under way.
 */
#include "boss/BossTwoFaceController.h"

#include <cmath>
#include <utility>

#include "boss/BossController.h"
#include "boss/BossDisplayController.h"
#include "boss/BossSpriteController.h"
#include "engine/Random.h"
#include "game/HUDController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {
namespace {

constexpr double kSlideMs = 300;
constexpr double kAwayY = 630;    // below the room, out of sight
constexpr double kInY = 430;      // the boss at the room's foot
constexpr double kFrontY = 600;   // where he waits after a back phase
constexpr double kDarkDrop = 200; // he sinks out of sight in the dark
constexpr double kTheftMs = 1000;
constexpr double kFlickerStepMs = 50;
constexpr double kDarkMs = 2000;
constexpr double kRestoreMs = 1500;
constexpr double kAttackDelayMs = 1000;
constexpr double kBackFaceDelayMs = 1000;
// A TIME of 10 gives 600 units, spent in 300 frames: 10 s at 30 frames a second. Another frame
// rate would change the length of the find.
constexpr int kUnitsPerFrame = 2;

const std::string kFoundKey = "found";
const std::string kMissKey = "miss";
const std::string kFindClockKey = "findClock";

}  // namespace

// pending_ and tweens_ are built on scope_, so it has to stay declared before them.
BossTwoFaceController::BossTwoFaceController(Game& game)
    : game_(game), scope_(game.rt(), "BossTwoFaceController"), pending_(scope_), tweens_(scope_) {}

void BossTwoFaceController::setupTwoFaceBossDifficulty(const TwoFaceBossMode& mode) {
    findTime_ = 60 * mode.TIME;
    memorizeMs_ = mode.MEMORIZE_TIME;
    numOfItems_ = mode.NUM_OF_ITEMS;
    countdown_ = findTime_;
}

BossHud BossTwoFaceController::showTwoFaceBossLvl(const std::string& bossType) {
    // hud names a structured binding, not a variable of its own, so the return needs std::move to
    // avoid a copy.
    auto [hud, scene] = game_.bossDisplayController().displayTwoFaceBoss(bossType, numOfItems_);
    scene_ = std::move(scene);
    game_.optionsController().loadBossSFX(bossType);
    game_.displayController().bringBordersFront();
    // He stands on his front sprite's first frame, unanimated.
    return std::move(hud);
}

void BossTwoFaceController::setupTwoFaceBoss() {
    if (!scene_) return;
    // Set before the two calls below, as both return at once while the game is inactive.
    active_ = true;
    attachTaps();
    scene_->hitarea->isVisible = false;
    startTwoFaceGame();
}

void BossTwoFaceController::attachTaps() {
    if (!active_ || !scene_) return;
    scope_.onTap(scene_->itemHitarea, kFoundKey, [this](const engine::TapEvent&) {
        found();
        return engine::Result::Stop;
    });
    scope_.onTap(scene_->hitarea, kMissKey, [this](const engine::TapEvent& e) {
        miss(e.x, e.y);
        return engine::Result::Stop;
    });
}

void BossTwoFaceController::detachTaps() {
    if (!scene_) return;
    scope_.removeTap(scene_->itemHitarea, kFoundKey);
    scope_.removeTap(scene_->hitarea, kMissKey);
}

// ---- Steps ----

void BossTwoFaceController::after(double ms, void (BossTwoFaceController::*step)()) {
    // The flag is tested when the timer fires, since the game may have been removed during the
    // wait.
    pending_.set(scope_.after(ms, [this, step] {
        if (active_) (this->*step)();
    }));
}

void BossTwoFaceController::slideBoss(double y) {
    auto slide = engine::timed(kSlideMs);
    slide.y = y;
    tweens_.add(scope_.to(scene_->bossSprite, slide));
}

// Turns the hand to 360 from wherever it stands, so the same call serves a whole sweep and the
// rest of one after a pause.
void BossTwoFaceController::sweepHand(double ms) {
    auto sweep = engine::timed(ms);
    sweep.rotation = 360;
    tweens_.add(scope_.to(scene_->clockHand, sweep));
}

// Replaces the sprite in scene_, so a slide has to be started after this call to move the new one.
// The boss id is what brings the hooks in; without it the sequence only plays.
void BossTwoFaceController::anew(const std::string& sequence, bool withHooks) {
    BossDisplayController& display = game_.bossDisplayController();
    scene_->bossSprite = display.displayBossSprite("attack", scene_->bossSprite);
    game_.bossSpriteController().animBossAtkSprites(
        sequence, scene_->bossSprite, withHooks ? std::string(game_.constants().CHAR_NAME3) : std::string());
}

void BossTwoFaceController::message(std::optional<int> number) {
    msg_ = game_.bossDisplayController().displayTwoFaceMsg(msg_, number);
}

void BossTwoFaceController::drawStolenItem() {
    const int items = static_cast<int>(scene_->items.size());
    if (items == 0) return;
    // The draw counts from 1, so 3 means items[2]. The last item is not excluded and can be stolen
    // twice running.
    stolen_ = game_.rt().random().integer(items);
    const auto& item = scene_->items[static_cast<std::size_t>(stolen_ - 1)];
    scene_->itemHitarea->x = item->x;
    scene_->itemHitarea->y = item->y;
}

void BossTwoFaceController::startTwoFaceGame(bool again, double delay) {
    if (!active_ || !scene_) return;
    scene_->itemHitarea->isVisible = false;
    if (!again) {
        drawStolenItem();
        // The first try's hand stays where its sweep ends.
        observe();
        // The same time as the hand's sweep, so the theft begins as the hand comes round.
        after(memorizeMs_, &BossTwoFaceController::theft);
        return;
    }
    subState_ = "delayStartGame";
    slideBoss(kAwayY);
    pending_.set(scope_.after(delay, [this] {
        if (!active_) return;
        // The last stolen item back, in the dark.
        scene_->blackOut->setAlpha(1);
        // Has to come before drawStolenItem below, which overwrites stolen_. The test covers a try
        // with no earlier theft.
        if (stolen_ > 0) scene_->items[static_cast<std::size_t>(stolen_ - 1)]->setAlpha(1);
        scene_->circle->setAlpha(0);
        subState_ = "restoreAllItems";
        game_.optionsController().playTwoFaceBossSFX("switch");
        game_.bossSpriteController().animBossAtkSprites("idle", scene_->bossSprite);
        drawStolenItem();
        // With the hook's delay of 2000 ms, the room is lit again 3500 ms after the attack's end,
        // and memorising starts over with the new item already drawn.
        pending_.set(scope_.after(kRestoreMs, [this] {
            if (!active_) return;
            scene_->blackOut->setAlpha(0);
            observe();
            pending_.set(scope_.after(memorizeMs_, [this] {
                if (!active_) return;
                scene_->clockHand->rotation = 0;
                theft();
            }));
        }));
    }));
}

// The room lit for memorising, the hand sweeping once.
void BossTwoFaceController::observe() {
    subState_ = "startObservationTimer";
    scene_->clockHand->setAlpha(1);
    sweepHand(memorizeMs_);
    slideBoss(kAwayY);
    message(1);
    game_.optionsController().playTwoFaceBossSFX("tick");
}

void BossTwoFaceController::theft() {
    after(kTheftMs, &BossTwoFaceController::blackOut);
    game_.optionsController().stopBossSFX();
    anew("steal");
    message(std::nullopt);
    // Comes after anew, so that the new sprite slides in and not the one it replaced.
    slideBoss(kInY);
}

void BossTwoFaceController::blackOut() {
    subState_ = "startBlackOut";
    game_.optionsController().playTwoFaceBossSFX("switch");
    // Five fades of 50 ms, started 50 ms apart, end in the dark after 250 ms. The count is odd so
    // that the last one darkens, and that one alone leads on to inTheDark.
    const double alphas[] = {1, 0, 1, 0, 1};
    for (int i = 0; i < 5; ++i) {
        auto step = engine::timed(kFlickerStepMs, i * kFlickerStepMs);
        step.alpha = alphas[i];
        if (i == 4)
            step.onComplete = [this] {
                if (active_) inTheDark();
            };
        tweens_.add(scope_.to(scene_->blackOut, step));
    }
}

void BossTwoFaceController::inTheDark() {
    subState_ = "delayBlackOut";
    // From 430 this puts him at 630, the same height as kAwayY, in one jump that the dark hides.
    scene_->bossSprite->y += kDarkDrop;
    pending_.set(scope_.after(kDarkMs, [this] {
        if (!active_) return;
        game_.optionsController().playTwoFaceBossSFX("switch");
        findPhase();
        message(2);
    }));
}

void BossTwoFaceController::findPhase() {
    scene_->blackOut->setAlpha(0);
    scene_->items[static_cast<std::size_t>(stolen_ - 1)]->setAlpha(0);
    scene_->hitarea->isVisible = true;
    scene_->itemHitarea->isVisible = true;
    subState_ = "startFindItemTimer";
    // From here the frame loop keeps the time, so the slot holds no step during the find.
    pending_.cancel();
    countdown_ = findTime_;
    game_.optionsController().playTwoFaceBossSFX("tick");
    scope_.onFrame(kFindClockKey, [this] { findClockFrame(); });
}

void BossTwoFaceController::findClockFrame() {
    if (!active_) return;
    if (countdown_ > 0) {
        countdown_ -= kUnitsPerFrame;
        // The angle is worked out from the time spent, not added up: with 300 of 600 units left it
        // is 180 degrees. The frame that reaches 0 still draws the full turn, and the next one
        // calls timeOut.
        scene_->clockHand->rotation = findTime_ > 0 ? (findTime_ - countdown_) * 360.0 / findTime_ : 360;
        return;
    }
    timeOut();
}

void BossTwoFaceController::stopFindClock() {
    scope_.removeFrame(kFindClockKey);
    game_.optionsController().stopBossSFX();
    countdown_ = findTime_;
    scene_->clockHand->rotation = 0;
    scene_->clockHand->setAlpha(0);
}

// The find is over, the item found or not: the clock stops, the circle
// marks where the item stood and neither area takes a touch.
void BossTwoFaceController::endFind() {
    stopFindClock();
    // The item's area still stands where drawStolenItem put it, so it gives the circle its place.
    scene_->circle->x = scene_->itemHitarea->x;
    scene_->circle->y = scene_->itemHitarea->y;
    scene_->circle->setAlpha(1);
    scene_->cross->setAlpha(0);
    scene_->hitarea->isVisible = false;
    scene_->itemHitarea->isVisible = false;
}

// The circle where the item stood, then the boss throws.
void BossTwoFaceController::timeOut() {
    endFind();
    subState_ = "bossDmgPlayer";
    slideBoss(kInY);
    message(std::nullopt);
    // The wait outlasts the 300 ms slide, so he has arrived when the attack sprite is made in his
    // place.
    pending_.set(scope_.after(kAttackDelayMs, [this] {
        // Its second frame throws at the player; its end starts the next try.
        if (active_) anew("attack", true);
    }));
}

void BossTwoFaceController::found() {
    // Only the find phase counts a tap, and found leaves that phase at once, so one find cannot be
    // taken twice.
    if (!active_ || subState_ != "startFindItemTimer") return;
    endFind();
    subState_ = "delayBossBackFace";
    game_.optionsController().playBossSFX("right");
    message(std::nullopt);
    anew("hit");
    slideBoss(kInY);
    pending_.set(scope_.after(kBackFaceDelayMs, [this] {
        if (!active_) return;
        subState_ = "bossBackFace";
        game_.bossController().startBossBackface();
    }));
}

void BossTwoFaceController::miss(double x, double y) {
    // An active game has a scene, so the flag covers the access. The item's area is visible only
    // during the find, which makes it the test for the phase.
    if (!active_ || !scene_->itemHitarea->isVisible) return;
    // The damage is negative: the half rounds towards the larger loss.
    const double cost = std::floor(game_.bossController().returnBossAtkDmg() * 0.5);
    game_.hudController().adjustStamina(cost, true);
    scene_->cross->x = x;
    scene_->cross->y = y;
    scene_->cross->setAlpha(1);
    game_.optionsController().playBossSFX("wrong");
}

void BossTwoFaceController::animTwoFaceFront(double) {
    if (!scene_) return;
    // Unlike anew, this passes no old sprite, so the height is set by hand afterwards. No try is
    // started here.
    scene_->bossSprite = game_.bossDisplayController().displayBossSprite("attack");
    game_.bossSpriteController().animBossAtkSprites("idle", scene_->bossSprite);
    scene_->bossSprite->y = kFrontY;
}

// ---- Pause, removal ----

void BossTwoFaceController::pauseBossGame() {
    // The time left is kept because the hand's sweep, once cancelled, has to be started again with
    // just that much.
    pausedLeftMs_ = scope_.pause(pending_.id());
    detachTaps();
    scope_.removeFrame(kFindClockKey);
    // In these two states a running tween would outrun the stopped timer or go on into the dark by
    // itself. Slides in other states may finish during the pause.
    if (subState_ == "startObservationTimer" || subState_ == "startBlackOut") tweens_.cancel();
    // A paused attack reaches neither its throwing frame nor its end, so no object and no next try
    // come during the pause.
    if (subState_ == "bossDmgPlayer" && scene_ && game_.rt().sprites().isPlaying(scene_->bossSprite)) {
        game_.rt().sprites().pause(scene_->bossSprite);
        spritePaused_ = true;
    }
}

void BossTwoFaceController::resumeBossGame() {
    scope_.resume(pending_.id());
    attachTaps();
    if (!active_ || !scene_) return;
    if (subState_ == "startObservationTimer" && pending_.pending()) sweepHand(pausedLeftMs_);
    if (subState_ == "startBlackOut") {
        // The flicker was cancelled, perhaps at a bright moment, so it is not replayed: the room
        // goes dark at once and the chain continues from there.
        scene_->blackOut->setAlpha(1);
        inTheDark();
    }
    // Only the loop comes back, not findPhase, which would refill countdown_ and give the player
    // the whole time again.
    if (subState_ == "startFindItemTimer") scope_.onFrame(kFindClockKey, [this] { findClockFrame(); });
    if (spritePaused_) {
        spritePaused_ = false;
        game_.rt().sprites().play(scene_->bossSprite);
    }
}

void BossTwoFaceController::removeTwoFaceListerners() {
    // Cleared first, so that a step or tween that still reports finds the game inactive and does
    // nothing.
    active_ = false;
    pending_.cancel();
    tweens_.cancel();
    detachTaps();
    scope_.removeFrame(kFindClockKey);
}

void BossTwoFaceController::resetTwoFaceVariables() {
    // Must run before the scene is dropped, as detachTaps needs its two areas. The values of the
    // difficulty stay for the next game.
    removeTwoFaceListerners();
    scene_.reset();
    msg_.reset();
    subState_.clear();
    stolen_ = 0;
    countdown_ = findTime_;
    spritePaused_ = false;
    pausedLeftMs_ = 0;
}

}  // namespace zandrel
