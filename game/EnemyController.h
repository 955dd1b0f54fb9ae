#pragma once
// The enemy board. For now it knows the run's level table (the office on
// stage 1, then one clan per stage, the player's own left out) and keeps a
// count of the board's enemy records; rising, turning, throwing and stabbing
// come with the board itself. Every board call is written to the console so
// that the run's order of calls can be read back.
#include <array>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Scope.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

// One floor of the run's level table.
struct LevelRecord {
    std::string enemyType;  // "normal" on stage 1, else the stage's clan
    int stage = 0;
    int set = 0;            // 1 and 2 (3: the bonus floor); 0 on a boss floor
    bool boss = false;
};

// The enemy at one spawn point.
struct EnemyRecord {
    std::string enemyImg = "enemy";   // the look
    std::string enemyType = "normal";  // the kind
    std::string facing = "back";       // the facing he was made with
    std::string currFacing = "back";   // the facing now
    int health = 1;
};

class EnemyController {
public:
    explicit EnemyController(Game& game);

    // The run's level table, from the mode and the played character.
    void setupEnemySequence(const ModeSet& modeSet);
    void setupSpawnPts();
    // Sets the floor's clan; the boss type on a boss floor, else empty.
    std::string setDifficulty(int floor);
    // The current clan back to "normal" (the office).
    void resetDifficulty();
    // "normal" on the first stage, otherwise the stage clan's character id.
    const std::string& returnCurrSpecialEnemy() const { return currSpecialEnemy_; }
    // The floor's enemy set: 1, 2 and 3 (the bonus floor) on the first stage,
    // 1 and 2 on the first two floors of a clan stage, 0 on a boss floor.
    int returnCurrEnemySet(int floor) const;
    // The floor's stage, 0 outside the run.
    int returnCurrEnemyStage(int floor) const;
    const std::vector<LevelRecord>& returnLevelTable() const { return levels_; }

    // A board fill appends one record per spawn point; a clear empties it.
    void randomiseAllEnemyTypes();
    void startEnemies(bool bonus);
    void removeAllEnemies();
    void stopSpecialEnemyTimer();
    int returnEnemyRecordCount() const { return records_; }

    // Spawn point n's enemy (1 to 10), or nullptr. Until the board draws its
    // enemies, every point holds an office worker with his back turned.
    EnemyRecord* returnEnemyData(int spawnPt);
    const EnemyRecord* returnEnemyData(int spawnPt) const;
    engine::Point returnSpawnPtPosition(int spawnPt) const;  // posX, posY
    // The mode's rise and leave delays, from the last level table set up.
    const DelaySet& returnEnemiesDelaySet() const { return delaySet_; }

    // Called back by the enemy sprites. The HP bar shows only for a clan
    // enemy; the leave and the respawn are written to the console for now.
    void onOffHealthDisplay(int spawnPt, int on);
    void setEnemyMoveDown(int spawnPt, double delay, double y, bool noTest = false);
    void respawnEnemy(int spawnPt);

private:
    void note(const std::string& call);

    Game& game_;
    engine::Scope scope_;
    std::string currSpecialEnemy_ = "normal";
    std::vector<LevelRecord> levels_;
    int records_ = 0;
    DelaySet delaySet_{};
    std::array<EnemyRecord, 10> enemies_{};
};

}  // namespace zandrel
