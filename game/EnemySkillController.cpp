// The skill records of the board's spawn points, the dispatch of a clan
// enemy's skill and the end of every skill with the level scene. The skills
// themselves live in EnemySkillIceWall.cpp and EnemySkillCasts.cpp.
#include "game/EnemySkillController.h"

#include "shell/Game.h"

namespace zandrel {

EnemySkillController::EnemySkillController(Game& game) : game_(game), scope_(game.rt(), "EnemySkillController") {}

// ---- Records ---------------------------------------------------------------------

void EnemySkillController::setupEnemySkill(const std::string& enemySkill) {
    EnemySkillRecord record;
    record.enemySkill = enemySkill;
    records_.push_back(record);
}

void EnemySkillController::makeFresh(int spawnPt, const std::string& enemySkill) {
    EnemySkillRecord* record = returnEnemySkillData(spawnPt);
    if (!record) return;
    record->negIcon->removeSelf();
    *record = EnemySkillRecord{};
    record->enemySkill = enemySkill;
}

void EnemySkillController::resetupEnemySkillData(int spawnPt) { makeFresh(spawnPt, "none"); }

void EnemySkillController::resetupSpecialSkillData(int spawnPt, const std::string& enemySkill) {
    makeFresh(spawnPt, enemySkill);
}

EnemySkillRecord* EnemySkillController::returnEnemySkillData(int spawnPt) {
    if (spawnPt < 1 || spawnPt > static_cast<int>(records_.size())) return nullptr;
    return &records_[static_cast<std::size_t>(spawnPt - 1)];
}

const EnemySkillRecord* EnemySkillController::returnEnemySkillData(int spawnPt) const {
    if (spawnPt < 1 || spawnPt > static_cast<int>(records_.size())) return nullptr;
    return &records_[static_cast<std::size_t>(spawnPt - 1)];
}

void EnemySkillController::removeEnemySkillData(int spawnPt) {
    EnemySkillRecord* record = returnEnemySkillData(spawnPt);
    if (!record) return;
    record->negIcon->removeSelf();
    record->negIcon = {};
    record->posEffect.reset();
    record->negEffect.reset();
    record->hits.reset();
}

void EnemySkillController::removeAllEnemySkillData() {
    for (EnemySkillRecord& record : records_) record.negIcon->removeSelf();
    records_.clear();
}

// ---- Dispatch ----------------------------------------------------------------------

void EnemySkillController::checkSkillData(int spawnPt) {
    const EnemySkillRecord* record = returnEnemySkillData(spawnPt);
    if (!record) return;
    const std::string& skill = record->enemySkill;
    if (skill == "enemyYinYang")
        iceWall();
    else if (skill == "enemySmokeBomb")
        smokeBomb();
    else if (skill == "enemyEyePower")
        eyeFlash();
    else if (skill == "enemyConfusion")
        confusion();
    else if (skill == "enemySeduction")
        seduction();
    // "enemyAssKissing" and "none" have no skill here: the hypocrites throw
    // from their own animations.
}

// ---- Teardown -----------------------------------------------------------------------

// A wall in its last 250 ms goes now too: its removal must never act on the
// screen that comes after the level.
void EnemySkillController::cancelEnemySkills() {
    if (wallState_ != WallState::Absent) removeWall();
    scope_.cancel(flashFade_);
    flashFade_ = {};
    for (auto& heart : hearts_) heart->removeSelf();
    hearts_.clear();
}

}  // namespace zandrel
