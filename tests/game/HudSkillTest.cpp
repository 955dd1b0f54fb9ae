// The skill buttons: charged at the combo's thresholds, pressed once their
// icon has fully shown, and uncharged by a press or a reset.
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"

namespace zandrel::testing {
namespace {

// A skill's state shows in three parts that trade places: the icon, the lit look and the layer of
// its charge bar. The tests step the clock to known points of the animation and read alpha and
// scale there. Casts are counted from the log, so a cast shows even after its hold on the floor
// has ended.
class HudSkill : public HudTest {
public:
    engine::Handle<engine::Image> icon(int n) { return n == 1 ? shown().skillIcons.skill1 : shown().skillIcons.skill2; }
    engine::Handle<engine::Image> litLook(int n) { return n == 1 ? shown().skill1 : shown().skill2; }
    engine::Handle<engine::Group> chargeLayer(int n) { return n == 1 ? shown().charge1Group : shown().charge2Group; }
    int casts() { return countLogged("SkillsController: showSkillAnim(1)"); }
    // Adds 1 for each log line equal to the whole text. The log may already hold earlier casts, so
    // callers compare with a count taken beforehand.
    int countLogged(const std::string& line) {
        int n = 0;
        for (const auto& l : h.logLines()) n += l == line;
        return n;
    }
    bool castHeld() { return run().floorHold().held(FloorHold::Reason::SkillCast); }
};

TEST_F(HudSkill, TheButtonsLightAtTheComboChargesWithTheirIcons) {
    record().FLAGTUTCOMBOSKILL = 1;
    playFloor(1);
    EXPECT_EQ(icon(1)->path, "hud/skillIconSmokeBomb.png");
    EXPECT_EQ(icon(2)->path, "hud/skillIconActBlur.png");
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        // The combo is not reset between passes: it stands at 9 and then 10 for skill 1, at 19 and
        // then 20 for skill 2.
        for (int i = 0; i < 9; ++i) kills().addComboCount(i % 10 + 1);
        EXPECT_FALSE(hud().returnPlayerSkillState(n));
        EXPECT_EQ(litLook(n)->alpha(), 0);
        kills().addComboCount(1);
        EXPECT_TRUE(hud().returnPlayerSkillState(n));
        EXPECT_EQ(litLook(n)->alpha(), 1);
        EXPECT_EQ(chargeLayer(n)->alpha(), 0) << "the charge bar gives way to the icon";
        EXPECT_EQ(icon(n)->alpha(), 0) << "the icon grows in";
        // The icon overshoots to 1.3 within 100 ms and settles to 1 over the next 200.
        h.advanceMs(100 + kFrameMs);
        EXPECT_EQ(icon(n)->alpha(), 1);
        EXPECT_NEAR(icon(n)->xScale, 1.3, 1e-9);
        h.advanceMs(200);
        EXPECT_NEAR(icon(n)->xScale, 1, 1e-9);
    }
    EXPECT_TRUE(hud().returnPlayerSkillState(1)) << "skill 1 is still charged";
}

TEST_F(HudSkill, APressCastsOnceUnchargesTheSkillAndTheFloorGoesOn) {
    playFloor(1);
    chargeSkill1();
    const int before = casts();
    h.touch("began", 190, 441);
    h.advanceFrames(1);
    EXPECT_EQ(casts(), before + 1);
    EXPECT_TRUE(castHeld());
    EXPECT_FALSE(hud().returnPlayerSkillState(1)) << "disabled at once";
    EXPECT_EQ(litLook(1)->alpha(), 0);
    EXPECT_EQ(kills().returnComboCount(), 0);
    EXPECT_EQ(hud().returnChargeLit(1), 0);
    h.touch("ended", 190, 441);
    h.advanceFrames(1);
    EXPECT_EQ(casts(), before + 1) << "the rest of the touch finds no button";

    // The frame that ended the touch has already used part of the first 100 ms since the press.
    // The icon shrinks to 0.8 in that time, then grows to 1.3 while it fades out.
    h.advanceMs(100 - kFrameMs);
    EXPECT_NEAR(icon(1)->xScale, 0.8, 1e-9);
    EXPECT_EQ(icon(1)->alpha(), 1);
    EXPECT_EQ(chargeLayer(1)->alpha(), 0);
    h.advanceMs(200 + kFrameMs);
    EXPECT_EQ(icon(1)->alpha(), 0);
    EXPECT_NEAR(icon(1)->xScale, 1.3, 1e-9);
    EXPECT_EQ(chargeLayer(1)->alpha(), 1) << "the charge bar is back, dark";

    ASSERT_TRUE(h.runUntil([&] { return !castHeld(); }, 30 * 3));
    EXPECT_TRUE(run().floorHold().running());
    tapSkill(1);
    h.advanceFrames(2);
    EXPECT_EQ(casts(), before + 1) << "used: nothing to cast";
}

TEST_F(HudSkill, AnIconStillGrowingInIgnoresATouch) {
    record().FLAGTUTCOMBOSKILL = 1;
    playFloor(1);
    for (int i = 0; i < 10; ++i) kills().addComboCount(i + 1);
    ASSERT_TRUE(hud().returnPlayerSkillState(1));
    const int before = casts();
    // The tap comes before the icon's 100 ms of growth are over, so its alpha is still below 1.
    // The same tap after another 100 ms casts.
    tapSkill(1);
    EXPECT_LT(icon(1)->alpha(), 1);
    EXPECT_EQ(casts(), before);
    EXPECT_FALSE(castHeld());
    h.advanceMs(100);
    tapSkill(1);
    EXPECT_EQ(casts(), before + 1);
}

// The confusion clan skill resets the skills; a charge still growing in
// must not finish as a charge.
TEST_F(HudSkill, AResetWhileTheChargeGrowsInLeavesTheSkillUncharged) {
    record().FLAGTUTCOMBOSKILL = 1;
    playFloor(1);
    for (int i = 0; i < 10; ++i) kills().addComboCount(i + 1);
    h.advanceMs(50);
    hud().resetSkillBtns();
    // Longer than the 100 + 200 ms of the charge animation, so a step left running would have
    // shown by now.
    h.advanceMs(400);
    EXPECT_EQ(icon(1)->alpha(), 0);
    EXPECT_EQ(icon(1)->xScale, 1);
    EXPECT_EQ(litLook(1)->alpha(), 0);
    EXPECT_EQ(chargeLayer(1)->alpha(), 1);
    // Switching the buttons off and on must not revive the charge either.
    hud().offSkillBtns();
    hud().onSkillBtns();
    EXPECT_FALSE(hud().returnPlayerSkillState(1));
}

}  // namespace
}  // namespace zandrel::testing
