#pragma once
// The engine's one clock: integer ticks of 1/3 ms, 100 ticks to a 30 fps frame.
#include <cmath>
#include <cstdint>

namespace engine {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerMs = 3;
inline constexpr Ticks kTicksPerFrame = 100;

// Whole ms convert exactly; fractions round to the nearest tick, halves up.
inline Ticks msToTicks(double ms) { return static_cast<Ticks>(std::floor(ms * kTicksPerMs + 0.5)); }
inline double ticksToMs(Ticks t) { return static_cast<double>(t) / kTicksPerMs; }

// Sums clock differences in ticks and converts once, so 150 frames read exactly 5000 ms.
class Stopwatch {
public:
    void add(Ticks from, Ticks to) { total_ += to - from; }
    void reset() { total_ = 0; }
    double ms() const { return ticksToMs(total_); }
    Ticks ticks() const { return total_; }

private:
    Ticks total_ = 0;
};

}  // namespace engine
