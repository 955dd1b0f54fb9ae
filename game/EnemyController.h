#pragma once
// The enemy board of a floor: the run's level table, the ten spawn points
// and one enemy record per spawn point. It times every enemy's rise and
// leave and owns the three touch rules: a tap on a back stabs, a swipe
// across an enemy turns him, and a tap on a face (or a leave while facing
// the player) makes him throw. The board draws nothing: the level scene
// holds each point's slot, the sprite module the animations.
//
// The run driver's calls into the board are written to the console so that
// a run's order of calls can be read back.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Geometry.h"
#include "engine/Scope.h"
#include "game/EnemyRecords.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class EnemyController {
public:
    static constexpr int kSpawnPoints = 10;

    explicit EnemyController(Game& game);
    EnemyController(const EnemyController&) = delete;
    EnemyController& operator=(const EnemyController&) = delete;

    // ---- Spawn points and level table ----
    // The ten spawn points; the enemy list emptied.
    void setupSpawnPts();
    engine::Point returnSpawnPtPosition(int spawnPt) const;  // posX, posY
    int returnTotalSpawnPts() const { return kSpawnPoints; }
    double returnPopOutPos(int spawnPt) const;
    // The run's level table, from the mode and the played character.
    void setupEnemySequence(const ModeSet& modeSet);
    const std::vector<LevelRecord>& returnLevelTable() const { return levels_; }
    // Sets the floor's clan and facing mix; the boss type on a boss floor, else empty.
    std::string setDifficulty(int floor);
    // "normal" on the first stage, otherwise the stage clan's character id.
    const std::string& returnCurrSpecialEnemy() const { return currSpecialEnemy_; }
    // The floor's set: 1, 2 and 3 (the bonus floor) on the first stage, 1
    // and 2 on a clan stage's first two floors, 0 on a boss floor. Floors
    // outside the level table follow the same stage pattern; below 1 both give 0.
    int returnCurrEnemySet(int floor) const;
    int returnCurrEnemyStage(int floor) const;
    const DelaySet& returnEnemiesDelaySet() const { return enemyDelaySet_; }
    const std::optional<FacingMix>& returnFacingMix() const { return facingMix_; }
    // The sideways shift of the clan enemies' HP bar for the current clan.
    double specialEnemyHpBarPos() const;
    // The floor state back to its start: no facing mix, clan "normal", no clan timer or pick.
    void resetDifficulty();

    // ---- Enemies ----
    // A fresh board: one new record for each spawn point 1 to 10.
    void randomiseAllEnemyTypes();
    // Spawn point n's enemy, or nullptr while the board holds none there.
    EnemyRecord* returnEnemyData(int spawnPt);
    const EnemyRecord* returnEnemyData(int spawnPt) const;
    const std::vector<EnemyRecord>& returnEnemiesData() const { return enemies_; }
    int returnEnemyRecordCount() const { return static_cast<int>(enemies_.size()); }
    // A number of point n's enemy record, new for every record made; 0 while
    // the board holds none there. A step waiting for one enemy compares it.
    std::uint64_t returnEnemySerial(int spawnPt) const { return returnEnemyData(spawnPt) ? serialOf(spawnPt) : 0; }
    // Starts the clan timer and every point's rise; no leave on the bonus floor.
    void startEnemies(bool bonus);
    void moveEnemy(int spawnPt);
    // The two rise motions of point n: to overshoot, then to top, after delay ms.
    void setEnemyMoveUp(int spawnPt, double top, double overshoot, double delay);
    // The leave motion: down to y in 100 ms after delay ms; unless noTest,
    // the warning rule runs at its start.
    void setEnemyMoveDown(int spawnPt, double delay, double y, bool noTest = false);
    // Cancels point n's rise and leave motions.
    void cancelEnemyMotions(int spawnPt);
    // A new enemy for point n, rising.
    void respawnEnemy(int spawnPt);
    // Point n's death, unless its sprite already plays it.
    void playEnemyDeath(engine::Handle<engine::Sprite> sprite, int spawnPt);
    // Clears the board; on an empty board it does nothing more.
    void removeAllEnemies();
    // Shows or hides point n's tap and swipe areas (hidden areas take no touch).
    void onEnemyListeners(int spawnPt);
    void offEnemyListeners(int spawnPt);
    // Attaches or detaches point n's stab handler and, off the bonus floor, its swipe handler.
    void addEnemyListeners(int spawnPt);
    void removeEnemyListeners(int spawnPt);
    // Shows (on = 1) or hides point n's HP bar; only a clan enemy without the
    // disguise mark ever shows it.
    void onOffHealthDisplay(int spawnPt, int on);
    // A short pulse of point n's HP bar, always ending at its rest scale.
    void healthHitDisplay(int spawnPt);
    // Cancels point n's three warning timers.
    void removeAllBlinkTimers(int spawnPt);
    void startSpecialEnemyTimer();
    void stopSpecialEnemyTimer();
    // Set by the clan timer: the next new enemy is a clan enemy.
    bool returnClanNext() const { return clanNext_; }

private:
    struct Pulse {
        engine::Handle<engine::Sprite> bar;
        double restX = 1, restY = 1;
        engine::TweenId grow, shrink;
    };

    void note(const std::string& call);
    const SpawnPoint* spawnPoint(int spawnPt) const;
    const LevelRecord* level(int floor) const;
    int floor() const;
    bool bonusFloor() const;
    // Is the record made for point n under this serial still there?
    bool current(int spawnPt, std::uint64_t serial) const;
    std::uint64_t serialOf(int spawnPt) const;

    // New enemies.
    // At a fill, madeSoFar counts the fill's records made before this one.
    EnemyRecord newEnemy(bool fill, int madeSoFar);
    void drawDelays(EnemyRecord& r);
    void shuffleStartDelays();
    void forgetRecord(int spawnPt);

    // Motions and warnings.
    void arrival(int spawnPt);
    bool leaveTest(int spawnPt);
    void warn(int spawnPt);
    void throwAtWarningEnd(int spawnPt);
    void downStep(int spawnPt);
    void cancelMotions(EnemyRecord& r);
    void cancelLeave(EnemyRecord& r);
    std::string negEffect(int spawnPt) const;
    std::string posEffect(int spawnPt) const;

    // The touch rules: a tap on point n's tap area, and a swipe from start x
    // to latest x, which turns him when his area's centre lies strictly between.
    void stabEnemy(int spawnPt);
    void checkEnemySwipe(int spawnPt, std::optional<double> startX, std::optional<double> latestX);
    void killEnemy(int spawnPt);
    void throwOnTap(int spawnPt);
    void turnEnemy(int spawnPt);
    void swipeHandler(int spawnPt, const std::string& phase);
    void removeSlotsNow();

    Game& game_;
    engine::Scope scope_;

    std::vector<SpawnPoint> spawnPts_;
    std::vector<LevelRecord> levels_;
    FacingMix enemySet1_{}, enemySet2_{};
    DelaySet enemyDelaySet_{};
    std::vector<int> startSpawnDelays_;
    std::size_t spawnCursor_ = 0;  // how many start delays have been taken since the last shuffle

    std::vector<EnemyRecord> enemies_;
    std::array<std::uint64_t, kSpawnPoints> serials_{};
    std::uint64_t lastSerial_ = 0;
    std::array<Pulse, kSpawnPoints> pulses_{};

    std::string currSpecialEnemy_ = "normal";
    std::optional<FacingMix> facingMix_;
    bool bonus_ = false;
    bool clanNext_ = false;
    engine::TimerSlot clanTimer_{scope_};
    // None, a spawn-point count 1 to 10, or kClanPickAdded once the fill has its clan enemy.
    static constexpr int kClanPickAdded = -1;
    std::optional<int> clanPick_;
    // The slot removal that follows a board clear with enemies still up.
    engine::TimerSlot slotRemoval_{scope_};
};

}  // namespace zandrel
