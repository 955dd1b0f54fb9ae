#pragma once
// Positions of character and mode ids in their fixed orders: clan order
// (0 for CHAR_NAME1) and difficulty order (0 for MODE_EASY).
#include <cstddef>
#include <optional>
#include <string_view>

#include "shell/Constants.h"

namespace zandrel {

inline std::optional<std::size_t> clanIndexOf(const Constants& C, std::string_view character) {
    const auto names = C.charNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == character) return i;
    return std::nullopt;
}

inline std::optional<std::size_t> modeIndexOf(const Constants& C, std::string_view mode) {
    const auto ids = C.modeIds();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == mode) return i;
    return std::nullopt;
}

}  // namespace zandrel
