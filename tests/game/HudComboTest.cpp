// The combo counter, its pulse, the badges of the listed counts and the
// charge segments the count lights.
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"

namespace zandrel::testing {
namespace {

class HudCombo : public HudTest {
public:
    std::string counter() { return shown().comboText.main->text(); }
    double pulse() { return shown().comboGroup->xScale; }
};

// `bar1` and `bar2` are lit segments, five to a bar, one for every second kill. Count 15 fills bar
// 1 with the first 10 and gives bar 2 (15 - 10) / 2 = 2, rounded down.
struct ComboStep {
    int count;
    const char* shown;
    int bar1, bar2;
};

TEST_F(HudCombo, TheCounterShowsTwoDigitsAndTheBarsLightEveryOtherKill) {
    playFloor(1);
    EXPECT_EQ(counter(), "0");
    // The steps share one HUD and skip counts, so the segments must follow from the count and not
    // from the number of calls. At 25 both bars are full already, and the closing 0 resets the
    // text but leaves them lit.
    const ComboStep steps[] = {{1, "01", 0, 0},  {2, "02", 1, 0},  {5, "05", 2, 0},  {9, "09", 4, 0},
                               {10, "10", 5, 0}, {11, "11", 5, 0}, {12, "12", 5, 1}, {15, "15", 5, 2},
                               {20, "20", 5, 5}, {25, "25", 5, 5}, {0, "0", 5, 5}};
    for (const ComboStep& s : steps) {
        hud().updateCombo(s.count, s.count ? std::optional<int>(3) : std::nullopt);
        EXPECT_EQ(counter(), s.shown);
        for (auto copy : {shown().comboText.right, shown().comboText.left, shown().comboText.down,
                          shown().comboText.up})
            EXPECT_EQ(copy->text(), s.shown) << "the outline follows";
        EXPECT_EQ(hud().returnChargeLit(1), s.bar1) << "count " << s.count;
        EXPECT_EQ(hud().returnChargeLit(2), s.bar2) << "count " << s.count << ": nothing is darkened here";
    }
}

// The second count comes 150 ms into the first pulse. Both must read 0.7 at 100 ms after their own
// start, which fails if the old pulse still drives the scale.
TEST_F(HudCombo, EachCountPulsesTheCounterAndANewCountRestartsThePulse) {
    playFloor(1);
    hud().updateCombo(1, 2);
    EXPECT_EQ(pulse(), 0.5);
    h.advanceMs(100);
    EXPECT_NEAR(pulse(), 0.7, 1e-9);
    h.advanceMs(50);
    hud().updateCombo(2, 2);
    EXPECT_EQ(pulse(), 0.5) << "the running pulse is cancelled";
    h.advanceMs(100);
    EXPECT_NEAR(pulse(), 0.7, 1e-9);
    h.advanceMs(100 + kFrameMs);
    EXPECT_EQ(pulse(), 0.5);
    EXPECT_EQ(shown().comboGroup->yScale, 0.5);
}

TEST_F(HudCombo, AListedCountShowsItsBadgeOverTheEnemyWhichPulsesAndFades) {
    playFloor(1);
    const auto enemy = game().gameDisplayController().returnDisplayedEnemy(4);
    ASSERT_TRUE(enemy && enemy->enemySprite.exists());
    // 4 is not a listed count, so it brings no badge; 5 is the first one here that does.
    hud().updateCombo(4, 4);
    EXPECT_FALSE(hud().returnComboBadgeShown());
    hud().updateCombo(5, 4);
    ASSERT_TRUE(hud().returnComboBadgeShown());
    auto badge = shown().combo;
    EXPECT_EQ(badge->path, "hud/comboText1.png");
    EXPECT_EQ(badge->x, enemy->enemySprite->x);
    EXPECT_EQ(badge->y, enemy->enemySprite->y - 50);
    EXPECT_EQ(shown().bottomGroup->child(1), badge) << "at the back of the bottom bar";
    EXPECT_EQ(badge->xScale, 0.1);
    const std::pair<double, double> beats[] = {{100, 1.1}, {200, 1}, {300, 1.1}, {400, 1}};
    const double from = h.now();
    for (const auto& [at, scale] : beats) {
        // Each wait is worked out from the time already passed since `from`, so frame rounding
        // does not add up over the beats. The extra 1 ms steps just past the beat.
        h.advanceMs(at - (h.now() - from) + 1);
        EXPECT_NEAR(badge->xScale, scale, 0.05) << at << " ms";
    }
    h.advanceMs(1100 - (h.now() - from) + kFrameMs);
    EXPECT_EQ(badge->alpha(), 0);
    EXPECT_TRUE(badge.exists()) << "it stays, transparent, until replaced";
    // Shown means visible: the faded badge still exists as an object, but no longer counts as
    // shown.
    EXPECT_FALSE(hud().returnComboBadgeShown());

    hud().updateCombo(10, 4);
    // A new badge takes the old one's object away, so badges do not pile up.
    EXPECT_FALSE(badge.exists());
    EXPECT_EQ(shown().combo->path, "hud/comboText2.png");
    hud().removeCombo();
    EXPECT_FALSE(hud().returnComboBadgeShown());
    EXPECT_EQ(h.findAll("comboBadge").size(), 0u);
}

// Unlike `updateCombo(0)`, a reset through the kills controller darkens segments, but only those
// of the unfinished bar: the full bar 1 keeps its 5 and bar 2 drops from 2 to 0.
TEST_F(HudCombo, AResetAtFifteenWithSkillOneChargedDarkensBarTwoOnly) {
    playFloor(1);
    chargeSkill1();
    for (int i = 0; i < 5; ++i) kills().addComboCount(i + 1);
    ASSERT_EQ(hud().returnChargeLit(2), 2);
    kills().resetComboCount();
    EXPECT_EQ(counter(), "0");
    EXPECT_FALSE(hud().returnComboBadgeShown());
    EXPECT_EQ(hud().returnChargeLit(1), 5);
    EXPECT_EQ(hud().returnChargeLit(2), 0);
}

}  // namespace
}  // namespace zandrel::testing
