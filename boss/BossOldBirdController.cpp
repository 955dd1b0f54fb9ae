/*
 * Drives a shell shuffle as a chain of delayed steps and a frame handler, then judges one pick.
 * Three timed steps in `pending_` lead to the shuffle, where `shuffleFrame` starts swaps and
 * `swapEnded` moves on to the next pair. `endShuffle` opens the pick and already prepares the plan
 * for the following try. The shells' order in `scene_.shells` stays fixed while their x positions
 * change, so pairs are chosen by list position but timed by distance. The scene must be shown
 * before the setup, which needs its shells.
 */
#include "boss/BossOldBirdController.h"

#include <cmath>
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

constexpr double kFirstTryMs = 1000;
constexpr double kPrizeShownMs = 2000;
constexpr double kClosedMs = 1000;
// Counted from the wrong pick itself, not from the end of the throw.
constexpr double kRetryMs = 2000;
// Two shells further apart than this are the outer two.
constexpr double kNeighbourReach = 100;
// List position 2: the shell over the prize.
constexpr std::size_t kPrizeShell = 1;
constexpr int kClosed = 1, kEmpty = 2, kLifted = 3;

}  // namespace

BossOldBirdController::BossOldBirdController(Game& game)
    : game_(game), scope_(game.rt(), "BossOldBirdController"), pending_(scope_) {}

// ---- The contract -----------------------------------------------------------------

BossHud BossOldBirdController::showOldBirdBossLvl(const std::string& bossType) {
    auto build = game_.bossDisplayController().displayOldBirdBoss(bossType);
    scene_ = std::move(build.second);
    // Tells the pause that `scene_.bossSprite` is the boss on show. It goes false on a win, when
    // the back sprite takes over.
    bossSpriteLive_ = true;
    game_.optionsController().loadBossSFX(bossType);
    game_.bossSpriteController().animBossIdleSprites(scene_.bossSprite);
    game_.displayController().bringBordersFront();
    return std::move(build.first);
}

// The taps are attached at once, but `takesPick_` stays false until the first shuffle ends, so
// early taps pass through. Choosing the first pair waits for the timer.
void BossOldBirdController::setupOldBirdBoss() {
    active_ = true;
    plan_ = drawShellSwapPlan(game_.rt().random());
    for (std::size_t i = 0; i < scene_.shells.size(); ++i)
        scope_.onTap(scene_.shells[i], kShellTapKey, [this, i](const engine::TapEvent&) { return tapShell(i); });
    setShellsTakePick(false);
    pending_.set(scope_.after(kFirstTryMs, [this] {
        if (!active_) return;
        selectPair(1);
        startOldBirdGame();
    }));
}

void BossOldBirdController::animOldBirdFront(double alpha) {
    showBoss("idle");
    fadeBossFront(game_, scope_, scene_.bossSprite, alpha);
}

// A swap's tweens are not cancelled here. They may still finish, but `swapEnded` then finds
// `active_` false and leaves the swap state alone.
void BossOldBirdController::removeOldBirdListerners() {
    active_ = false;
    pending_.cancel();
    for (auto shell : scene_.shells) scope_.removeTap(shell, kShellTapKey);
    scope_.removeFrame(kShuffleKey);
    shuffling_ = false;
    setShellsTakePick(false);
}

// The removal runs first because it goes through the shells that the next line drops. `mode_`
// stays, so the swap times outlast a reset.
void BossOldBirdController::resetOldBirdVariables() {
    removeOldBirdListerners();
    scene_ = {};
    msg_ = {};
    subState_ = SubState::None;
    bossSpriteLive_ = false;
    heldBoss_ = {};
    plan_ = {};
    swapIndex_ = 1;
    pairFirst_ = pairSecond_ = {};
    swapMs_ = 0;
    swapRunning_ = swapJustEnded_ = false;
}

// A swap in flight runs to its end; no new one starts until the resume. A
// throw is never held: its object flies on and hurts.
void BossOldBirdController::pauseBossGame() {
    scope_.pause(pending_.id());
    engine::Sprites& sprites = game_.rt().sprites();
    if (bossSpriteLive_ && subState_ != SubState::ThrowAttack && sprites.isPlaying(scene_.bossSprite)) {
        sprites.pause(scene_.bossSprite);
        heldBoss_ = scene_.bossSprite;
    }
    // `shuffling_` is left set, which is how the resume knows to put the driver back.
    scope_.removeFrame(kShuffleKey);
    // Closes the pick while paused. The resume reopens it in this same state, so a pause during
    // the shuffle or the throw cannot open it early.
    if (subState_ == SubState::StopShell) setShellsTakePick(false);
}

void BossOldBirdController::resumeBossGame() {
    scope_.resume(pending_.id());
    // Only what the pause stopped plays on: a finished sequence stays put.
    if (heldBoss_.exists()) game_.rt().sprites().play(heldBoss_);
    heldBoss_ = {};
    if (!active_) return;
    if (shuffling_) scope_.onFrame(kShuffleKey, [this] { shuffleFrame(); });
    if (subState_ == SubState::StopShell) setShellsTakePick(true);
}

// ---- A try ------------------------------------------------------------------------

void BossOldBirdController::selectPair(int index) {
    // `index` and the plan's shell numbers count from 1, the containers from 0.
    const ShellPair& pair = plan_[static_cast<std::size_t>(index - 1)];
    pairFirst_ = scene_.shells[static_cast<std::size_t>(pair.first - 1)];
    pairSecond_ = scene_.shells[static_cast<std::size_t>(pair.second - 1)];
    // Measured on the shells' present places, because earlier swaps may have moved them. With
    // shells at 60, 150 and 240, for example, the outer two are 180 apart and take `SPEED1`, while
    // neighbours are 90 apart and take `SPEED2`. A distance of exactly 100 counts as neighbours.
    const bool outerTwo = std::abs(pairFirst_->x - pairSecond_->x) > kNeighbourReach;
    swapMs_ = outerTwo ? mode_.SPEED1 : mode_.SPEED2;
}

// Relies on a pair already being selected: by the setup's timer for the first try, by `endShuffle`
// for later ones.
void BossOldBirdController::startOldBirdGame() {
    if (!active_) return;
    showFrame(scene_.shells[kPrizeShell], kLifted);
    pending_.set(scope_.after(kPrizeShownMs, [this] { closeShells(); }));
}

void BossOldBirdController::closeShells() {
    if (!active_) return;
    // Clears what an interrupted swap may have left; with `swapRunning_` still true the driver
    // would wait for an end that does not come.
    swapRunning_ = swapJustEnded_ = false;
    for (auto shell : scene_.shells) showFrame(shell, kClosed);
    msg_ = game_.bossDisplayController().displayOldBirdMsg(msg_, 1);
    pending_.set(scope_.after(kClosedMs, [this] { beginShuffle(); }));
}

void BossOldBirdController::beginShuffle() {
    if (!active_) return;
    showBoss("attack");
    // Played without the boss's id: the shuffle sets nothing off.
    game_.bossSpriteController().animBossAtkSprites("attack", scene_.bossSprite);
    shuffling_ = true;
    scope_.onFrame(kShuffleKey, [this] { shuffleFrame(); });
}

// Acts as a small state machine. With `swapIndex_` at 1 it starts the first swap, then idles while
// `swapRunning_` holds. The swap's end raises the index to 2, one call is let pass, and the next
// starts the second swap. After the tenth the index is 11, and the call after the one let pass
// ends the shuffle.
void BossOldBirdController::shuffleFrame() {
    if (swapJustEnded_) {
        swapJustEnded_ = false;
        return;
    }
    if (swapIndex_ <= kSwapsPerShuffle) {
        if (!swapRunning_) startSwap();
        return;
    }
    endShuffle();
}

void BossOldBirdController::startSwap() {
    subState_ = SubState::MoveShell;
    game_.optionsController().playOldBirdBossSFX();
    // Both goals are read before either tween starts, so the shells trade places: from 100 and
    // 200, the first heads for 200 and the second for 100.
    auto first = engine::timed(swapMs_);
    first.x = pairSecond_->x;
    auto second = engine::timed(swapMs_);
    second.x = pairFirst_->x;
    // One of the two tweens reports the end, so a swap raises the index once.
    second.onComplete = [this] { swapEnded(); };
    scope_.to(pairFirst_, first);
    scope_.to(pairSecond_, second);
    swapRunning_ = true;
}

void BossOldBirdController::swapEnded() {
    if (!active_) return;
    ++swapIndex_;
    // The next pair is chosen here, before the driver may start it, and is timed from the places
    // the shells have now. Past the last swap there is no pair left to choose.
    if (swapIndex_ <= kSwapsPerShuffle) {
        selectPair(swapIndex_);
        // The shell further right is drawn above.
        game_.bossDisplayController().sortOldBirdObj();
    }
    swapRunning_ = false;
    swapJustEnded_ = true;
}

void BossOldBirdController::endShuffle() {
    setShellsTakePick(true);
    // The new plan must be drawn before `selectPair(1)`, which reads from it. The shells are not
    // put back between tries, so the next shuffle starts from where this one left them.
    plan_ = drawShellSwapPlan(game_.rt().random());
    selectPair(1);
    subState_ = SubState::StopShell;
    msg_ = game_.bossDisplayController().displayOldBirdMsg(msg_, 2);
    showBoss("idle");
    game_.bossSpriteController().animBossIdleSprites(scene_.bossSprite);
    scope_.removeFrame(kShuffleKey);
    // Must be cleared along with the handler, or a resume would start the shuffle again during the
    // pick.
    shuffling_ = false;
    swapIndex_ = 1;
}

// ---- The pick ---------------------------------------------------------------------

engine::Result BossOldBirdController::tapShell(std::size_t listPosition) {
    // A pick closes all three shells below, so a second tap in the same try ends here.
    if (!active_ || !takesPick_[listPosition]) return engine::Result::Pass;
    auto shell = scene_.shells[listPosition];
    OptionsController& audio = game_.optionsController();
    msg_ = game_.bossDisplayController().displayOldBirdMsg(msg_, std::nullopt);
    setShellsTakePick(false);
    // The shell's name decides, so it does not matter where the shuffle has left it.
    if (shell->name == "correct") {
        audio.playBossSFX("right");
        showFrame(shell, kLifted);
        // The back sprite takes the boss's place.
        bossSpriteLive_ = false;
        subState_ = SubState::None;
        game_.bossController().startBossBackface();
        return engine::Result::Stop;
    }
    // Set before the attack plays, because this state is what exempts the throw from the pause.
    subState_ = SubState::ThrowAttack;
    audio.playBossSFX("wrong");
    showBoss("attack");
    // Its end throws the object that hurts the player.
    game_.bossSpriteController().animBossAtkSprites("throw", scene_.bossSprite,
                                                    std::string(game_.constants().CHAR_NAME1));
    showFrame(shell, kEmpty);
    // Unlike the throw, this wait is held by a pause, so the new try starts later by the time
    // spent paused.
    pending_.set(scope_.after(kRetryMs, [this] {
        if (!active_) return;
        subState_ = SubState::None;
        startOldBirdGame();
    }));
    return engine::Result::Stop;
}

void BossOldBirdController::setShellsTakePick(bool take) { takesPick_.fill(take); }

void BossOldBirdController::showFrame(engine::Handle<engine::Sprite> shell, int frame) {
    if (shell.exists()) game_.rt().sprites().setFrame(shell, frame);
}

// The returned handle replaces the old one, and a sprite held by a pause is dropped so the resume
// does not play one no longer shown.
void BossOldBirdController::showBoss(const std::string& form) {
    scene_.bossSprite = game_.bossDisplayController().displayBossSprite(form, scene_.bossSprite);
    bossSpriteLive_ = true;
    heldBoss_ = {};
}

}  // namespace zandrel
