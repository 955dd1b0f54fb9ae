// The board's spawn points, the run's level table and the floor state; the
// enemies live in EnemyBoardFill.cpp, EnemyMoves.cpp and EnemyTouches.cpp.
#include "game/EnemyController.h"

#include "framing/CharacterController.h"
#include "game/EnemyLevelTable.h"
#include "game/GameController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {

// posX, posY, pop-out height and points-text lift of spawn points 1 to 10:
// the front row 1-3, then 4-5, 6-8 and 9-10 further back.
constexpr std::array<SpawnPoint, EnemyController::kSpawnPoints> kSpawnPts{{
    {48, 503, 105, 80},
    {147, 476, 110, 80},
    {266, 507, 100, 80},
    {96, 367, 90, 80},
    {217, 368, 80, 60},
    {32, 310, 75, 57},
    {155, 304, 75, 55},
    {279, 303, 75, 47},
    {88, 267, 65, 55},
    {217, 278, 75, 60},
}};

}  // namespace

EnemyController::EnemyController(Game& game)
    : game_(game), scope_(game.rt(), "EnemyController"), spawnPts_(kSpawnPts.begin(), kSpawnPts.end()) {}

void EnemyController::note(const std::string& call) { scope_.log().line("EnemyController: " + call); }

// ---- Spawn points --------------------------------------------------------------

void EnemyController::setupSpawnPts() {
    spawnPts_.assign(kSpawnPts.begin(), kSpawnPts.end());
    // forgetRecord touches only serials and pulses, so it can run for all ten points even when
    // fewer records exist.
    for (int n = 1; n <= kSpawnPoints; ++n) forgetRecord(n);
    enemies_.clear();
    note("setupSpawnPts");
}

// Spawn points count from 1 and the vector from 0. A number outside the table gives nullptr, which
// the two position getters turn into a default point and 0.
const SpawnPoint* EnemyController::spawnPoint(int spawnPt) const {
    if (spawnPt < 1 || spawnPt > static_cast<int>(spawnPts_.size())) return nullptr;
    return &spawnPts_[static_cast<std::size_t>(spawnPt - 1)];
}

engine::Point EnemyController::returnSpawnPtPosition(int spawnPt) const {
    const SpawnPoint* p = spawnPoint(spawnPt);
    return p ? engine::Point{p->posX, p->posY} : engine::Point{};
}

double EnemyController::returnPopOutPos(int spawnPt) const {
    const SpawnPoint* p = spawnPoint(spawnPt);
    return p ? p->popOut : 0;
}

// ---- Level table ----------------------------------------------------------------

void EnemyController::setupEnemySequence(const ModeSet& modeSet) {
    levels_ = buildLevelTable(game_.constants(), modeSet, game_.characterController().returnCharSelected());
    enemySet1_ = modeSet.ENEMY_SET1;
    enemySet2_ = modeSet.ENEMY_SET2;
    enemyDelaySet_ = modeSet.ENEMY_DELAY_SET;
    // A copy, because the shuffle reorders it in place and must leave the mode set as it was.
    startSpawnDelays_.assign(modeSet.START_SPAWN_DELAYS.begin(), modeSet.START_SPAWN_DELAYS.end());
    shuffleStartDelays();
    note("setupEnemySequence");
}

const LevelRecord* EnemyController::level(int floor) const {
    if (floor < 1 || floor > static_cast<int>(levels_.size())) return nullptr;
    return &levels_[static_cast<std::size_t>(floor - 1)];
}

int EnemyController::floor() const { return game_.gameController().returnRoundCount(); }

// The bonus floor is the last one of the first stage. A floor with no level record, as before
// setupEnemySequence, gives false.
bool EnemyController::bonusFloor() const {
    const LevelRecord* l = level(floor());
    return l && l->stage == 1 && l->set == game_.constants().STAGE_LVLS;
}

// A floor outside the table changes nothing and returns an empty string, the same answer as for a
// floor without a boss. The first stage sets only the facing mix and relies on resetDifficulty, or
// the initial value, for the clan "normal".
std::string EnemyController::setDifficulty(int floor) {
    note("setDifficulty(" + std::to_string(floor) + ")");
    const LevelRecord* l = level(floor);
    if (!l) return {};
    // The boss floor has no board, so its facing mix stays as it was.
    if (l->boss) {
        currSpecialEnemy_ = l->enemyType;
        return l->enemyType;
    }
    if (l->stage == 1) {
        if (l->set == 1) facingMix_ = game_.constants().NORMAL_ENEMY_SET1;
        else if (l->set == 2) facingMix_ = enemySet2_;
        else facingMix_ = FacingMix{100, 0};  // the bonus floor: every back turned
    } else {
        currSpecialEnemy_ = l->enemyType;
        facingMix_ = l->set == 1 ? enemySet1_ : enemySet2_;
    }
    return {};
}

void EnemyController::resetDifficulty() {
    facingMix_.reset();
    bonus_ = false;
    currSpecialEnemy_ = "normal";
    clanNext_ = false;
    // Lowering the flag is not enough: a timer left running would raise it again later.
    clanTimer_.cancel();
    clanPick_.reset();
    note("resetDifficulty");
}

int EnemyController::returnCurrEnemySet(int floor) const {
    if (const LevelRecord* l = level(floor)) return l->set;
    // Without a level table, the stage pattern gives the same answer.
    const int perStage = game_.constants().STAGE_LVLS;
    if (floor < 1) return 0;
    // With three floors to a stage, floor 5 gives (5 - 1) % 3 + 1 = 2. Floor 6 gives 3, which
    // becomes 0 as a boss floor, while floor 3 lies in the first stage and keeps its 3.
    const int inStage = (floor - 1) % perStage + 1;
    if (floor <= perStage) return inStage;
    return inStage == perStage ? 0 : inStage;
}

int EnemyController::returnCurrEnemyStage(int floor) const {
    if (const LevelRecord* l = level(floor)) return l->stage;
    if (floor < 1) return 0;
    // Whole-number division: with three floors to a stage, floor 3 gives 2 / 3 + 1 = 1 and floor 4
    // gives 3 / 3 + 1 = 2.
    return (floor - 1) / game_.constants().STAGE_LVLS + 1;
}

double EnemyController::specialEnemyHpBarPos() const {
    const Constants& C = game_.constants();
    if (currSpecialEnemy_ == C.CHAR_NAME2) return 4;
    if (currSpecialEnemy_ == C.CHAR_NAME4) return -6;
    if (currSpecialEnemy_ == C.CHAR_NAME5) return -3;
    return 0;
}

// ---- Clan-enemy timer ----------------------------------------------------------------

void EnemyController::startSpecialEnemyTimer() {
    clanNext_ = false;
    clanTimer_.cancel();
    const LevelRecord* l = level(floor());
    // The first stage, or a floor whose record has no timer, ends here with both the flag and the
    // timer off.
    if (currSpecialEnemy_ == "normal" || !l || !l->timer) return;
    // The timer fires once; newEnemy starts it again when it uses the flag.
    clanTimer_.set(scope_.after(*l->timer, [this] { clanNext_ = true; }));
}

void EnemyController::stopSpecialEnemyTimer() {
    // A flag already raised stays up; only the wait for the next one ends.
    clanTimer_.cancel();
    note("stopSpecialEnemyTimer");
}

// ---- Record bookkeeping ---------------------------------------------------------------

std::uint64_t EnemyController::serialOf(int spawnPt) const {
    if (spawnPt < 1 || spawnPt > kSpawnPoints) return 0;
    return serials_[static_cast<std::size_t>(spawnPt - 1)];
}

// A step that kept serial 12 fails here once a respawn has given the point serial 13, so it does
// not act on the newcomer. Serial 0 is refused because it would otherwise equal that of a
// forgotten point.
bool EnemyController::current(int spawnPt, std::uint64_t serial) const {
    return serial != 0 && returnEnemyData(spawnPt) && serialOf(spawnPt) == serial;
}

// The pointer leads into the vector: clearing or refilling the board invalidates it, and a respawn
// puts a different enemy behind it.
EnemyRecord* EnemyController::returnEnemyData(int spawnPt) {
    if (spawnPt < 1 || spawnPt > static_cast<int>(enemies_.size())) return nullptr;
    return &enemies_[static_cast<std::size_t>(spawnPt - 1)];
}

const EnemyRecord* EnemyController::returnEnemyData(int spawnPt) const {
    if (spawnPt < 1 || spawnPt > static_cast<int>(enemies_.size())) return nullptr;
    return &enemies_[static_cast<std::size_t>(spawnPt - 1)];
}

}  // namespace zandrel
