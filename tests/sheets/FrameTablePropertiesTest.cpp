// Properties that every frame table has and that the loaders and the sprite
// drawing rely on, checked over all tables of the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SheetTestSupport.h"

namespace {

using engine::SheetRect;
using engine::SheetSize;
using engine::SpriteFrame;

// Pixels by which a placed rectangle may pass the right or bottom edge of its box. The allowance
// is used in full: hypocriteSkill1 frame 5 has y 24 and height 228, so it ends at 252 in a box 250
// high.
constexpr int kMaxOverhang = 2;
constexpr int kMaxImageSide = 1024;

// Hands each catalogue entry and its table to check. The trace adds the sheet's name to any
// failure raised inside, so the checks need not repeat it. An ASSERT in a check would leave just
// that callback, and the loop would go on.
template <typename Check>
void forEveryTable(Check check) {
    for (const auto& entry : sheets::sheetCatalogue()) {
        SCOPED_TRACE(std::string(entry.name));
        check(entry, entry.getSpriteSheetData());
    }
}

std::string lowered(std::string s) {
    // std::tolower is defined for EOF and for values that fit an unsigned char, so the lambda
    // takes unsigned char; a plain char may be negative.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST(FrameTables, HoldTwoToSixteenFramesNamedInAscendingOrderWithOrWithoutCase) {
    forEveryTable([](const sheets::SheetEntry&, const engine::SpriteSheetData& table) {
        EXPECT_GE(table.frames.size(), 2u);
        EXPECT_LE(table.frames.size(), 16u);
        for (std::size_t i = 0; i < table.frames.size(); ++i) {
            const std::string& name = table.frames[i].name;
            EXPECT_TRUE(name.ends_with(".png")) << name;
            EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](unsigned char c) { return c > 32 && c < 127; }))
                << name;
            // Frame 1 has no predecessor. Comparing neighbours is enough for the whole table,
            // because strict ascent carries over from pair to pair and also rules out duplicate
            // names.
            if (i == 0) continue;
            const std::string& before = table.frames[i - 1].name;
            EXPECT_LT(before, name) << "frame " << i + 1;
            // The two orders can disagree, since the underscore (95) lies between the capitals and
            // the small letters: "aZ" sorts before "a_" as written (90 < 95) but after it in lower
            // case (122 > 95).
            EXPECT_LT(lowered(before), lowered(name)) << "frame " << i + 1;
        }
    });
}

TEST(FrameTables, CutUnrotatedRectanglesPlacedUnscaledInsideTheBoxOrAtMostTwoPast) {
    forEveryTable([](const sheets::SheetEntry&, const engine::SpriteSheetData& table) {
        for (std::size_t i = 0; i < table.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            const SpriteFrame& f = table.frames[i];
            const SheetRect& c = f.spriteColorRect;
            EXPECT_FALSE(f.textureRotated);
            EXPECT_EQ(c.width, f.textureRect.width);
            EXPECT_EQ(c.height, f.textureRect.height);
            EXPECT_GE(c.width, 1);
            EXPECT_GE(c.height, 1);
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_GE(f.textureRect.x, 0);
            EXPECT_GE(f.textureRect.y, 0);
            // x and y are at least 0 by the checks above, so an overhang can occur at the right
            // and bottom edges but not at the left or top.
            EXPECT_LE(c.x + c.width, f.spriteSourceSize.width + kMaxOverhang);
            EXPECT_LE(c.y + c.height, f.spriteSourceSize.height + kMaxOverhang);
        }
    });
}

TEST(FrameTables, UntrimmedAreExactlyTheFourteenFramesThatFillTheirBox) {
    const std::set<std::pair<std::string_view, int>> expected{
        {"lifeBar", 1},        {"lifeBar", 2},        {"lifeBar", 3},     {"lifeBar", 4},     {"lifeBar", 5},
        {"lifeBar", 6},        {"lifeBar", 7},        {"lifeBar", 8},     {"lifeBar", 9},     {"bimboBossHeart", 1},
        {"bimboBossHeart", 2}, {"skillIntro5", 1},    {"skillIntro5", 2}, {"shadowVFX", 4}};
    std::set<std::pair<std::string_view, int>> untrimmed;
    forEveryTable([&](const sheets::SheetEntry& entry, const engine::SpriteSheetData& table) {
        for (std::size_t i = 0; i < table.frames.size(); ++i) {
            const SpriteFrame& f = table.frames[i];
            const SheetRect& c = f.spriteColorRect;
            const SheetRect wholeBox{0, 0, f.spriteSourceSize.width, f.spriteSourceSize.height};
            if (!f.spriteTrimmed) {
                untrimmed.insert({entry.name, static_cast<int>(i + 1)});
                EXPECT_EQ(c, wholeBox) << "frame " << i + 1;
            } else {
                // The >= also catches a trimmed frame that starts at the corner and runs past the
                // box. pretenderBossFrontAttack frame 5 passes as trimmed: it fills the full
                // height of 302, but its width of 223 is short of 249.
                const bool coversBox = c.x == 0 && c.y == 0 && c.x + c.width >= wholeBox.width &&
                                       c.y + c.height >= wholeBox.height;
                EXPECT_FALSE(coversBox) << "trimmed frame " << i + 1 << " covers its box";
            }
        }
    });
    EXPECT_EQ(untrimmed, expected);
}

TEST(FrameTables, TextureRectsDoNotOverlapAndTheImageFitsInTheLimit) {
    forEveryTable([](const sheets::SheetEntry&, const engine::SpriteSheetData& table) {
        SheetSize extent;
        for (std::size_t i = 0; i < table.frames.size(); ++i) {
            const SheetRect& a = table.frames[i].textureRect;
            extent.width = std::max(extent.width, a.x + a.width);
            extent.height = std::max(extent.height, a.y + a.height);
            for (std::size_t j = 0; j < i; ++j) {
                const SheetRect& b = table.frames[j].textureRect;
                // Strict comparisons let rectangles share an edge. In enemyHitVFX frame 1 ends at
                // y 90 and frame 2 starts there, so 90 < 0 + 90 is false and the two do not
                // overlap.
                const bool overlap =
                    a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
                EXPECT_FALSE(overlap) << "frames " << j + 1 << " and " << i + 1;
            }
        }
        EXPECT_LE(extent.width, kMaxImageSide);
        EXPECT_LE(extent.height, kMaxImageSide);
    });
}

// Rows from the top edge, each filled from the left edge without gaps, the next
// starting at the bottom of the tallest rectangle of the row above.
TEST(FrameTables, TextureRectsArePackedInRowsFromTheTopLeftCorner) {
    forEveryTable([](const sheets::SheetEntry&, const engine::SpriteSheetData& table) {
        // std::map visits the rows in rising y, which the running top below depends on.
        std::map<int, std::vector<SheetRect>> rows;
        for (const auto& f : table.frames) rows[f.textureRect.y].push_back(f.textureRect);
        int top = 0;
        for (auto& [y, row] : rows) {
            EXPECT_EQ(y, top) << "row start";
            // Frames may be packed out of frame order, so the row is sorted from left to right
            // before gaps are looked for.
            std::sort(row.begin(), row.end(), [](const SheetRect& a, const SheetRect& b) { return a.x < b.x; });
            int x = 0, tallest = 0;
            for (const auto& r : row) {
                EXPECT_EQ(r.x, x) << "in the row at y " << y;
                x = r.x + r.width;
                tallest = std::max(tallest, r.height);
            }
            // In enemyHitVFX, with one frame to a row, the tops come out as 0, 90 and 90 + 154 =
            // 244.
            top = y + tallest;
        }
    });
}

TEST(FrameTables, OneBoxPerTableSaveFourWhoseBoxChangesBetweenFrames) {
    const std::map<std::string_view, std::vector<SheetSize>> varying{
        {"pretenderBossBackDeath",
         {{249, 300}, {249, 300}, {278, 300}, {278, 300}, {278, 300}, {278, 300}, {278, 300}, {278, 300}}},
        {"pretenderBossFrontAttack",
         {{249, 300}, {249, 300}, {249, 300}, {249, 300}, {249, 302}, {249, 300}, {249, 300}, {249, 300}, {249, 300}}},
        {"skillIntro4", {{133, 160}, {133, 160}, {148, 160}}},
        {"twoFaceSkill2", {{208, 250}, {210, 250}, {208, 250}, {210, 250}}},
    };
    forEveryTable([&](const sheets::SheetEntry& entry, const engine::SpriteSheetData& table) {
        std::vector<SheetSize> boxes;
        for (const auto& f : table.frames) boxes.push_back(f.spriteSourceSize);
        if (const auto it = varying.find(entry.name); it != varying.end()) {
            EXPECT_EQ(boxes, it->second);
        } else {
            // Every box equals the first when the count of its copies reaches the number of
            // frames; front() needs at least one frame. The cast matches the signed result of
            // std::count.
            EXPECT_EQ(std::count(boxes.begin(), boxes.end(), boxes.front()), static_cast<long>(boxes.size()));
        }
    });
}

}  // namespace
