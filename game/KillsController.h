#pragma once
// Kills, misses and the floor's kill target, the combo with its two skill
// charges and the score multiplier, and the player's kills of each clan.
// The calls the run driver makes are written to the console so that a run's
// order of calls can be read back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

    // One kill by a stab or a skill: the run's stabs and, off the bonus
    // floor, the floor's kills; then the award check.
    void addStabCount();
    long long returnStabCount() const { return runStabs_; }
    // Zeroes the run's stabs and, unless keepFloor, the floor's kills and set.
    void resetStabCount(bool keepFloor = false);
    void addMissCount() { ++runMisses_; }
    long long returnMissCount() const { return runMisses_; }
    void resetMissCount();
    int returnFloorKills() const { return floorKills_; }

    // The combo step of a stab kill at spawn point n.
    void addComboCount(int n);
    // Combo 0 and multiplier 1; all also empties the bars of charged skills.
    void resetComboCount(bool all = false);
    int returnComboCount() const { return combo_; }
    int returnComboBonus() const { return multiplier_; }
    // The floor's progress in whole percent; 0 where the floor has no
    // target or on the run's last floor.
    int returnDonePercent() const;

    // One more stab kill of that clan ("oldBirds", "shadowSotongs", ...).
    void checkSpecialKilled(std::string_view kind);

private:
    void note(const std::string& call);
    void checkKills();
    bool onBonusFloor() const;
    int killWeight() const;

    Game& game_;
    engine::Scope scope_;
    // The light-off and the floor's end after a won floor.
    engine::TimerList floorEnd_;
    int floor_ = 0;
    int set_ = 1;
    int floorKills_ = 0;
    long long runStabs_ = 0;
    long long runMisses_ = 0;
    int combo_ = 0;
    int multiplier_ = 1;
    bool roundEnded_ = false;
    // The frame in which the kill check was last started.
    std::uint64_t checkStartFrame_ = 0;
};

}  // namespace zandrel
