// What the player skills' marks and the seduction's charm change in the
// board's rules; the tests write the marks into the skill records as the
// skills will.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/Scope.h"

namespace zandrel::testing {
namespace {

// Point 6 faces the player, the rest show their backs.
const std::vector<std::string> kSixFront{"back", "back", "back", "back", "back",
                                         "front", "back", "back", "back", "back"};

// Each test writes a mark into a live skill record after playScripted has filled the board, then
// lets taps, swipes and the clock show how the rules change. A renewed point gets a new record, so
// a mark acts only on the enemy standing there when it is written.
class BoardMarks : public BoardTest {
public:
    const Constants& C() { return game().constants(); }
    // Owns the display objects a test makes itself. As a member of the derived fixture it is
    // destroyed before the harness in the base that it refers to.
    engine::Scope probe{h.rt(), "BoardMarksProbe"};
};

TEST_F(BoardMarks, ARenewalGivesThePointAFreshSkillRecordAndAClearDropsThemAll) {
    playScripted(1, kSixFront);
    EnemySkillController& skills = game().enemySkillController();
    ASSERT_EQ(skills.returnEnemySkillRecordCount(), 10);
    ASSERT_TRUE(untilUp(3));
    // A bare rectangle is enough, since only its existence is checked after the renewal.
    auto icon = probe.newRect({}, 0, 0, 10, 10);
    skillRecord(3).negEffect = std::string(C().SKILLS_SHADOW2_NAME);
    skillRecord(3).negIcon = icon;
    tapEnemy(3);  // his death ends in his renewal
    ASSERT_TRUE(h.runUntil([&] { return enemy(3).state == "none"; }, 30));
    EXPECT_EQ(skillRecord(3).negEffect, "none");
    EXPECT_EQ(skillRecord(3).enemySkill, "none");
    EXPECT_FALSE(icon.exists()) << "the mark icon goes with the mark";
    board().removeAllEnemies();
    EXPECT_EQ(skills.returnEnemySkillRecordCount(), 0);
    // After a clear the lookup gives null, not a record whose effects read "none".
    EXPECT_EQ(skills.returnEnemySkillData(3), nullptr);
}

TEST_F(BoardMarks, TheBlurMarkLetsAFaceBeStabbedAsAFrontKill) {
    playScripted(1, kSixFront);
    ASSERT_TRUE(untilUp(6));
    skillRecord(6).negEffect = std::string(C().SKILLS_SHADOW2_NAME);
    tapEnemy(6);
    EXPECT_EQ(sprites().sequence(slot(6).enemySprite), "death");
    // 300 is the front kill's score, against 100 for a back: the mark permits the stab but leaves
    // the kind of kill as it was.
    EXPECT_EQ(score(), 300);
    EXPECT_EQ(kills().returnMissCount(), 0);
}

TEST_F(BoardMarks, TheUntouchablesMarkNeitherThrowsOnATapNorWarnsOnLeaving) {
    playScripted(1, kSixFront);
    ASSERT_TRUE(untilUp(6));
    skillRecord(6).negEffect = std::string(C().SKILLS_HYPOCRITE1_NAME);
    tapEnemy(6);
    EXPECT_EQ(kills().returnMissCount(), 0);
    // Still the turning sheet, so the tap did not start a throw.
    EXPECT_EQ(bodySheet(6), "spritesheets/enemies/normalFlip.png");
    bool warned = false;
    ASSERT_TRUE(h.runUntil(
        [&] {
            // Latched while he leaves, because the serial is back at 0 once a warning ends and a
            // single look afterwards would miss it.
            warned = warned || enemy(6).blinkTimer.serial != 0;
            return enemy(6).state == "none";
        },
        30 * 5));
    EXPECT_FALSE(warned);
}

// The fake call's kill comes at the end of the rise, in place of the set-up:
// never "up", a skill kill's count and score, no combo.
TEST_F(BoardMarks, TheFakeCallMarkKillsAnArrivingEnemyInsteadOfSettingHimUp) {
    playScripted(1, kSixFront);
    ASSERT_EQ(enemy(6).state, "none");
    // The mark has to be in place before his rise ends, the moment at which it is acted on.
    skillRecord(6).negEffect = std::string(C().SKILLS_PRETENDER2_NAME);
    ASSERT_TRUE(untilUp(1));
    const long long stabs = kills().returnStabCount();
    ASSERT_TRUE(h.runUntil([&] { return sprites().sequence(slot(6).enemySprite) == "death"; }, 30 * 5));
    EXPECT_EQ(enemy(6).state, "moveUp") << "never set up";
    EXPECT_EQ(kills().returnStabCount(), stabs + 1);
    EXPECT_EQ(score(), 300) << "a front kill";
    EXPECT_EQ(kills().returnComboCount(), 0);
    // He faces the player, so a tap that still reached him would show up as a miss or as a second
    // stab.
    tapEnemy(6);
    EXPECT_EQ(kills().returnMissCount(), 0);
    EXPECT_EQ(kills().returnStabCount(), stabs + 1) << "a dead enemy is not killed twice";
}

TEST_F(BoardMarks, ASwipeEndsACharmAndHeLeavesWithHisBackTurnedWithoutWarning) {
    playScripted(1, kSixFront);
    ASSERT_TRUE(untilUp(7));
    // Charmed as the seduction does it: facing the player, charmed sprite, leaving in 1000 ms.
    SpriteController& spriteModule = game().spriteController();
    // Only the shown facing changes; currFacing is what decides whether a leaver warns.
    enemy(7).currFacing = "front";
    auto charmed = spriteModule.createEnemyCharmed(enemy(7).enemyImg, 7, "front");
    game().gameDisplayController().replaceNewSprites(7, charmed, 0);
    spriteModule.animEnemyHeart("normal", charmed);
    skillRecord(7).posEffect = "enemySeduction";
    board().setEnemyMoveDown(7, 1000, board().returnSpawnPtPosition(7).y);
    // 45 frames are 1500 ms, enough for the 1000 ms stay to run out and the warning to begin.
    ASSERT_TRUE(h.runUntil([&] { return enemy(7).blinkTimer.serial != 0; }, 45)) << "the charm warns him";

    ASSERT_GT(swipeEnemy(7), 0);
    EXPECT_EQ(enemy(7).currFacing, "back");
    // posEffect is emptied when it ends, whereas negEffect goes back to "none".
    EXPECT_FALSE(skillRecord(7).posEffect.has_value()) << "the charm is over";
    EXPECT_EQ(enemy(7).blinkTimer.serial, 0u);
    EXPECT_EQ(bodySheet(7), "spritesheets/enemies/normalFlip.png");
    bool warned = false, threw = false;
    // Watches until his renewal, so neither a restarted warning nor a throw left over from the
    // charm can slip by.
    ASSERT_TRUE(h.runUntil(
        [&] {
            warned = warned || enemy(7).blinkTimer.serial != 0;
            threw = threw || bodySheet(7) == "spritesheets/enemies/normalThrow.png";
            return enemy(7).state == "none";
        },
        30 * 6));
    EXPECT_FALSE(warned);
    EXPECT_FALSE(threw);
}

}  // namespace
}  // namespace zandrel::testing
