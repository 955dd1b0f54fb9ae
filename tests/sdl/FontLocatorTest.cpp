/*
 * Checks how a font name becomes a file path and a synthetic-bold flag. The parameterised suite
 * lays out a font folder and a system font with a bold sibling, then looks up one name per case;
 * two plain tests take away the bold sibling and then the system font itself. The font files hold
 * one letter, so a match can rest only on names and file kind, not on font data.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SdlTestSupport.h"
#include "support/TestName.h"
#include "engine/Display.h"
#include "engine/sdl/FontLocator.h"

namespace engine::sdl {
namespace {

void touchFile(const std::filesystem::path& p) { std::ofstream(p) << "x"; }

struct FontCase {
    std::string name;
    // "bold" is also special: it stands for the system font's bold sibling.
    std::string file;  // expected file name; "" for the fallback
    bool syntheticBold = false;
};

class FontLocatorTest : public ::testing::TestWithParam<FontCase> {
protected:
    void SetUp() override {
        dir_ = test::freshDir("fonts");
        std::filesystem::create_directories(dir_ / "fonts");
        std::filesystem::create_directories(dir_ / "system");
        for (const char* f : {"GoodDog.ttf", "OsakaSansSerif.otf", "DS-DIGITAL.TTF", "notes.txt"})
            touchFile(dir_ / "fonts" / f);
        // A directory whose stem and extension would both match, so only a check of the file kind
        // sends "Folder" to the fallback.
        std::filesystem::create_directories(dir_ / "fonts" / "Folder.ttf");
        touchFile(dir_ / "system" / "Plain.ttf");
        touchFile(dir_ / "system" / "Plain-Bold.ttf");
    }
    std::filesystem::path dir_;
};

TEST_P(FontLocatorTest, MatchesStemsIgnoringCaseBlanksAndHyphens) {
    const FontCase& c = GetParam();
    const FontLocator locator(dir_ / "fonts", dir_ / "system" / "Plain.ttf");
    const FontFile got = locator.locate(c.name);
    // For example, "ds digital" wants fonts/DS-DIGITAL.TTF, so the extension's case must not
    // matter either.
    const std::filesystem::path want = c.file.empty() ? dir_ / "system" / "Plain.ttf"
                                       : c.file == "bold"  ? dir_ / "system" / "Plain-Bold.ttf"
                                                           : dir_ / "fonts" / c.file;
    EXPECT_EQ(got.path, want) << c.name;
    EXPECT_EQ(got.syntheticBold, c.syntheticBold);
}

// "Good Dog Extra" shows that a matching beginning is not enough. Paths compare as text, so
// "../system/Plain" would fail if it came back as fonts/../system/Plain.ttf, though that is the
// same file as the fallback.
INSTANTIATE_TEST_SUITE_P(
    Names, FontLocatorTest,
    ::testing::Values(FontCase{"goodDog", "GoodDog.ttf"}, FontCase{"GoodDog", "GoodDog.ttf"},
                      FontCase{"Osaka-Sans Serif", "OsakaSansSerif.otf"},
                      FontCase{"Osaka-SansSerif", "OsakaSansSerif.otf"}, FontCase{"DS-Digital", "DS-DIGITAL.TTF"},
                      FontCase{"ds digital", "DS-DIGITAL.TTF"}, FontCase{"Good Dog Extra", ""},
                      FontCase{"notes", ""},   // not a font file
                      FontCase{"Folder", ""},  // not a file
                      FontCase{"", ""}, FontCase{"../system/Plain", ""}, FontCase{kSystemBold, "bold"}),
    [](const auto& info) { return test_support::testName(info.param.name); });

// The font folder is never created either, so a lookup must get past a missing directory.
TEST(FontLocator, BoldWithoutABoldSiblingIsEmboldenedFromTheRegularFont) {
    const auto dir = test::freshDir("fontsbold");
    touchFile(dir / "Plain.ttf");
    const FontLocator locator(dir / "no-such-folder", dir / "Plain.ttf");
    EXPECT_EQ(locator.locate(kSystemBold), (FontFile{dir / "Plain.ttf", true}));
    EXPECT_EQ(locator.locate("goodDog"), (FontFile{dir / "Plain.ttf", false}));
}

// Missing.ttf is never created: the fallback has to exist before its path is returned.
TEST(FontLocator, NoFontAtAllGivesAnEmptyPath) {
    const auto dir = test::freshDir("fontsnone");
    const FontLocator locator(dir, dir / "Missing.ttf");
    EXPECT_TRUE(locator.locate("goodDog").path.empty());
    EXPECT_TRUE(locator.locate(kSystemBold).path.empty());
}

}  // namespace
}  // namespace engine::sdl
