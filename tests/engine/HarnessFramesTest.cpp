// Every frame the harness plays, whichever call plays it, passes through its
// one frame step: a harness of its own (the benchmarks' bot, which times each
// frame) would otherwise miss the frames of taps, swipes and waits.
#include <gtest/gtest.h>

#include <functional>

#include "engine/headless/Harness.h"
#include "support/TestName.h"

using namespace engine;

namespace {

class CountingHarness : public Harness {
public:
    int stepped = 0;

protected:
    void stepFrame() override {
        ++stepped;
        Harness::stepFrame();
    }
};

struct FramesRow {
    const char* what;
    std::function<void(Harness&)> play;
};

class HarnessFrames : public ::testing::TestWithParam<FramesRow> {};

TEST_P(HarnessFrames, EachFrameTheRuntimePlaysPassesThroughTheStep) {
    CountingHarness h;
    const std::uint64_t before = h.rt().frame();
    GetParam().play(h);
    EXPECT_GT(h.rt().frame(), before) << "the call played no frame";
    EXPECT_EQ(static_cast<std::uint64_t>(h.stepped), h.rt().frame() - before);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, HarnessFrames,
    ::testing::Values(FramesRow{"advanceFrames", [](Harness& h) { h.advanceFrames(3); }},
                      FramesRow{"advanceMs", [](Harness& h) { h.advanceMs(250); }},
                      FramesRow{"runUntil",
                                [](Harness& h) {
                                    const auto end = h.rt().frame() + 4;
                                    h.runUntil([&] { return h.rt().frame() == end; }, 10);
                                }},
                      FramesRow{"tap", [](Harness& h) { h.tap(10, 10); }},
                      FramesRow{"swipe", [](Harness& h) { h.swipe(10, 10, 50, 10, 4); }}),
    [](const ::testing::TestParamInfo<FramesRow>& info) { return test_support::testName(info.param.what); });

}  // namespace
