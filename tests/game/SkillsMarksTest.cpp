// What single skills leave on the floor: the steal-credit's disguised clan
// enemy, the fake call's kills as each enemy stands, one icon per mark when
// a skill marks again, the inner peace's flight and refill, and a dropped pen
// with nobody hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "engine/Sprites.h"

namespace zandrel::testing {
namespace {

const std::vector<std::string> kAllBack(10, "back");

class SkillMarks : public SkillsTest {
public:
    int smiles(std::size_t from) { return countSince(from, "HUDController: animPortraitState(happy)"); }
};

// Two-Face's easy run: floor 7 is the Shadow clan's, whose enemies take two
// stabs there; with the pick 5 one stands at point 6.
TEST_F(SkillMarks, AClanEnemyRobbedOfHisCreditLooksAnEmployeeHidesHisBarAndDiesOfOneStab) {
    playAs("Two-Face", 7, alternating(), 5);
    if (HasFatalFailure()) return;
    charge(1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilUp(6));
    ASSERT_EQ(enemy(6).enemyType, "shadowSotongs");
    ASSERT_EQ(enemy(6).health, 2);
    press(1);
    untilUsed(1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(enemy(6).health, 1);
    EXPECT_EQ(slot(6).health->alpha(), 0);
    EXPECT_EQ(skillRecord(6).negIcon->alpha(), 1);
    h.advanceMs(500);
    EXPECT_EQ(skillRecord(6).negIcon->alpha(), 0) << "the icon turns transparent and stays";
    EXPECT_TRUE(iconShown(6));
    EXPECT_EQ(bodySheet(6), "spritesheets/enemies/normal2Flip.png") << "the look of the floor's employees";
    EXPECT_EQ(sprites().frame(slot(6).enemySprite), 1) << "facing the player";

    // Turned to his back, his bar never shows; one stab is a clan kill.
    double barSeen = 0;
    const auto bar = slot(6).health;
    // Point 6 stands at the screen's left edge: the swipe goes leftwards.
    ASSERT_GT(swipeEnemy(6, 40, -30), 0);
    ASSERT_EQ(enemy(6).currFacing, "back");
    for (int f = 0; f < 15; ++f) {
        barSeen = std::max(barSeen, bar->alpha());
        h.advanceFrames(1);
    }
    EXPECT_EQ(barSeen, 0);
    const std::int64_t clanKills = record().CLANKILLS.SHADOW;
    const long long scored = score();
    tapEnemy(6);
    h.advanceFrames(2);
    EXPECT_EQ(sprites().sequence(slot(6).enemySprite), "death");
    EXPECT_EQ(bodySheet(6), "spritesheets/enemies/shadowDeath.png") << "he dies as what he is";
    EXPECT_EQ(score() - scored, 600);
    EXPECT_EQ(record().CLANKILLS.SHADOW, clanKills + 1);
}

// Floor 4 as Pretender (the Old Bird clan's): the clan enemy at point 10
// rises last and is hidden at the press with others; each marked enemy dies
// as his rise ends, counted as a skill kill.
TEST_F(SkillMarks, EveryFakeCalledEnemyDiesAsHeStandsWithoutComboClanKillOrSmile) {
    prepareAs("Pretender");
    if (HasFatalFailure()) return;
    std::vector<double> draws{(9 - 1) / 10.0 + 0.01};
    for (int n = 1; n <= 10; ++n) {
        draws.push_back(n % 2 ? kDrawLow : kDrawHigh);
        draws.push_back(n == 10 ? easyDelayDraw(2300) : kDrawLow);
    }
    h.rt().random().script(draws);
    run().startGameScreen(4);
    ASSERT_TRUE(untilRunning());
    charge(2);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilUp(6));
    ASSERT_NE(enemy(10).state, "up");
    const auto from = mark();
    const std::int64_t clanKills = record().CLANKILLS.OLDBIRD;
    press(2);
    untilUsed(2);
    if (HasFatalFailure()) return;
    std::vector<int> called, standing;
    for (int n = 1; n <= 10; ++n) (markOf(n) == C().SKILLS_PRETENDER2_NAME ? called : standing).push_back(n);
    ASSERT_FALSE(called.empty());
    EXPECT_EQ(called.back(), 10) << "the hidden clan enemy too";
    for (int n : standing) EXPECT_EQ(enemy(n).state, "up") << "only hidden enemies are called, not " << n;
    const long long stabs = kills().returnStabCount();

    std::vector<int> died;
    ASSERT_TRUE(h.runUntil(
        [&] {
            for (int n : called) {
                if (std::find(died.begin(), died.end(), n) != died.end()) continue;
                if (sprites().sequence(slot(n).enemySprite) != "death") continue;
                EXPECT_EQ(enemy(n).state, "moveUp") << "killed as his rise ends, at " << n;
                died.push_back(n);
            }
            return died.size() == called.size();
        },
        30 * 5));
    EXPECT_EQ(kills().returnStabCount() - stabs, static_cast<long long>(called.size()));
    EXPECT_EQ(record().CLANKILLS.OLDBIRD, clanKills);
    EXPECT_EQ(kills().returnComboCount(), 0);
    EXPECT_EQ(smiles(from), 0);
}

// A second press of the untouchables while its first marks still stand:
// every marked record shows one icon, its own.
TEST_F(SkillMarks, MarkingAMarkedEnemyAgainReplacesHisIcon) {
    playOffice("Hypocrite", kAllBack);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilAllUp());
    for (int round = 0; round < 2; ++round) {
        castNow(1);
        if (HasFatalFailure()) return;
        int marked = 0;
        for (int n = 1; n <= 10; ++n)
            if (markOf(n) == C().SKILLS_HYPOCRITE1_NAME) {
                ++marked;
                EXPECT_TRUE(iconShown(n)) << n;
            }
        int icons = 0;
        for (const auto& icon : h.findAll("skillMarkIcon")) icons += icon.exists() ? 1 : 0;
        EXPECT_GT(marked, 0);
        EXPECT_EQ(icons, marked) << "round " << round;
        h.advanceMs(600);  // the HUD is back
    }
}

TEST_F(SkillMarks, InnerPeaceFliesToTheStaminaBarAndNeverFillsItPastFull) {
    playOffice("Old Bird", kAllBack);
    if (HasFatalFailure()) return;
    charge(2);
    if (HasFatalFailure()) return;
    hud().adjustStamina(200);
    ASSERT_EQ(barLost(), 1) << "full";
    castNow(2);
    if (HasFatalFailure()) return;
    auto icon = h.find("innerPeaceIcon");
    ASSERT_TRUE(icon.exists());
    EXPECT_EQ(icon.as<engine::Image>()->path, "hud/skillIconInnerPeace.png");
    EXPECT_DOUBLE_EQ(icon->x, 263);
    EXPECT_DOUBLE_EQ(icon->y, 438);
    h.advanceMs(500 + kFrameMs);
    EXPECT_DOUBLE_EQ(icon->x, 100);
    EXPECT_DOUBLE_EQ(icon->y, 50);
    EXPECT_DOUBLE_EQ(icon->xScale, 0.5);
    h.advanceMs(100);
    EXPECT_FALSE(icon.exists());
    EXPECT_EQ(barLost(), 1);
    EXPECT_EQ(hud().returnStaminaPts(), C().HUD_TOTAL_STAMINA);
}

TEST_F(SkillMarks, ADroppedPenWithNobodyHiddenChangesNothingAndStillGivesTheBoardBackLate) {
    playOffice("Bimbo", kAllBack);
    if (HasFatalFailure()) return;
    charge(2);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilAllUp());
    press(2);
    untilUsed(2);
    if (HasFatalFailure()) return;
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(markOf(n), "none") << n;
    const double ms = msUntil([&] { return hud().returnGamePausable(); });
    EXPECT_NEAR(ms, 750 + 500, kFrameMs);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(enemy(n).currFacing, "back") << n;
}

}  // namespace
}  // namespace zandrel::testing
