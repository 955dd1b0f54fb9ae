#pragma once
// The records of the enemy board: the ten spawn points, the run's level
// table and the enemy standing at each spawn point.
#include <optional>
#include <string>

#include "engine/Timers.h"
#include "engine/Tweens.h"

namespace zandrel {

// One of the ten fixed enemy positions, with how far its enemy rises above
// his rest position and how far the floating points of a kill there lift.
struct SpawnPoint {
    double posX = 0;
    double posY = 0;
    double popOut = 0;
    double pointsLift = 0;
};

// One floor of the run's level table.
struct LevelRecord {
    std::string enemyType;    // "normal" on stage 1, else the stage's clan
    int stage = 0;
    int set = 0;              // 1 and 2 (3: the bonus floor); 0 on a boss floor
    bool boss = false;
    std::optional<int> timer;  // ms between clan enemies, on a clan stage's two normal floors
};

// The enemy at one spawn point. The motions and timers are handles of the
// board's own scope; a record's replacement cancels every one of them.
struct EnemyRecord {
    std::string enemyImg = "enemy";    // the look
    std::string enemyType = "normal";  // the kind
    std::string facing = "back";       // the facing he was made with: decides an employee's kill kind
    std::string currFacing = "back";   // the facing now
    int spawnDelay = 0;                // ms from the start of his rise motion to his rise
    int wait = 0;                      // ms from the start of his rise motion to his leave
    engine::TweenId moveUp, moveUp2;   // the two rise motions
    engine::TweenId moveDown;          // the leave motion
    std::string state = "none";        // "none", "moveUp", "up", "moveDown", "down"
    bool flipEnemy = false;            // a swipe test has decided to turn him
    int health = 1;                    // stabs still needed
    engine::TimerId blinkTimer;        // the throw timer of a warned leave
    engine::TimerId blinkTimer1;       // the red blink of a warned leave
    engine::TimerId blinkTimer2;       // the latest timer taking the red tint off again
};

}  // namespace zandrel
