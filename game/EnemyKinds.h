#pragma once
// The clans' enemies: for each clan character, the kind of its clan enemy,
// the look of the employees on its floors and its clan skill.
#include <optional>
#include <string_view>

#include "shell/Constants.h"

namespace zandrel {

struct ClanKind {
    std::string_view clan;          // the clan's character id
    std::string_view enemyType;     // the clan enemy's kind
    std::string_view employeeLook;  // the employees' look on the clan's floors
    std::string_view enemySkill;    // the clan skill key
};

// The clan's entry; none for "normal" or a character without clan enemies.
std::optional<ClanKind> clanKindOf(const Constants& C, std::string_view clan);

}  // namespace zandrel
