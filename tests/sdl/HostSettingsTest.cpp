/*
 * Checks how the host's settings become the options the desktop program starts with. Window-size
 * texts go straight to the parser. The other tests declare the host keys in a new Settings, keep
 * the defaults or override them from a file or by direct sets, then read one HostOptions against
 * the program folder "/opt/zandrel". Declaring comes before any value is loaded, set or read. The
 * platform name is checked through a System built on the same settings, not through the options.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SdlTestSupport.h"
#include "support/TestName.h"
#include "engine/Settings.h"
#include "engine/System.h"
#include "engine/sdl/HostSettings.h"

namespace engine::sdl {
namespace {

struct SizeCase {
    const char* text;
    // Holds no value when the text must be rejected as a whole.
    std::optional<WindowSize> expected;
};

class WindowSizeParsing : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeParsing, ReadsWidthByHeight) { EXPECT_EQ(parseWindowSize(GetParam().text), GetParam().expected); }

// Rows sit on both sides of the limits: 1 and 16384 pass, 0 and 16385 do not. Blanks around the
// numbers and a capital X are accepted; a sign, a fraction or a third number is not.
INSTANTIATE_TEST_SUITE_P(Texts, WindowSizeParsing,
                         ::testing::Values(SizeCase{"540x960", WindowSize{540, 960}},
                                           SizeCase{" 600 X 600 ", WindowSize{600, 600}},
                                           SizeCase{"1x16384", WindowSize{1, 16384}},
                                           SizeCase{"540", std::nullopt}, SizeCase{"x960", std::nullopt},
                                           SizeCase{"0x960", std::nullopt}, SizeCase{"540x16385", std::nullopt},
                                           SizeCase{"-5x10", std::nullopt}, SizeCase{"5.5x10", std::nullopt},
                                           SizeCase{"540x960x2", std::nullopt}, SizeCase{"", std::nullopt}),
                         [](const auto& info) { return test_support::testName(info.param.text); });

TEST(HostOptions, DefaultsPutTheAssetsBesideTheProgramAndTheDocumentsInThePlatformFolder) {
    Log log;
    Settings settings(log);
    declareHostSettings(settings);
    const HostOptions o = readHostOptions(settings, "/opt/zandrel", log);
    EXPECT_EQ(o.window, (WindowSize{540, 960}));
    EXPECT_EQ(o.assets, std::filesystem::path("/opt/zandrel/data/assets"));
    EXPECT_TRUE(o.documents.empty());
    EXPECT_EQ(o.fontFallback, std::filesystem::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    EXPECT_FALSE(o.softwareRenderer) << "auto: the graphics card first";
    EXPECT_EQ(System(settings, log, [](std::function<void()>) {}).platformName(), "Android");
}

TEST(HostOptions, TheSettingsFileOverridesEveryHostKey) {
    const auto dir = test::freshDir("hostoptions");
    {
        // The inner block closes the stream, so the text has reached the file before loadFile
        // reads it.
        std::ofstream f(dir / "settings.ini");
        // Relative and absolute paths are mixed on purpose: "saves" and "fonts/Plain.ttf" are
        // resolved against the program folder, while "/srv/art" stays as written.
        f << "host.platform = iPhone OS\nhost.window = 600x600\nhost.documents_dir = saves\n"
             "host.assets = /srv/art\nhost.font_fallback = fonts/Plain.ttf\nhost.renderer = software\n";
    }
    Log log;
    Settings settings(log);
    declareHostSettings(settings);
    ASSERT_TRUE(settings.loadFile(dir / "settings.ini"));
    const HostOptions o = readHostOptions(settings, "/opt/zandrel", log);
    EXPECT_EQ(o.window, (WindowSize{600, 600}));
    EXPECT_EQ(o.documents, std::filesystem::path("/opt/zandrel/saves"));
    EXPECT_EQ(o.assets, std::filesystem::path("/srv/art"));
    EXPECT_EQ(o.fontFallback, std::filesystem::path("/opt/zandrel/fonts/Plain.ttf"));
    EXPECT_TRUE(o.softwareRenderer);
    EXPECT_EQ(System(settings, log, [](std::function<void()>) {}).platformName(), "iPhone OS");
}

TEST(HostOptions, AMalformedWindowSizeOrRendererFallsBackToTheDefault) {
    Log log;
    Settings settings(log);
    declareHostSettings(settings);
    settings.set("host.window", "huge");
    // Only the capital S is wrong here: renderer names are matched by exact case, unlike the X in
    // a window size.
    settings.set("host.renderer", "Software");
    const HostOptions o = readHostOptions(settings, "/opt/zandrel", log);
    EXPECT_EQ(o.window, (WindowSize{540, 960}));
    EXPECT_TRUE(log.contains("window size not understood"));
    EXPECT_FALSE(o.softwareRenderer);
    EXPECT_TRUE(log.contains("renderer \"Software\" not understood, using auto"));
}

}  // namespace
}  // namespace engine::sdl
