#pragma once
// The Shadow's front phase: her flight among bombs. Shrunk small, she
// crosses the screen from one side to the other while five spinning bombs
// cross it too, each a moment after her. A touch on her catches her and,
// 700 ms later, wins the front phase; a touch on a bomb blows it up in the
// player's face, and a new flight follows 3500 ms later. A flight she ends
// untouched is followed by a new one 2000 ms later. Every touch acts as it
// ends; the stage area under them shows the miss effect and lets each touch
// through to whatever flies beneath.
//
// One pending timer carries the next delayed step, so that a later step
// always replaces an earlier one; nothing of hers acts once her game has
// been removed, and a new layout comes only in a front phase.
#include <string>

#include "boss/BossSceneRecords.h"
#include "engine/Scope.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossShadowController {
public:
    explicit BossShadowController(Game& game);

    // Keeps the run's `MOVE_SPEED`.
    void setupShadowBossDifficulty(const ShadowBossMode& mode) { moveSpeed_ = mode.MOVE_SPEED; }
    // Her scene, idle, with her sounds loaded and the borders raised.
    BossHud showShadowBossLvl(const std::string& bossType);
    // She flies off to x 400, then the first layout and flight.
    void setupShadowBoss();
    // A flight; with again (after a back phase), her exit before it.
    void startShadowGame(bool again = false);
    // Her idle sprite back in place of the back sprite, fading to alpha.
    void animShadowFront(double alpha);
    // Idempotent: nothing of her game acts afterwards.
    void removeShadowListerners();
    void resetShadowVariables();
    void pauseBossGame();
    void resumeBossGame();
    // Cancels every tween of hers and the bombs'.
    void removeAllShadowTransit();

    // From the setup to the removal.
    bool returnActive() const { return active_; }
    // "bossMoveOutScreen", "bossStartGame", "bombTapped", "bossTapped",
    // "bossMove", or empty.
    const std::string& returnSubState() const { return subState_; }
    // From a bomb's explosion to the next layout.
    bool returnBombLock() const { return bombLock_; }
    // Her objects, as her builder made them and her game moves them.
    const BossScene& returnBossScene() const { return scene_; }

private:
    // A flier's side, start and target: from off one side to off the other.
    void layOutFlier(engine::Handle<engine::DisplayObject> flier, double scale);
    // Her new front sprite and a fresh layout of her and the bombs; false
    // (and nothing done) outside a front phase.
    bool newLayout();
    void afterMoveOut();
    void flight();
    void flyBoss(double ms);
    void flyBomb(std::size_t i, double ms, double delay);
    void flyOff(double x, double ms, void (BossShadowController::*then)());
    void escapeCheck();
    void handOver();

    void attachTouches();
    void detachTouches();
    engine::Result bossTouched(const engine::TouchEvent& ev);
    engine::Result bombTouched(std::size_t i, const engine::TouchEvent& ev);
    engine::Result stageTouched(const engine::TouchEvent& ev);

    Game& game_;
    engine::Scope scope_;
    engine::TimerSlot pending_;
    engine::TweenList bossTweens_;   // her flight: her sprite and her hit area
    engine::TweenList flierTweens_;  // the bombs' flights and her exits

    BossScene scene_;
    int moveSpeed_ = 0;
    std::string subState_;
    bool bombLock_ = false;
    // Caught in this layout: set by the touch on her, cleared by a layout,
    // so that the bombs need not ask her sprite, which the back phase
    // replaces.
    bool caught_ = false;
    bool active_ = false;
    // From the setup, and from each start after a back phase, until she
    // hands over to a back phase.
    bool inFront_ = false;
};

}  // namespace zandrel
