#pragma once
// The Old Bird's shuffle plan: ten swaps, each a pair of two different list
// positions of his three shells. Every ordered pair comes up 1 time in 6.
#include <array>
#include <utility>

#include "engine/Random.h"

namespace zandrel {

// List positions 1 to 3, never the same twice in a pair.
using ShellPair = std::pair<int, int>;
inline constexpr int kSwapsPerShuffle = 10;
using ShellSwapPlan = std::array<ShellPair, kSwapsPerShuffle>;

// The first of a pair from 1 to 3, then the second from the other two.
ShellSwapPlan drawShellSwapPlan(engine::Random& random);

}  // namespace zandrel
