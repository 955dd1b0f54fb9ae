// The lives of the board's enemies on the virtual clock: warnings and what
// ends them, the bonus floor's all-backs rule, board clears that come close
// together or meet a dying enemy, a clan enemy's health and the HP bar's pulse.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/Timers.h"
#include "game/HUDController.h"

namespace zandrel::testing {
namespace {

const std::vector<std::string> kAllFront(10, "front");
const std::vector<std::string> kAllBack(10, "back");
// Only point 6 faces the player: one thrower, so the run never runs out of stamina.
const std::vector<std::string> kSixFront{"back", "back", "back", "back", "back",
                                         "front", "back", "back", "back", "back"};

class BoardLife : public BoardTest {
public:
    bool warned(int n) { return enemy(n).blinkTimer.serial != 0; }
    bool untilWarned(int n) { return h.runUntil([&] { return warned(n); }, 30 * 8); }
    bool pending(engine::TimerId id) { return h.rt().timers().pending(id); }
};

TEST_F(BoardLife, AFrontFacingLeaverBlinksRedForASecondThenThrowsAndSinks) {
    playScripted(1, kSixFront);
    ASSERT_TRUE(untilWarned(6));
    const double warnedAt = h.now();
    EXPECT_EQ(enemy(6).state, "up") << "the warning keeps him up";
    const engine::Rgb red{175, 1, 1}, white{255, 255, 255};
    auto tint = [&] { return slot(6).enemySprite->tint; };
    EXPECT_NEAR(msUntil([&] { return tint() == red; }), 100, kFrameMs);
    EXPECT_NEAR(msUntil([&] { return tint() == white; }), 50, kFrameMs);
    int reds = 1;
    for (bool wasRed = false; enemy(6).state == "up"; h.advanceFrames(1)) {
        if (tint() == red && !wasRed) ++reds;
        wasRed = tint() == red;
    }
    EXPECT_EQ(reds, 8) << "eight blinks, 100 ms apart";
    EXPECT_EQ(enemy(6).state, "moveDown");
    EXPECT_NEAR(h.now() - warnedAt, 1000, kFrameMs);
    EXPECT_EQ(bodySheet(6), "spritesheets/enemies/normalThrow.png");
    EXPECT_FALSE(warned(6));
    EXPECT_FALSE(slot(6).hitarea->isVisible);
    ASSERT_TRUE(h.runUntil([&] { return enemy(6).state == "none"; }, 30));
    EXPECT_GE(kills().returnMissCount(), 1);
}

TEST_F(BoardLife, NoWarningTimerSurvivesARespawn) {
    playScripted(1, kSixFront);
    ASSERT_TRUE(untilWarned(6));
    const EnemyRecord old = enemy(6);
    board().respawnEnemy(6);
    for (engine::TimerId id : {old.blinkTimer, old.blinkTimer1, old.blinkTimer2}) EXPECT_FALSE(pending(id));
    EXPECT_FALSE(warned(6));
    EXPECT_EQ(enemy(6).state, "none");
    // Long past the old warning's throw: the new enemy has neither thrown nor blinked.
    h.advanceMs(1200);
    EXPECT_NE(enemy(6).state, "moveDown");
    EXPECT_EQ(bodySheet(6), "spritesheets/enemies/normalFlip.png");
    EXPECT_EQ(slot(6).enemySprite->tint, (engine::Rgb{255, 255, 255}));
}

// A tap that takes a warned enemy over ends his warning at once: the old
// throw timer must never throw a second time or act on his successor.
struct TakeoverCase {
    const char* name;
    bool blurMark;        // the skill mark that lets a face be stabbed
    const char* body;     // his sprite's sequence right after the tap
};

class BoardWarnedTakeover : public BoardLife, public ::testing::WithParamInterface<TakeoverCase> {};

TEST_P(BoardWarnedTakeover, ATapOnAWarnedEnemyEndsHisWarningTimersAtOnce) {
    const TakeoverCase& c = GetParam();
    playScripted(1, kSixFront);
    hud().stopStaminaBar();
    ASSERT_TRUE(untilWarned(6));
    h.advanceMs(300);  // in the middle of the red blink
    if (c.blurMark) skillRecord(6).negEffect = std::string(game().constants().SKILLS_SHADOW2_NAME);
    const EnemyRecord old = enemy(6);
    tapEnemy(6);
    EXPECT_EQ(sprites().sequence(slot(6).enemySprite), c.body);
    for (engine::TimerId id : {old.blinkTimer, old.blinkTimer1, old.blinkTimer2}) EXPECT_FALSE(pending(id));

    int throws = 0;
    engine::Handle<engine::Sprite> seen;
    ASSERT_TRUE(h.runUntil(
        [&] {
            const auto body = slot(6).enemySprite;
            if (body != seen && sprites().sequence(body) == "throw") ++throws;
            seen = body;
            return enemy(6).state == "none";
        },
        30 * 2));
    EXPECT_EQ(throws, std::string(c.body) == "throw" ? 1 : 0);
    // Long past the old warning's end: his successor has neither thrown nor blinked.
    h.advanceMs(1000);
    EXPECT_NE(sprites().sequence(slot(6).enemySprite), "throw");
    EXPECT_EQ(slot(6).enemySprite->tint, (engine::Rgb{255, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(Takeovers, BoardWarnedTakeover,
                         ::testing::Values(TakeoverCase{"FrontTapThrowsOnce", false, "throw"},
                                           TakeoverCase{"BlurMarkStabKills", true, "death"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardLife, AWarnedEmployeeTurnedToHisBackStopsBlinkingAndLeavesTwoSecondsLaterWithoutThrowing) {
    playScripted(1, kSixFront);
    ASSERT_TRUE(untilWarned(6));
    const auto misses = kills().returnMissCount();
    const double turnedAt = swipeEnemy(6);
    EXPECT_EQ(enemy(6).currFacing, "back");
    EXPECT_FALSE(warned(6));
    EXPECT_EQ(slot(6).enemySprite->tint, (engine::Rgb{255, 255, 255}));
    bool threw = false;
    ASSERT_TRUE(h.runUntil(
        [&] {
            threw = threw || bodySheet(6) == "spritesheets/enemies/normalThrow.png";
            return enemy(6).state == "none";
        },
        30 * 3));
    EXPECT_FALSE(threw);
    EXPECT_NEAR(h.now() - turnedAt, 2000 + 100, 2 * kFrameMs);
    EXPECT_GE(kills().returnMissCount(), misses + 1);
}

TEST_F(BoardLife, OnTheBonusFloorEveryoneShowsHisBackIgnoresSwipesAndStaysUntilStabbed) {
    playScripted(3, kAllFront);  // the draws would face the player; the floor's mix says otherwise
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(enemy(n).facing, "back") << n;
    for (int n = 1; n <= 10; ++n) EXPECT_LE(enemy(n).spawnDelay, game().constants().ENEMY_DELAY_BONUS.SPAWN) << n;
    ASSERT_TRUE(untilAllUp());
    EXPECT_EQ(h.live("EnemyController").listeners, 10) << "a stab handler each, no swipe handler";
    swipeEnemy(2);
    EXPECT_EQ(enemy(2).currFacing, "back");
    h.advanceMs(8000);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(enemy(n).state, "up") << n;
    EXPECT_EQ(kills().returnMissCount(), 0);

    tapEnemy(4);
    EXPECT_EQ(kills().returnStabCount(), 1);
    EXPECT_EQ(kills().returnFloorKills(), 0) << "the bonus floor counts no floor kills";
    ASSERT_TRUE(h.runUntil([&] { return enemy(4).state == "none"; }, 30));
    EXPECT_EQ(enemy(4).facing, "back");
    ASSERT_TRUE(untilUp(4));
    h.advanceMs(5000);
    EXPECT_EQ(enemy(4).state, "up");
}

TEST_F(BoardLife, ASecondClearWithinTheSlotRemovalNeverTouchesTheNextBoard) {
    playScripted(1, kAllBack);
    ASSERT_TRUE(untilAllUp());
    GameDisplayController& scene = game().gameDisplayController();
    board().removeAllEnemies();
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);
    EXPECT_EQ(scene.returnEnemiesGroup().size(), 10u) << "the risen sink for 200 ms first";
    h.advanceMs(100);
    board().removeAllEnemies();
    EXPECT_EQ(scene.returnEnemiesGroup().size(), 10u);

    // A fresh board inside the first clear's 200 ms, as a resume builds it.
    board().randomiseAllEnemyTypes();
    scene.displayEnemies();
    board().startEnemies(false);
    const auto fresh = scene.returnEnemiesGroup();
    ASSERT_EQ(fresh.size(), 10u);
    h.advanceMs(400);
    ASSERT_EQ(scene.returnEnemiesGroup().size(), 10u);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(slot(n).hitarea.exists()) << n;
        EXPECT_EQ(slot(n).hitarea, fresh[static_cast<std::size_t>(n - 1)].hitarea) << n;
    }
    EXPECT_EQ(board().returnEnemyRecordCount(), 10);
    ASSERT_TRUE(untilAllUp());
    tapEnemy(1);
    EXPECT_EQ(kills().returnStabCount(), 1) << "the new board plays";
}

TEST_F(BoardLife, ADeathCutShortByAClearNeverBringsItsEnemyBack) {
    playScripted(1, kAllBack);
    ASSERT_TRUE(untilAllUp());
    tapEnemy(1);
    ASSERT_EQ(sprites().sequence(slot(1).enemySprite), "death");
    board().removeAllEnemies();
    h.advanceMs(1000);
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);
    EXPECT_TRUE(game().gameDisplayController().returnEnemiesGroup().empty());
    EXPECT_EQ(h.live("EnemyController").timers, 0);
    EXPECT_EQ(h.live("EnemyController").tweens, 0);
    EXPECT_EQ(h.live("EnemyController").listeners, 0);
}

TEST_F(BoardLife, AClearDuringAWarningLeavesNothingToThrowLater) {
    playScripted(1, kSixFront);
    ASSERT_TRUE(untilWarned(6));
    const auto misses = kills().returnMissCount();
    board().removeAllEnemies();
    h.advanceMs(1500);
    EXPECT_FALSE(h.find("thrownObject").exists());
    EXPECT_EQ(h.live("EnemyController").timers, 0);
    EXPECT_EQ(kills().returnMissCount(), misses);
}

// The tenth kill of a combo charges the first skill, whose tutorial freezes
// the floor in the middle of that kill: the kill still counts, the dying
// enemy never returns, and the resume brings one whole fresh board.
TEST_F(BoardLife, AFreezeInTheMiddleOfAKillLeavesOneCleanBoardForTheResume) {
    record().FLAGTUTCOMBOSKILL = 0;
    playScripted(1, kAllBack);
    ASSERT_TRUE(untilAllUp());
    for (int n = 1; n <= 9; ++n) tapEnemy(n);
    ASSERT_EQ(kills().returnComboCount(), 9);
    tapEnemy(10);
    EXPECT_TRUE(run().floorHold().held(FloorHold::Reason::ComboTutorial));
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);
    EXPECT_EQ(kills().returnStabCount(), 10) << "the kill that froze the floor still counts";
    EXPECT_EQ(score(), 10 * 100);

    // The tutorial opens after 1000 ms; played through, it resumes the floor.
    TutorialPlayer player(h, game());
    ASSERT_TRUE(player.playUntil([&] { return !run().floorHold().held(FloorHold::Reason::ComboTutorial); }, 20));
    ASSERT_EQ(player.seen, std::vector<std::string>{"comboSkill"});
    ASSERT_EQ(board().returnEnemyRecordCount(), 10);
    const auto fresh = game().gameDisplayController().returnEnemiesGroup();
    ASSERT_EQ(fresh.size(), 10u);
    h.advanceMs(1000);
    EXPECT_EQ(board().returnEnemyRecordCount(), 10);
    EXPECT_EQ(game().gameDisplayController().returnEnemiesGroup().size(), 10u);
    for (int n = 1; n <= 10; ++n) EXPECT_NE(sprites().sequence(slot(n).enemySprite), "death") << n;
}

TEST_F(BoardLife, AClanEnemyOfHealthTwoNeedsTwoStabsAndTheFirstOnlyAdvancesAndPulsesHisBar) {
    playScripted(7, kAllBack, 1);  // the pick of 1 puts the fill's clan enemy at point 2
    ASSERT_EQ(board().returnCurrSpecialEnemy(), "Two-Face");
    EXPECT_EQ(enemy(2).enemyType, "twoFace");
    EXPECT_EQ(enemy(2).facing, "front");
    EXPECT_EQ(enemy(2).health, 2);
    for (int n : {1, 3, 4, 10}) EXPECT_EQ(enemy(n).enemyType, "normal") << n;
    EXPECT_EQ(game().enemySkillController().returnEnemySkillData(2)->enemySkill, "enemyConfusion");
    EXPECT_EQ(sprites().frame(slot(2).health), 3) << "the two-hit bar, full";

    ASSERT_TRUE(untilUp(2));
    EXPECT_EQ(bodySheet(2), "spritesheets/enemies/twoFaceAttack.png") << "his hold-blink";
    swipeEnemy(2);  // back to his turning sprite, and round to show his back
    ASSERT_EQ(enemy(2).currFacing, "back");
    h.advanceMs(300);
    EXPECT_EQ(slot(2).health->alpha(), 1) << "his HP bar shows while his back is turned";

    const double rest = slot(2).health->xScale;
    const long long before = score();
    tapEnemy(2);
    EXPECT_EQ(enemy(2).health, 1);
    EXPECT_EQ(sprites().frame(slot(2).health), 4);
    EXPECT_EQ(score(), before) << "no points for a wound";
    EXPECT_EQ(kills().returnStabCount(), 0);
    EXPECT_NE(sprites().sequence(slot(2).enemySprite), "death");
    h.advanceMs(150);
    EXPECT_DOUBLE_EQ(slot(2).health->xScale, rest);

    const auto clanKills = record().CLANKILLS.TWOFACE;
    tapEnemy(2);
    EXPECT_EQ(sprites().frame(slot(2).health), 5);
    EXPECT_EQ(sprites().sequence(slot(2).enemySprite), "death");
    EXPECT_EQ(score(), before + 600);
    EXPECT_EQ(kills().returnStabCount(), 1);
    EXPECT_EQ(record().CLANKILLS.TWOFACE, clanKills + 1);
}

TEST_F(BoardLife, QuickPulsesOfTheHpBarAlwaysEndAtItsRestScale) {
    playScripted(1, kAllBack);
    auto bar = slot(5).health;
    const double rest = bar->xScale;
    double largest = 0;
    for (int i = 0; i < 3; ++i) {
        board().healthHitDisplay(5);
        for (int f = 0; f < 1; ++f) {
            h.advanceFrames(1);
            largest = std::max(largest, bar->xScale);
        }
    }
    h.advanceMs(200);
    EXPECT_DOUBLE_EQ(bar->xScale, rest);
    EXPECT_DOUBLE_EQ(bar->yScale, rest);
    EXPECT_LE(largest, rest + 0.1 + 1e-9);
}

}  // namespace
}  // namespace zandrel::testing
