#pragma once
// What the boss moves read off the screen: an object by its name, and a
// point of an object's area that a touch can reach without landing on
// another area above it.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"

namespace zandrel::testing {

// The frontmost visible object of the name, or nothing.
inline const engine::DisplayObject* shownObject(const engine::Display& display, const std::string& name) {
    const engine::DisplayObject* found = nullptr;
    display.frontToBack([&](engine::DisplayObject& o) {
        if (!found && o.name == name && display.visibleChain(o.id())) found = &o;
    });
    return found;
}

// Every visible object of the name, front to back.
inline std::vector<const engine::DisplayObject*> shownObjects(const engine::Display& display,
                                                              const std::string& name) {
    std::vector<const engine::DisplayObject*> found;
    display.frontToBack([&](engine::DisplayObject& o) {
        if (o.name == name && display.visibleChain(o.id())) found.push_back(&o);
    });
    return found;
}

// A point of the area on the screen, a few points clear of every area in
// `avoid`, its middle tried first; nothing when none is clear.
inline std::optional<engine::Point> clearPointOf(const engine::Display& display, const engine::DisplayObject& area,
                                                 const std::vector<const engine::DisplayObject*>& avoid) {
    constexpr double kMargin = 4;
    const engine::Bounds b = area.contentBounds();
    auto clear = [&](engine::Point p) {
        if (p.x < kMargin || p.x > 320 - kMargin || p.y < 80 + kMargin || p.y > 480 - kMargin) return false;
        for (double dx : {-kMargin, 0.0, kMargin})
            for (double dy : {-kMargin, 0.0, kMargin}) {
                const engine::Point q{p.x + dx, p.y + dy};
                if (!display.hits(area.id(), q)) return false;
                for (const auto* other : avoid)
                    if (other != &area && display.hits(other->id(), q)) return false;
            }
        return true;
    };
    for (int ring = 0; ring <= 4; ++ring)
        for (int i = -ring; i <= ring; ++i)
            for (int j = -ring; j <= ring; ++j) {
                if (std::max(std::abs(i), std::abs(j)) != ring) continue;
                const engine::Point p{(b.xMin + b.xMax) / 2 + i * b.width() / 10,
                                      (b.yMin + b.yMax) / 2 + j * b.height() / 10};
                if (clear(p)) return p;
            }
    return std::nullopt;
}

}  // namespace zandrel::testing
