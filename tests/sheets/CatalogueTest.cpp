// The catalogue as a whole: every sheet once, with its image, loaders, frame count,
// box and first and last frame names, and the totals the loaders are built around.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "SheetTestSupport.h"

namespace {

using sheets::SheetLoader;
// Short names that keep the table below readable. The values are flags and can be joined, as in
// kSprite | kBoss for a sheet with two loaders.
constexpr SheetLoader kSprite = SheetLoader::SpriteController;
constexpr SheetLoader kHud = SheetLoader::HUDSpriteController;
constexpr SheetLoader kUi = SheetLoader::SpriteGameUIController;
constexpr SheetLoader kBoss = SheetLoader::BossSpriteController;

// What one sheet is expected to look like, written out by hand so that it does not depend on the
// catalogue being tested. Only the first and last frames are described; the frames between them
// are covered by the count and by the test of the numbering at the end.
struct SheetRow {
    const char* name;
    // Either empty or ending in a slash, because the image path is made by plain joining: folder,
    // then name, then ".png".
    const char* folder;
    // The complete set of flags. It is compared for equality, so an extra loader fails as surely
    // as a missing one.
    SheetLoader loaders;
    // Can't be worked out from the frame names: twoFaceFlip runs from 000 to 007 but has 7 frames,
    // and skillIntro3 changes its stem on the way.
    int frames;
    // Compared with spriteSourceSize of the first frame alone.
    engine::SheetSize firstBox;
    const char* firstFrameName;
    // Frame names need not resemble the sheet's name, and different sheets may share them:
    // oldBirdBossFrontAttack and oldBirdBossBackDeath both run from Taichi_001.png to
    // Taichi_008.png.
    const char* lastFrameName;
};

// Rows are looked up by name, so their order doesn't matter. A new sheet needs a row here and also
// changes the numbers in TotalsMatchTheLoaders: the sheet and frame totals, the histogram and the
// line of its loader.
constexpr SheetRow kSheets[] = {
    {"enemyHitVFX", "", kSprite | kBoss, 3, {185, 200}, "VFX_hit1.png", "VFX_hit3.png"},
    {"charmFront", "spritesheets/enemies/", kSprite, 6, {185, 200}, "Male_Bimbo_CharmFull_F-001.png", "Male_Bimbo_CharmHalf_F-003.png"},
    {"lifeBar", "spritesheets/enemies/", kSprite, 9, {106, 26}, "InGame_LifeBar1_001.png", "InGame_LifeBar3_004.png"},
    {"normalFlip", "spritesheets/enemies/", kSprite, 7, {185, 200}, "Male_Normal_Flip-001.png", "Male_Normal_Flip-007.png"},
    {"normalDeath", "spritesheets/enemies/", kSprite, 8, {185, 200}, "Male_Normal_Death-001.png", "Male_Normal_Death-008.png"},
    {"normalThrow", "spritesheets/enemies/", kSprite, 3, {185, 200}, "Male_Normal_Punish-001.png", "Male_Normal_Punish-003.png"},
    {"normal1Flip", "spritesheets/enemies/", kSprite, 7, {185, 200}, "Male_OldBird_Flip-001.png", "Male_OldBird_Flip-007.png"},
    {"normal1Death", "spritesheets/enemies/", kSprite, 8, {185, 200}, "Male_OldBird_Death-001.png", "Male_OldBird_Death-008.png"},
    {"normal1Throw", "spritesheets/enemies/", kSprite, 3, {185, 200}, "Male_OldBird_Punish-001.png", "Male_OldBird_Punish-003.png"},
    {"normal2Flip", "spritesheets/enemies/", kSprite, 7, {185, 200}, "Male_Shadow_Flip-001.png", "Male_Shadow_Flip-007.png"},
    {"normal2Death", "spritesheets/enemies/", kSprite, 9, {185, 200}, "Male_Shadow_Death-001.png", "Male_Shadow_Death-009.png"},
    {"normal2Throw", "spritesheets/enemies/", kSprite, 3, {185, 200}, "Male_Shadow_Punish-001.png", "Male_Shadow_Punish-003.png"},
    {"normal3Flip", "spritesheets/enemies/", kSprite, 7, {185, 200}, "Male_Hydra_Flip-001.png", "Male_Hydra_Flip-007.png"},
    {"normal3Death", "spritesheets/enemies/", kSprite, 8, {185, 200}, "Male_Hydra_Death-001.png", "Male_Hydra_Death-008.png"},
    {"normal3Throw", "spritesheets/enemies/", kSprite, 3, {185, 200}, "Male_Hydra_Punish-001.png", "Male_Hydra_Punish-003.png"},
    {"normal4Flip", "spritesheets/enemies/", kSprite, 7, {185, 200}, "Male_Pretend_Flip-001.png", "Male_Pretend_Flip-007.png"},
    {"normal4Death", "spritesheets/enemies/", kSprite, 8, {185, 200}, "Male_Pretend_Death-001.png", "Male_Pretend_Death-008.png"},
    {"normal4Throw", "spritesheets/enemies/", kSprite, 3, {185, 200}, "Male_Pretend_Punish-001.png", "Male_Pretend_Punish-003.png"},
    {"normal5Flip", "spritesheets/enemies/", kSprite, 7, {185, 200}, "Male_Bimbo_Flip-001.png", "Male_Bimbo_Flip-007.png"},
    {"normal5Death", "spritesheets/enemies/", kSprite, 8, {185, 200}, "Male_Bimbo_Death-001.png", "Male_Bimbo_Death-008.png"},
    {"normal5Throw", "spritesheets/enemies/", kSprite, 3, {185, 200}, "Male_Bimbo_Punish-001.png", "Male_Bimbo_Punish-003.png"},
    {"normal6Flip", "spritesheets/enemies/", kSprite, 7, {185, 200}, "Male_Hypo_Flip-001.png", "Male_Hypo_Flip-007.png"},
    {"normal6Death", "spritesheets/enemies/", kSprite, 8, {185, 200}, "Male_Hypo_Death-001.png", "Male_Hypo_Death-008.png"},
    {"normal6Throw", "spritesheets/enemies/", kSprite, 3, {185, 200}, "Male_Hypo_Punish-001.png", "Male_Hypo_Punish-003.png"},
    {"oldBirdPortrait", "spritesheets/portrait/", kHud, 3, {144, 140}, "Taichi_001.png", "Taichi_003.png"},
    {"oldBirdSkill1", "spritesheets/skills/", kHud, 5, {256, 250}, "Taichi_Skill1-001.png", "Taichi_Skill1-005.png"},
    {"oldBirdSkill2", "spritesheets/skills/", kHud, 4, {256, 250}, "Taichi_Skill2-001.png", "Taichi_Skill2-004.png"},
    {"shadowPortrait", "spritesheets/portrait/", kHud, 3, {160, 140}, "Shadow_001.png", "Shadow_003.png"},
    {"shadowSkill1", "spritesheets/skills/", kHud, 4, {284, 250}, "Shadow_Skill1-001.png", "Shadow_Skill1-004.png"},
    {"shadowSkill2", "spritesheets/skills/", kHud, 4, {284, 250}, "Shadow_Skill2-001.png", "Shadow_Skill2-004.png"},
    {"twoFacePortrait", "spritesheets/portrait/", kHud, 3, {116, 140}, "TwoFace_001.png", "TwoFace_003.png"},
    {"twoFaceSkill1", "spritesheets/skills/", kHud, 4, {208, 250}, "TwoFace_Skill1-001.png", "TwoFace_Skill1-004.png"},
    {"twoFaceSkill2", "spritesheets/skills/", kHud, 4, {208, 250}, "TwoFace_Skill2-001.png", "TwoFace_Skill2-004.png"},
    {"pretenderPortrait", "spritesheets/portrait/", kHud, 3, {116, 140}, "Pretender_001.png", "Pretender_003.png"},
    {"pretenderSkill1", "spritesheets/skills/", kHud, 4, {208, 250}, "Pretender_Skill1-001.png", "Pretender_Skill1-004.png"},
    {"pretenderSkill2", "spritesheets/skills/", kHud, 4, {208, 250}, "Pretender_Skill2-001.png", "Pretender_Skill2-004.png"},
    {"bimboPortrait", "spritesheets/portrait/", kHud, 3, {116, 140}, "Bimbo_001.png", "Bimbo_003.png"},
    {"bimboSkill1", "spritesheets/skills/", kHud, 4, {208, 250}, "Bimbo_Skill1-001.png", "Bimbo_Skill1-004.png"},
    {"bimboSkill2", "spritesheets/skills/", kHud, 4, {208, 250}, "Bimbo_Skill2-001.png", "Bimbo_Skill2-004.png"},
    {"hypocritePortrait", "spritesheets/portrait/", kHud, 3, {127, 140}, "Hypo_001.png", "Hypo_003.png"},
    {"hypocriteSkill1", "spritesheets/skills/", kHud, 5, {228, 250}, "Hypo_Skill1-001.png", "Hypo_Skill1-005.png"},
    {"hypocriteSkill2", "spritesheets/skills/", kHud, 4, {228, 250}, "Hypo_Skill2-001.png", "Hypo_Skill2-004.png"},
    {"normalWin", "spritesheets/winLose/", kUi, 2, {285, 308}, "Male_Normal_Win-001.png", "Male_Normal_Win-002.png"},
    {"normalLose1", "spritesheets/winLose/", kUi, 2, {285, 308}, "Male_Normal_Lose1-001.png", "Male_Normal_Lose1-002.png"},
    {"normalLose2", "spritesheets/winLose/", kUi, 2, {285, 308}, "Male_Normal_Lose2-001.png", "Male_Normal_Lose2-002.png"},
    {"oldbirdWin", "spritesheets/winLose/", kUi, 2, {315, 308}, "Taichi_Win-001.png", "Taichi_Win-002.png"},
    {"oldbirdLose1", "spritesheets/winLose/", kUi, 2, {315, 308}, "Taichi_Lose2-001.png", "Taichi_Lose2-002.png"},
    {"oldbirdLose2", "spritesheets/winLose/", kUi, 2, {315, 308}, "Taichi_Lose3-001.png", "Taichi_Lose3-002.png"},
    {"shadowWin", "spritesheets/winLose/", kUi, 2, {350, 308}, "Shadow_Win-001.png", "Shadow_Win-002.png"},
    {"shadowLose1", "spritesheets/winLose/", kUi, 5, {245, 216}, "Shadow_Lose2-001.png", "Shadow_Lose2-005.png"},
    {"shadowLose2", "spritesheets/winLose/", kUi, 2, {350, 308}, "Shadow_Lose3-001.png", "Shadow_Lose3-002.png"},
    {"twoFaceWin", "spritesheets/winLose/", kUi, 2, {255, 308}, "Hydra_Win-001.png", "Hydra_Win-002.png"},
    {"twoFaceLose1", "spritesheets/winLose/", kUi, 2, {255, 308}, "Hydra_Lose1-001.png", "Hydra_Lose1-002.png"},
    {"twoFaceLose2", "spritesheets/winLose/", kUi, 2, {255, 308}, "Hydra_Lose3-001.png", "Hydra_Lose3-002.png"},
    {"pretenderWin", "spritesheets/winLose/", kUi, 2, {255, 308}, "Pretender_Win-001.png", "Pretender_Win-002.png"},
    {"pretenderLose1", "spritesheets/winLose/", kUi, 2, {255, 308}, "Pretender_Lose2-001.png", "Pretender_Lose2-002.png"},
    {"pretenderLose2", "spritesheets/winLose/", kUi, 2, {255, 308}, "Pretender_Lose3-001.png", "Pretender_Lose3-002.png"},
    {"bimboWin", "spritesheets/winLose/", kUi, 2, {255, 308}, "Bimbo_Win-001.png", "Bimbo_Win-002.png"},
    {"bimboLose1", "spritesheets/winLose/", kUi, 2, {255, 308}, "Bimbo_Lose1-001.png", "Bimbo_Lose1-002.png"},
    {"bimboLose2", "spritesheets/winLose/", kUi, 2, {255, 308}, "Bimbo_Lose3-001.png", "Bimbo_Lose3-002.png"},
    {"hypocriteWin", "spritesheets/winLose/", kUi, 2, {280, 308}, "Hypo_Win-001.png", "Hypo_Win-002.png"},
    {"hypocriteLose1", "spritesheets/winLose/", kUi, 2, {280, 308}, "Hypo_Lose2-001.png", "Hypo_Lose2-002.png"},
    {"hypocriteLose2", "spritesheets/winLose/", kUi, 2, {280, 308}, "Hypo_Lose3-001.png", "Hypo_Lose3-002.png"},
    {"introOldBird", "spritesheets/intro/", kUi, 5, {256, 250}, "Taichi_Intro-001.png", "Taichi_Intro-005.png"},
    {"introShadow", "spritesheets/intro/", kUi, 4, {285, 250}, "Shadow_Run1.png", "Shadow_Run4.png"},
    {"introTwoFace", "spritesheets/intro/", kUi, 5, {207, 250}, "Hydra_Intro_001.png", "Hydra_Intro_005.png"},
    {"introPretender", "spritesheets/intro/", kUi, 4, {207, 250}, "Pretender_Skill2-001.png", "Pretender_Skill2-004.png"},
    {"introBimbo", "spritesheets/intro/", kUi, 6, {207, 250}, "Bimbo_Loop-001.png", "Bimbo_Loop-006.png"},
    {"introHypocrite", "spritesheets/intro/", kUi, 5, {228, 250}, "Hypo_Intro-001.png", "Hypo_Intro-005.png"},
    {"skillIntro1", "spritesheets/skills/", kUi, 9, {148, 160}, "Male_Normal_Death-000.png", "Male_Normal_Death-008.png"},
    {"skillIntro2", "spritesheets/skills/", kUi, 6, {148, 160}, "Male_Normal_Flip-001.png", "Male_Normal_Flip-006.png"},
    {"skillIntro3", "spritesheets/skills/", kUi, 9, {148, 160}, "Male_Normal_001.png", "Male_Normal_Death-008.png"},
    {"skillIntro4", "spritesheets/skills/", kUi, 3, {133, 160}, "Hydra_Flip-001.png", "Pretender_Flip-001.png"},
    {"skillIntro5", "spritesheets/skills/", kUi, 2, {192, 42}, "life_001.png", "life_002.png"},
    {"oldBirdBossIdle", "spritesheets/boss/", kBoss, 5, {307, 300}, "Taichi_Boss_Idle-001.png", "Taichi_Boss_Idle-005.png"},
    {"oldBirdBossFrontAttack", "spritesheets/boss/", kBoss, 8, {307, 300}, "Taichi_001.png", "Taichi_008.png"},
    {"oldBirdBossBackDeath", "spritesheets/boss/", kBoss, 8, {307, 300}, "Taichi_001.png", "Taichi_008.png"},
    {"oldBirdBossShell", "objects/", kBoss, 3, {125, 115}, "oldbirdsShell1.png", "oldbirdsShell3.png"},
    {"shadowBossIdle", "spritesheets/boss/", kBoss, 5, {341, 300}, "Shadow_Boss_Idle-001.png", "Shadow_Boss_Idle-005.png"},
    {"shadowBossFrontAttack", "spritesheets/boss/", kBoss, 5, {341, 300}, "Shadow_001.png", "Shadow_005.png"},
    {"shadowBossBackDeath", "spritesheets/boss/", kBoss, 8, {341, 300}, "Shadow_001.png", "Shadow_008.png"},
    {"twoFaceBossFrontAttack", "spritesheets/boss/", kBoss, 7, {207, 250}, "Hydra_001.png", "Hydra_007.png"},
    {"twoFaceBossBackDeath", "spritesheets/boss/", kBoss, 8, {249, 300}, "Hydra_001.png", "Hydra_008.png"},
    {"pretenderBossIdle", "spritesheets/boss/", kBoss, 5, {249, 300}, "Pretender_Boss_Idle-001.png", "Pretender_Boss_Idle-005.png"},
    {"pretenderBossFrontAttack", "spritesheets/boss/", kBoss, 9, {249, 300}, "Pretender_001.png", "Pretender_009.png"},
    {"pretenderBossBackDeath", "spritesheets/boss/", kBoss, 8, {249, 300}, "Pretender_001.png", "Pretender_008.png"},
    {"bimboBossIdle", "spritesheets/boss/", kBoss, 5, {249, 300}, "Bimbo_Boss_Idle-001.png", "Bimbo_Boss_Idle-005.png"},
    {"bimboBossFrontAttack", "spritesheets/boss/", kBoss, 7, {249, 300}, "Bimbo_001.png", "Bimbo_007.png"},
    {"bimboBossBackDeath", "spritesheets/boss/", kBoss, 8, {249, 300}, "Bimbo_001.png", "Bimbo_008.png"},
    {"bimboBossHeart", "objects/", kBoss, 2, {131, 110}, "bimboHeart_001.png", "bimboHeart_002.png"},
    {"bimboBossCrossbow", "objects/", kBoss, 4, {227, 166}, "Crossbow_001.png", "Crossbow_004.png"},
    {"hypocriteBossIdle", "spritesheets/boss/", kBoss, 5, {273, 300}, "Hypo_Boss_idle-001.png", "Hypo_Boss_idle-005.png"},
    {"hypocriteBossFrontAttack", "spritesheets/boss/", kBoss, 4, {273, 300}, "Hypo_001.png", "Hypo_004.png"},
    {"hypocriteBossBackDeath", "spritesheets/boss/", kBoss, 8, {273, 300}, "Hypo_001.png", "Hypo_008.png"},
    {"handTap", "spritesheets/boss/", kBoss, 2, {144, 118}, "handTap_001.png", "handTap_002.png"},
    {"oldBirdFlip", "spritesheets/enemies/", kSprite, 7, {205, 200}, "Taichi_Flip-001.png", "Taichi_Flip-007.png"},
    {"oldBirdAtk", "spritesheets/enemies/", kSprite, 7, {205, 200}, "Taichi_Atk-000.png", "Taichi_Atk-006.png"},
    {"oldBirdAtkLoop", "spritesheets/enemies/", kSprite, 5, {205, 200}, "Taichi_AtkLoop-001.png", "Taichi_AtkLoop-005.png"},
    {"oldBirdDeath", "spritesheets/enemies/", kSprite, 12, {205, 200}, "Taichi_Death-001.png", "Taichi_Death-012.png"},
    {"oldbirdThrow", "spritesheets/enemies/", kSprite, 3, {205, 200}, "Taichi_Throw_001.png", "Taichi_Throw_003.png"},
    {"shadowFlip", "spritesheets/enemies/", kSprite, 7, {228, 200}, "Shadow_Flip-001.png", "Shadow_Flip-007.png"},
    {"shadowLoop", "spritesheets/enemies/", kSprite, 7, {228, 200}, "Shadow_Loop-000.png", "Shadow_Loop-006.png"},
    {"shadowAttack", "spritesheets/enemies/", kSprite, 12, {228, 200}, "Shadow_Atk-001.png", "Shadow_Atk-012.png"},
    {"shadowDeath", "spritesheets/enemies/", kSprite, 11, {228, 200}, "Shadow_Death-001.png", "Shadow_Death-011.png"},
    {"shadowThrow", "spritesheets/enemies/", kSprite, 3, {228, 200}, "Shadow_Punish-001.png", "Shadow_Punish-003.png"},
    {"shadowVFX", "spritesheets/enemies/", kSprite, 4, {228, 200}, "Shadow_SmokeBomb-001.png", "Shadow_SmokeBomb-004.png"},
    {"twoFaceFlip", "spritesheets/enemies/", kSprite, 7, {166, 200}, "Hydra_Flip-000.png", "Hydra_Flip-007.png"},
    {"twoFaceAttack", "spritesheets/enemies/", kSprite, 16, {166, 200}, "Hydra_Atk-000.png", "Hydra_Atk-015.png"},
    {"twoFaceDeath", "spritesheets/enemies/", kSprite, 10, {166, 200}, "Hydra_Death-001.png", "Hydra_Death-010.png"},
    {"twoFaceThrow", "spritesheets/enemies/", kSprite, 3, {166, 200}, "Hydra_Punish-001.png", "Hydra_Punish-003.png"},
    {"pretenderFlip", "spritesheets/enemies/", kSprite, 7, {166, 200}, "Pretender_Flip-000.png", "Pretender_Flip-007.png"},
    {"pretenderAttack", "spritesheets/enemies/", kSprite, 11, {166, 200}, "Pretender_Atk-000.png", "Pretender_Atk-010.png"},
    {"pretenderDeath", "spritesheets/enemies/", kSprite, 11, {166, 200}, "Pretender_Death-001.png", "Pretender_Death-011.png"},
    {"pretenderThrow", "spritesheets/enemies/", kSprite, 3, {166, 200}, "Pretender_Punish_001.png", "Pretender_Punish_003.png"},
    {"bimboFlip", "spritesheets/enemies/", kSprite, 7, {166, 200}, "Bimbo_Flip-001.png", "Bimbo_Flip-007.png"},
    {"bimboAttack", "spritesheets/enemies/", kSprite, 14, {166, 200}, "Bimbo_Atk-000.png", "Bimbo_Atk-013.png"},
    {"bimboDeath", "spritesheets/enemies/", kSprite, 10, {166, 200}, "Bimbo_Death-001.png", "Bimbo_Death-010.png"},
    {"bimboThrow", "spritesheets/enemies/", kSprite, 3, {166, 200}, "Bimbo_Punish-001.png", "Bimbo_Punish-003.png"},
    {"hypocriteFlip", "spritesheets/enemies/", kSprite, 7, {182, 200}, "Hypo_Flip-002.png", "Hypo_Flip-008.png"},
    {"hypocriteAttack", "spritesheets/enemies/", kSprite, 10, {182, 200}, "Hypo_Atk-000.png", "Hypo_Atk-009.png"},
    {"hypocriteDeath", "spritesheets/enemies/", kSprite, 9, {182, 200}, "Hypo_Death-001.png", "Hypo_Death-009.png"},
};

// Compares the catalogue with the table in both directions. Equal sizes and no name twice in the
// catalogue, with each row's name found, mean that the catalogue has no sheet the table lacks, as
// long as the table's own names differ.
TEST(SheetCatalogue, HoldsEverySheetOnceWithItsImageLoadersFramesAndBox) {
    const auto catalogue = sheets::sheetCatalogue();
    // Catches a sheet added to the catalogue without a row; the loop over the rows would never
    // meet it.
    EXPECT_EQ(catalogue.size(), std::size(kSheets));
    std::set<std::string_view> names;
    // insert() reports false in second when the name is already in the set, so a repeated sheet is
    // named in the message.
    for (const auto& entry : catalogue) EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";

    for (const SheetRow& row : kSheets) {
        // Adds the sheet's name to the failures below, which otherwise would not say which row
        // they belong to.
        SCOPED_TRACE(row.name);
        const auto* entry = sheettest::findSheet(row.name);
        // The pointer is used right after this. ASSERT leaves the whole test, so the rows after a
        // missing sheet are not checked in that run.
        ASSERT_NE(entry, nullptr);
        // For charmFront this expects "spritesheets/enemies/charmFront.png"; enemyHitVFX has an
        // empty folder, so its path is just "enemyHitVFX.png".
        EXPECT_EQ(entry->imagePath, std::string(row.folder) + row.name + ".png");
        EXPECT_EQ(entry->loaders, row.loaders);
        // Held in a local variable so that the frames read below all come from one table and stay
        // alive while they are compared.
        const auto table = entry->getSpriteSheetData();
        // Also guards front() and back(), which are undefined on an empty list: each row expects
        // at least 2 frames, so an empty table stops here.
        ASSERT_EQ(static_cast<int>(table.frames.size()), row.frames);
        EXPECT_EQ(table.frames.front().spriteSourceSize, row.firstBox);
        EXPECT_EQ(table.frames.front().name, row.firstFrameName);
        EXPECT_EQ(table.frames.back().name, row.lastFrameName);
    }
}

// Adds the catalogue up in three ways: frames overall, sheets by frame count, and sheets and
// frames by loader. The table above isn't used, so a mistake made in a row and in the catalogue
// alike still shows up in these sums.
TEST(SheetCatalogue, TotalsMatchTheLoaders) {
    // From a number of frames to how many sheets have that many.
    std::map<int, int> histogram;
    int frames = 0;
    struct Totals {
        int sheets = 0, frames = 0;
    };
    // An entry springs up at zero the first time a loader is met, so no setup is needed before
    // counting.
    std::map<SheetLoader, Totals> perLoader;
    for (const auto& entry : sheets::sheetCatalogue()) {
        const int n = static_cast<int>(entry.getSpriteSheetData().frames.size());
        // Counted once a sheet here but once a loader in perLoader. The loaders' frames therefore
        // add up to 351 + 68 + 103 + 127 = 649, three more than the 646 below, because the 3
        // frames of enemyHitVFX belong to two loaders.
        frames += n;
        ++histogram[n];
        // A sheet may match more than once, so the loop does not stop at the first loader found.
        for (SheetLoader loader : {kSprite, kHud, kUi, kBoss})
            if (entry.loadedBy(loader)) {
                ++perLoader[loader].sheets;
                perLoader[loader].frames += n;
            }
    }
    // The sheets by loader, 50 + 18 + 32 + 22, make 122: again one more than the catalogue holds,
    // for the sheet that has two loaders.
    EXPECT_EQ(sheets::sheetCatalogue().size(), 121u);
    EXPECT_EQ(frames, 646);
    // Reads as 23 sheets of 2 frames, 21 of 3 and so on. The second numbers add up to 121, and the
    // products, 2 * 23 + 3 * 21 and onwards, to 646, so a change to a sheet's length touches two
    // entries here and the frame total.
    const std::map<int, int> expectedHistogram{{2, 23}, {3, 21}, {4, 15}, {5, 13}, {6, 3},  {7, 17}, {8, 13},
                                               {9, 6},  {10, 3}, {11, 3}, {12, 2}, {14, 1}, {16, 1}};
    // Maps are equal only if their keys agree too, so a sheet of 13 frames, a count not listed,
    // would fail even though no listed number is wrong by itself.
    EXPECT_EQ(histogram, expectedHistogram);

    // The kHud line can be checked by hand: six characters with a portrait and two skills each are
    // 18 sheets. The portraits have 6 * 3 = 18 frames and the skills 50, which makes 68.
    const struct {
        SheetLoader loader;
        int sheets, frames;
    } expected[] = {{kSprite, 50, 351}, {kHud, 18, 68}, {kUi, 32, 103}, {kBoss, 22, 127}};
    for (const auto& e : expected) {
        // The cast prints the loader as a number, since a scoped enum has no stream output of its
        // own. A loader that no sheet used would read as zero here and fail, not crash.
        EXPECT_EQ(perLoader[e.loader].sheets, e.sheets) << static_cast<unsigned>(e.loader);
        EXPECT_EQ(perLoader[e.loader].frames, e.frames) << static_cast<unsigned>(e.loader);
    }
}

// Counts the loaders of each sheet one flag at a time. This guards the difference of one sheet and
// three frames between the totals by loader and the totals of the catalogue.
TEST(SheetCatalogue, OnlyTheHitEffectHasTwoLoaders) {
    for (const auto& entry : sheets::sheetCatalogue()) {
        int loaders = 0;
        for (SheetLoader loader : {kSprite, kHud, kUi, kBoss}) loaders += entry.loadedBy(loader) ? 1 : 0;
        // An exact count, so a sheet that no loader claims fails as well, with 0 where 1 is
        // expected.
        EXPECT_EQ(loaders, entry.name == "enemyHitVFX" ? 2 : 1) << entry.name;
    }
}

// Splits "Male_Normal_Flip-003.png" into its stem and number; no number gives -1.
std::pair<std::string, int> stemAndNumber(const std::string& name) {
    // Drops the last four characters without looking at them, so a name has to end in an extension
    // of that length, such as ".png".
    std::string base = name.substr(0, name.size() - 4);
    // Walks back from the end to the first digit of the final number. Digits further forward stay
    // in the stem: "InGame_LifeBar1_001" splits into "InGame_LifeBar1_" and 1.
    std::size_t digits = base.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(base[digits - 1]))) --digits;
    // Nothing was stepped over, so the name doesn't end in a digit. This has to come before
    // std::stoi, which throws on an empty string.
    if (digits == base.size()) return {base, -1};
    // std::stoi reads base ten, so leading zeros are harmless and "008" gives 8. The separator
    // stays with the stem: "Male_Normal_Flip-003" gives "Male_Normal_Flip-" and 3.
    return {base.substr(0, digits), std::stoi(base.substr(digits))};
}

// Compares each frame's name with the one before it, which finds a frame that is missing, repeated
// or out of order between the first and last names checked earlier.
TEST(SheetCatalogue, FrameNamesCountUpByOneUnlessTheArtSkipsANumber) {
    // The turn sheets of Two-Face and Pretender have no art frame 001.
    const std::set<std::pair<std::string_view, int>> skips{{"twoFaceFlip", 2}, {"pretenderFlip", 2}};
    for (const auto& entry : sheets::sheetCatalogue()) {
        const auto table = entry.getSpriteSheetData();
        // Starts at the second frame, as the first has none before it. A sheet with a single frame
        // would pass without a comparison.
        for (std::size_t i = 1; i < table.frames.size(); ++i) {
            const auto [stem, number] = stemAndNumber(table.frames[i].name);
            const auto [prevStem, prevNumber] = stemAndNumber(table.frames[i - 1].name);
            // A new stem starts a new run with its own numbering. In charmFront the names change
            // from CharmFull to CharmHalf, and the number may start again there, so the pair is
            // not compared.
            if (stem != prevStem) continue;
            // The list of skips counts frames from 1 while i counts from 0. For twoFaceFlip, i = 1
            // is frame 2, which is listed, so 000 may be followed by 002; from i = 2 on the step
            // is 1 again and the seventh frame ends at 007.
            const int step = skips.count({entry.name, static_cast<int>(i + 1)}) ? 2 : 1;
            // Two names with the same stem and no number also fail: both give -1, and -1 is not -1
            // + 1. A repeated name is caught in the same way.
            EXPECT_EQ(number, prevNumber + step) << entry.name << " frame " << i + 1;
        }
    }
}

}  // namespace
