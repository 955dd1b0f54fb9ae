#include "game/EnemyController.h"

#include "engine/Sprites.h"
#include "framing/CharacterController.h"
#include "game/GameDisplayController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {
constexpr int kSpawnPoints = 10;

// posX, posY of spawn points 1 to 10.
constexpr std::array<engine::Point, kSpawnPoints> kSpawnPositions{{
    {48, 503}, {147, 476}, {266, 507}, {96, 367}, {217, 368},
    {32, 310}, {155, 304}, {279, 303}, {88, 267}, {217, 278},
}};

bool onBoard(int spawnPt) { return spawnPt >= 1 && spawnPt <= kSpawnPoints; }
}  // namespace

EnemyController::EnemyController(Game& game) : game_(game), scope_(game.rt(), "EnemyController") {}

void EnemyController::note(const std::string& call) { scope_.log().line("EnemyController: " + call); }

void EnemyController::setupEnemySequence(const ModeSet& modeSet) {
    const Constants& C = game_.constants();
    const std::string& played = game_.characterController().returnCharSelected();
    std::vector<std::string> clans;
    for (std::string_view clan : C.ENEMY_SPECIAL_SEQUENCE) {
        if (static_cast<int>(clans.size()) == modeSet.STAGES - 1) break;
        if (clan != played) clans.emplace_back(clan);
    }
    delaySet_ = modeSet.ENEMY_DELAY_SET;
    levels_.clear();
    for (int set = 1; set <= C.STAGE_LVLS; ++set) levels_.push_back({"normal", 1, set, false});
    for (std::size_t k = 0; k < clans.size(); ++k) {
        const int stage = static_cast<int>(k) + 2;
        for (int set = 1; set < C.STAGE_LVLS; ++set) levels_.push_back({clans[k], stage, set, false});
        levels_.push_back({clans[k], stage, 0, true});
    }
    note("setupEnemySequence");
}

void EnemyController::setupSpawnPts() {
    records_ = 0;
    note("setupSpawnPts");
}

std::string EnemyController::setDifficulty(int floor) {
    note("setDifficulty(" + std::to_string(floor) + ")");
    if (floor < 1 || floor > static_cast<int>(levels_.size())) return {};
    const LevelRecord& level = levels_[static_cast<std::size_t>(floor - 1)];
    if (level.stage > 1) currSpecialEnemy_ = level.enemyType;
    return level.boss ? level.enemyType : std::string();
}

void EnemyController::resetDifficulty() {
    currSpecialEnemy_ = "normal";
    note("resetDifficulty");
}

int EnemyController::returnCurrEnemySet(int floor) const {
    const int perStage = game_.constants().STAGE_LVLS;
    if (floor < 1) return 0;
    const int inStage = (floor - 1) % perStage + 1;
    if (floor <= perStage) return inStage;
    return inStage == perStage ? 0 : inStage;
}

int EnemyController::returnCurrEnemyStage(int floor) const {
    if (floor < 1) return 0;
    return (floor - 1) / game_.constants().STAGE_LVLS + 1;
}

void EnemyController::randomiseAllEnemyTypes() {
    records_ += kSpawnPoints;
    note("randomiseAllEnemyTypes");
}

void EnemyController::startEnemies(bool bonus) { note(std::string("startEnemies(") + (bonus ? "true" : "false") + ")"); }

void EnemyController::removeAllEnemies() {
    records_ = 0;
    note("removeAllEnemies");
}

void EnemyController::stopSpecialEnemyTimer() { note("stopSpecialEnemyTimer"); }

EnemyRecord* EnemyController::returnEnemyData(int spawnPt) {
    return onBoard(spawnPt) ? &enemies_[static_cast<std::size_t>(spawnPt - 1)] : nullptr;
}

const EnemyRecord* EnemyController::returnEnemyData(int spawnPt) const {
    return onBoard(spawnPt) ? &enemies_[static_cast<std::size_t>(spawnPt - 1)] : nullptr;
}

engine::Point EnemyController::returnSpawnPtPosition(int spawnPt) const {
    return onBoard(spawnPt) ? kSpawnPositions[static_cast<std::size_t>(spawnPt - 1)] : engine::Point{};
}

void EnemyController::onOffHealthDisplay(int spawnPt, int on) {
    const EnemyRecord* r = returnEnemyData(spawnPt);
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!r || !shown || !shown->health.exists()) return;
    shown->health->setAlpha(on == 1 && r->enemyType != "normal" ? 1 : 0);
}

void EnemyController::setEnemyMoveDown(int spawnPt, double delay, double y, bool noTest) {
    note("setEnemyMoveDown(" + std::to_string(spawnPt) + ", " + std::to_string(static_cast<long long>(delay)) + ", " +
         std::to_string(static_cast<long long>(y)) + (noTest ? ", true)" : ", false)"));
}

void EnemyController::respawnEnemy(int spawnPt) { note("respawnEnemy(" + std::to_string(spawnPt) + ")"); }

}  // namespace zandrel
