#pragma once
// The Bimbo's front phase: her heart and the player's crossbow. Each try
// she blows a kiss; as it ends a heart pops out above her and slides
// sideways, wrapping at the screen's edges, each new heart the other way,
// while the crossbow slides along the bottom between its bounds. A touch
// begun and ended on the shooting area looses an arrow, which rises 8
// points a frame: into the heart it wins the front phase; off the top it
// lets the heart blink, swell and burst on the player, and the next kiss
// comes 3000 ms after the miss.
//
// The physics world only finds the arrow's hit on the heart; everything
// moves by this module's per-frame driver. The shooting area stays hidden
// until the heart is out and under every pause, and looses nothing while
// the floor is held; nothing of hers acts once her game has been removed.
#include <optional>
#include <string>
#include <utility>

#include "boss/BossSceneRecords.h"
#include "engine/Scope.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossBimboController {
public:
    explicit BossBimboController(Game& game);

    // Keeps `HEART_SPEED` and `CROSSBOW_SPEED` as the two velocities.
    void setupBimboBossDifficulty(const BimboBossMode& mode);
    // Her scene, idle, with her sounds loaded and the borders raised.
    BossHud showBimboBossLvl(const std::string& bossType);
    // The physics world, the bodies, the shooting touch, then a try.
    void setupBimboBoss();
    // A try: the kiss, whose end brings the heart out.
    void startBimboGame();
    // Her idle sprite back in place of the back sprite, fading to alpha.
    void animBimboFront(double alpha);
    // Idempotent: the bodies go, the world stops, nothing of hers acts.
    void removeBimboListerners();
    void resetBimboVariables();
    void pauseBossGame();
    void resumeBossGame();
    // The heart pops out and, once out, slides; called at the kiss's end.
    void startBimboHeartAtk();

    // From the setup to the removal.
    bool returnActive() const { return active_; }
    // "startBimboGame", "startBimboHeartAtk", "startHeartBlink",
    // "startBimboAttackAgain", "startBimboBackFace", or empty.
    const std::string& returnSubState() const { return subState_; }
    // "stop", "reloading", "move" or "wait".
    const std::string& returnArrowState() const { return arrowState_; }
    // Her objects, as her builder made them and her game moves them.
    const BossScene& returnBossScene() const { return scene_; }

private:
    void attachDriver();
    void detachDriver();
    void frame();
    void miss();
    void burst();
    void burstEnded();
    void kissAgain();
    void kiss();
    engine::Result shootingTouch(const engine::TouchEvent& ev);
    void fire();
    void hit();
    // Shown only when wanted and not paused.
    void showShootingArea(bool shown);
    void stopHeart();

    Game& game_;
    engine::Scope scope_;
    engine::TimerSlot pending_;
    // The heart's pop and swell, and her fade back in front.
    engine::TweenList tweens_;

    BossScene scene_;
    std::string subState_;
    std::string arrowState_ = "stop";
    std::string heartState_ = "stop";
    std::string crossbowState_ = "stop";
    double heartVelocity_ = 6;
    double crossbowVelocity_ = 6;
    std::optional<std::pair<double, double>> crossbowBounds_;
    bool active_ = false;
    bool paused_ = false;
    bool areaWanted_ = false;
    // What a pause stopped, to play on at the resume.
    bool kissPaused_ = false;
    bool blinkPaused_ = false;
};

}  // namespace zandrel
