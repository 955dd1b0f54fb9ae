#pragma once
// The story sequences' pictures: the opening and ending picture and the
// intro's name plate of each of the six clans (clan index 0 for Old Bird),
// and the ending's message of each mode (0 for easy).
#include <cstddef>
#include <optional>
#include <string_view>

namespace zandrel {

struct StoryArt {
    std::string_view opening;
    std::string_view ending;
    std::string_view namePlate;
};

// Nothing for the seventh character, who has no stage of his own.
std::optional<StoryArt> storyArt(std::size_t clan);
std::optional<std::string_view> endingMessage(std::size_t mode);

}  // namespace zandrel
