#pragma once
// Which sheet, set and sequences each enemy sprite is made from, by the
// look (`enemyImg`) and kind (`enemyType`) of the enemy at a spawn point.
// Constant tables only; the sprite module loads what they name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprites.h"

namespace zandrel {

// A sprite to make: the descriptor whose frame table and image it loads, the
// set over frames 1..setFrames, its sequences and the offsets of its look.
struct SheetPick {
    std::string descriptor;
    int setFrames = 0;
    std::vector<engine::SequenceSpec> sequences;
    double dx = 0, dy = 0;
};

// The clan enemy's attack chain stages.
enum class ClanStage { Blink, Attack, Transit };

// Nothing for a look or kind outside the tables.
std::optional<SheetPick> flipSheet(std::string_view enemyImg, std::string_view enemyType);
std::optional<SheetPick> clanSheet(std::string_view enemyType, ClanStage stage);
std::optional<SheetPick> deathSheet(std::string_view enemyImg, std::string_view enemyType);
std::optional<SheetPick> throwSheet(std::string_view enemyImg, std::string_view enemyType);
std::optional<SheetPick> charmedSheet(std::string_view facing);
std::optional<SheetPick> smokeSheet(std::string_view enemyType);
SheetPick hitEffectSheet();
SheetPick hpBarSheet();

}  // namespace zandrel
