#pragma once
// The rows of the stage list: which stages a character may start in a mode.
// Row 1 is the office; the clan rows follow in clan order without the
// player's own clan. A row is playable once the row above it has a star.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shell/Constants.h"
#include "shell/PlayerData.h"

namespace zandrel {

inline constexpr const char* kLockedStage = "locked";

struct StageRow {
    int stage = 0;                    // from 1
    std::optional<std::size_t> clan;  // clan index of the stage; none for the office
    int stars = 0;                    // 0 to 3, from the character's record for the mode
    bool playable = false;
    // The first floor of the stage, or "locked": what the row's touch area
    // and button carry.
    std::string name;
};

// The rows for a character (clan index) in a mode (index, 0 for easy).
std::vector<StageRow> stageRows(const Constants& C, const PlayerData& data, std::size_t character, std::size_t mode);

}  // namespace zandrel
