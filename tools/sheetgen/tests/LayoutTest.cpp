/*
 * Checks the layout from the bottom up: packing given rows, choosing rows, laying out whole sheets
 * from manifest text, and finding faults in a finished table. Frame numbers in rows and manifests
 * start at 1 while the result vectors start at 0, so frame 6 is frames[5]. The sheet tests go
 * through the manifest parser, so a change to its syntax can fail them as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "Layout.h"

namespace sheetgen {
namespace {

using engine::SheetRect;
using engine::SheetSize;
using engine::SpriteFrame;

TEST(PackRows, FillsRowsFromTheLeftAndStartsEachBelowTheTallestAbove) {
    const std::vector<SheetSize> sizes{{10, 5}, {20, 8}, {7, 3}, {4, 4}};
    const auto rects = packRows({{2, 1}, {4, 3}}, sizes);
    // Rectangles come back in frame order, not row order: frame 2 leads the first row, and frame 1
    // follows at x 20. That row is 8 high, so the second starts at y 8. The extent is 20 + 10 wide
    // and 8 + 4 high.
    EXPECT_EQ(rects[1], (SheetRect{0, 0, 20, 8}));
    EXPECT_EQ(rects[0], (SheetRect{20, 0, 10, 5}));
    EXPECT_EQ(rects[3], (SheetRect{0, 8, 4, 4}));
    EXPECT_EQ(rects[2], (SheetRect{4, 8, 7, 3}));
    EXPECT_EQ(extentOf(rects), (SheetSize{30, 12}));
}

TEST(ChooseRows, KeepsFrameOrderAndComesCloseToSquare) {
    // Three rows of three make 300 by 300, an exact square.
    const std::vector<SheetSize> sizes(9, SheetSize{100, 100});
    EXPECT_EQ(chooseRows(sizes), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    // Two of these side by side would be 1200 wide, past the limit of 1024, so each gets its own
    // row.
    const std::vector<SheetSize> wide(3, SheetSize{600, 10});  // never wider than the image limit
    EXPECT_EQ(chooseRows(wide), (std::vector<std::vector<int>>{{1}, {2}, {3}}));
}

// Gives the first sheet of the text; at() throws if there is none.
SheetSpec sheetOf(const std::string& text) { return parseManifest(text).at(0); }

// Frame 6 is last in the third row, so x 90 must be the widths of frames 4 and 5 together, and y
// 150 the heights of the two rows above. Boxes of 100 leave room for both sums.
TEST(LayoutSheets, ResizesFreeFramesSoGivenTexturePositionsComeOut) {
    const auto layouts = layoutSheets({sheetOf(R"(sheet s - SpriteController
frames f{1..6}.png
box 100x100
fix 6 texture 90 150 40 30
rows 1 2 / 3 / 4 5 6
)")});
    const auto& frames = layouts.at(0).table.frames;
    EXPECT_EQ(frames[5].textureRect, (SheetRect{90, 150, 40, 30}));
    EXPECT_EQ(frames[3].textureRect.width + frames[4].textureRect.width, 90);
    EXPECT_TRUE(tableFaults(layouts[0].table).empty());
}

TEST(LayoutSheets, KeepsAnchorsOverhangsAndCopies) {
    const auto layouts = layoutSheets(parseManifest(R"(sheet a - SpriteController
frames f{1..4}.png
box 50x60
bottom 3 1
overhang right 2 2
same 1 3
untrimmed 4
sheet b - SpriteController
frames g{1..4}.png
box 50x60
copy a 2
)"));
    const auto& a = layouts.at(0).table.frames;
    // The box is 60 high and the gap 3, so the picture ends at 57. Next, a box 50 wide with an
    // overhang of 2 ends at 52.
    EXPECT_EQ(a[0].spriteColorRect.y + a[0].spriteColorRect.height, 57);
    EXPECT_EQ(a[1].spriteColorRect.x + a[1].spriteColorRect.width, 52);
    EXPECT_EQ(a[2].spriteColorRect, a[0].spriteColorRect);
    EXPECT_EQ(a[3].spriteColorRect, (SheetRect{0, 0, 50, 60}));
    EXPECT_FALSE(a[3].spriteTrimmed);
    // Sheet b copies from sheet a by name, which is why both are laid out in one call.
    EXPECT_EQ(layouts.at(1).table.frames[1].spriteColorRect, a[1].spriteColorRect);
}

// Each text has valid syntax and fails on its numbers. The first frame of a row starts at 0, not
// 5; one frame in a box of 10 cannot fill 30; and 5 + 8 passes a box of 10 by 3, where the test
// above is granted 2.
TEST(LayoutSheets, RefusesGivenPositionsThatThePackingCannotReach) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"no free frame before it", "sheet s - SpriteController\nframes f{1..2}.png\nbox 10x10\n"
                                    "fix 1 texture 5 0 4 4\nrows 1 2\n"},
        {"frames before it too narrow", "sheet s - SpriteController\nframes f{1..2}.png\nbox 10x10\n"
                                        "fix 2 texture 30 0 4 4\nrows 1 2\n"},
        {"a given frame overhanging by 3", "sheet s - SpriteController\nframes f{1..2}.png\nbox 10x10\n"
                                           "fix 1 color 5 5 8 4\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(layoutSheets({sheetOf(c.text)}), LayoutError);
    }
}

TEST(TableFaults, NamesEachBrokenProperty) {
    // A sound pair to start from: 4 by 4 pictures side by side in the texture, each smaller than
    // its 8 by 8 box and so marked trimmed.
    const SpriteFrame good{"a.png", {1, 1, 4, 4}, {0, 0, 4, 4}, {8, 8}, true, false};
    auto second = good;
    second.name = "b.png";
    second.textureRect.x = 4;
    // Each case spoils the second frame of the pair. In the texture the first frame fills columns
    // 0 to 3, so x 2 overlaps it, x 6 leaves columns 4 and 5 empty, and x 1022 ends at 1026. The
    // covering case also enlarges the texture rectangle, so that the sizes still agree.
    const struct {
        const char* what;
        void (*breakIt)(SpriteFrame&);
        const char* fault;
    } cases[] = {
        {"order", [](SpriteFrame& f) { f.name = "A.png"; }, "name order"},
        {"rotation", [](SpriteFrame& f) { f.textureRotated = true; }, "rotated"},
        {"size", [](SpriteFrame& f) { f.textureRect.width = 3; }, "sizes differ"},
        {"overhang", [](SpriteFrame& f) { f.spriteColorRect.x = 7; }, "overhangs"},
        {"untrimmed", [](SpriteFrame& f) { f.spriteTrimmed = false; }, "untrimmed"},
        {"covering", [](SpriteFrame& f) { f.spriteColorRect = {0, 0, 8, 8}, f.textureRect.width = 8, f.textureRect.height = 8; }, "covers"},
        {"overlap", [](SpriteFrame& f) { f.textureRect.x = 2; }, "overlaps"},
        {"gap", [](SpriteFrame& f) { f.textureRect.x = 6; }, "gap"},
        {"limit", [](SpriteFrame& f) { f.textureRect.x = 1022; }, "1024"},
    };
    EXPECT_TRUE(tableFaults({{good, second}}).empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto broken = second;
        c.breakIt(broken);
        const auto faults = tableFaults({{good, broken}});
        bool named = false;
        // One change can break several rules, as x 1022 also leaves a gap, so the expected fault
        // may stand anywhere in the list.
        for (const auto& f : faults) named |= f.find(c.fault) != std::string::npos;
        EXPECT_TRUE(named) << (faults.empty() ? "no fault" : faults.front());
    }
}

}  // namespace
}  // namespace sheetgen
