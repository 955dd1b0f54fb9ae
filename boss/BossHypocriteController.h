#pragma once
// The Hypocrite's timing bar, the front phase of his fight. An arrow runs up
// and down beside a bar, turning at its ends; each try shows a target at one
// of five spots around the boss, and the arrow starts 500 ms later. A tap on
// the target stops the arrow: inside the bar's middle band the front phase
// is won (the back phase follows); elsewhere the boss attacks, hurting the
// player on the attack's third frame, and its end starts the next try. The
// arrow keeps its place and direction from try to try.
//
// One pending timer carries the arrow's start; a tap withdraws it, so a tap
// before the run is judged on the resting arrow and no arrow runs behind a
// hidden target. Nothing acts between the removal and the next setup.
#include <string>
#include <vector>

#include "boss/BossSceneRecords.h"
#include "engine/Scope.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossHypocriteController {
public:
    explicit BossHypocriteController(Game& game);

    // Keeps the arrow's speed of the run's mode.
    void setupHypocriteBossDifficulty(const HypocriteBossMode& mode) { mode_ = mode; }
    // Builds the scene, sets the boss idling, raises the borders.
    BossHud showHypocriteBossLvl(const std::string& bossType);
    // The target's spots and its tap, and the first try.
    void setupHypocriteBoss();
    // One try: the target at a spot drawn, the arrow running 500 ms later.
    void startHypocriteGame();
    // After a back phase: the idle boss in place of the back sprite, his
    // alpha going to the value given.
    void animHypocriteFront(double alpha);
    // Idempotent: no timer, tap or arrow acts any more.
    void removeHypocriteListerners();
    void resetHypocriteVariables();
    void pauseBossGame();
    void resumeBossGame();

    // From the game's setup to its removal.
    bool returnActive() const { return active_; }

private:
    enum class SubState { None, StartArrow, StopArrow, BossAttack };

    void takeSpots();
    void attachTarget();
    void runArrow();
    void stopArrow();
    void arrowFrame();
    engine::Result tapTarget();
    void showBoss(const std::string& form);

    static constexpr const char* kTargetTapKey = "targetTap";
    static constexpr const char* kArrowKey = "arrow";

    Game& game_;
    engine::Scope scope_;
    engine::TimerSlot pending_;
    HypocriteBossMode mode_;

    BossScene scene_;
    SubState subState_ = SubState::None;
    bool active_ = false;
    std::vector<engine::Point> spots_;
    double velocity_ = 0;  // points a frame, + down
    bool arrowRunning_ = false;
    // The boss sprite a pause stopped, to be played on at the resume.
    engine::Handle<engine::Sprite> heldBoss_;
};

}  // namespace zandrel
