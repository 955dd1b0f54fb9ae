#include "game/EnemyController.h"

#include "framing/CharacterController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {
constexpr int kSpawnPoints = 10;
}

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

}  // namespace zandrel
