// The placeholder pictures of the social post, read back with the desktop's
// image library: what the generator's JPEG writer makes decodes to what was
// drawn, and the built assets hold every picture the post names.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "Generator.h"
#include "Jpeg.h"
#include "Placeholder.h"
#include "SdlTestSupport.h"
#include "engine/sdl/SdlPtr.h"
#include "shell/SocialPictures.h"
#include "support/TestName.h"

namespace engine::sdl {
namespace {

// SDL reads the bytes in place, without a copy, so they must live until decoding ends; the surface
// returned has its own pixels. The 1 makes IMG_Load_RW close the stream, even on failure.
SurfacePtr decode(const std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return SurfacePtr(IMG_Load_RW(rw, 1));
}

// A picture given as a function of position, so the same function can fill the image and later say
// what each pixel should be. It has to return the same colour for the same point.
struct DrawnCase {
    std::string label;
    int w, h;
    std::function<test::Rgba(int x, int y)> colour;
};

// GoogleTest finds this by name and prints the label instead of the raw bytes of the struct.
void PrintTo(const DrawnCase& c, std::ostream* os) { *os << c.label; }

class JpegWriter : public ::testing::TestWithParam<DrawnCase> {};

// Edges not on the 8-pixel grid, flat colours and the sharpest pattern
// there is (single-pixel black and white) all come back close.
TEST_P(JpegWriter, DecodesToWhatWasDrawn) {
    const DrawnCase& c = GetParam();
    sheetgen::Image image(c.w, c.h);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const test::Rgba p = c.colour(x, y);
            // Four bytes a pixel, row by row: in a picture 17 wide, pixel (2, 1) starts at (17 +
            // 2) * 4 = 76. The cast makes the product std::size_t.
            auto* px = &image.rgba[(static_cast<std::size_t>(y) * c.w + x) * 4];
            px[0] = static_cast<std::uint8_t>(p.r), px[1] = static_cast<std::uint8_t>(p.g);
            px[2] = static_cast<std::uint8_t>(p.b), px[3] = 255;
        }
    const SurfacePtr decoded = decode(sheetgen::encodeJpeg(image));
    // A null surface must stop the test, as the size checks after it would only repeat the
    // failure.
    ASSERT_TRUE(decoded) << IMG_GetError();
    const test::Picture picture(decoded.get());
    ASSERT_EQ(picture.width(), c.w);
    ASSERT_EQ(picture.height(), c.h);
    double total = 0;
    int worst = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const test::Rgba want = c.colour(x, y), got = picture.at(x, y);
            for (int d : {want.r - got.r, want.g - got.g, want.b - got.b}) {
                total += std::abs(d);
                worst = std::max(worst, std::abs(d));
            }
        }
    // The average is over colour channels, three a pixel, so 351 values for the 13 x 9 picture.
    // JPEG is lossy, hence one limit for the average and a looser one for the worst value.
    EXPECT_LT(total / (3.0 * c.w * c.h), 3.0);
    EXPECT_LE(worst, 24);
}

// The gradient stays within a byte: at most 12 * 19 = 228 red and 8 * 28 = 224 green, with blue no
// lower than 135. Labels contain spaces, so testName() makes the test names.
INSTANTIATE_TEST_SUITE_P(
    Pictures, JpegWriter,
    ::testing::Values(DrawnCase{"one red pixel", 1, 1, [](int, int) { return test::Rgba{220, 30, 40}; }},
                      DrawnCase{"gradient 13 x 9", 13, 9,
                                [](int x, int y) { return test::Rgba{x * 19, y * 28, 255 - x * 10}; }},
                      DrawnCase{"pixel checkerboard 17 x 17", 17, 17,
                                [](int x, int y) {
                                    const int v = (x + y) % 2 ? 255 : 0;
                                    return test::Rgba{v, v, v};
                                }},
                      DrawnCase{"social card", 320, 320,
                                [](int x, int y) {
                                    // Drawn once, on the first call. The test asks for each pixel
                                    // twice, which would otherwise mean 204800 drawings.
                                    static const sheetgen::Image card =
                                        sheetgen::drawSocialPicture("social/plaque1.jpg", 320, 320);
                                    const auto* p = &card.rgba[(static_cast<std::size_t>(y) * 320 + x) * 4];
                                    return test::Rgba{p[0], p[1], p[2]};
                                }}),
    [](const auto& info) { return test_support::testName(info.param.label); });

TEST(SocialPictures, TheBuiltAssetsHoldEveryPictureThePostNames) {
    for (std::string_view name : zandrel::allSocialPictures()) {
        const std::filesystem::path path = std::filesystem::path(ZANDREL_ASSETS) / name;
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        ASSERT_NE(rw, nullptr) << path;
        // IMG_Load_RW would also accept another format under a .jpg name, so the format is checked
        // apart. IMG_isJPG puts the stream back where it was, and the load can start from the
        // beginning.
        EXPECT_TRUE(IMG_isJPG(rw)) << path;
        const SurfacePtr picture(IMG_Load_RW(rw, 1));
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(picture->w, sheetgen::kSocialPictureWidth) << path;
        EXPECT_EQ(picture->h, sheetgen::kSocialPictureHeight) << path;
    }
}

}  // namespace
}  // namespace engine::sdl
