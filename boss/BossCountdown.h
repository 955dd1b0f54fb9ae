#pragma once
// The finish phase's countdown, in 1/60 s units counted down 2 a frame.
#include <algorithm>
#include <cmath>

namespace zandrel {

// The boss of the last boss order gets 300 units (5 s); a weaker one fewer,
// by his share of that boss's health.
inline int finishCountdownUnits(double fullHealth, double lastHealth) {
    return lastHealth > 0 ? static_cast<int>(std::floor(300 * fullHealth / lastHealth)) : 0;
}

// One frame of it: an odd count ends held at 0.
inline int finishCountdownStep(int units) { return std::max(0, units - 2); }

}  // namespace zandrel
