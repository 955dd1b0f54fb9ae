// Closing a skill description board stops its demo at once in every step,
// leaves nothing of it behind, and a reopened board starts a new cycle with
// new actors; the boards that character select and the pause board open,
// with the touch that closes them pressing nothing beneath; and a board
// closed over a paused boss fight leaves the fight's object sprites alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SkillDemoFixture.h"
#include "boss/BossSpriteController.h"
#include "support/TestName.h"

namespace zandrel::testing {
namespace {

struct CloseCase {
    const char* what;
    const char* character;
    int skill;
    double closeAtMs;
};

class SkillDemoClose : public SkillDemoTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SkillDemoClose, StopsEverythingAtOnceAndAReopenedBoardStartsAfresh) {
    const CloseCase& c = GetParam();
    open(c.character, c.skill);
    const std::string first = state();
    const auto oldFigure = sprite("skillDemoSprite1");
    at(c.closeAtMs);
    ASSERT_GT(h.live("CharacterDisplayController").timers, 0) << "the demo was running";

    descs().displaySkillDesc();
    expectDemoGone();
    auto layer = h.find("charDemo").as<engine::Group>();
    ASSERT_TRUE(layer.exists());
    EXPECT_EQ(layer->numChildren(), 0);
    auto stage = h.rt().display().stage();
    EXPECT_EQ(stage->child(stage->numChildren()), layer) << "a fresh, empty layer on top of everything";
    const std::string closed = h.dump();
    h.advanceMs(10000);
    EXPECT_EQ(h.dump(), closed) << "nothing acts after the close";

    open(c.character, c.skill);
    EXPECT_FALSE(oldFigure.exists());
    EXPECT_TRUE(sprite("skillDemoSprite1").exists()) << "new actors";
    EXPECT_EQ(state(), first) << "from the start of a cycle";
    justBefore(500);
    EXPECT_EQ(h.find("skillDemoIcon1")->alpha(), 0);
    at(500 + 100.0 / 3);
    EXPECT_GT(h.find("skillDemoIcon1")->alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, SkillDemoClose,
                         ::testing::Values(CloseCase{"LeadIn", "Bimbo", 1, 250},
                                           CloseCase{"Pop", "Old Bird", 1, 550},
                                           CloseCase{"Flicker", "Hypocrite", 1, 600},
                                           CloseCase{"Drop", "Shadow", 1, 1400},
                                           CloseCase{"Jump", "Pretender", 2, 1400},
                                           CloseCase{"Press", "Shadow", 2, 1450},
                                           CloseCase{"SecondStage", "Shadow", 2, 2300},
                                           CloseCase{"Hold", "Two-Face", 1, 3000},
                                           CloseCase{"TwoStageHold", "Bimbo", 2, 4000}),
                         [](const auto& info) { return test_support::testName(info.param.what); });

// The way a player goes: the main menu's start button, then Shadow's
// second skill on character select.
TEST_F(SkillDemoTest, ActBlurFromCharacterSelectPressesTheHandThenPlaysTheFigureAndClosesOnATouch) {
    game().start();
    untilMenuSettled();
    if (HasFatalFailure()) return;
    h.tap(160, 205);  // start
    h.advanceMs(2000);
    ASSERT_EQ(atCentre(), "Shadow");
    tapAt(kSkill2Btn);
    openedNow();
    ASSERT_TRUE(h.find("skillDescArea").exists());
    auto hand = sprite("skillDemoHand");
    ASSERT_TRUE(hand.exists());
    EXPECT_EQ(brief(), "s1 148,185 f1; i1 158,185 a0; h 208,185 f1 a1");

    at(1300 + 100);
    EXPECT_EQ(hand->x, 198) << "the hand presses from 1300 ms";
    EXPECT_EQ(frameOf("skillDemoHand"), 1);
    at(1600);
    EXPECT_EQ(frameOf("skillDemoHand"), 2);
    at(2100);
    EXPECT_TRUE(playing("skillDemoSprite1")) << "the figure plays from 2100 ms";
    EXPECT_EQ(hand->alpha(), 0);
    EXPECT_EQ(h.find("skillDemoIcon1")->alpha(), 0);
    at(5100);
    EXPECT_EQ(brief(), "s1 148,185 f1; i1 158,185 a0; h 208,185 f1 a1") << "ready for the next cycle";

    // Closed by a touch that began on the board and ends over Home.
    h.touch("began", kHomeBtn.x, kHomeBtn.y);
    h.advanceFrames(1);
    EXPECT_FALSE(h.find("skillDescArea").exists());
    h.touch("ended", kHomeBtn.x, kHomeBtn.y);
    h.advanceMs(1000);
    expectDemoGone();
    auto ring = h.find("charRing").as<engine::Group>();
    ASSERT_TRUE(ring.exists());
    EXPECT_GT(ring->numChildren(), 0) << "Home was not pressed";

    const double before = cardX("Shadow");
    tapAt(kLeftArrow);
    h.advanceMs(600);
    EXPECT_NE(cardX("Shadow"), before) << "the ring works again";
}

// The pause board opens the board in a layer of its own, 84 points higher.
TEST_F(SkillDemoTest, OverThePauseBoardTheWholeDemoStandsHigherAndItsTouchAreaStillCoversTheScreen) {
    settleTutorials(record());  // floor 1 comes straight after the story
    game().loadDataController().saveData();
    game().start();
    startEasyOfficeRunFromMenu();
    ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running(); }, 30 * 20));
    run().pauseRound();
    h.advanceMs(1100);
    h.tap(215, 265);  // the pause board's second skill: Act Blur
    openedNow();
    auto area = h.find("skillDescArea");
    ASSERT_TRUE(area.exists());
    const engine::Bounds covers = area->contentBounds();
    EXPECT_EQ(covers.yMin, 0);
    EXPECT_EQ(covers.yMax, 480);
    const auto centreY = [&](const std::string& name) {
        const engine::Bounds b = h.find(name)->contentBounds();
        return (b.yMin + b.yMax) / 2;
    };
    for (const auto& [name, y] : std::vector<std::pair<std::string, double>>{
             {"descBoardTop", 150}, {"skillDemoSprite1", 185}, {"skillDemoHand", 185}, {"descBoardBottom", 275}})
        EXPECT_NEAR(centreY(name), y - 84, 1e-9) << name;
    at(1600);
    EXPECT_EQ(frameOf("skillDemoHand"), 2) << "the demo runs as on character select";

    h.tap(276, 416);  // over Play: closes the board only
    EXPECT_FALSE(h.find("skillDescArea").exists());
    EXPECT_TRUE(run().returnPaused());
    expectDemoGone();
}

// Over a paused boss fight the boss sprite module also holds the fight's
// own objects; closing the board takes only the demo's hand.
TEST_F(SkillDemoTest, ClosingOverAPausedBossFightLeavesTheFightsObjectSprites) {
    BossSpriteController& boss = game().bossSpriteController();
    const auto fightHand = boss.createHandTapSprites();
    const auto stabEffect = boss.createStabEfxSprites();
    open("Shadow", 2, true);
    ASSERT_EQ(h.live("BossSpriteController").sheets, 3);
    descs().displaySkillDesc();
    EXPECT_FALSE(sprite("skillDemoHand").exists());
    EXPECT_TRUE(fightHand.exists());
    EXPECT_TRUE(stabEffect.exists());
    EXPECT_EQ(h.live("BossSpriteController").sheets, 2);
    descs().displaySkillDesc();  // a second close finds no hand and takes nothing
    EXPECT_EQ(h.live("BossSpriteController").sheets, 2);
    boss.removeAllObjSpriteSheets();  // the fight's own teardown still takes all
    EXPECT_EQ(h.live("BossSpriteController").sheets, 0);
}

}  // namespace
}  // namespace zandrel::testing
