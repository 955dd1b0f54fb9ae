#include "engine/sdl/FrameClock.h"

namespace engine::sdl {

FrameClock::FrameClock(std::uint64_t frequency) : frequency_(frequency == 0 ? 1 : frequency) {}

void FrameClock::start(std::uint64_t now) {
    last_ = now;
    carry_ = 0;
    paused_ = false;
}

int FrameClock::framesDue(std::uint64_t now) {
    if (paused_) return 0;
    if (now < last_) now = last_;  // a counter never runs backwards, but be safe
    const std::uint64_t elapsed = now - last_;
    last_ = now;
    // Beyond the cap the backlog is dropped anyway; clamping a stall to one
    // second keeps the multiplication from overflowing.
    carry_ += (elapsed > frequency_ ? frequency_ : elapsed) * kFramesPerSecond;
    std::uint64_t frames = carry_ / frequency_;
    carry_ -= frames * frequency_;
    if (frames > kMaxFramesPerIteration) frames = kMaxFramesPerIteration;
    return static_cast<int>(frames);
}

void FrameClock::resume(std::uint64_t now) {
    if (!paused_) return;
    paused_ = false;
    last_ = now;
}

std::uint64_t FrameClock::untilNext(std::uint64_t now) const {
    if (paused_) return frequency_ / kFramesPerSecond;
    const std::uint64_t elapsed = now > last_ ? now - last_ : 0;
    const std::uint64_t have = carry_ + elapsed * kFramesPerSecond;
    if (have >= frequency_) return 0;
    return (frequency_ - have + kFramesPerSecond - 1) / kFramesPerSecond;
}

}  // namespace engine::sdl
