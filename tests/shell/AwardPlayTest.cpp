// Awards during play: the stab that earns a plaque holds the floor under its
// pop-up with the music lowered, and the floor comes back once with a fresh
// board when the last pop-up of that kill has gone; a plaque and a clan
// trophy of one kill come one after the other; a pop-up's close ends the ice
// fog; overlapping holds (the combo-skill tutorial, a skill's restart, the
// bonus countdown at 0, the kill that reaches the target) still resume the
// floor once; the share button serves once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AwardsFixture.h"
#include "engine/Particles.h"
#include "engine/SocialClient.h"
#include "game/ClanSkillFixture.h"
#include "game/EnemyController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/SkillsController.h"

namespace zandrel::testing {
namespace {

using Reason = FloorHold::Reason;

// ---- The first stab of a run from the menu ----------------------------------------

class AwardFromMenu : public WithAwards<SelectTest> {
public:
    EnemyController& board() { return game().enemyController(); }
    int resumes() {
        const auto& lines = h.logLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), "EnemySkillController: checkOldBirdSkillState"));
    }
    // Taps the first risen enemy whose back is turned, once there is one.
    bool stabATurnedBack() {
        for (int frame = 0; frame < 30 * 20; ++frame) {
            for (int n = 1; n <= board().returnTotalSpawnPts(); ++n) {
                const EnemyRecord* enemy = board().returnEnemyData(n);
                const auto slot = game().gameDisplayController().returnDisplayedEnemy(n);
                if (!enemy || enemy->state != "up" || enemy->currFacing != "back" || !slot ||
                    !slot->hitarea->isVisible)
                    continue;
                const engine::Bounds b = slot->hitarea->contentBounds();
                h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
                return true;
            }
            h.advanceFrames(1);
        }
        return false;
    }
};

TEST_F(AwardFromMenu, TheHundredthStabHoldsTheFloorUnderThePlaqueUntilItsClose) {
    record().STABS = 99;
    game().loadDataController().saveData();
    game().start();
    startEasyOfficeRunFromMenu();
    if (HasFatalFailure()) return;
    TutorialPlayer tutorials(h, game());
    ASSERT_TRUE(tutorials.playUntil([&] { return run().floorHold().running(); }, 20));
    ASSERT_EQ(tutorials.seen, std::vector<std::string>{"tutorial1"});
    EXPECT_FALSE(popupShown()) << "the co-worker's stab is none of the run's";
    EXPECT_EQ(game().killsController().returnStabCount(), 0);
    const double player = playerMusic();
    ASSERT_GT(player, 0.1);
    const int before = resumes();

    ASSERT_TRUE(stabATurnedBack());
    const double built = h.now();
    ASSERT_TRUE(popupShown()) << "the stab's own frame brings the pop-up";
    EXPECT_EQ(picture(), "trophies/plaque1.png");
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);
    EXPECT_FALSE(game().hudController().returnStaminaDrainOn());
    EXPECT_FALSE(game().hudController().returnGamePausable());
    {
        LoadDataController file(game());
        file.loadDataFile();
        EXPECT_EQ(file.data().KILLTROPHY, 1);
    }

    // The entrance takes no tap and keeps the music; its end lowers it.
    h.tap(160, 215);
    EXPECT_EQ(music(), player);
    ASSERT_TRUE(h.runUntil([&] { return popupListening(); }, 60));
    EXPECT_GE(h.now() - built, kPopupEntranceMs);
    EXPECT_LT(h.now() - built, kPopupEntranceMs + kFrameMs);
    EXPECT_DOUBLE_EQ(music(), 0.1);
    EXPECT_TRUE(popupShown()) << "the tap during the entrance closed nothing";

    // Closed 1300 ms after it came; the floor is back 800 ms later, once.
    while (h.now() - built < 1300 - 2 * kFrameMs) h.advanceFrames(1);
    h.tap(160, 215);
    const double closed = h.now();
    EXPECT_EQ(resumes(), before);
    ASSERT_TRUE(h.runUntil([&] { return resumes() > before; }, 60));
    EXPECT_GE(h.now() - closed, kPopupExitMs);
    EXPECT_LT(h.now() - closed, kPopupExitMs + kFrameMs);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(board().returnEnemyRecordCount(), 10);
    EXPECT_EQ(game().gameDisplayController().returnEnemiesGroup().size(), 10u);
    EXPECT_EQ(music(), player);
    EXPECT_TRUE(run().floorHold().running());
    h.advanceMs(3000);
    EXPECT_EQ(resumes(), before + 1);
    EXPECT_LE(board().returnEnemyRecordCount(), 10);
}

// ---- Two awards of one kill ------------------------------------------------------------

// The plaque's pop-up first; the clan trophy's is built only once the
// plaque's layers are gone, enters at the player's volume and lowers it when
// it listens; the floor is held throughout and comes back once.
TEST_F(AwardFromMenu, APlaqueAndAClanTrophyOfOneKillComeOneAfterTheOtherAndTheFloorComesBackOnce) {
    record().STABS = 99;
    record().CLANKILLS.OLDBIRD = 30;
    game().loadDataController().saveData();
    game().start();
    startEasyOfficeRunFromMenu();
    if (HasFatalFailure()) return;
    TutorialPlayer tutorials(h, game());
    ASSERT_TRUE(tutorials.playUntil([&] { return run().floorHold().running(); }, 20));
    const double player = playerMusic();
    ASSERT_GT(player, 0.1);
    const int before = resumes();
    ASSERT_TRUE(stabATurnedBack());
    ASSERT_EQ(picture(), "trophies/plaque1.png");
    const auto plaque = awardImage();
    const auto plaqueLayers = std::vector{popupBack(), popupFront()};
    closePopup();
    if (HasFatalFailure()) return;

    for (int frame = 0; frame < 60 && picture() != "trophies/oldbirdBronze.png"; ++frame) {
        h.advanceFrames(1);
        EXPECT_LE(h.findAll("awardPopupBack").size(), 1u) << "one pop-up at a time";
    }
    ASSERT_EQ(picture(), "trophies/oldbirdBronze.png");
    EXPECT_FALSE(plaque.exists());
    for (const auto& layer : plaqueLayers) EXPECT_FALSE(layer.exists()) << "the plaque's layers went first";
    EXPECT_NE(popupBack(), plaqueLayers[0]);
    const double built = h.now();
    while (!popupListening() && h.now() - built < kPopupEntranceMs + kFrameMs) {
        EXPECT_EQ(music(), player) << "at the player's volume " << h.now() - built << " ms into its entrance";
        EXPECT_TRUE(awardHeld());
        EXPECT_EQ(board().returnEnemyRecordCount(), 0);
        h.advanceFrames(1);
    }
    ASSERT_TRUE(popupListening());
    EXPECT_DOUBLE_EQ(music(), 0.1);
    EXPECT_EQ(resumes(), before);

    closePopupAndWait();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(awards().returnPendingClanTrophy().has_value());
    EXPECT_EQ(resumes(), before + 1);
    h.advanceMs(3000);
    EXPECT_EQ(resumes(), before + 1);
    EXPECT_TRUE(run().floorHold().running());
    EXPECT_EQ(music(), player);
    LoadDataController file(game());
    file.loadDataFile();
    EXPECT_EQ(file.data().KILLTROPHY, 1);
    EXPECT_EQ(file.data().CLANKILLTROPHY.OLDBIRD, 1);
}

// ---- Under the ice fog -------------------------------------------------------------------

// Old Bird is stage 2 of Shadow's easy run; with the pick 5 the fill's old
// bird stands at a point that rises first, and his attack raises the wall.
class AwardUnderTheFog : public WithAwards<ClanSkillTest> {};

TEST_F(AwardUnderTheFog, APlaqueWonUnderTheIceFogEndsTheFogWhenItGoes) {
    playScripted(4, std::vector<std::string>(10, "back"), 5);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return skills().returnIceWallState() == Wall::Standing; }, 30 * 5));
    ASSERT_TRUE(fogRunning());
    record().STABS = 99 - kills().returnStabCount();
    kills().addStabCount();
    ASSERT_EQ(picture(), "trophies/plaque1.png");
    h.advanceMs(2000);
    EXPECT_TRUE(fogRunning()) << "the fog goes on under the pop-up";
    closePopup();
    if (HasFatalFailure()) return;
    const auto layer = popupBack();
    ASSERT_TRUE(h.runUntil([&] { return !layer.exists(); }, 60));
    EXPECT_FALSE(h.rt().particles().emitter("iceFogEmitter").exists()) << "gone with the pop-up";
    EXPECT_FALSE(h.rt().particles().emitter("rayEmitter").exists());
}

// ---- Holds that overlap an award ---------------------------------------------------------

class AwardHolds : public AwardTest {
public:
    void chargeSkill1() {
        for (int i = 0; i < 10; ++i) kills().addComboCount(i + 1);
        h.advanceMs(300);
    }
    void playBonusFloor() {
        playFloor(2);
        winFloor();
        ASSERT_TRUE(untilRunning());
        ASSERT_EQ(run().returnRoundCount(), 3);
    }
    bool logged(const std::string& line) {
        const auto& lines = h.logLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The next stab's total is the hundredth.
    void nextStabEarnsAPlaque() { record().STABS = 99 - kills().returnStabCount(); }
};

struct HoldCase {
    const char* what;
    std::function<void(AwardHolds&)> setup;     // a running floor
    std::function<void(AwardHolds&)> award;     // the award, with what overlaps it
    std::function<void(AwardHolds&)> during;    // 3 s into the pop-up
    std::function<void(AwardHolds&)> atResume;  // the frame of the resume
    std::function<void(AwardHolds&)> after;     // 5 s later
};

class AwardHoldOverlaps : public AwardHolds, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(AwardHoldOverlaps, TheFloorResumesOnceAndNeverAfterItEnded) {
    const HoldCase& c = GetParam();
    c.setup(*this);
    if (HasFatalFailure()) return;
    const auto from = mark();
    c.award(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(popupShown());
    h.advanceMs(3000);
    EXPECT_EQ(resumesSince(from), 0) << "nothing restarts under the pop-up";
    EXPECT_FALSE(hud().returnGamePausable());
    c.during(*this);
    closePopup();
    if (HasFatalFailure()) return;
    // A tutorial that fell due under the pop-up opens now and is played through.
    TutorialPlayer tutorials(h, game());
    ASSERT_TRUE(tutorials.playUntil([&] { return resumesSince(from) > 0; }, 20));
    c.atResume(*this);
    h.advanceMs(5000);
    EXPECT_EQ(resumesSince(from), 1);
    EXPECT_LE(board().returnEnemyRecordCount(), 10);
    EXPECT_FALSE(awardHeld());
    c.after(*this);
}

void nothing(AwardHolds&) {}

INSTANTIATE_TEST_SUITE_P(
    Table, AwardHoldOverlaps,
    ::testing::Values(
        HoldCase{"the stab that charges the combo skill tutorial",
                 [](AwardHolds& t) {
                     t.playFloor(1);
                     t.record().STABS = 90;
                     t.record().FLAGTUTCOMBOSKILL = 0;
                 },
                 [](AwardHolds& t) {
                     for (int i = 1; i <= 10; ++i) {
                         t.kills().addComboCount(i);
                         t.kills().addStabCount();
                     }
                     EXPECT_TRUE(t.run().floorHold().held(Reason::ComboTutorial));
                 },
                 [](AwardHolds& t) {
                     EXPECT_FALSE(t.h.find("tutorialLayer").exists()) << "no tutorial over the pop-up";
                 },
                 [](AwardHolds& t) { EXPECT_EQ(t.saved().FLAGTUTCOMBOSKILL, 1) << "the tutorial at the release"; },
                 [](AwardHolds& t) { EXPECT_TRUE(t.run().floorHold().running()); }},
        HoldCase{"a kill in the skill s restart",
                 [](AwardHolds& t) {
                     t.game().skillsController().setupCharSkill(t.game().constants().CHAR_NAME2);
                     t.playFloor(1);
                     t.chargeSkill1();
                     t.nextStabEarnsAPlaque();
                 },
                 [](AwardHolds& t) {
                     t.h.tap(190, 441);
                     ASSERT_TRUE(t.h.runUntil([&] { return t.logged("SkillsController: useSkill(1)"); }, 30 * 5));
                     EXPECT_TRUE(t.run().floorHold().held(Reason::SkillCast)) << "its 500 ms have begun";
                     t.kills().addStabCount();
                 },
                 [](AwardHolds& t) {
                     EXPECT_FALSE(t.run().floorHold().held(Reason::SkillCast)) << "the skill has let go";
                     EXPECT_FALSE(t.hud().returnStaminaDrainOn());
                 },
                 nothing, [](AwardHolds& t) { EXPECT_TRUE(t.run().floorHold().running()); }},
        HoldCase{"a kill when the bonus countdown shows 0",
                 [](AwardHolds& t) {
                     t.playBonusFloor();
                     t.nextStabEarnsAPlaque();
                     ASSERT_TRUE(t.h.runUntil([&] { return t.hud().returnBonusTimer() == 0; }, 30 * 40));
                 },
                 [](AwardHolds& t) { t.kills().addStabCount(); },
                 [](AwardHolds& t) {
                     EXPECT_EQ(t.run().returnRoundCount(), 3);
                     EXPECT_EQ(t.run().floorHold().phase(), FloorHold::Phase::Playing) << "held, not ended";
                     EXPECT_EQ(t.hud().returnBonusTimer(), 0);
                 },
                 nothing,
                 [](AwardHolds& t) {
                     EXPECT_TRUE(t.starBoardShown()) << "the countdown ended it after the resume";
                     EXPECT_EQ(t.saved().STARAWARDS.SHADOW_EASY.S1, 3);
                 }},
        HoldCase{"the kill that reaches the floor s target",
                 [](AwardHolds& t) {
                     t.playFloor(1);
                     t.record().STABS = 60;
                     for (int i = 0; i < 39; ++i) t.kills().addStabCount();
                     ASSERT_FALSE(t.popupShown());
                 },
                 [](AwardHolds& t) { t.kills().addStabCount(); },
                 [](AwardHolds& t) {
                     EXPECT_EQ(t.run().floorHold().phase(), FloorHold::Phase::Playing) << "not won under the pop-up";
                     EXPECT_EQ(t.run().returnRoundCount(), 1);
                 },
                 [](AwardHolds& t) {
                     EXPECT_EQ(t.board().returnEnemyRecordCount(), 10) << "a fresh board is dealt";
                     EXPECT_EQ(t.run().floorHold().phase(), FloorHold::Phase::Playing);
                     t.h.advanceFrames(1);
                     EXPECT_EQ(t.run().floorHold().phase(), FloorHold::Phase::Ended) << "won on the next frame";
                 },
                 [](AwardHolds& t) { EXPECT_TRUE(t.wonBoardShown()); }}),
    CaseName{});

// The clan trophy's close lets the floor go, and the countdown held with it
// goes on from where it stood.
TEST_F(AwardHolds, AClanTrophyOnTheBonusFloorHoldsTheCountdownUntilItsCloseLetsItGoOn) {
    playBonusFloor();
    if (HasFatalFailure()) return;
    record().KILLTROPHY = 5;
    record().CLANKILLS.BIMBO = 30;
    h.advanceMs(2000);
    kills().addStabCount();
    ASSERT_EQ(picture(), "trophies/bimboBronze.png");
    const int held = hud().returnBonusTimer();
    ASSERT_GT(held, 0);
    ASSERT_LT(held, game().constants().BONUS_TIME);
    h.advanceMs(3000);
    EXPECT_EQ(hud().returnBonusTimer(), held);
    closePopupAndWait();
    if (HasFatalFailure()) return;
    EXPECT_EQ(hud().returnBonusTimer(), held - 2) << "from its value, in the frame of the resume";
    h.advanceMs(1000);
    EXPECT_EQ(hud().returnBonusTimer(), held - 62);
}

// ---- Share button ---------------------------------------------------------------------

// Both taps reach the pop-up before the post's answer comes back; only the
// first shares, and its "Success" shows over the pop-up, which stays open.
TEST_F(AwardTest, TheShareButtonServesOnceAndThePopUpStaysOpen) {
    auto fake = std::make_unique<engine::FakeSocialClient>(
        [&rt = h.rt()](std::function<void()> fn) { rt.post(std::move(fn)); });
    engine::FakeSocialClient& social = *fake;
    h.rt().setSocialClient(std::move(fake));
    record().STABS = 99;
    record().CLANKILLS.TWOFACE = 80;
    record().CLANKILLTROPHY.TWOFACE = 1;
    playFloor(1);
    const auto from = mark();
    kills().addStabCount();
    closePopupAndWait();  // the plaque
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return popupListening(); }, 60));
    const auto button = awards().returnAwardPopup()->socialBtn;
    h.touch("began", 82, 450);
    h.advanceFrames(1);
    h.touch("ended", 82, 450);
    h.touch("began", 82, 450);  // a second tap within the button's 100 ms shrink
    h.advanceFrames(1);
    h.touch("ended", 82, 450);
    h.advanceFrames(1);
    EXPECT_GT(button->xScale, 0.1) << "still shrinking";
    EXPECT_LT(button->xScale, 1);
    EXPECT_EQ(social.logins(), 1);
    ASSERT_TRUE(h.runUntil([&] { return h.alertShowing(); }, 10));
    EXPECT_EQ(h.alertTitle(), "Success");
    ASSERT_EQ(social.requests().size(), 1u);
    EXPECT_EQ(social.requests()[0].params.message, "Achievement awarded: Silver Two - Face Detester Trophy.");
    EXPECT_EQ(social.requests()[0].params.source, "social/twoFaceSilver.jpg");
    h.answerAlert(1);
    h.advanceMs(100);
    EXPECT_FALSE(button->isVisible);
    EXPECT_NEAR(button->xScale, 0.1, 1e-9);
    EXPECT_TRUE(popupShown()) << "the pop-up stays open";
    EXPECT_TRUE(awardHeld()) << "the floor waits for the pop-up, not for the post";
    h.tap(80, 470);  // beside the button: no close area
    h.advanceMs(1000);
    EXPECT_TRUE(popupShown());
    closePopupAndWait();
    if (HasFatalFailure()) return;
    EXPECT_EQ(resumesSince(from), 1);
    EXPECT_EQ(social.logins(), 1);
}

}  // namespace
}  // namespace zandrel::testing
