#pragma once
// The pictures of each character on the select screens, by clan index
// (0 for Old Bird, 6 for Infected).
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zandrel {

struct ImageSpec {
    std::string_view path;
    double width = 0;
    double height = 0;
};

struct CharacterArt {
    std::string_view select;    // the large picture of an unlocked card
    std::string_view lock;      // the large picture of a locked card
    std::string_view unselect;  // the small picture
    ImageSpec desc;
    std::optional<std::string_view> lockDesc;                   // Shadow is never locked
    std::optional<std::array<std::string_view, 2>> skillIcons;  // Infected has no skills
    std::string_view skillWord;                                 // names the skill description images
};

const CharacterArt& characterArt(std::size_t clan);

// The stage list's picture of a clan's stage.
std::string_view clanStageImage(std::size_t clan);

}  // namespace zandrel
