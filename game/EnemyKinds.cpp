/*
 * Finds a clan's enemy kind, employee look and skill key by scanning six rows keyed by the
 * character ids in the constants, and hands back a copy of the first match, or nothing.
 */
#include "game/EnemyKinds.h"

#include <array>

namespace zandrel {

std::optional<ClanKind> clanKindOf(const Constants& C, std::string_view clan) {
    const std::array<ClanKind, 6> kinds{{
        {C.CHAR_NAME1, "oldBirds", "enemy1", "enemyYinYang"},
        {C.CHAR_NAME2, "shadowSotongs", "enemy2", "enemySmokeBomb"},
        {C.CHAR_NAME3, "twoFace", "enemy3", "enemyConfusion"},
        {C.CHAR_NAME4, "pretenders", "enemy4", "enemyEyePower"},
        {C.CHAR_NAME5, "officeBimbos", "enemy5", "enemySeduction"},
        {C.CHAR_NAME6, "hypocrytes", "enemy6", "enemyAssKissing"},
    }};
    for (const ClanKind& k : kinds)
        if (k.clan == clan) return k;
    return std::nullopt;
}

}  // namespace zandrel
