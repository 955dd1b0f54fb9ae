/*
 * Finds the icon of a player skill by walking a table of id and path pairs, two skills to a clan,
 * up to the first match.
 */
#include "game/SkillIcons.h"

#include <array>
#include <utility>

namespace zandrel {

std::string skillIconPath(const Constants& C, std::string_view skill) {
    // Built on each call because the ids come from the constants passed in. The views only borrow
    // the text, which is why the result is copied into a string of its own.
    const std::array<std::pair<std::string_view, std::string_view>, 12> icons{{
        {C.SKILLS_OLDBIRD1_NAME, "hud/skillIconGreatReversal.png"},
        {C.SKILLS_OLDBIRD2_NAME, "hud/skillIconInnerPeace.png"},
        {C.SKILLS_SHADOW1_NAME, "hud/skillIconSmokeBomb.png"},
        {C.SKILLS_SHADOW2_NAME, "hud/skillIconActBlur.png"},
        {C.SKILLS_TWOFACE1_NAME, "hud/skillIconStealCredits.png"},
        {C.SKILLS_TWOFACE2_NAME, "hud/skillIconMultiStab.png"},
        {C.SKILLS_PRETENDER1_NAME, "hud/skillIconPretendersStare.png"},
        {C.SKILLS_PRETENDER2_NAME, "hud/skillIconFakeCall.png"},
        {C.SKILLS_BIMBO1_NAME, "hud/skillIconLoveForYou.png"},
        {C.SKILLS_BIMBO2_NAME, "hud/skillIconDroppedMyPen.png"},
        {C.SKILLS_HYPOCRITE1_NAME, "hud/skillIconUntouchables.png"},
        {C.SKILLS_HYPOCRITE2_NAME, "hud/skillIconSowDiscord.png"},
    }};
    for (const auto& [id, path] : icons)
        if (id == skill) return std::string(path);
    // Callers have to check for this before making an image.
    return {};
}

}  // namespace zandrel
