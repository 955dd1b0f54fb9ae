// The bonus floor's countdown: two units a frame shown as seconds and
// sixtieths, held and resumed where it stood, and the floor's end on the
// frame after it reaches 0.
#include <gtest/gtest.h>

#include "HudFixture.h"

namespace zandrel::testing {
namespace {

using Phase = FloorHold::Phase;

class HudCountdown : public HudTest {
public:
    std::string bonusText() { return shown().bonus.main->text(); }
    // Waits for the exact value, and the timer falls by 2 a frame from 900, so `t` must be even
    // and not yet passed. A whole countdown takes 450 frames, within the 600 allowed.
    void countdownTo(int t) { ASSERT_TRUE(h.runUntil([&] { return hud().returnBonusTimer() == t; }, 30 * 20)); }
};

TEST_F(HudCountdown, ItShowsSecondsAndSixtiethsInPlaceOfTheDoneText) {
    playBonusFloor();
    const int full = game().constants().BONUS_TIME;
    ASSERT_EQ(full, 900);
    // 898 units are 14 whole seconds of 60 and 58 left over, hence 14:58.
    EXPECT_EQ(hud().returnBonusTimer(), full - 2) << "one frame has run since the lead-in's end";
    EXPECT_EQ(bonusText(), "14:58");
    EXPECT_EQ(shown().bonus.main->alpha(), 1);
    EXPECT_EQ(shown().bonus.shadow->alpha(), 1);
    EXPECT_EQ(shown().timerBG->alpha(), 1);
    EXPECT_EQ(shown().done.main->alpha(), 0);
    EXPECT_EQ(shown().done.shadow->alpha(), 0);
    countdownTo(598);
    EXPECT_EQ(bonusText(), "09:58");
    EXPECT_EQ(shown().bonus.shadow->text(), "09:58");
    countdownTo(2);
    EXPECT_EQ(bonusText(), "00:02");
}

TEST_F(HudCountdown, TheFloorEndsOnTheFrameAfterZero) {
    playBonusFloor();
    countdownTo(0);
    EXPECT_EQ(bonusText(), "00:00");
    // Reaching 0 does not end the floor by itself: for this one frame it is still played and can
    // be paused.
    EXPECT_EQ(phase(), Phase::Playing);
    EXPECT_TRUE(hud().returnGamePausable());
    h.advanceFrames(1);
    const double end = h.now();
    EXPECT_EQ(phase(), Phase::Ended);
    EXPECT_EQ(bonusText(), "00:00");
    // The timer is back at its full value for the next bonus floor while the text keeps showing
    // zero.
    EXPECT_EQ(hud().returnBonusTimer(), game().constants().BONUS_TIME);
    EXPECT_FALSE(hud().returnBonusCountdownOn());
    EXPECT_FALSE(hud().returnGamePausable());
    EXPECT_FALSE(refreshes());
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);
    ASSERT_TRUE(h.runUntil([&] { return lightsAlpha() == 1; }, 30 * 2));
    const double lightsOff = h.now() - end;
    // The lights go off one second after the end, give or take the frame it falls in; 1e-6 allows
    // for floating-point rounding.
    EXPECT_GE(lightsOff, 1000 - 1e-6);
    EXPECT_LT(lightsOff, 1000 + kFrameMs);
    EXPECT_TRUE(h.runUntil([&] { return starBoardShown(); }, 30 * 3)) << "the stage's star board follows";
}

// The end leaves the lights and the star board still to come. Tearing the run down within that
// second must cancel them, or the star would be recorded; the 2000 ms wait goes past the moment
// they were due.
TEST_F(HudCountdown, ATeardownAfterTheEndLeavesTheNextStepsUndone) {
    playBonusFloor();
    countdownTo(0);
    h.advanceFrames(1);
    ASSERT_EQ(phase(), Phase::Ended);
    run().resetAllGameVars();
    game().gameDisplayController().removeHUD();
    h.advanceMs(2000);
    EXPECT_EQ(h.live("HUDController").total(), 0);
    EXPECT_EQ(record().STARAWARDS.SHADOW_EASY.S1, 0) << "no star board for a floor that is gone";
}

TEST_F(HudCountdown, AStoppedCountdownGoesOnFromWhereItStood) {
    playBonusFloor();
    countdownTo(700);
    hud().stopBonusCountdown();
    h.advanceMs(2000);
    EXPECT_EQ(hud().returnBonusTimer(), 700);
    // Starting again goes on from 700 and does not refill the timer: one frame later it is 698,
    // which is 11 * 60 + 38.
    hud().startBonusCountdown();
    h.advanceFrames(1);
    EXPECT_EQ(hud().returnBonusTimer(), 698);
    EXPECT_EQ(bonusText(), "11:38");

    // Setting the done text swaps the two displays back, hiding the countdown and its background.
    hud().setDonePercentText(0);
    EXPECT_EQ(shown().bonus.main->alpha(), 0);
    EXPECT_EQ(shown().timerBG->alpha(), 0);
    EXPECT_EQ(shown().done.main->alpha(), 1);
    EXPECT_EQ(shown().done.shadow->alpha(), 0.5);
}

}  // namespace
}  // namespace zandrel::testing
