#pragma once
// A boss floor's fight, from the hand-over by the game round to the boss's
// death or the player's loss: the READY (or FINAL BOSS) and FIGHT intro, the
// boss module's front phase, the back phase in which the boss shows his
// back and taps stab him, the finish phase of timed tapping for points, the
// death and the hand-over back to the game round; pause and resume of each
// state, and the teardown. The boss modules play the front phases and call
// back `startBossBackface` when the player wins one.
//
// One pending timer carries the flow's next delayed step and the caption
// pops are tracked together, so that a pause, a loss and the teardown reach
// all of it: once `removeBossListerners` has run nothing of the fight acts.
#include <optional>
#include <string>

#include "boss/BossSceneRecords.h"
#include "engine/Scope.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossController {
public:
    explicit BossController(Game& game);

    // Hands each boss module its settings of the run's mode.
    void setupAllBossModes(const ModeSet& mode);
    // The fight of the floor's boss begins: his scene, READY 1500 ms later.
    void startBossLevel(const std::string& bossType);
    void setupBossLevel();
    // The boss module's front phase was won: the back sprite rises.
    void startBossBackface();
    // The stamina change of one boss hit; 0 with no fight on.
    int returnBossAtkDmg() const;
    // Units (1/60 s) as "SS:FF", seconds and sixtieths, two digits each.
    static std::string updateTime(int units);
    void removeFinishHimBG();

    void pauseBossLvl();
    void resumeBossLvl();
    // Stops the boss module and every handler, countdown and pending step
    // of the flow; the scene stays. Harmless when repeated.
    void removeBossListerners();
    // Only while a boss scene stands: the fight stops, forgets itself and
    // takes the scene down.
    void removeBossLvl();

    // The fight's state ("readyText", "bossBackFace", ...), empty outside.
    const std::string& returnBossState() const { return state_; }
    double returnBossHealth() const { return health_; }

private:
    enum class Module { None, OldBird, Shadow, TwoFace, Pretender, Bimbo, Hypocrite };
    Module moduleOf(const std::string& bossType) const;
    BossHud showModule();
    void setupModule();
    void frontAndStartModule();
    void removeModule();
    void resetModule();
    void pauseModule();
    void resumeModule();

    // The intro.
    void popCaption(double ms, void (BossController::*popEnded)());
    void flashWhite();
    void readyPopEnded();
    void fightText();
    void fightPopEnded();
    void moduleSetup();

    // The back phase.
    void attachBackPhase();
    void detachBackPhase();
    void backCountdownFrame();
    void stab();
    void backPhaseOut();
    void hideHandTap();
    void showHandTap();
    void hitFeedback(bool stabEffect);
    void setHealthLost(double lost);

    // The finish and the death.
    void finishBegins();
    void finishPopEnded();
    void bossStun();
    void attachFinishPhase();
    void detachFinishPhase();
    void pointsTap();
    void finishCountdownFrame();
    void countdownOut();
    void drainFrame();

    // removeBossLvl's work: only while a scene stands.
    void tearDown();
    void resetState();

    // The back sprite's tap handlers and the per-frame handlers.
    static constexpr const char* kStabKey = "stab";
    static constexpr const char* kPointsKey = "points";
    static constexpr const char* kBackCountdownKey = "backCountdown";
    static constexpr const char* kFinishCountdownKey = "finishCountdown";
    static constexpr const char* kDrainKey = "healthDrain";

    Game& game_;
    engine::Scope scope_;
    engine::TimerSlot pending_;
    engine::TweenList captionTweens_;

    std::string bossType_;
    std::optional<BossHud> hud_;
    double fullHealth_ = 0;
    double health_ = 0;
    double threshold_ = 0;
    int attackDmg_ = 0;
    std::string state_;
    int backCountdown_ = 0;
    int finishCountdown_ = 0;
    double healthLost_ = 1;
    int stabEffect_ = 1;  // 1, 2 or 3: the next stab's effect
    bool backTapsAttached_ = false;
    bool shakeRunning_ = false;
    bool paused_ = false;
};

}  // namespace zandrel
