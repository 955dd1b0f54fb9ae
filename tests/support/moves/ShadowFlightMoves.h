#pragma once
// Where a touch ending now catches the flying Shadow, or blows up a bomb,
// read off the screen.
#include <optional>

#include "support/moves/ScreenReading.h"

namespace zandrel::testing {

// A point of her hit area clear of every bomb's; nothing while her area is
// hidden (she is not in flight, or cannot be caught now).
inline std::optional<engine::Point> shadowCatchPoint(const engine::Display& display) {
    const engine::DisplayObject* boss = shownObject(display, "bossHitarea");
    if (!boss) return std::nullopt;
    return clearPointOf(display, *boss, shownObjects(display, "bombHitarea"));
}

// A point of some bomb's area that no other bomb's covers.
inline std::optional<engine::Point> shadowBombPoint(const engine::Display& display) {
    const auto bombs = shownObjects(display, "bombHitarea");
    for (const auto* bomb : bombs)
        if (auto p = clearPointOf(display, *bomb, bombs)) return p;
    return std::nullopt;
}

}  // namespace zandrel::testing
