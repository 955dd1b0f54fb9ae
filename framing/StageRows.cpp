/*
 * Works out the stage list from a mode's stage count, the character's star record and the floors
 * the stages start at, one row per stage in order.
 */
#include "framing/StageRows.h"

namespace zandrel {

namespace {
constexpr std::size_t kClanStages = 6;  // Old Bird to Hypocrite; Infected has no stage
}

std::vector<StageRow> stageRows(const Constants& C, const PlayerData& data, std::size_t character, std::size_t mode) {
    const int stages = C.modeSets().at(mode)->STAGES;
    std::vector<std::size_t> clans;
    // The limit leaves room for the office row: with six stages, character 2 gets clans 0, 1, 3, 4
    // and 5.
    for (std::size_t clan = 0; clan < kClanStages && static_cast<int>(clans.size()) < stages - 1; ++clan)
        if (clan != character) clans.push_back(clan);

    const StarRecord& stars = data.STARAWARDS.of(character, mode);
    std::vector<StageRow> rows;
    for (int i = 1; i <= stages; ++i) {
        StageRow row;
        row.stage = i;
        if (i > 1 && static_cast<std::size_t>(i - 2) < clans.size()) row.clan = clans[static_cast<std::size_t>(i - 2)];
        row.stars = static_cast<int>(stars.stage(i));
        // The current row is not pushed yet, so back() is the row above; testing i first keeps row
        // 1 off an empty vector.
        row.playable = i == 1 || rows.back().stars > 0;
        const int firstFloor = i == 1 ? 1 : C.JUMP_ROUNDS_LIST.at(static_cast<std::size_t>(i - 2));
        row.name = row.playable ? std::to_string(firstFloor) : kLockedStage;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace zandrel
