/*
 * Lays out a run as a flat list of floors: the office sets first, then for each chosen clan its
 * normal floors followed by its boss floor.
 */
#include "game/EnemyLevelTable.h"

#include <string>

namespace zandrel {

std::vector<LevelRecord> buildLevelTable(const Constants& C, const ModeSet& modeSet, std::string_view played) {
    std::vector<std::string> clans;
    for (std::string_view clan : C.ENEMY_SPECIAL_SEQUENCE) {
        // The office takes one stage, so with STAGES at 6 at most five clans get in.
        if (static_cast<int>(clans.size()) == modeSet.STAGES - 1) break;
        if (clan != played) clans.emplace_back(clan);
    }
    std::vector<LevelRecord> levels;
    for (int set = 1; set <= C.STAGE_LVLS; ++set) levels.push_back({"normal", 1, set, false, std::nullopt});
    for (std::size_t k = 0; k < clans.size(); ++k) {
        const int stage = static_cast<int>(k) + 2;
        for (int set = 1; set < C.STAGE_LVLS; ++set)
            levels.push_back({clans[k], stage, set, false, modeSet.ENEMY_SPECIAL_TIMER[static_cast<std::size_t>(set - 1)]});
        levels.push_back({clans[k], stage, 0, true, std::nullopt});
    }
    return levels;
}

}  // namespace zandrel
