#include "game/EnemySkillController.h"

#include "shell/Game.h"

namespace zandrel {

EnemySkillController::EnemySkillController(Game& game) : game_(game), scope_(game.rt(), "EnemySkillController") {}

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

void EnemySkillController::checkOldBirdSkillState() { scope_.log().line("EnemySkillController: checkOldBirdSkillState"); }

void EnemySkillController::checkSkillData(int spawnPt) {
    scope_.log().line("SpriteController: checkSkillData(" + std::to_string(spawnPt) + ")");
}

void EnemySkillController::initHypoThrow(int spawnPt) {
    scope_.log().line("SpriteController: initHypoThrow(" + std::to_string(spawnPt) + ")");
}

}  // namespace zandrel
