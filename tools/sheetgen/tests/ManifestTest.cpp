/*
 * Feeds manifest text to the parser and checks the specs it returns or the line its error names.
 * One long manifest covers the words together, including later lines that override or refine
 * earlier ones for some frames. Frame numbers in the text start at 1 and stay so inside the specs,
 * while the frames vector is indexed from 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "Manifest.h"

namespace sheetgen {
namespace {

TEST(ParseManifest, ReadsASheetWithRangesBoxesAndGivenRectangles) {
    // The raw string begins with a line break, so the parser must also pass over an empty line.
    const auto sheets = parseManifest(R"(
# a comment
sheet walkCycle spritesheets/enemies/ SpriteController,BossSpriteController
frames Walk-{008..011}.png Walk_Run9.png   # trailing comment
box 100x80
box 120x80 2,4
untrimmed 4
bottom 0 1-2
overhang both 2 3
same 1 2
fix 3 texture 0 0 10 20
rows 2 1 / 3 4 5
glyph turn
sheet other - HUDSpriteController
frames a{1..2}.png
box 5x5
copy walkCycle 1
)");
    ASSERT_EQ(sheets.size(), 2u);
    const SheetSpec& s = sheets[0];
    EXPECT_EQ(s.imagePath(), "spritesheets/enemies/walkCycle.png");
    EXPECT_EQ(s.loaders, (std::vector<Loader>{Loader::SpriteController, Loader::BossSpriteController}));
    // The range 008 to 011 gives four names and keeps its leading zeros; the single name after it
    // makes five.
    ASSERT_EQ(s.frames.size(), 5u);
    EXPECT_EQ(s.frames[0].name, "Walk-008.png");
    EXPECT_EQ(s.frames[3].name, "Walk-011.png");
    EXPECT_EQ(s.frames[4].name, "Walk_Run9.png");
    // The first box applies to every frame, and the second replaces it for frames 2 and 4 alone.
    EXPECT_EQ(s.frames[0].box, (engine::SheetSize{100, 80}));
    EXPECT_EQ(s.frames[1].box, (engine::SheetSize{120, 80}));
    EXPECT_EQ(s.frames[3].box, (engine::SheetSize{120, 80}));
    EXPECT_TRUE(s.frames[3].untrimmed);
    EXPECT_FALSE(s.frames[2].untrimmed);
    // A gap of 0 is a real setting, the picture standing on the bottom of its box, and must stay
    // distinct from no gap given, as for frame 3.
    EXPECT_EQ(s.frames[1].bottomGap, 0);
    EXPECT_FALSE(s.frames[2].bottomGap.has_value());
    // "both" sets the bottom and the right overhang from one number.
    EXPECT_EQ(s.frames[2].overhangBottom, 2);
    EXPECT_EQ(s.frames[2].overhangRight, 2);
    // Still the manifest's own number: 1 is the first frame, not frames[1].
    EXPECT_EQ(s.frames[1].sameColorAs, 1);
    EXPECT_EQ(s.frames[2].fixedTexture, (engine::SheetRect{0, 0, 10, 20}));
    // The order within a row is kept as written, since packing places frames from left to right in
    // that order.
    EXPECT_EQ(s.rows, (std::vector<std::vector<int>>{{2, 1}, {3, 4, 5}}));
    EXPECT_TRUE(s.turnGlyph);
    // A dash for the folder means none, so the path is just the file name.
    EXPECT_EQ(sheets[1].imagePath(), "other.png");
    EXPECT_EQ(sheets[1].frames[0].copyColorFrom, "walkCycle");
}

TEST(ParseManifest, ColumnPutsEachFrameInARowOfItsOwn) {
    const auto sheets = parseManifest("sheet bar - SpriteController\nframes b{1..3}.png\nbox 4x4\nrows column\n");
    EXPECT_EQ(sheets.at(0).rows, (std::vector<std::vector<int>>{{1}, {2}, {3}}));
}

TEST(ParseManifest, RefusesWhatItCannotUseNamingTheLine) {
    const std::string head = "sheet good spritesheets/x/ SpriteController\nframes f{1..3}.png\nbox 10x10\n";
    const struct {
        const char* what;
        std::string text;
        const char* line;
    } cases[] = {
        {"a path in the sheet name", "sheet ../evil - SpriteController\n", "line 1"},
        {"a folder climbing out", "sheet ok ../up/ SpriteController\n", "line 1"},
        {"an absolute folder", "sheet ok /etc/ SpriteController\n", "line 1"},
        {"a frame name with a slash", "sheet ok - SpriteController\nframes a/b.png\n", "line 2"},
        {"a frame name that is no png", "sheet ok - SpriteController\nframes a.txt\n", "line 2"},
        {"an unknown loader", "sheet ok - Nobody\n", "line 1"},
        {"an unknown word", head + "colour 1 2\n", "line 4"},
        {"a frame out of range", head + "untrimmed 4\n", "line 4"},
        {"a bad overhang", head + "overhang bottom 3 1\n", "line 4"},
        {"a bad size", head + "box 10\n", "line 4"},
        {"rows missing a frame", head + "rows 1 2\n", "line 4"},
        {"rows naming a frame twice", head + "rows 1 2 / 2 3\n", "line 4"},
        {"copy from a later sheet", head + "copy later all\n", "line 4"},
        {"a sheet listed twice", head + "sheet good - SpriteController\n", "line 4"},
        {"a word before any sheet", "frames a.png\n", "line 1"},
        {"a sheet without a box", "sheet ok - SpriteController\nframes a.png\n", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Returning at all is the failure here. It is recorded without stopping, so the
            // remaining cases still run.
            parseManifest(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const ManifestError& e) {
            EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace sheetgen
