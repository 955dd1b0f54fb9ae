#pragma once
// Turns readings of the performance counter into whole engine frames of
// exactly 1/30 s. Steps are never variable: a late iteration runs several
// frames, at most kMaxFramesPerIteration, and any longer backlog is dropped
// so the game never races to catch up after a stall.
#include <cstdint>

namespace engine::sdl {

inline constexpr int kMaxFramesPerIteration = 4;
inline constexpr std::uint64_t kFramesPerSecond = 30;

class FrameClock {
public:
    // frequency: counter units per second.
    explicit FrameClock(std::uint64_t frequency);

    void start(std::uint64_t now);
    // The frames due since the last reading.
    int framesDue(std::uint64_t now);
    // While paused no time accumulates; resuming starts a fresh interval.
    void pause() { paused_ = true; }
    void resume(std::uint64_t now);
    bool paused() const { return paused_; }
    // Counter units from now until the next frame is due (0 when one is due).
    std::uint64_t untilNext(std::uint64_t now) const;

private:
    std::uint64_t frequency_;
    std::uint64_t last_ = 0;
    // Elapsed counter units times kFramesPerSecond not yet spent on frames,
    // so frame boundaries stay exact for any counter frequency.
    std::uint64_t carry_ = 0;
    bool paused_ = false;
};

}  // namespace engine::sdl
