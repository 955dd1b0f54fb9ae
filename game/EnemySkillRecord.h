#pragma once
// The clan-skill record of one spawn point: the clan skill of the enemy
// standing there, the player-skill mark on him with its icon, and whether he
// is seduced. Dropping the effect fields leaves them without value and keeps
// `enemySkill`.
#include <optional>
#include <string>

#include "engine/DisplayObject.h"

namespace zandrel {

struct EnemySkillRecord {
    std::optional<std::string> posEffect = "none";  // "none" or "enemySeduction"
    std::optional<std::string> negEffect = "none";  // "none" or a player-skill id
    engine::Handle<engine::DisplayObject> negIcon;   // the mark icon, if any
    std::string enemySkill = "none";                 // the clan skill key, "none" for an employee
    std::optional<int> hits = 0;
};

}  // namespace zandrel
