#pragma once
// The level-end boards as a player sees them: which one is up, by its
// layer, and a tap on one of its buttons once the board has come to rest.
#include <cmath>
#include <string>

#include "engine/headless/Harness.h"

namespace zandrel::testing {

inline bool wonBoardShown(engine::Harness& h) { return h.find("winBoardBack").exists(); }
inline bool lostBoardShown(engine::Harness& h) { return h.find("loseBoardBack").exists(); }
inline bool starBoardShown(engine::Harness& h) { return h.find("starBoard").exists(); }
inline bool gameOverShown(engine::Harness& h) { return h.find("gameOverScreen").exists(); }

// The buttons of the won, lost and star boards rest with their centres at y 416.
inline constexpr double kBoardButtonY = 416;

// The board's button ("boardNextBtn" or "boardHomeBtn") rests in its place.
inline bool boardButtonAtRest(engine::Harness& h, const std::string& name = "boardNextBtn") {
    const auto button = h.find(name);
    if (!button.exists()) return false;
    const engine::Bounds b = button->contentBounds();
    return std::abs((b.yMin + b.yMax) / 2 - kBoardButtonY) < 1e-6;
}

// Taps the board's button once it rests in its place; false when it does not (yet).
inline bool tapBoardButtonAtRest(engine::Harness& h, const std::string& name = "boardNextBtn") {
    if (!boardButtonAtRest(h, name)) return false;
    const engine::Bounds b = h.find(name)->contentBounds();
    h.tap((b.xMin + b.xMax) / 2, kBoardButtonY);
    return true;
}

// Waits until the board's button ("boardNextBtn" or "boardHomeBtn") rests in
// its place and taps its centre; false when none comes within maxFrames.
inline bool pressBoardButton(engine::Harness& h, const std::string& name = "boardNextBtn", int maxFrames = 30 * 10) {
    if (!h.runUntil([&] { return boardButtonAtRest(h, name); }, maxFrames)) return false;
    return tapBoardButtonAtRest(h, name);
}

}  // namespace zandrel::testing
