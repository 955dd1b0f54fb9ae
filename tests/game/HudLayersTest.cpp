// The HUD's five layers: built above what is on screen, raised together,
// the bottom four hidden on bonus and boss floors, and removed with the
// portrait's sheet; the portrait's looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"

namespace zandrel::testing {
namespace {

const std::vector<std::string> kLayers{"hudBottom", "hudCharge1", "hudCharge2", "hudCombo", "hudTop"};

class HudLayers : public HudTest {
public:
    std::vector<std::string> topOfStage(std::size_t n) {
        auto stage = h.rt().display().stage();
        std::vector<std::string> out;
        for (int i = stage->numChildren() - static_cast<int>(n) + 1; i <= stage->numChildren(); ++i)
            out.push_back(stage->child(i)->name);
        return out;
    }
    std::string portraitLook() { return h.rt().sprites().sequence(shown().portrait); }
};

TEST_F(HudLayers, FiveLayersAboveTheSceneRaisedTogetherAndTheTopOneAlwaysShown) {
    playFloor(1);
    GameDisplayController& display = game().gameDisplayController();
    engine::Scope other(h.rt(), "Other");
    other.newGroup()->name = "otherLayer";
    EXPECT_EQ(topOfStage(1), std::vector<std::string>{"otherLayer"});
    display.bringHUDToFront();
    EXPECT_EQ(topOfStage(5), kLayers);
    EXPECT_EQ(display.returnBlackOverlay()->parent(), shown().topGroup);
    EXPECT_EQ(shown().topGroup->child(shown().topGroup->numChildren()), display.returnBlackOverlay())
        << "the dimmer covers the whole HUD";

    display.hideUnhideBottomHUD(false);
    for (auto layer : {shown().bottomGroup, shown().charge1Group, shown().charge2Group, shown().comboGroup})
        EXPECT_FALSE(layer->isVisible);
    EXPECT_TRUE(shown().topGroup->isVisible);
    hud().onSkillBtns(1);
    tapSkill(1);
    EXPECT_EQ(run().floorHold().held(FloorHold::Reason::SkillCast), false) << "a hidden button takes no touch";
    display.hideUnhideBottomHUD(true);
    EXPECT_TRUE(shown().bottomGroup->isVisible);
}

// Torn down mid-swipe, with the drain, the refresh and slash lines live.
TEST_F(HudLayers, TheHudGoesWholeWithThePortraitSheetAndEverythingThatRanOnIt) {
    playFloor(1);
    ASSERT_TRUE(shown().portrait.exists());
    EXPECT_EQ(shown().portrait->parent(), shown().topGroup);
    EXPECT_EQ(h.live("HUDSpriteController").sheets, 1);
    h.touch("began", 40, 470);
    h.advanceFrames(1);
    h.touch("moved", 80, 470);
    h.advanceFrames(1);
    hud().animPortraitState("happy");
    ASSERT_GT(h.live("HUDController").objects, 0);
    run().resetAllGameVars();
    game().gameDisplayController().removeHUD();
    for (const auto& name : kLayers) EXPECT_FALSE(h.find(name).exists()) << name;
    EXPECT_EQ(h.live("HUDSpriteController").total(), 0);
    EXPECT_EQ(h.live("HUDController").total(), 0);
    EXPECT_FALSE(hud().returnGamePausable());
    EXPECT_FALSE(hud().returnStaminaDrainOn());
    EXPECT_FALSE(h.find("blackOverlay").exists());
    game().gameDisplayController().removeHUD();  // twice is harmless
}

// A stab 400 ms into a hit face: the pleased face at once, for its own full
// second, then the calm face at rest.
TEST_F(HudLayers, ThePortraitShowsALookForASecondAndANewLookReplacesIt) {
    playFloor(1);
    EXPECT_EQ(portraitLook(), "normal");
    hud().animPortraitState("dmg");
    EXPECT_EQ(portraitLook(), "dmg");
    EXPECT_EQ(shown().portrait->sheetFrame, 2);
    h.advanceMs(400);
    hud().animPortraitState("happy");
    EXPECT_EQ(portraitLook(), "happy");
    EXPECT_EQ(shown().portrait->sheetFrame, 3);
    h.advanceMs(1000 - kFrameMs);
    EXPECT_EQ(portraitLook(), "happy") << "the new look runs its own full second";
    EXPECT_EQ(shown().portrait->sheetFrame, 3);
    h.advanceFrames(1);
    EXPECT_EQ(portraitLook(), "normal");
    EXPECT_FALSE(h.rt().sprites().isPlaying(shown().portrait));
    EXPECT_EQ(shown().portrait->sheetFrame, 1);
    EXPECT_EQ(h.live("HUDSpriteController").listeners, 0);
}

}  // namespace
}  // namespace zandrel::testing
