#pragma once
// The player's title by the floor reached: floor n gives entry n.
#include <array>
#include <optional>
#include <string_view>

namespace zandrel {

inline constexpr std::array<std::string_view, 26> kPlayerTitles{
    "A Nobody",        "Greenhorn",      "Intern Slave",   "Intern Star",    "Employee Minor", "Employee Grunt",
    "Model Employee",  "Office Hero",    "New Supervisor", "Supervisor Ace", "Supervisor X",   "Super-Visor",
    "Print Manager",   "Table Manager",  "Space Manager",  "Manager Head",   "Lowly Director", "Great Director",
    "Genius Director", "Director Lord",  "Undermined VP",  "Incredible VP",  "VP Master",      "Ultimate VP",
    "Ultra CEO",       "CEO Omega"};

// Nothing for a floor outside the table.
constexpr std::optional<std::string_view> playerTitle(int floor) {
    if (floor < 1 || floor > static_cast<int>(kPlayerTitles.size())) return std::nullopt;
    return kPlayerTitles[static_cast<std::size_t>(floor - 1)];
}

}  // namespace zandrel
