#pragma once
// The fixed numbers of a floor's kills and of the combo.
#include <cstddef>
#include <optional>
#include <string_view>

namespace zandrel {

// Kills that win a floor of that enemy set; 0 for the bonus floor (set 3)
// and anything else without a target.
constexpr int killTarget(int set) {
    if (set == 1) return 40;
    if (set == 2) return 50;
    return 0;
}

// The score multiplier a combo of that length has reached.
constexpr int comboMultiplier(int combo) {
    if (combo >= 40) return 4;
    if (combo >= 30) return 3;
    if (combo >= 20) return 2;
    return 1;
}

// The combo lengths that charge skill 1 and skill 2.
inline constexpr int kSkill1Charge = 10;
inline constexpr int kSkill2Charge = 20;

// A clan's index in the record's clan-kill totals, and the name its
// console line uses.
struct ClanKillEntry {
    std::size_t clan;
    std::string_view consoleName;
};

constexpr std::optional<ClanKillEntry> clanKillEntry(std::string_view kind) {
    if (kind == "oldBirds") return ClanKillEntry{0, "oldbird"};
    if (kind == "shadowSotongs") return ClanKillEntry{1, "shadow"};
    if (kind == "twoFace") return ClanKillEntry{2, "twoface"};
    if (kind == "pretenders") return ClanKillEntry{3, "pretender"};
    if (kind == "officeBimbos") return ClanKillEntry{4, "bimbo"};
    if (kind == "hypocrytes") return ClanKillEntry{5, "hypocrite"};
    return std::nullopt;
}

}  // namespace zandrel
