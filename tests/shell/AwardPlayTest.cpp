// Awards during play: the stab that earns a plaque holds the floor under its
// pop-up with the music lowered, and the floor comes back once with a fresh
// board when the last pop-up of that kill has gone; overlapping holds (the
// combo-skill tutorial, a skill's restart, the bonus countdown at 0, the kill
// that reaches the target) still resume the floor once; the share button
// serves once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "AwardsFixture.h"
#include "game/EnemyController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"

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
    ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running(); }, 30 * 20));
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

TEST_F(AwardTest, APlaqueAndAClanTrophyOfOneKillHoldTheFloorOnceAndResumeItOnce) {
    record().STABS = 99;
    record().CLANKILLS.OLDBIRD = 30;
    playFloor(1);
    const auto from = mark();
    kills().addStabCount();
    ASSERT_EQ(picture(), "trophies/plaque1.png");
    closePopup();
    if (HasFatalFailure()) return;
    const auto plaque = awardImage();
    ASSERT_TRUE(h.runUntil([&] { return !plaque.exists(); }, 60));
    // The clan trophy's pop-up comes in the plaque's last frame, at the player's volume.
    EXPECT_EQ(picture(), "trophies/oldbirdBronze.png");
    EXPECT_EQ(music(), playerMusic());
    EXPECT_TRUE(awardHeld());
    EXPECT_EQ(resumesSince(from), 0);
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);
    ASSERT_TRUE(h.runUntil([&] { return popupListening(); }, 60));
    EXPECT_DOUBLE_EQ(music(), 0.1);

    closePopupAndWait();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(awards().returnPendingClanTrophy().has_value());
    h.advanceMs(3000);
    EXPECT_EQ(resumesSince(from), 1);
    EXPECT_EQ(countSince(from, "KillsController: stopKillsCheck"), 1) << "one freeze";
    EXPECT_TRUE(run().floorHold().running());
    EXPECT_EQ(music(), playerMusic());
    const PlayerData file = saved();
    EXPECT_EQ(file.KILLTROPHY, 1);
    EXPECT_EQ(file.CLANKILLTROPHY.OLDBIRD, 1);
}

// ---- Holds that overlap an award ---------------------------------------------------------

class AwardHolds : public AwardTest {
public:
    void chargeSkill1() {
        record().FLAGTUTCOMBOSKILL = 1;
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
    ASSERT_TRUE(h.runUntil([&] { return resumesSince(from) > 0; }, 60));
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
                 },
                 [](AwardHolds& t) {
                     for (int i = 1; i <= 10; ++i) {
                         t.kills().addComboCount(i);
                         t.kills().addStabCount();
                     }
                     EXPECT_TRUE(t.run().floorHold().held(Reason::ComboTutorial));
                 },
                 [](AwardHolds& t) { EXPECT_EQ(t.record().FLAGTUTCOMBOSKILL, 0) << "no tutorial over the pop-up"; },
                 [](AwardHolds& t) { EXPECT_EQ(t.saved().FLAGTUTCOMBOSKILL, 1) << "the tutorial at the release"; },
                 [](AwardHolds& t) { EXPECT_TRUE(t.run().floorHold().running()); }},
        HoldCase{"a kill in the skill s restart",
                 [](AwardHolds& t) {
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

// ---- Share button ---------------------------------------------------------------------

TEST_F(AwardTest, TheShareButtonServesOnceAndThePopUpStaysOpen) {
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
    h.tap(82, 450);
    h.tap(82, 450);  // within the button's 100 ms shrink
    int logins = 0;
    for (const auto& line : h.logLines())
        if (line.rfind("SocialController: ", 0) == 0) {
            ++logins;
            EXPECT_EQ(line, "SocialController: socialLogin(clanTrophy, 2, Two-Face, )");
        }
    EXPECT_EQ(logins, 1);
    h.advanceMs(100);
    EXPECT_FALSE(button->isVisible);
    EXPECT_NEAR(button->xScale, 0.1, 1e-9);
    EXPECT_TRUE(popupShown()) << "the pop-up stays open";
    h.tap(80, 470);  // beside the button: no close area
    h.advanceMs(1000);
    EXPECT_TRUE(popupShown());
    closePopupAndWait();
    if (HasFatalFailure()) return;
    EXPECT_EQ(resumesSince(from), 1);
}

}  // namespace
}  // namespace zandrel::testing
