#include <gtest/gtest.h>

#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/sdl/Letterbox.h"

namespace engine::sdl {
namespace {

struct WindowCase {
    int w, h;
    double scale, offsetX, offsetY;
};

class LetterboxTest : public ::testing::TestWithParam<WindowCase> {};

// The content is scaled by min(W/320, H/480) and centred, with bands on the
// longer side; the engine's screen origin is the window's edge in content space.
TEST_P(LetterboxTest, ScalesUniformlyAndCentresTheContent) {
    const WindowCase c = GetParam();
    Log log;
    Display display(log);
    display.setPhysicalSize(c.w, c.h);
    const Letterbox box = Letterbox::fromScreen(display.screen());
    EXPECT_DOUBLE_EQ(box.scale, c.scale);
    EXPECT_DOUBLE_EQ(box.offsetX, c.offsetX);
    EXPECT_DOUBLE_EQ(box.offsetY, c.offsetY);

    // The content's corners land on the content area, the window's corners
    // on the screen origin and its mirror.
    const Point bottomRight = box.toWindow({320, 480});
    EXPECT_DOUBLE_EQ(bottomRight.x, c.w - c.offsetX);
    EXPECT_DOUBLE_EQ(bottomRight.y, c.h - c.offsetY);
    const Point origin = box.toContent({0, 0});
    EXPECT_NEAR(origin.x, display.screen().screenOriginX, 1e-9);
    EXPECT_NEAR(origin.y, display.screen().screenOriginY, 1e-9);
    const Point back = box.toContent(box.toWindow({123.5, -40}));
    EXPECT_NEAR(back.x, 123.5, 1e-9);
    EXPECT_NEAR(back.y, -40, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LetterboxTest,
                         ::testing::Values(WindowCase{320, 480, 1, 0, 0},      // the content's own shape
                                           WindowCase{640, 960, 2, 0, 0},      // 2:3 at twice the size
                                           WindowCase{540, 960, 1.6875, 0, 75},  // the default: bands above and below
                                           WindowCase{600, 600, 1.25, 100, 0},   // square: bands left and right
                                           WindowCase{1000, 480, 1, 340, 0}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace engine::sdl
