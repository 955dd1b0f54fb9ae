#pragma once
// What a player's moves in a boss game need of the host, so that the harness,
// the desktop host (with the mouse) and the monkey play the same moves: a
// finger put down, moved and lifted at content points, and one frame passing.
// Moves look only at what the screen shows and act only through the hands.
#include <functional>

#include "engine/Geometry.h"
#include "engine/Runtime.h"
#include "engine/headless/Harness.h"

namespace zandrel::testing {

struct BossHands {
    engine::Runtime& rt;
    std::function<void(engine::Point)> down;
    std::function<void(engine::Point)> move;
    std::function<void(engine::Point)> up;
    std::function<void()> frame;

    // A whole tap: pressed now, released a frame later, the release's frame
    // played too.
    void tap(engine::Point p) const {
        down(p);
        frame();
        up(p);
        frame();
    }
};

// The harness's finger.
inline BossHands harnessHands(engine::Harness& h) {
    return BossHands{
        h.rt(),
        [&h](engine::Point p) { h.touch("began", p.x, p.y); },
        [&h](engine::Point p) { h.touch("moved", p.x, p.y); },
        [&h](engine::Point p) { h.touch("ended", p.x, p.y); },
        [&h] { h.advanceFrames(1); },
    };
}

}  // namespace zandrel::testing
