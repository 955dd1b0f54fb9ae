#pragma once
// What the six boss modules do until their mini-games are built: the least
// front phase that keeps a boss fight going. The show builds the boss's
// scene, sets the boss standing, loads his sound set and raises the covering
// art; the setup and every start win the front phase on the next frame; the
// front puts the boss back in place of his back sprite. Each module owns one
// and answers its contract's operations through it.
#include <string>

#include "boss/BossDisplayController.h"
#include "boss/BossSceneRecords.h"
#include "engine/Scope.h"

namespace zandrel {

class Game;

class BossFrontStandIn {
public:
    // How the boss stands between front phases: on his idle sprite, or (the
    // Two-Face, who has none) on the first frame of his front sprite.
    enum class Standing { Idle, FrontSprite };

    BossFrontStandIn(Game& game, const std::string& owner, Standing standing, bool ownSounds);

    // Keeps the scene, stands the boss, loads the sounds, raises the borders.
    BossHud show(BossDisplayController::BossBuild build, const std::string& bossType);
    // The mini-game is live from here until remove.
    void setup();
    // A new front phase, won on the next frame.
    void start();
    // The boss stands again where the back sprite was.
    void front();
    // Idempotent: the pending win goes and nothing acts any more.
    void remove();
    void reset();
    // The pending win waits while the floor is paused.
    void pause();
    void resume();

    bool active() const { return active_; }

private:
    Game& game_;
    engine::Scope scope_;
    engine::TimerSlot win_;
    Standing standing_;
    bool ownSounds_;
    BossScene scene_;
    bool active_ = false;
};

}  // namespace zandrel
