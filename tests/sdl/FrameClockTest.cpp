#include <gtest/gtest.h>

#include <vector>

#include "engine/sdl/FrameClock.h"
#include "support/TestName.h"

namespace engine::sdl {
namespace {

// A virtual counter of 30 000 units a second: one frame is 1000 units.
constexpr std::uint64_t kFreq = 30000;

struct StepCase {
    const char* name;
    std::vector<std::uint64_t> readings;  // after start(0)
    std::vector<int> frames;              // due at each reading
};

class FrameClockSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FrameClockSteps, RunsWholeFramesOnly) {
    const StepCase& c = GetParam();
    FrameClock clock(kFreq);
    clock.start(0);
    ASSERT_EQ(c.readings.size(), c.frames.size());
    for (std::size_t i = 0; i < c.readings.size(); ++i)
        EXPECT_EQ(clock.framesDue(c.readings[i]), c.frames[i]) << c.name << ", reading " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Readings, FrameClockSteps,
    ::testing::Values(
        StepCase{"just short, then exactly one", {999, 1000}, {0, 1}},
        StepCase{"partial intervals add up", {333, 666, 1000, 1999, 2000}, {0, 0, 1, 0, 1}},
        StepCase{"a late iteration runs several", {3500, 4000}, {3, 1}},
        // A stall runs at most four frames and drops the rest of the backlog,
        // keeping the phase: the next frame is due a whole step later.
        StepCase{"a stall is capped at four", {10'000, 10'999, 11'000}, {4, 0, 1}},
        StepCase{"a very long stall too", {3'600'000'000, 3'600'001'000}, {4, 1}}),
    [](const auto& info) { return test_support::testName(info.param.name); });

TEST(FrameClock, ThirtyFramesInEverySecondForAnyCounterFrequency) {
    for (const std::uint64_t freq : {1000ull, 1'000'000ull, 1'000'000'000ull, 14'318'180ull}) {
        FrameClock clock(freq);
        clock.start(0);
        int frames = 0;
        // Uneven readings, as a real loop makes them.
        std::uint64_t t = 0;
        for (int i = 0; t < 10 * freq; ++i) {
            t = std::min<std::uint64_t>(t + freq / 97 + static_cast<std::uint64_t>(i % 7) * (freq / 1000), 10 * freq);
            frames += clock.framesDue(t);
        }
        EXPECT_EQ(frames, 300) << "frequency " << freq;
    }
}

TEST(FrameClock, PausedTimeNeverBecomesFrames) {
    FrameClock clock(kFreq);
    clock.start(0);
    EXPECT_EQ(clock.framesDue(1500), 1);  // half a frame carried
    clock.pause();
    EXPECT_EQ(clock.framesDue(50'000), 0);
    EXPECT_EQ(clock.framesDue(90'000), 0);
    clock.resume(100'000);
    // The half frame from before the pause is still owed; the pause itself is not.
    EXPECT_EQ(clock.framesDue(100'499), 0);
    EXPECT_EQ(clock.framesDue(100'500), 1);
    EXPECT_EQ(clock.framesDue(101'500), 1);
}

TEST(FrameClock, SaysHowLongUntilTheNextFrame) {
    FrameClock clock(kFreq);
    clock.start(0);
    EXPECT_EQ(clock.untilNext(0), 1000u);
    EXPECT_EQ(clock.untilNext(400), 600u);
    EXPECT_EQ(clock.untilNext(1000), 0u);
    EXPECT_EQ(clock.framesDue(1250), 1);
    EXPECT_EQ(clock.untilNext(1250), 750u);
}

}  // namespace
}  // namespace engine::sdl
