// From character select to the start of a run: the select button, the mode
// board, the stage list and its back button, the home button and the skill
// description; and that every screen left behind holds nothing live.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SelectFixture.h"
#include "game/SkillsController.h"
#include "shell/MenuController.h"

namespace zandrel::testing {
namespace {

// Walks the screens between the main menu and a run by tapping fixed points: the ring's select
// button raises the mode board, a mode button brings the stage list, and a row of the list hands
// floor, mode and character to the run. Screens slide for about half a second, so the tests
// advance 600 ms before they use the next one or check that the last is gone. A test that needs a
// card or stage unlocked edits the record before the ring opens. Live counts by owner then show
// whether a screen took its objects, timers, tweens and listeners with it.
class SelectFlow : public SelectTest {
protected:
    // The 2000 ms let the intro spin run out; atCentre needs a card at exactly x 160.
    void openSettled() {
        openFromMenu();
        h.advanceMs(2000);
        ASSERT_EQ(atCentre(), "Shadow");
    }
    // Taps the right arrow until the card is at the centre, at most once for each of the seven
    // cards. The 600 ms let a turn finish, since atCentre returns an empty name while the ring is
    // between cards.
    void turnTo(const std::string& name) {
        for (int i = 0; i < 7 && atCentre() != name; ++i) {
            tapAt(kRightArrow);
            h.advanceMs(600);
        }
        ASSERT_EQ(atCentre(), name);
    }
    // Answers by trying: if the arrow works, the ring has been turned by this call, and later
    // checks see the new front card.
    bool ringTurnsOnArrow() {
        const double before = cardX("Shadow");
        tapAt(kLeftArrow);
        h.advanceMs(600);
        return cardX("Shadow") != before;
    }
    // Start-up to the settled main menu (the record is loaded afresh).
    void toSettledMenu() {
        // Start-up loads the record again, so a test edits it after this call, not before.
        game().start();
        untilMenuSettled();
    }
    static constexpr Point2 kStartBtn{160, 205};
    // The counts are checked one by one so that a failure tells which kind of thing was left.
    void expectNothingLive(const std::string& owner) {
        const engine::LiveCounts c = h.live(owner);
        EXPECT_EQ(c.objects, 0) << owner;
        EXPECT_EQ(c.timers, 0) << owner;
        EXPECT_EQ(c.tweens, 0) << owner;
        EXPECT_EQ(c.listeners, 0) << owner;
        EXPECT_EQ(c.frameListeners, 0) << owner;
    }
};

// One way through the screens and what the run should receive. mode counts from 0, row and floor
// from 1.
struct RunCase {
    const char* what;
    std::function<void(PlayerData&)> record;
    std::string character;
    int mode;  // 0 easy .. 3 insane
    std::string modeId;
    int row;
    bool onPlayButton;  // else on the row's touch area
    int floor;
    int totalFloors;
    SkillSlots skills;
};

class FullPath : public SelectFlow, public ::testing::WithParamInterface<RunCase> {};

TEST_P(FullPath, HandsTheRunTheCharacterTheModeAndTheStagesFirstFloor) {
    const RunCase& c = GetParam();
    toSettledMenu();
    // After the load, which would replace these edits, and before the start button opens the
    // screens that depend on them.
    c.record(record());
    tapAt(kStartBtn);
    h.advanceMs(2000);
    turnTo(c.character);
    tapAt(kSelectBtn);
    // The skills are handed over by the select button, before a mode or stage is known.
    EXPECT_EQ(game().skillsController().returnSkillSlots(), c.skills);
    EXPECT_TRUE(eventLogged("Character Played: " + c.character));
    ASSERT_TRUE(h.find("modeEasyBtn").exists());

    h.tap(160, modeButtonY(c.mode));
    EXPECT_EQ(run().returnGameMode(), c.modeId);
    // The mode alone sets the floor count: 12 on easy, 15 on normal, 18 on hard and insane.
    EXPECT_EQ(run().returnTotalLvls(), c.totalFloors);
    EXPECT_TRUE(eventLogged(c.modeId + " mode played"));
    EXPECT_FALSE(h.find("modeEasyBtn").exists());
    h.advanceMs(600);  // the character screen slides away over the list
    EXPECT_FALSE(h.find("charRing").exists());
    ASSERT_TRUE(h.find("stageList").exists());
    EXPECT_TRUE(h.find("levelScene").exists()) << "the level screen waits beneath the list";

    // A row answers in two places, its play button at x 277 and its touch area at x 135. Row 3
    // lies at y 104 + 55 * 2 = 214.
    if (c.onPlayButton)
        h.tap(277, stageRowY(c.row) - 2);
    else
        h.tap(135, stageRowY(c.row));
    // Stages are three floors long, so a row starts at floor 3 * (row - 1) + 1: row 3 gives 7, row
    // 6 gives 16.
    EXPECT_EQ(run().returnRoundCount(), c.floor);
    EXPECT_EQ(select().returnCharSelected(), c.character);
    EXPECT_EQ(run().returnGameMode(), c.modeId);
    EXPECT_TRUE(eventLogged("Player reached Level: " + std::to_string(c.floor)));
    h.advanceMs(600);  // the list slides away over the level
    EXPECT_FALSE(h.find("stageList").exists());
    EXPECT_TRUE(h.find("hudTop").exists()) << "the HUD is up over the level";
    expectNothingLive("CharacterController");
    expectNothingLive("CharacterDisplayController");
}

// An award on Shadow's fourth easy stage is enough to earn Old Bird.
void unlockOldBird(PlayerData& d) { d.STARAWARDS.SHADOW_EASY.S4 = 1; }

INSTANTIATE_TEST_SUITE_P(
    Runs, FullPath,
    ::testing::Values(
        RunCase{
            "Shadow, easy, office", [](PlayerData&) {}, "Shadow", 0, "Easy", 1, true, 1, 12, {"smokeBomb", "actBlur"}},
        RunCase{"Old Bird, hard, third stage by its row",
                [](PlayerData& d) {
                    unlockOldBird(d);
                    // An award on both earlier stages opens the third; 1 and 2 serve alike.
                    d.STARAWARDS.OLDBIRD_HARD.S1 = 1;
                    d.STARAWARDS.OLDBIRD_HARD.S2 = 2;
                },
                "Old Bird",
                2,
                "Hard",
                3,
                false,
                7,
                18,
                {"greatReversal", "innerPeace"}},
        RunCase{"Bimbo, insane, sixth stage",
                [](PlayerData& d) {
                    // Bimbo's lock is opened directly here, not earned through an award as Old
                    // Bird's is.
                    d.CHARLOCKSTATE.BIMBO = 1;
                    for (int s = 1; s <= 5; ++s) d.STARAWARDS.BIMBO_INSANE.stage(s) = 3;
                },
                "Bimbo",
                3,
                "Insane",
                6,
                true,
                16,
                18,
                {"loveForYou", "droppedMyPen"}},
        RunCase{"Shadow, normal, second stage",
                [](PlayerData& d) { d.STARAWARDS.SHADOW_NORMAL.S1 = 1; },
                "Shadow",
                1,
                "Normal",
                2,
                true,
                4,
                15,
                {"smokeBomb", "actBlur"}}),
    CaseName());

TEST_F(SelectFlow, SelectOnALockedCardDoesNothing) {
    openSettled();
    turnTo("Infected");
    tapAt(kSelectBtn);
    EXPECT_FALSE(h.find("modeEasyBtn").exists());
    EXPECT_EQ(game().skillsController().returnSkillSlots(), SkillSlots{});
    // With position 0, rfind finds the text at the very start or not at all, so npos means no
    // event begins with it.
    for (const auto& e : h.analyticsEvents()) EXPECT_EQ(e.rfind("Character Played", 0), std::string::npos);
    EXPECT_TRUE(ringTurnsOnArrow());
    // ringTurnsOnArrow tapped the left arrow, which brings in Infected's left neighbour.
    EXPECT_EQ(select().returnCharSelected(), "Hypocrite") << "the next settled card is described";
    EXPECT_EQ(imagePath("charDesc"), "selectChars/descHypocrite.png");
}

TEST_F(SelectFlow, ALockedCardChosenWhileItSnapsInIsStillDescribedWhenItSettles) {
    openSettled();
    dragRing(100, 5, 10);  // Shadow 5 points right: the snap brings Infected in
    // Lands in the short span where Infected already shows its large picture but has not reached
    // the centre. The two asserts below make sure of it, as the test means nothing outside that
    // span.
    h.advanceFrames(16);
    ASSERT_EQ(frontCard(), "Infected");
    ASSERT_NE(atCentre(), "Infected");
    tapAt(kSelectBtn);
    h.advanceMs(1000);
    EXPECT_FALSE(h.find("modeEasyBtn").exists());
    ASSERT_EQ(atCentre(), "Infected");
    EXPECT_EQ(select().returnCharSelected(), "Infected");
    EXPECT_EQ(imagePath("charDesc"), "selectChars/descInfected.png");
    // The lock board in place of the skill buttons marks a locked card's description.
    EXPECT_EQ(alphaOf("lockDescBoard"), 1);
    EXPECT_FALSE(shown("skill1Btn"));
}

TEST_F(SelectFlow, SelectWhileTheRingTurnsFreezesItOnTheCardInFront) {
    openFromMenu();  // the intro spin is still turning
    tapAt(kSelectBtn);
    // Taken right after the tap and compared exactly after two seconds, so even a small drift of
    // the ring would show.
    const auto frozen = ringXs();
    h.advanceMs(2000);
    EXPECT_EQ(ringXs(), frozen);
    EXPECT_EQ(select().returnCharSelected(), "Shadow");
    EXPECT_TRUE(h.find("modeEasyBtn").exists());
    EXPECT_FALSE(ringTurnsOnArrow()) << "the screen under the board is disarmed";
}

TEST_F(SelectFlow, ModeAndBackButtonsAnswerOnlyTouchesBegunOnThem) {
    openSettled();
    tapAt(kSelectBtn);
    // Released on the button but begun at y 100, above it at 155.
    h.swipe(160, 100, 160, modeButtonY(0), 3);  // from the board's shade onto "easy"
    EXPECT_TRUE(h.find("modeEasyBtn").exists());
    EXPECT_EQ(run().returnGameMode(), "");
    h.tap(160, modeButtonY(0));
    h.advanceMs(600);
    ASSERT_TRUE(h.find("stageList").exists());
    h.swipe(200, 444, kStageBack.x, kStageBack.y, 3);  // slides onto the back button
    // Had the back button answered, the mode would be empty and the level screen gone, as the next
    // test shows.
    EXPECT_EQ(run().returnGameMode(), "Easy");
    EXPECT_TRUE(h.find("levelScene").exists());
}

TEST_F(SelectFlow, BackFromTheStageListReopensCharacterSelect) {
    unlockOldBird(record());
    openSettled();
    turnTo("Old Bird");
    tapAt(kSelectBtn);
    h.tap(160, modeButtonY(2));
    h.advanceMs(600);
    ASSERT_TRUE(h.find("levelScene").exists());

    record().STARAWARDS.OLDBIRD_NORMAL.S5 = 1;  // earns Two-Face: the rules run again
    // A value easy to find again in the saved file, to prove that going back writes the record.
    record().MISSES = 99;
    tapAt(kStageBack);
    // No time passes between the tap and these checks: character, mode, level screen and saved
    // file are all dealt with in the tap, before the slide begins to show.
    EXPECT_EQ(select().returnCharSelected(), "Shadow");
    EXPECT_EQ(run().returnGameMode(), "");
    EXPECT_EQ(run().returnTotalLvls(), 0);
    EXPECT_FALSE(h.find("levelScene").exists());
    EXPECT_FALSE(h.find("hudTop").exists());
    EXPECT_EQ(record().CHARLOCKSTATE.TWOFACE, 1);
    // Read from the file, so the newly earned card is on disk and not just in memory.
    EXPECT_EQ(dataLine(3), "1, 1, 1, 0, 0, 0, 0");
    EXPECT_NE(dataLine(2).find(", 99, "), std::string::npos) << dataLine(2);

    EXPECT_LT(h.find("charRing")->y, -400) << "the screen slides down from above";
    EXPECT_TRUE(h.find("stageList").exists()) << "the list stays until the slide ends";
    tapAt(kStageBack);  // the list's listeners are off already
    EXPECT_EQ(select().returnCharSelected(), "Shadow");
    h.advanceMs(600);
    EXPECT_EQ(h.find("charRing")->y, 0);
    EXPECT_FALSE(h.find("stageList").exists());
    h.advanceMs(2000);
    // The reopened ring spins in again, hence the wait before the centre is read.
    EXPECT_EQ(atCentre(), "Shadow");
    EXPECT_EQ(frontCard(), "Shadow");
    EXPECT_TRUE(ringTurnsOnArrow()) << "armed again";
    expectNothingLive("GameDisplayController");
}

TEST_F(SelectFlow, ResetForgetsTheCharacterUntilTheScreenOpensAgain) {
    openFromMenu();
    // The intro spin is still turning here, so the reset has a motion to stop.
    select().resetAllCharSelectVars();
    EXPECT_EQ(select().returnCharSelected(), "");
    const auto stopped = ringXs();
    h.advanceMs(1000);
    EXPECT_EQ(ringXs(), stopped) << "no ring motion after the reset";
    EXPECT_EQ(h.live("CharacterController").total(), 0);
    // Shadow is chosen on opening; setupCharacterScreen, which arms the screen, isn't needed for
    // that.
    select().characterScreen();
    EXPECT_EQ(select().returnCharSelected(), "Shadow");
}

TEST_F(SelectFlow, StageListRaisedOnlyWhileItExists) {
    openSettled();
    tapAt(kSelectBtn);
    h.tap(160, modeButtonY(0));
    h.advanceMs(600);
    auto stage = h.rt().display().stage();
    auto list = h.find("stageList");
    // Children are numbered from 1, so the index numChildren() is the last one, drawn on top.
    auto top = [&] { return stage->child(stage->numChildren()); };
    // A group from another owner now covers the list, so that raising it has a visible effect.
    engine::Scope other(h.rt(), "other");
    other.newGroup();
    game().characterDisplayController().StageScreenBringFront();
    EXPECT_EQ(top(), list);
    h.tap(277, stageRowY(1) - 2);
    h.advanceMs(600);
    // Added once the list is gone: the second call has nothing to raise and must leave this group
    // on top.
    auto later = other.newGroup();
    game().characterDisplayController().StageScreenBringFront();
    EXPECT_EQ(top(), later);
}

// The parameter is true when Home is tapped while the intro spin still turns.
class HomeButton : public SelectFlow, public ::testing::WithParamInterface<bool> {};

TEST_P(HomeButton, LeavesTheScreenWithNothingLive) {
    openFromMenu();
    if (!GetParam()) h.advanceMs(2000);  // else the intro spin is still turning
    tapAt(kHomeBtn);
    // The ring's cards are gone within the tap, while the screen itself stays until its slide
    // ends.
    EXPECT_EQ(h.find("charRing").as<engine::Group>()->numChildren(), 0) << "the ring goes at once";
    h.advanceMs(600);
    EXPECT_FALSE(h.find("charScreen").exists());
    expectNothingLive("CharacterController");
    expectNothingLive("CharacterDisplayController");
    // Long enough for a forgotten timer to fire and start something new.
    h.advanceMs(10000);
    expectNothingLive("CharacterController");
}

INSTANTIATE_TEST_SUITE_P(Ring, HomeButton, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WhileTurning" : "Settled"; });

// The real way in: start-up, the settled main menu and its start button.
class FromTheMenu : public SelectFlow {};

TEST_F(FromTheMenu, StartButtonLeadsToTheFirstFloorOfTheChosenStage) {
    toSettledMenu();
    record().STARAWARDS.SHADOW_INSANE.S1 = 2;
    tapAt(kStartBtn);
    EXPECT_EQ(h.live("CharacterController").listeners, 0) << "nothing answers under the sliding menu";
    h.advanceMs(500);
    EXPECT_GT(h.live("CharacterController").listeners, 0) << "armed when the menu's slide ends";
    h.advanceMs(1500);
    ASSERT_EQ(atCentre(), "Shadow");
    tapAt(kSelectBtn);
    h.tap(160, modeButtonY(3));
    h.advanceMs(600);
    h.tap(277, stageRowY(2) - 2);
    EXPECT_EQ(select().returnCharSelected(), "Shadow");
    EXPECT_EQ(run().returnGameMode(), "Insane");
    // Row 2 starts at floor 4, after the three floors of the first stage.
    EXPECT_EQ(run().returnRoundCount(), 4);
    // The last floor of each three-floor stage, up to insane's 18.
    EXPECT_EQ(run().returnBossLvls(), (std::vector<int>{3, 6, 9, 12, 15, 18}));
    h.advanceMs(600);
    expectNothingLive("CharacterController");
    expectNothingLive("CharacterDisplayController");
}

TEST_F(FromTheMenu, HomeBringsBackAWiredMenuAndLeavesNothingOfTheScreen) {
    toSettledMenu();
    // The baseline for the returned menu: fewer listeners would mean a dead button, more would
    // mean some were added twice.
    const int menuListeners = h.live("MenuController").listeners;
    tapAt(kStartBtn);
    h.advanceMs(2000);
    tapAt(kHomeBtn);
    // The menu is built within the tap, before the character screen has slid away.
    EXPECT_TRUE(game().menuController().mainMenuView().has_value());
    h.advanceMs(600);
    EXPECT_EQ(h.live("MenuController").listeners, menuListeners);
    EXPECT_EQ(game().menuController().returnMenuState(), "home");
    expectNothingLive("CharacterController");
    expectNothingLive("CharacterDisplayController");
    tapAt(kStartBtn);  // and the way in works again
    h.advanceMs(500);
    EXPECT_TRUE(h.find("charRing").exists());
    EXPECT_GT(h.live("CharacterController").listeners, 0);
}

class SkillDescription : public SelectFlow {};

TEST_F(SkillDescription, OpensFromASkillButtonOverADisarmedScreen) {
    openSettled();
    tapAt(kSkill2Btn);
    ASSERT_TRUE(h.find("skillDescArea").exists());
    EXPECT_TRUE(eventLogged("Skill Button Intro"));
    EXPECT_EQ(imagePath("skillTitle"), "selectChars/skillShadowTitle2.png");
    EXPECT_EQ(imagePath("skillDesc"), "selectChars/skillShadowDesc2.png");
    // Shadow's second skill slot, matching the button tapped.
    EXPECT_EQ(imagePath("skillDemoIcon1"), "inGame/skillIcons/actBlur.png");
    EXPECT_EQ(h.live("CharacterController").listeners, 1) << "only the description's own touch area listens";
    EXPECT_EQ(h.live("CharacterController").frameListeners, 0) << "ring and pulse stopped";
}

TEST_F(SkillDescription, DemoIconPopsAtHalfASecond) {
    openSettled();
    // The touch is sent by hand, a frame per step, so that the frame in which the description
    // opens is known.
    h.touch("began", kSkill1Btn.x, kSkill1Btn.y);
    h.advanceFrames(1);
    h.touch("ended", kSkill1Btn.x, kSkill1Btn.y);
    h.advanceFrames(1);  // opened in this frame
    h.advanceMs(450);
    // Hidden at about 450 ms and fully shown by 650, so the pop has to start and finish between
    // the two.
    EXPECT_EQ(alphaOf("skillDemoIcon1"), 0);
    h.advanceMs(200);
    EXPECT_EQ(alphaOf("skillDemoIcon1"), 1);
}

TEST_F(SkillDescription, TheTouchThatClosesItPressesNothingBeneath) {
    openSettled();
    tapAt(kSkill1Btn);
    ASSERT_TRUE(h.find("skillDescArea").exists());
    // Closed on "began" over the select button; the same touch's release
    // must not choose the character.
    tapAt(kSelectBtn);
    EXPECT_FALSE(h.find("skillDescArea").exists());
    EXPECT_FALSE(h.find("modeEasyBtn").exists());
    EXPECT_EQ(h.live("CharacterDisplayController").timers, 0);
    EXPECT_EQ(h.live("CharacterDisplayController").tweens, 0);
    tapAt(kSelectBtn);  // the next touch acts
    EXPECT_TRUE(h.find("modeEasyBtn").exists());
}

TEST_F(SkillDescription, InGameItStandsHigherWithItsTouchAreaOverTheScreen) {
    auto area = game().characterDisplayController().displaySkillDesc(1, "Old Bird", true);
    ASSERT_TRUE(area.exists());
    // The board is lifted 84 points, yet its touch area still begins at the screen's top edge.
    EXPECT_EQ(area->parent()->y, -84);
    EXPECT_EQ(area->contentBounds().yMin, 0);
    EXPECT_EQ(imagePath("skillTitle"), "selectChars/skillOldBirdTitle1.png");
    // Called without arguments, it takes the open board down.
    game().characterDisplayController().displaySkillDesc();
    const engine::LiveCounts left = h.live("CharacterDisplayController");
    // Counts can't be negative, so a sum of 0 means that all four are 0.
    EXPECT_EQ(left.timers + left.tweens + left.listeners + left.frameListeners, 0);
    EXPECT_EQ(left.objects, 1) << "only the fresh, empty layer the next board opens in";
}

}  // namespace
}  // namespace zandrel::testing
