// The frames whose every value is fixed, and the geometry that the sprites rely on
// (feet kept in place while turning, turn-back frames in register, packing order).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SheetTestSupport.h"

namespace {

using engine::SheetRect;
using engine::SheetSize;
using engine::SpriteFrame;

// One frame of one sheet with all of its expected values; frame counts from 1, as frameOf does.
struct GivenFrame {
    const char* sheet;
    int frame;
    SpriteFrame expected;
};

// Each expected value lists the name, the rectangle in the box, the rectangle in the image, the
// box size, trimmed and rotated. The two rectangles share their size: normalDeath frame 8 lies at
// (26, 158) in its box and at (0, 354) in the image, 149 by 42 in both.
const GivenFrame kGivenFrames[] = {
    {"enemyHitVFX", 1, {"VFX_hit1.png", {45, 67, 115, 90}, {0, 0, 115, 90}, {185, 200}, true, false}},
    {"enemyHitVFX", 2, {"VFX_hit2.png", {23, 30, 153, 154}, {0, 90, 153, 154}, {185, 200}, true, false}},
    {"enemyHitVFX", 3, {"VFX_hit3.png", {10, 18, 175, 178}, {0, 244, 175, 178}, {185, 200}, true, false}},
    {"normalFlip", 1, {"Male_Normal_Flip-001.png", {73, 30, 73, 170}, {0, 0, 73, 170}, {185, 200}, true, false}},
    {"normalDeath", 8, {"Male_Normal_Death-008.png", {26, 158, 149, 42}, {0, 354, 149, 42}, {185, 200}, true, false}},
    {"lifeBar", 1, {"InGame_LifeBar1_001.png", {0, 0, 106, 26}, {0, 0, 106, 26}, {106, 26}, false, false}},
    {"bimboPortrait", 2, {"Bimbo_002.png", {26, 3, 54, 92}, {54, 0, 54, 92}, {116, 140}, true, false}},
    {"twoFaceSkill2", 2, {"TwoFace_Skill2-002.png", {0, 14, 210, 234}, {200, 0, 210, 234}, {210, 250}, true, false}},
    {"hypocriteSkill1", 5, {"Hypo_Skill1-005.png", {4, 24, 224, 228}, {0, 460, 224, 228}, {228, 250}, true, false}},
    {"skillIntro5", 2, {"life_002.png", {0, 0, 192, 42}, {0, 42, 192, 42}, {192, 42}, false, false}},
    {"shadowLose1", 5, {"Shadow_Lose2-005.png", {11, 10, 229, 204}, {0, 816, 229, 204}, {245, 216}, true, false}},
    {"skillIntro4", 3, {"Pretender_Flip-001.png", {59, 24, 60, 138}, {162, 0, 60, 138}, {148, 160}, true, false}},
    {"pretenderBossFrontAttack", 5,
     {"Pretender_005.png", {0, 0, 223, 302}, {752, 0, 223, 302}, {249, 302}, true, false}},
    {"bimboBossHeart", 2, {"bimboHeart_002.png", {0, 0, 131, 110}, {0, 110, 131, 110}, {131, 110}, false, false}},
    {"bimboBossBackDeath", 8, {"Bimbo_008.png", {74, 220, 177, 82}, {328, 562, 177, 82}, {249, 300}, true, false}},
    {"bimboThrow", 1, {"Bimbo_Punish-001.png", {37, 28, 98, 172}, {0, 0, 98, 172}, {166, 200}, true, false}},
    {"bimboFlip", 6, {"Bimbo_Flip-006.png", {36, 28, 78, 172}, {0, 336, 78, 172}, {166, 200}, true, false}},
    {"bimboFlip", 7, {"Bimbo_Flip-007.png", {36, 28, 78, 172}, {78, 336, 78, 172}, {166, 200}, true, false}},
    {"shadowVFX", 4, {"Shadow_SmokeBomb-004.png", {0, 0, 228, 200}, {226, 192, 228, 200}, {228, 200}, false, false}},
};

// Returns a copy, since the table is local to the function. A frame number outside the table
// records a failure without stopping the test and yields a default SpriteFrame, so the caller's
// own comparisons still run.
SpriteFrame frameOf(std::string_view sheet, int frame) {
    const auto table = sheettest::tableOf(sheet);
    // The range is checked before the subtraction, as frame 0 would turn into -1 and, cast to
    // size_t, into a huge index.
    if (frame < 1 || frame > static_cast<int>(table.frames.size())) {
        ADD_FAILURE() << sheet << " has no frame " << frame;
        return {};
    }
    return table.frames[static_cast<std::size_t>(frame - 1)];
}

TEST(GivenFrames, ComeOutExactly) {
    for (const auto& given : kGivenFrames) {
        SCOPED_TRACE(std::string(given.sheet) + " frame " + std::to_string(given.frame));
        const SpriteFrame actual = frameOf(given.sheet, given.frame);
        EXPECT_EQ(actual.name, given.expected.name);
        EXPECT_EQ(actual.spriteColorRect, given.expected.spriteColorRect)
            << sheettest::describe(actual.spriteColorRect);
        EXPECT_EQ(actual.textureRect, given.expected.textureRect) << sheettest::describe(actual.textureRect);
        EXPECT_EQ(actual.spriteSourceSize, given.expected.spriteSourceSize);
        EXPECT_EQ(actual.spriteTrimmed, given.expected.spriteTrimmed);
        EXPECT_EQ(actual.textureRotated, given.expected.textureRotated);
    }
}

TEST(GivenFrames, HitEffectIsThreeFramesInAColumnOf175By422) {
    const auto table = sheettest::tableOf("enemyHitVFX");
    ASSERT_EQ(table.frames.size(), 3u);
    int right = 0, bottom = 0;
    for (const auto& f : table.frames) {
        // Over the three frames right grows through 115, 153 and 175, and bottom through 90, 90 +
        // 154 = 244 and 244 + 178 = 422.
        right = std::max(right, f.textureRect.x + f.textureRect.width);
        bottom = std::max(bottom, f.textureRect.y + f.textureRect.height);
    }
    EXPECT_EQ(right, 175);
    EXPECT_EQ(bottom, 422);
}

TEST(GivenFrames, LifeBarFramesFillTheirBoxStackedInOneColumn) {
    const auto table = sheettest::tableOf("lifeBar");
    ASSERT_EQ(table.frames.size(), 9u);
    for (std::size_t i = 0; i < table.frames.size(); ++i) {
        EXPECT_EQ(table.frames[i].spriteColorRect, (SheetRect{0, 0, 106, 26})) << "frame " << i + 1;
        // Each frame starts where the one above it ends: frame 9 has i = 8 and starts at 26 * 8 =
        // 208.
        EXPECT_EQ(table.frames[i].textureRect, (SheetRect{0, 26 * static_cast<int>(i), 106, 26})) << "frame " << i + 1;
    }
}

TEST(GivenFrames, PartlyGivenFramesKeepWhatIsGiven) {
    // Compares just the values that are fixed for these frames; their other fields are not looked
    // at here.
    EXPECT_EQ(frameOf("normal2Flip", 1).textureRect, (SheetRect{142, 0, 73, 176}));
    EXPECT_EQ(frameOf("hypocriteSkill1", 2).spriteColorRect, (SheetRect{7, 20, 222, 232}));
    EXPECT_EQ(frameOf("hypocriteSkill1", 2).spriteSourceSize, (SheetSize{228, 250}));
    const SpriteFrame crossbow3 = frameOf("bimboBossCrossbow", 3);
    EXPECT_EQ(crossbow3.spriteColorRect, (SheetRect{0, 2, 227, 166}));
    EXPECT_TRUE(crossbow3.spriteTrimmed);
    for (const auto& f : sheettest::tableOf("bimboBossCrossbow").frames)
        EXPECT_EQ(f.spriteColorRect.y + f.spriteColorRect.height, 168) << f.name;
    const SpriteFrame intro3 = frameOf("introPretender", 3);
    EXPECT_EQ(intro3.spriteColorRect.x + intro3.spriteColorRect.width, 209);
    for (const auto& f : sheettest::tableOf("hypocriteSkill1").frames) {
        const auto& c = f.spriteColorRect;
        // Passing one edge is enough. With a box of 228 by 250, frame 5 stops exactly at 228 on
        // the right but reaches 24 + 228 = 252 below, while frame 2 passes both edges with 229 and
        // 252.
        EXPECT_TRUE(c.x + c.width > 228 || c.y + c.height > 250) << f.name << " should overhang its box";
    }
}

const char* const kEmployeeTurnSheets[] = {"normalFlip",  "normal1Flip", "normal2Flip", "normal3Flip",
                                           "normal4Flip", "normal5Flip", "normal6Flip"};
const char* const kClanTurnSheets[] = {"oldBirdFlip",   "shadowFlip", "twoFaceFlip",
                                       "pretenderFlip", "bimboFlip",  "hypocriteFlip"};
// Contains the six sheets of kClanTurnSheets, so those go through the feet check as well as the
// stricter check against overhang.
const char* const kClanSheets[] = {
    "oldBirdFlip",    "oldBirdAtk",      "oldBirdAtkLoop", "oldBirdDeath",  "oldbirdThrow", "shadowFlip",
    "shadowLoop",     "shadowAttack",    "shadowDeath",    "shadowThrow",   "shadowVFX",    "twoFaceFlip",
    "twoFaceAttack",  "twoFaceDeath",    "twoFaceThrow",   "pretenderFlip", "pretenderAttack",
    "pretenderDeath", "pretenderThrow",  "bimboFlip",      "bimboAttack",   "bimboDeath",   "bimboThrow",
    "hypocriteFlip",  "hypocriteAttack", "hypocriteDeath"};

// Bottom edge within the box, with y growing downwards: normalFlip frame 1 gives 30 + 170 = 200.
int bottomOf(const SpriteFrame& f) { return f.spriteColorRect.y + f.spriteColorRect.height; }

// An enemy stands on the bottom centre of its box, so every turn frame ends on the
// box's bottom edge and the feet stay put while it turns.
TEST(TurnSheets, KeepTheFeetOnTheBottomEdgeAndTurnBackInRegister) {
    std::vector<std::string_view> bottomAligned(std::begin(kEmployeeTurnSheets), std::end(kEmployeeTurnSheets));
    bottomAligned.insert(bottomAligned.end(), std::begin(kClanTurnSheets), std::end(kClanTurnSheets));
    for (std::string_view sheet : bottomAligned) {
        SCOPED_TRACE(std::string(sheet));
        const auto table = sheettest::tableOf(sheet);
        // Seven frames are required before the fixed indexes 5 and 6 are used below. A failure
        // here ends the whole test, so the later sheets are not reached.
        ASSERT_EQ(table.frames.size(), 7u);
        for (std::size_t i = 0; i < table.frames.size(); ++i) {
            // i counts from 0, so i >= 5 means frames 6 and 7 of hypocriteFlip, which end one
            // pixel higher than the rest.
            const int expectedBottom = sheet == "hypocriteFlip" && i >= 5 ? 199 : 200;
            EXPECT_EQ(bottomOf(table.frames[i]), expectedBottom) << "frame " << i + 1;
        }
        // Frames 6 and 7 must sit at the same place in the box, though they may be cut from
        // different places in the image: both bimboFlip frames have {36, 28, 78, 172}, but lie at
        // x 0 and x 78 of the image.
        EXPECT_EQ(table.frames[5].spriteColorRect, table.frames[6].spriteColorRect);
    }
    for (const auto& f : sheettest::tableOf("charmFront").frames) EXPECT_EQ(bottomOf(f), 200) << f.name;
}

TEST(ClanSheets, NeverOverhangAndStartAtTheImageCorner) {
    for (const char* sheet : kClanSheets) {
        SCOPED_TRACE(sheet);
        const auto table = sheettest::tableOf(sheet);
        ASSERT_FALSE(table.frames.empty());
        // Starting at the corner is a rule for these sheets, not for every table, as the
        // PackingOrder test shows.
        EXPECT_EQ(table.frames[0].textureRect.x, 0);
        EXPECT_EQ(table.frames[0].textureRect.y, 0);
        for (const auto& f : table.frames) {
            // There is no tolerance here, unlike the two pixels allowed for tables in general.
            // bimboFlip frame 6 reaches 28 + 172 = 200 in a box 200 high, which still passes.
            EXPECT_LE(f.spriteColorRect.x + f.spriteColorRect.width, f.spriteSourceSize.width) << f.name;
            EXPECT_LE(bottomOf(f), f.spriteSourceSize.height) << f.name;
        }
    }
}

TEST(PackingOrder, MayDifferFromTheFrameOrder) {
    for (const char* sheet : {"normal2Flip", "normal6Flip", "pretenderBossIdle"}) {
        const auto first = frameOf(sheet, 1).textureRect;
        // Either coordinate being non-zero is enough; normal2Flip frame 1, for instance, starts at
        // x 142.
        EXPECT_FALSE(first.x == 0 && first.y == 0) << sheet << " frame 1 lies at the corner";
    }
    const auto idle = sheettest::tableOf("pretenderBossIdle");
    ASSERT_EQ(idle.frames.size(), 5u);
    // Holds frame numbers from 1, hence the a - 1 and b - 1 in the comparator. Sorted by left
    // edge, the list reads as the order in the image, with frame 3 leftmost and frame 5 last.
    std::vector<int> leftToRight{1, 2, 3, 4, 5};
    std::sort(leftToRight.begin(), leftToRight.end(), [&](int a, int b) {
        return idle.frames[static_cast<std::size_t>(a - 1)].textureRect.x <
               idle.frames[static_cast<std::size_t>(b - 1)].textureRect.x;
    });
    EXPECT_EQ(leftToRight, (std::vector<int>{3, 4, 1, 2, 5}));
}

TEST(SharedArt, TablesAgreeOnlyWhereTheArtIsShared) {
    const auto throw1 = sheettest::tableOf("normal1Throw");
    const auto throw4 = sheettest::tableOf("normal4Throw");
    ASSERT_EQ(throw1.frames.size(), throw4.frames.size());
    for (std::size_t i = 0; i < throw1.frames.size(); ++i) {
        EXPECT_EQ(throw1.frames[i].spriteColorRect, throw4.frames[i].spriteColorRect);
        EXPECT_EQ(throw1.frames[i].textureRect, throw4.frames[i].textureRect);
        // The rectangles agree in both places, yet each table has frame names of its own, so one
        // table cannot stand in for the other.
        EXPECT_NE(throw1.frames[i].name, throw4.frames[i].name);
    }

    const auto intro1 = sheettest::tableOf("skillIntro1");
    const auto intro3 = sheettest::tableOf("skillIntro3");
    ASSERT_EQ(intro1.frames.size(), 9u);
    ASSERT_EQ(intro3.frames.size(), 9u);
    EXPECT_NE(intro1.frames[0].name, intro3.frames[0].name);
    // Starts at the second frame because the first is the one whose name differs. Texture
    // rectangles are not compared, so the two tables may pack the shared pictures differently.
    for (std::size_t i = 1; i < 9; ++i) {
        EXPECT_EQ(intro1.frames[i].name, intro3.frames[i].name);
        EXPECT_EQ(intro1.frames[i].spriteColorRect, intro3.frames[i].spriteColorRect) << "frame " << i + 1;
    }

    // Same frame names, different pictures: each keeps rectangles of its own.
    for (auto [a, b] : {std::pair{"introPretender", "pretenderSkill2"},
                        std::pair{"oldBirdBossBackDeath", "oldBirdBossFrontAttack"}}) {
        const auto ta = sheettest::tableOf(a);
        const auto tb = sheettest::tableOf(b);
        ASSERT_EQ(ta.frames.size(), tb.frames.size());
        bool anyDiffers = false;
        for (std::size_t i = 0; i < ta.frames.size(); ++i) {
            EXPECT_EQ(ta.frames[i].name, tb.frames[i].name);
            // The flag gathers over all frames, so one differing rectangle or box is enough, while
            // the names have to match in every frame.
            anyDiffers |= ta.frames[i].spriteColorRect != tb.frames[i].spriteColorRect ||
                          ta.frames[i].spriteSourceSize != tb.frames[i].spriteSourceSize;
        }
        EXPECT_TRUE(anyDiffers) << a << " and " << b;
    }
}

}  // namespace
