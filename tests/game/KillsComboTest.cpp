// The combo: skill 1 charges at a combo of 10 and skill 2 at 20, each with
// one gong and only while not charged already; the first charge of skill 1
// may open the combo-skill tutorial; the bonus floor and the confusion
// effect keep the combo still; a reset keeps charged skills charged.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RunFixture.h"
#include "engine/AudioRecorder.h"
#include "engine/Audio.h"

namespace zandrel::testing {
namespace {

// Drives the combo through the kill counter alone and reads the outcome from the HUD's skill
// states, the recorded sounds and the holds on the floor. Gongs are counted since the recorder
// began, so the tests compare with a count taken first.
class KillsCombo : public RunTest {
public:
    void combo(int kills) {
        // The argument runs from 1 to 10 and starts over, as in the fixtures' own charging loop.
        // The parameter hides the method of the same name, hence this->.
        for (int i = 0; i < kills; ++i) this->kills().addComboCount(i % 10 + 1);
    }
    int gongs() {
        int n = 0;
        // Looks for the name anywhere in the path, so the folder and the extension do not matter.
        for (const auto& c : h.rt().audio().recorder()->callsOf("play"))
            n += c.path.find("inGameSkillGong") != std::string::npos;
        return n;
    }
    bool tutorialHeld() { return run().floorHold().held(FloorHold::Reason::ComboTutorial); }
};

TEST_F(KillsCombo, TheSkillsChargeAtTenAndTwentyWithOneGongEach) {
    // Marks the tutorial as seen; otherwise the tenth kill could open it and hold the floor.
    record().FLAGTUTCOMBOSKILL = 1;
    playFloor(1);
    const int before = gongs();
    combo(9);
    EXPECT_FALSE(hud().returnPlayerSkillState(1));
    EXPECT_EQ(gongs(), before);
    combo(1);
    EXPECT_TRUE(hud().returnPlayerSkillState(1));
    EXPECT_FALSE(hud().returnPlayerSkillState(2));
    EXPECT_EQ(gongs(), before + 1);
    // Nine more make 19, one short of skill 2's charge.
    combo(9);
    EXPECT_FALSE(hud().returnPlayerSkillState(2));
    combo(1);
    EXPECT_TRUE(hud().returnPlayerSkillState(2));
    EXPECT_EQ(gongs(), before + 2);
    EXPECT_EQ(hud().returnComboShown(), 20);
    EXPECT_EQ(kills().returnComboBonus(), 2);
    // Takes the combo from 20 to 50, past every further multiple of ten, without another charge.
    combo(30);
    EXPECT_EQ(gongs(), before + 2) << "no charge past 20";
    EXPECT_EQ(kills().returnComboBonus(), 4);
    EXPECT_FALSE(tutorialHeld()) << "the tutorial was seen";
}

TEST_F(KillsCombo, AResetKeepsChargedSkillsAndTheNextTenGiveNoSecondGong) {
    record().FLAGTUTCOMBOSKILL = 1;
    playFloor(1);
    // Two past the threshold: skill 1 is charged and the count has already moved on towards skill
    // 2.
    combo(12);
    ASSERT_TRUE(hud().returnPlayerSkillState(1));
    h.advanceMs(300);  // the charged icon has shown
    const int before = gongs();
    kills().addMissCount();
    kills().resetComboCount();  // a tap on an enemy facing the player
    EXPECT_EQ(kills().returnComboCount(), 0);
    EXPECT_EQ(kills().returnComboBonus(), 1);
    EXPECT_EQ(hud().returnComboShown(), 0);
    EXPECT_FALSE(hud().returnComboBadgeShown());
    EXPECT_TRUE(hud().returnPlayerSkillState(1)) << "a charged skill stays charged";
    // Only the bar of a charged skill survives a plain reset; the bar of skill 2, still uncharged,
    // goes dark.
    EXPECT_EQ(hud().returnChargeLit(1), 5) << "and its bar stays lit";
    EXPECT_EQ(hud().returnChargeLit(2), 0);
    // The combo passes 10 a second time, but a skill that is already charged is not charged again.
    combo(10);
    EXPECT_EQ(gongs(), before) << "skill 1 is still charged";
    // With true, the reset empties the bar of a charged skill as well.
    kills().resetComboCount(true);
    EXPECT_EQ(hud().returnChargeLit(1), 0) << "every bar emptied";
}

struct TutorialCase {
    const char* name;
    bool otherCharacter;
    // Written to the record before the floor starts: 0 for a tutorial not yet seen, 1 for one
    // already seen.
    int flag;
    // Whether skill 1 is charged before the first kill, which leaves the tenth kill nothing to
    // charge.
    bool skill1Charged;
    bool tutorial;
};

class KillsComboTutorial : public KillsCombo, public ::testing::WithParamInterface<TutorialCase> {};

// The tutorial needs three things at once: Shadow as the character, a flag of 0, and a tenth kill
// that really charges skill 1. Three of the cases each take one of them away.
TEST_P(KillsComboTutorial, TheFirstChargeOfSkill1OpensTheTutorialForShadowOnce) {
    const TutorialCase& c = GetParam();
    record().FLAGTUTCOMBOSKILL = c.flag;
    // The run is set up step by step here because the character has to be chosen before the floor
    // starts.
    game().characterController().characterScreen();
    if (c.otherCharacter) {
        h.advanceMs(500);
        game().characterController().setupCharacterScreen();
        h.advanceMs(2000);
        h.tap(302, 145);  // the right arrow turns the next card in
        h.advanceMs(1000);
    }
    // Stops the test if the tap on the arrow did not change the character, since the case would
    // then prove nothing about another one.
    ASSERT_EQ(game().characterController().returnCharSelected() == "Shadow", !c.otherCharacter);
    run().setupGameDifficulty("Easy");
    run().setupGameScreen();
    run().startGameScreen(1);
    ASSERT_TRUE(untilRunning());
    // Charges the skill without any kills, so the combo still starts at 0 and reaches 10 as in the
    // other cases.
    if (c.skill1Charged) {
        hud().setSkillChargeState(1);
        hud().onSkillBtns(1);
    }
    const int before = gongs();
    combo(9);
    EXPECT_FALSE(tutorialHeld());
    combo(1);
    EXPECT_EQ(tutorialHeld(), c.tutorial);
    // The gong goes with the charge, not with the tutorial: it sounds in each case where skill 1
    // was still uncharged.
    EXPECT_EQ(gongs(), before + (c.skill1Charged ? 0 : 1));
    // The tenth kill counts even when it opens the tutorial.
    EXPECT_EQ(kills().returnComboCount(), 10);
}

INSTANTIATE_TEST_SUITE_P(, KillsComboTutorial,
                         ::testing::Values(TutorialCase{"ShadowNotSeen", false, 0, false, true},
                                           TutorialCase{"ShadowSeen", false, 1, false, false},
                                           TutorialCase{"OtherCharacterNotSeen", true, 0, false, false},
                                           TutorialCase{"ShadowSkill1StillCharged", false, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StillCase {
    const char* name;
    std::function<void(KillsCombo&)> to;  // a running floor where the combo stays
    std::function<void(KillsCombo&)> after;  // back to where it counts, if anywhere
};

class KillsComboStill : public KillsCombo, public ::testing::WithParamInterface<StillCase> {};

TEST_P(KillsComboStill, KillsThereDoNotRaiseTheCombo) {
    record().FLAGTUTCOMBOSKILL = 1;
    GetParam().to(*this);
    // Enough to pass both thresholds, 10 and 20, and to raise the bonus to 2 on a normal floor.
    combo(25);
    EXPECT_EQ(kills().returnComboCount(), 0);
    EXPECT_EQ(kills().returnComboBonus(), 1);
    EXPECT_FALSE(hud().returnPlayerSkillState(1));
    // An empty function tests false, so a case that gives nullptr ends here.
    if (GetParam().after) {
        GetParam().after(*this);
        combo(3);
        // The combo is 3 and not 28: kills made while it stood still are not made up for later.
        EXPECT_EQ(kills().returnComboCount(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , KillsComboStill,
    ::testing::Values(StillCase{"BonusFloor",
                                [](KillsCombo& t) {
                                    t.playFloor(2);
                                    // Winning floor 2 leads to round 3, the bonus floor, which the
                                    // check on the round count confirms.
                                    t.winFloor();
                                    ASSERT_TRUE(t.untilRunning());
                                    ASSERT_EQ(t.run().returnRoundCount(), 3);
                                },
                                nullptr},
                      StillCase{"Confusion",
                                [](KillsCombo& t) {
                                    t.playFloor(1);
                                    t.game().gameDisplayController().displayConfusionVFX();
                                    ASSERT_TRUE(t.game().gameDisplayController().returnConfuseState());
                                },
                                [](KillsCombo& t) {
                                    // Waits for the effect to end by itself, for at most 300
                                    // frames.
                                    ASSERT_TRUE(t.h.runUntil(
                                        [&] { return !t.game().gameDisplayController().returnConfuseState(); },
                                        30 * 10));
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing
