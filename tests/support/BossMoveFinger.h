#pragma once
// What a player's move in a boss game needs of the input, so that the
// harness and the desktop (with the mouse) play the same moves: a finger
// put down and lifted at content points, and one frame passing.
#include <functional>

#include "engine/Geometry.h"

namespace zandrel::testing {

struct BossMoveFinger {
    std::function<void(engine::Point)> down;
    std::function<void(engine::Point)> up;
    std::function<void()> frame;
};

}  // namespace zandrel::testing
