#pragma once
// Kills, misses and the floor's kill target. For now it keeps the run's and
// the floor's counts and ends a floor when its target is reached; the combo
// with its skill charges comes with the kill rules themselves. Every call the
// run driver makes is written to the console so that the run's order of
// calls can be read back.
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class KillsController {
public:
    explicit KillsController(Game& game);

    // Floor number and set; unless noCheck, the per-frame target check runs.
    void startKillsCheck(int floor, bool noCheck = false);
    void stopKillsCheck();
    bool returnKillsCheckOn() const;
    void updateRoundCounter(int floor);
    // True from the frame the target is reached until the floor's end.
    bool returnRoundEndedState() const { return roundEnded_; }

    // One kill: the run's stabs and, off the bonus floor, the floor's kills.
    void addStabCount();
    long long returnStabCount() const { return runStabs_; }
    // Zeroes the run's stabs and, unless keepFloor, the floor's kills and set.
    void resetStabCount(bool keepFloor = false);
    void addMissCount() { ++runMisses_; }
    long long returnMissCount() const { return runMisses_; }
    void resetMissCount();
    void resetComboCount(bool all = false);
    int returnFloorKills() const { return floorKills_; }

private:
    void note(const std::string& call);
    void checkKills();
    int killTarget() const;

    Game& game_;
    engine::Scope scope_;
    int floor_ = 0;
    int set_ = 1;
    int floorKills_ = 0;
    long long runStabs_ = 0;
    long long runMisses_ = 0;
    bool roundEnded_ = false;
};

}  // namespace zandrel
