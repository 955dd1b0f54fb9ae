// Each sprite set that a loader makes lies within its sheet, and each of its
// sequences within the set. A loader that makes sets adds one row per set here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetTestSupport.h"

namespace {

// A run of frames inside a set, kept as a first frame and a length. {"transit", 13, 2} covers
// frames 13 and 14, and {"hitDown", 2, 7} covers 2 to 8. The table fills the fields by position,
// so swapping the two ints here would still compile and silently change what the rows mean. Ranges
// in one set may overlap: "flip" and "flipback" both start at 1.
struct SequenceRange {
    // Used here just to label a failure; the range is not looked up by this name.
    const char* name;
    // Counts from 1, so 1 is the set's first frame and 0 is out of range.
    int startFrame;
    // A length, not the last frame's number; the last frame is startFrame + animFrames - 1.
    int animFrames;
};

// The expected shape of one set. The same sheet may have several rows when sets with different
// sequences are made from it, as enemyHitVFX does with "playHit" and "hitEfx".
struct SpriteSetRow {
    // Passed to the catalogue lookup as written, so it has to follow the catalogue's own spelling;
    // compare "oldBirdAtk" with "oldbirdThrow".
    const char* sheet;
    // How many frames the set takes from the sheet. It may be fewer than the sheet holds, but not
    // more.
    int setFrames;
    // May be empty, as for lifeBar and oldBirdBossShell; then just the set's own size is checked.
    std::vector<SequenceRange> sequences;
};

// One line per set, such as
//   {"normalFlip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
const std::vector<SpriteSetRow> kSpriteSets = {
    // The enemy sprites.
    {"normalFlip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"normal1Flip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"normal2Flip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"normal3Flip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"normal4Flip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"normal5Flip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"normal6Flip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"oldBirdFlip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"shadowFlip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"twoFaceFlip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"pretenderFlip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"bimboFlip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"hypocriteFlip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
    {"oldBirdAtk", 7, {{"blink", 2, 2}, {"attack", 4, 4}}},
    {"oldBirdAtkLoop", 5, {{"transit", 4, 2}}},
    {"shadowLoop", 7, {{"blink", 2, 2}}},
    {"shadowAttack", 12, {{"attack", 1, 12}}},
    {"twoFaceAttack", 16, {{"blink", 1, 2}, {"attack", 3, 14}}},
    {"pretenderAttack", 11, {{"blink", 1, 2}, {"attack", 3, 7}}},
    {"bimboAttack", 14, {{"blink", 1, 2}, {"attack", 3, 10}, {"transit", 13, 2}}},
    {"hypocriteAttack", 10, {{"blink", 1, 2}, {"attack", 3, 8}, {"throw", 2, 7}}},
    {"normalDeath", 8, {{"death", 1, 8}}},
    {"normal1Death", 8, {{"death", 1, 8}}},
    {"normal2Death", 9, {{"death", 1, 9}}},
    {"normal3Death", 8, {{"death", 1, 8}}},
    {"normal4Death", 8, {{"death", 1, 8}}},
    {"normal5Death", 8, {{"death", 1, 8}}},
    {"normal6Death", 8, {{"death", 1, 8}}},
    {"oldBirdDeath", 12, {{"death", 1, 12}}},
    {"shadowDeath", 11, {{"death", 1, 11}}},
    {"twoFaceDeath", 10, {{"death", 1, 10}}},
    {"pretenderDeath", 11, {{"death", 1, 11}}},
    {"bimboDeath", 10, {{"death", 1, 10}}},
    {"hypocriteDeath", 9, {{"death", 1, 9}}},
    {"normalThrow", 3, {{"throw", 1, 3}}},
    {"normal1Throw", 3, {{"throw", 1, 3}}},
    {"normal2Throw", 3, {{"throw", 1, 3}}},
    {"normal3Throw", 3, {{"throw", 1, 3}}},
    {"normal4Throw", 3, {{"throw", 1, 3}}},
    {"normal5Throw", 3, {{"throw", 1, 3}}},
    {"normal6Throw", 3, {{"throw", 1, 3}}},
    {"oldbirdThrow", 3, {{"throw", 1, 3}}},
    {"shadowThrow", 3, {{"throw", 1, 3}}},
    {"twoFaceThrow", 3, {{"throw", 1, 3}}},
    {"pretenderThrow", 3, {{"throw", 1, 3}}},
    {"bimboThrow", 3, {{"throw", 1, 3}}},
    {"charmFront", 6, {{"heartRotate", 1, 3}}},
    {"shadowVFX", 4, {{"start", 1, 4}}},
    {"enemyHitVFX", 3, {{"playHit", 1, 3}}},
    {"lifeBar", 9, {}},
    // The HUD portraits and skill casts.
    {"oldBirdPortrait", 3, {{"normal", 1, 1}, {"dmg", 2, 1}, {"happy", 3, 1}}},
    {"shadowPortrait", 3, {{"normal", 1, 1}, {"dmg", 2, 1}, {"happy", 3, 1}}},
    {"twoFacePortrait", 3, {{"normal", 1, 1}, {"dmg", 2, 1}, {"happy", 3, 1}}},
    {"pretenderPortrait", 3, {{"normal", 1, 1}, {"dmg", 2, 1}, {"happy", 3, 1}}},
    {"bimboPortrait", 3, {{"normal", 1, 1}, {"dmg", 2, 1}, {"happy", 3, 1}}},
    {"hypocritePortrait", 3, {{"normal", 1, 1}, {"dmg", 2, 1}, {"happy", 3, 1}}},
    {"oldBirdSkill1", 5, {{"skill", 1, 5}}},
    {"shadowSkill1", 4, {{"skill", 1, 4}}},
    {"twoFaceSkill1", 4, {{"skill", 1, 4}}},
    {"pretenderSkill1", 4, {{"skill", 1, 4}}},
    {"bimboSkill1", 4, {{"skill", 1, 4}}},
    {"hypocriteSkill1", 5, {{"skill", 1, 5}}},
    {"oldBirdSkill2", 4, {{"skill", 1, 4}}},
    {"shadowSkill2", 4, {{"skill", 1, 4}}},
    {"twoFaceSkill2", 4, {{"skill", 1, 4}}},
    {"pretenderSkill2", 4, {{"skill", 1, 4}}},
    {"bimboSkill2", 4, {{"skill", 1, 4}}},
    {"hypocriteSkill2", 4, {{"skill", 1, 4}}},
    // The boss sprites.
    {"oldBirdBossIdle", 5, {{"idle", 1, 5}}},
    {"shadowBossIdle", 5, {{"idle", 1, 5}}},
    {"pretenderBossIdle", 5, {{"idle", 1, 5}}},
    {"bimboBossIdle", 5, {{"idle", 1, 5}}},
    {"hypocriteBossIdle", 5, {{"idle", 1, 5}}},
    {"oldBirdBossFrontAttack", 8, {{"attack", 1, 5}, {"throw", 6, 3}}},
    {"shadowBossFrontAttack", 5, {{"attack", 1, 4}, {"hit", 5, 1}}},
    {"twoFaceBossFrontAttack", 7, {{"idle", 1, 1}, {"hit", 2, 1}, {"steal", 3, 2}, {"attack", 5, 3}}},
    {"pretenderBossFrontAttack", 9, {{"flash", 1, 5}, {"attack", 6, 3}, {"hit", 9, 1}}},
    {"bimboBossFrontAttack", 7, {{"attack", 1, 6}, {"hit", 7, 1}}},
    {"hypocriteBossFrontAttack", 4, {{"attack", 1, 4}}},
    {"oldBirdBossBackDeath", 8, {{"hit", 1, 2}, {"hitDown", 2, 7}, {"death", 2, 7}}},
    {"shadowBossBackDeath", 8, {{"hit", 1, 2}, {"hitDown", 2, 7}, {"death", 2, 7}}},
    {"twoFaceBossBackDeath", 8, {{"hit", 1, 2}, {"hitDown", 2, 7}, {"death", 2, 7}}},
    {"pretenderBossBackDeath", 8, {{"hit", 1, 2}, {"hitDown", 2, 7}, {"death", 2, 7}}},
    {"bimboBossBackDeath", 8, {{"hit", 1, 2}, {"hitDown", 2, 7}, {"death", 2, 7}}},
    {"hypocriteBossBackDeath", 8, {{"hit", 1, 2}, {"hitDown", 2, 7}, {"death", 2, 7}}},
    {"oldBirdBossShell", 3, {}},
    {"bimboBossHeart", 2, {{"attack", 1, 2}}},
    {"bimboBossCrossbow", 4, {{"reload", 1, 3}, {"shoot", 4, 1}}},
    {"handTap", 2, {{"tap", 1, 2}}},
    {"enemyHitVFX", 3, {{"hitEfx", 1, 3}}},
    // The screen figures: won-board, lost-board and intro figures and the skill previews.
    {"normalLose1", 2, {{"winAnim", 1, 2}}},
    {"normalLose2", 2, {{"winAnim", 1, 2}}},
    {"oldbirdLose1", 2, {{"winAnim", 1, 2}}},
    {"oldbirdLose2", 2, {{"winAnim", 1, 2}}},
    {"shadowLose1", 5, {{"winAnim", 1, 5}}},
    {"shadowLose2", 2, {{"winAnim", 1, 2}}},
    {"twoFaceLose1", 2, {{"winAnim", 1, 2}}},
    {"twoFaceLose2", 2, {{"winAnim", 1, 2}}},
    {"pretenderLose1", 2, {{"winAnim", 1, 2}}},
    {"pretenderLose2", 2, {{"winAnim", 1, 2}}},
    {"bimboLose1", 2, {{"winAnim", 1, 2}}},
    {"bimboLose2", 2, {{"winAnim", 1, 2}}},
    {"hypocriteLose1", 2, {{"winAnim", 1, 2}}},
    {"hypocriteLose2", 2, {{"winAnim", 1, 2}}},
    {"normalWin", 2, {{"loseAnim", 1, 2}}},
    {"oldbirdWin", 2, {{"loseAnim", 1, 2}}},
    {"shadowWin", 2, {{"loseAnim", 1, 2}}},
    {"twoFaceWin", 2, {{"loseAnim", 1, 2}}},
    {"pretenderWin", 2, {{"loseAnim", 1, 2}}},
    {"bimboWin", 2, {{"loseAnim", 1, 2}}},
    {"hypocriteWin", 2, {{"loseAnim", 1, 2}}},
    {"introOldBird", 5, {{"introAnim", 1, 5}}},
    {"introShadow", 4, {{"introAnim", 1, 4}}},
    {"introTwoFace", 5, {{"introAnim", 1, 5}}},
    {"introPretender", 4, {{"introAnim", 1, 4}}},
    {"introBimbo", 5, {{"introAnim", 1, 5}}},
    {"introHypocrite", 5, {{"introAnim", 1, 5}}},
    {"skillIntro1", 9, {{"play", 1, 9}}},
    {"skillIntro2", 6, {{"play", 1, 6}}},
    {"skillIntro3", 9, {{"play", 1, 9}}},
    {"skillIntro4", 3, {{"play", 1, 3}}},
    {"skillIntro5", 2, {{"play", 1, 2}}},
};

// One test walks the whole table. A failed range check lets the walk go on, so one run can report
// several bad rows, but a sheet that is not found ends the test and the rows after it are not
// checked.
TEST(SpriteSets, LieWithinTheirSheetAndSequencesWithinTheirSet) {
    for (const auto& row : kSpriteSets) {
        // Adds the sheet's name to failures raised in this pass. The messages below carry just the
        // sequence name, and names such as "flip" or "death" recur in many rows.
        SCOPED_TRACE(row.sheet);
        // Looks the entry up directly instead of through tableOf, which would report the missing
        // sheet and then carry on with an empty table, giving a second, misleading failure on the
        // frame count.
        const auto* entry = sheettest::findSheet(row.sheet);
        // Has to be an ASSERT, because the next line dereferences the entry.
        ASSERT_NE(entry, nullptr);
        // The count is taken from a temporary table that is gone after this statement. The cast
        // makes it signed like setFrames, so the comparison below does not mix signed and unsigned
        // values.
        const int sheetFrames = static_cast<int>(entry->getSpriteSheetData().frames.size());
        // A set of 0 or fewer frames would pass the upper limit below, so the lower one is checked
        // on its own.
        EXPECT_GE(row.setFrames, 1);
        // Equality is allowed: a set may use its sheet to the last frame.
        EXPECT_LE(row.setFrames, sheetFrames);
        for (const auto& s : row.sequences) {
            // The end check alone would miss a bad start: a range {0, 8} in a set of 7 ends at 0 +
            // 8 - 1 = 7 and would pass.
            EXPECT_GE(s.startFrame, 1) << s.name;
            // A length of 0 puts the end before the start, {1, 0} ending at 0, which the end check
            // would also let through.
            EXPECT_GE(s.animFrames, 1) << s.name;
            // The -1 is there because the start frame itself counts. "flipback" {1, 7} ends at 7
            // and just fits its set of 7; bimboAttack's "transit" {13, 2} ends at 14 of 14.
            // Without it both would fail.
            EXPECT_LE(s.startFrame + s.animFrames - 1, row.setFrames) << s.name;
        }
    }
}

}  // namespace
