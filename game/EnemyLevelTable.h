#pragma once
// The run's level table: the office stage, then one stage per clan in the
// clan order with the played character's own clan left out.
#include <string_view>
#include <vector>

#include "game/EnemyRecords.h"
#include "shell/Constants.h"

namespace zandrel {

std::vector<LevelRecord> buildLevelTable(const Constants& C, const ModeSet& modeSet, std::string_view played);

}  // namespace zandrel
