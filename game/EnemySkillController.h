#pragma once
// The clan enemies' skills and the per-spawn-point skill records. For now
// it keeps the records (clan skill, player-skill mark and icon, seduction)
// the board makes and resets; no clan skill is cast yet, so no ice wall ever
// stands, and the casting calls are written to the console so that the
// run's order of calls can be read back.
#include <string>
#include <vector>

#include "engine/Scope.h"
#include "game/EnemySkillRecord.h"

namespace zandrel {

class Game;

class EnemySkillController {
public:
    explicit EnemySkillController(Game& game);

    // Appends the record of the next spawn point of a fresh board.
    void setupEnemySkill(const std::string& enemySkill);
    // Point p's record made fresh for a new employee, or for a new clan enemy of that skill.
    void resetupEnemySkillData(int spawnPt);
    void resetupSpecialSkillData(int spawnPt, const std::string& enemySkill);
    // Point p's record, or nullptr while the board has none.
    EnemySkillRecord* returnEnemySkillData(int spawnPt);
    const EnemySkillRecord* returnEnemySkillData(int spawnPt) const;
    // Drops p's effect fields and its mark icon; the clan skill stays.
    void removeEnemySkillData(int spawnPt);
    void removeAllEnemySkillData();
    int returnEnemySkillRecordCount() const { return static_cast<int>(records_.size()); }

    // Keeps every enemy untouchable while a clan ice wall stands.
    void checkOldBirdSkillState();
    void checkSkillData(int spawnPt);
    void initHypoThrow(int spawnPt);
    void cancelEnemySkills() {}

private:
    void makeFresh(int spawnPt, const std::string& enemySkill);

    Game& game_;
    engine::Scope scope_;
    std::vector<EnemySkillRecord> records_;
};

}  // namespace zandrel
