// Freezes of a running floor as the run driver takes them: overlapping
// freezes resume the floor once with one fresh board, a floor that ends
// under a freeze is not resumed, and the pause board's play button restarts
// nothing the board's exit could let loose.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RunFixture.h"
#include "framing/GameUIController.h"
#include "game/CaseName.h"

namespace zandrel::testing {
namespace {

using Reason = FloorHold::Reason;

// Scripts hold and release the floor by reason, and it runs again only when no reason is left. The
// members are public so that the case tables can call them.
class RunFreeze : public RunTest {
public:
    // Runs the bonus floor's countdown until it shows `left` or less.
    void countdownTo(int left) {
        // Compared with <= because the timer is read once a frame and could step past the exact
        // value.
        ASSERT_TRUE(h.runUntil([&] { return hud().returnBonusTimer() <= left; }, 30 * 20));
    }
    void playBonusFloor() {
        playFloor(2);
        winFloor();
        // Floor 3 is counted while its way in is still ahead, so the lead-in has to be waited out
        // as well.
        ASSERT_TRUE(untilRunning());
        ASSERT_EQ(run().returnRoundCount(), 3);
    }
    void tapPlay() { h.tap(276, 416); }
    // Plays the combo-skill tutorial through, once it has opened.
    void playComboTutorial() {
        TutorialPlayer player(h, game());
        // The end is read from the tutorial's hold, not from the floor running, since another
        // reason may still keep the floor frozen.
        ASSERT_TRUE(player.playUntil([&] { return !run().floorHold().held(Reason::ComboTutorial); }, 20));
        EXPECT_EQ(player.seen, std::vector<std::string>{"comboSkill"});
    }
};

// resumes and restarts differ on purpose: a skill cut-in alone restarts the HUD but keeps its
// board, giving 0 and 1, while an award or a tutorial brings a fresh board and gives 1 and 1.
struct FreezeCase {
    const char* what;
    std::function<void(RunFreeze&)> setup;   // to a running floor
    std::function<void(RunFreeze&)> script;  // the freezes, counted from here
    int resumes;   // whole restarts: a fresh board
    int restarts;  // HUD restarts of any kind
    std::function<void(RunFreeze&)> check;
};

class RunFreezeOverlaps : public RunFreeze, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(RunFreezeOverlaps, ResumeOnceWithOneFreshBoard) {
    const FreezeCase& c = GetParam();
    c.setup(*this);
    // Marked after setup, so that the floor's own lead-in, which also logs startUpdateHUD, is not
    // counted as a restart.
    const auto from = mark();
    c.script(*this);
    // Three seconds give a late or second resume time to show up in the counts, and let a bonus
    // floor that has run out be rated.
    h.advanceMs(3000);
    EXPECT_EQ(resumesSince(from), c.resumes);
    EXPECT_EQ(countSince(from, "HUDController: startUpdateHUD"), c.restarts);
    // A full board holds 10 records, so more would mean that two boards overlap; a floor that was
    // left has 0.
    EXPECT_LE(board().returnEnemyRecordCount(), 10) << "never a second board on top of the first";
    EXPECT_FALSE(run().floorHold().frozen());
    // Calling an empty std::function throws, so a row may leave its check out.
    if (c.check) c.check(*this);
}

void floorOne(RunFreeze& t) { t.playFloor(1); }
void bonusFloor(RunFreeze& t) { t.playBonusFloor(); }

// The state of an ordinary floor under way. It does not fit the bonus floor, which has neither the
// stamina drain nor its kills check left on after its end.
void expectPlayed(RunFreeze& t) {
    EXPECT_TRUE(t.run().floorHold().running());
    EXPECT_EQ(t.board().returnEnemyRecordCount(), 10);
    EXPECT_TRUE(t.hud().returnStaminaDrainOn());
    EXPECT_TRUE(t.kills().returnKillsCheckOn());
    EXPECT_TRUE(t.hud().returnGamePausable());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunFreezeOverlaps,
    ::testing::Values(
        FreezeCase{"tutorial and award on one stab, the award closing first", floorOne,
                   [](RunFreeze& t) {
                       // The fixture has marked this tutorial as seen; 0 makes it due again.
                       t.record().FLAGTUTCOMBOSKILL = 0;
                       t.run().startTutPhase("comboSkill");
                       t.run().holdFloor(Reason::Award);
                       // The tutorial opens 1000 ms after its freeze, so at 500 ms the award
                       // closes while the tutorial is still waiting.
                       t.h.advanceMs(500);
                       t.run().releaseFloor(Reason::Award);
                       EXPECT_FALSE(t.hud().returnGamePausable()) << "the tutorial still holds the floor";
                       // The board stays empty until the last hold goes; filling it at this
                       // release would make a second board at the next.
                       EXPECT_EQ(t.board().returnEnemyRecordCount(), 0);
                       t.playComboTutorial();
                   },
                   1, 1,
                   [](RunFreeze& t) {
                       expectPlayed(t);
                       EXPECT_EQ(t.saved().FLAGTUTCOMBOSKILL, 1);
                   }},
        FreezeCase{"tutorial due while the award is still shown", floorOne,
                   [](RunFreeze& t) {
                       t.record().FLAGTUTCOMBOSKILL = 0;
                       t.run().startTutPhase("comboSkill");
                       t.run().holdFloor(Reason::Award);
                       // 1500 ms is past the tutorial's 1000, so it is overdue and held back only
                       // by the award.
                       t.h.advanceMs(1500);
                       EXPECT_FALSE(t.h.find("tutorialLayer").exists()) << "one overlay at a time";
                       t.run().releaseFloor(Reason::Award);
                       EXPECT_TRUE(t.h.find("tutorialLayer").exists()) << "the tutorial at the release";
                       t.playComboTutorial();
                   },
                   1, 1,
                   [](RunFreeze& t) {
                       expectPlayed(t);
                       EXPECT_EQ(t.saved().FLAGTUTCOMBOSKILL, 1);
                   }},
        FreezeCase{"award during the skill's 500 ms", floorOne,
                   [](RunFreeze& t) {
                       t.run().holdFloor(Reason::SkillCast);
                       t.run().holdFloor(Reason::Award);
                       t.h.advanceMs(500);
                       t.run().releaseFloor(Reason::SkillCast);
                       // The floor stays frozen after the first of two releases, and the skill's
                       // own HUD restart must not come either, or two would be counted.
                       EXPECT_FALSE(t.hud().returnStaminaDrainOn()) << "the pop-up still holds the floor";
                       EXPECT_FALSE(t.hud().returnGamePausable());
                       // The award was among the holds, so this last release is a whole resume
                       // with a fresh board, unlike the cut-in alone in the next row.
                       t.run().releaseFloor(Reason::Award);
                   },
                   1, 1, expectPlayed},
        FreezeCase{"a skill cut-in alone keeps its board", floorOne,
                   [](RunFreeze& t) {
                       t.run().holdFloor(Reason::SkillCast);
                       t.h.advanceMs(500);
                       t.run().releaseFloor(Reason::SkillCast);
                   },
                   0, 1, expectPlayed},
        FreezeCase{"award on the frame the countdown shows 0", bonusFloor,
                   [](RunFreeze& t) {
                       t.countdownTo(0);
                       ASSERT_EQ(t.hud().returnBonusTimer(), 0);
                       // The hold lands on the very frame that shows 0, before the floor has acted
                       // on it.
                       t.run().holdFloor(Reason::Award);
                       t.h.advanceMs(3000);
                       EXPECT_EQ(t.run().returnRoundCount(), 3) << "the floor does not end under the pop-up";
                       // No stars yet: the stage is rated only when the floor ends, which has to
                       // wait for the release.
                       EXPECT_EQ(t.record().STARAWARDS.SHADOW_EASY.S1, 0);
                       t.run().releaseFloor(Reason::Award);
                   },
                   1, 1,
                   [](RunFreeze& t) {
                       EXPECT_EQ(t.record().STARAWARDS.SHADOW_EASY.S1, 3) << "it ends after the resume";
                       EXPECT_TRUE(t.starBoardShown());
                   }},
        FreezeCase{"countdown ending during the pause board's exit", bonusFloor,
                   [](RunFreeze& t) {
                       // With 40 left the countdown runs out before the board's exit of about 1200
                       // ms is over, so the floor ends first and the exit has nothing to restart:
                       // 0 and 0.
                       t.countdownTo(40);
                       t.run().pauseRound();
                       EXPECT_FALSE(t.hud().returnBonusCountdownOn());
                       t.h.advanceMs(1100);
                       EXPECT_EQ(t.hud().returnBonusTimer(), 40) << "held while the board is up";
                       t.tapPlay();
                       EXPECT_TRUE(t.hud().returnBonusCountdownOn()) << "restarted at the tap";
                   },
                   0, 0,
                   [](RunFreeze& t) {
                       EXPECT_EQ(t.record().STARAWARDS.SHADOW_EASY.S1, 3);
                       EXPECT_TRUE(t.starBoardShown());
                       EXPECT_FALSE(t.kills().returnKillsCheckOn()) << "the bonus floor's check never outlives it";
                   }},
        FreezeCase{"leaving mid-award", floorOne,
                   [](RunFreeze& t) {
                       t.run().holdFloor(Reason::Award);
                       t.run().resetAllGameVars();
                       // The release comes after the run was cleared, so it must find nothing to
                       // bring back: no board, no timer and no pausing.
                       t.run().releaseFloor(Reason::Award);
                   },
                   0, 0,
                   [](RunFreeze& t) {
                       EXPECT_EQ(t.board().returnEnemyRecordCount(), 0);
                       EXPECT_EQ(t.h.live("GameController").timers, 0);
                       EXPECT_FALSE(t.hud().returnGamePausable());
                   }}),
    CaseName{});

TEST_F(RunFreeze, PlayBringsTheChargedSkillsBackOnlyWithTheRestart) {
    playFloor(1);
    // Skill 1 is charged and switched on first, so that the pause has something to take away and
    // the restart something to return.
    hud().setSkillChargeState(1);
    hud().onSkillBtns(1);
    run().pauseRound();
    EXPECT_FALSE(hud().returnPlayerSkillState(1));
    h.advanceMs(1100);
    const auto from = mark();
    tapPlay();
    // The paused state ends at the tap, although the floor itself restarts only after the board's
    // exit.
    EXPECT_FALSE(run().returnPaused());
    const double exit = msUntil([&] { return resumesSince(from) == 1; });
    EXPECT_GE(exit, 1200);
    // Up to three frames of slack, because the restart is seen in whole frames.
    EXPECT_LT(exit, 1200 + 3 * kFrameMs);
    EXPECT_TRUE(hud().returnPlayerSkillState(1));
    EXPECT_FALSE(h.find("pauseBoard").exists());
}

TEST_F(RunFreeze, TheComboTutorialOpensASecondAfterTheFreeze) {
    playFloor(1);
    record().FLAGTUTCOMBOSKILL = 0;
    run().startTutPhase("comboSkill");
    EXPECT_FALSE(hud().returnGamePausable());
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);
    // 1000 ms are 30 frames: after 29 the tutorial is still closed, and the next one opens it.
    h.advanceFrames(framesFor(1000) - 1);
    EXPECT_FALSE(h.find("tutorialLayer").exists());
    h.advanceFrames(1);
    EXPECT_TRUE(h.find("tutorialLayer").exists());
    playComboTutorial();
    EXPECT_EQ(saved().FLAGTUTCOMBOSKILL, 1);
    EXPECT_TRUE(run().floorHold().running());
}

TEST_F(RunFreeze, ThePauseBoardOffersTheSkillsOffBossFloors) {
    playFloor(1);
    run().pauseRound();
    ASSERT_TRUE(run().returnPauseBoard().has_value());
    EXPECT_TRUE(run().returnPauseBoard()->skill1.exists());
    EXPECT_TRUE(run().returnPauseBoard()->skill2.exists());
    run().pauseRound();
    // The distance from the first "Pause Screen" to the end of the list. It is 1 only if the event
    // is there and is the last one; 0 would mean it was not logged, and a second entry would give
    // at least 2.
    EXPECT_EQ(h.analyticsEvents().end() - std::find(h.analyticsEvents().begin(), h.analyticsEvents().end(),
                                                    std::string("Pause Screen")),
              1)
        << "a second pause is refused";
}

TEST_F(RunFreeze, ASkillDescriptionOverThePauseBoardClosesOnATouchThatPressesNothingBeneath) {
    playFloor(1);
    run().pauseRound();
    h.advanceMs(1100);
    // This spot on the pause board opens a skill's description, which then takes the next touch.
    h.tap(105, 265);
    EXPECT_TRUE(eventLogged("See Skill Intro on pause"));
    ASSERT_TRUE(h.find("skillDescArea").exists());
    h.tap(276, 416);  // over the play button: closes the description only
    EXPECT_FALSE(h.find("skillDescArea").exists());
    EXPECT_TRUE(run().returnPaused());
    // Marked after the description has closed, so the resume counted below belongs to the second
    // tap on the same spot.
    const auto from = mark();
    tapPlay();
    // 1300 ms lie beyond the board's exit of about 1200, so the restart has come by then.
    h.advanceMs(1300);
    EXPECT_EQ(resumesSince(from), 1);
}

}  // namespace
}  // namespace zandrel::testing
