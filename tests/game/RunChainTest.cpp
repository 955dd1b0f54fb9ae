// A floor's way in, call by call: the run start, the lift ride, the story and
// tutorial gates and the lead-in of floor 1, of a clan's first floor and of a
// boss floor, against the stand-ins' records and on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "boss/BossDisplayController.h"
#include "engine/AudioRecorder.h"
#include "framing/GameUIController.h"
#include "shell/OptionsController.h"
#include "shell/SoundFamilies.h"
#include "support/BossFightPlayer.h"

namespace zandrel::testing {
namespace {

using Calls = std::vector<std::string>;

// Shared by the run starts of the floors tested here. The tests compare whole call lists, so the
// order matters as much as the content.
const Calls kRunStart{"KillsController: resetStabCount(false)", "KillsController: resetMissCount",
                      "KillsController: resetComboCount",       "EnemyController: resetDifficulty",
                      "HUDController: resetHUD",                "HUDController: offSkillBtns"};

// Takes the floor before the one being started: startGameScreen(4) logs updateRoundCounter(3), and
// a run from floor 1 logs 0.
Calls runStart(int floorBefore) {
    Calls calls{"KillsController: updateRoundCounter(" + std::to_string(floorBefore) + ")",
                "RankController: resetScorePts"};
    calls.insert(calls.end(), kRunStart.begin(), kRunStart.end());
    return calls;
}

// The left list is taken by value, so it can be extended and returned without touching the
// caller's.
Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// onSkillBtns is listed twice because it is logged twice, once before the stamina bar starts and
// once after the HUD does; dropping either entry breaks the comparison.
const Calls kNormalLeadInEnd{"HUDController: onSkillBtns", "HUDController: startStaminaBar",
                             "HUDController: startUpdateHUD", "HUDController: onSkillBtns",
                             "EnemyController: startEnemies(false)"};

// Most checks here compare the console calls since a mark() with an expected list or a moment on
// the virtual clock, so where a mark is taken decides what a check covers.
class RunChain : public RunTest {
protected:
    engine::AudioRecorder& audio() { return *h.rt().audio().recorder(); }
    // Counts the plays whose path begins with the sound's own path, so whatever follows that
    // prefix is ignored. The result of liftSound is dereferenced, so kind must be one it has a
    // sound for.
    int liftCues(const std::string& kind) {
        const std::string path = std::string(*liftSound(kind));
        int n = 0;
        for (const auto& c : audio().callsOf("play")) n += c.path.rfind(path, 0) == 0;
        return n;
    }
    // A restart is recognised by the stop on the music channel, so a stop with no new music after
    // it would count as well.
    int musicRestarts() {
        int n = 0;
        for (const auto& c : audio().callsOf("stop")) n += c.channel == OptionsController::kMusicChannel;
        return n;
    }
    // Advances to just before `ms` after `start` and checks the call has not
    // come, then to two frames after and checks it has.
    void expectAt(double start, double ms, const std::string& call, std::size_t from) {
        // The time already gone since start is taken off, so several calls can share one start.
        // With nothing elapsed, 2150 ms advances about 2117. The moment must lie more than a frame
        // ahead, or the advance would not be positive.
        h.advanceMs(ms - (h.now() - start) - kFrameMs);
        EXPECT_EQ(countSince(from, call), 0) << call << " before " << ms << " ms";
        h.advanceFrames(3);
        // Exactly one call is wanted, so a call repeated within these frames fails too.
        EXPECT_EQ(countSince(from, call), 1) << call << " by " << ms << " ms";
    }
};

TEST_F(RunChain, FloorOneGoesFromTheRunStartThroughTheGatesToItsLeadIn) {
    prepare();
    // Marked after prepare(), which keeps whatever building the level screen logs out of the
    // comparison.
    const auto from = mark();
    run().startGameScreen(1);
    // The sum stands in parentheses because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(callsSince(from), (runStart(0) + Calls{"RankController: changePlayerTitle(1)",
                                                    "EnemyController: setDifficulty(1)",
                                                    "EnemyController: randomiseAllEnemyTypes"}));
    EXPECT_EQ(liftCues("door"), 0) << "no lift before the first floor";
    EXPECT_TRUE(eventLogged("Player reached Level: 1"));
    EXPECT_EQ(record().TITLE, "A Nobody");
    EXPECT_FALSE(h.find("tutorialLayer").exists()) << "the tutorials were seen: the gate lets the floor start";
    EXPECT_EQ(lightsAlpha(), 1);

    // The opening story waits for its tap; its exit opens the tutorial gate.
    const auto gates = mark();
    ASSERT_TRUE(tapStoryOn(h));
    // The 500 ms count from the tap, since the virtual clock has not moved since then.
    expectAt(h.now(), 500, "KillsController: startKillsCheck(1)", gates);

    const auto leadIn = mark();
    // The lead-in lasts 1000 ms, which is 30 frames. expectAt may have stopped up to two frames
    // after it began, so 27 quiet frames are checked and the calls must then come within three
    // more.
    h.advanceFrames(framesFor(1000) - 3);
    EXPECT_TRUE(callsSince(leadIn).empty());
    // Pausing stays refused through the lead-in, before the floor is under way.
    EXPECT_FALSE(hud().returnGamePausable());
    ASSERT_TRUE(h.runUntil([&] { return !callsSince(leadIn).empty(); }, 3));
    EXPECT_EQ(callsSince(leadIn), kNormalLeadInEnd);
    EXPECT_EQ(lightsAlpha(), 0);
    EXPECT_EQ(musicRestarts(), 0) << "floor 1 plays the music the run start began";
    EXPECT_TRUE(run().floorHold().running());
    EXPECT_TRUE(kills().returnKillsCheckOn());
}

TEST_F(RunChain, AClansFirstFloorComesUpInTheLiftAndOpensWithTheClanIntro) {
    prepare();  // easy, Shadow: stage 2 is the Old Bird clan's
    const double start = h.now();
    const auto from = mark();
    run().startGameScreen(4);
    // A new stage's first floor rides the two-panel lift, animLiftStart2; the boss floor below
    // rides the one-panel animLiftStart.
    EXPECT_EQ(callsSince(from), (runStart(3) + Calls{"GameDisplayController: displayLiftTransit(3)",
                                                    "GameDisplayController: animLiftStart2",
                                                    "RankController: changePlayerTitle(4)",
                                                    "EnemyController: setDifficulty(4)",
                                                    "EnemyController: randomiseAllEnemyTypes"}));
    EXPECT_EQ(liftCues("door"), 1);
    // The clan's special enemy is already chosen while the lift is still on its way.
    EXPECT_EQ(board().returnCurrSpecialEnemy(), "Old Bird");

    // The two-panel entrance ends at 1650 ms; the floor is lit 500 ms later.
    const auto arrival = mark();
    expectAt(start, 2150, "HUDController: resetStamina", arrival);
    // The stamina reset belongs to an ordinary arrival: the boss floor's list has none, and it
    // passes false to hideUnhideBottomHUD.
    EXPECT_EQ(callsSince(arrival), (Calls{"GameDisplayController: hideUnhideBottomHUD(true)",
                                          "HUDController: resetStamina", "HUDController: setDonePercentText(0)",
                                          "KillsController: resetComboCount", "GameDisplayController: animLiftEnd"}));
    EXPECT_EQ(liftCues("bell"), 1);
    EXPECT_EQ(h.find("liftLvlA")->alpha(), 1) << "the coming stage's first light";

    // The exit takes 1500 ms; then the intro's 1800 ms, the clan card check
    // and the lead-in.
    const auto gates = mark();
    // 2150 ms for the arrival, 1500 for the exit and 1800 for the intro make 5450; the lead-in's
    // 1000 ms then give the 6450 below.
    expectAt(start, 5450, "KillsController: startKillsCheck(4)", gates);
    EXPECT_FALSE(h.find("liftScreen").exists());
    const auto leadIn = mark();
    expectAt(start, 6450, "HUDController: startUpdateHUD", leadIn);
    EXPECT_EQ(callsSince(leadIn), kNormalLeadInEnd);
    EXPECT_EQ(musicRestarts(), 1) << "the clan intro restarted the music; its lead-in leaves it";
}

TEST_F(RunChain, TheNextFloorOfAStageRestoresTheMusicTheLiftSilenced) {
    playFloor(4);
    // Floor 4 has already restarted the music for its clan intro, so only the difference counts
    // for floor 5.
    const int restartsBefore = musicRestarts();
    winFloor();
    // winFloor returns when floor 5 is counted, and the lift's times run from there: 1050, 500,
    // 1500 and 1000 ms make 4050.
    const double start = h.now();
    const auto leadIn = mark();
    // One panel: entrance 1050 ms, arrival 500 ms later, exit 1500 ms, lead-in 1000 ms.
    expectAt(start, 4050, "HUDController: startUpdateHUD", leadIn);
    EXPECT_EQ(musicRestarts() - restartsBefore, 1);
    EXPECT_EQ(run().returnRoundCount(), 5);
    EXPECT_FALSE(h.find("liftScreen").exists());
}

TEST_F(RunChain, ABossFloorIsBuiltForItsBossAndHandedToTheFight) {
    prepare();
    const double start = h.now();
    const auto from = mark();
    run().startGameScreen(6);
    EXPECT_EQ(callsSince(from), (runStart(5) + Calls{"GameDisplayController: displayLiftTransit(5)",
                                                    "GameDisplayController: animLiftStart",
                                                    "RankController: changePlayerTitle(6)",
                                                    "EnemyController: setDifficulty(6)"}))
        << "a boss floor gets no board";
    EXPECT_EQ(run().returnBossType(), "Old Bird");

    const auto arrival = mark();
    // The one-panel entrance of 1050 ms and the 500 ms until the floor is lit make 1550.
    expectAt(start, 1550, "GameDisplayController: animLiftEnd", arrival);
    EXPECT_EQ(callsSince(arrival), (Calls{"GameDisplayController: hideUnhideBottomHUD(false)",
                                          "HUDController: setDonePercentText(0)", "KillsController: resetComboCount",
                                          "GameDisplayController: animLiftEnd"}));
    EXPECT_EQ(h.find("liftLvlBoss")->alpha(), 1);

    // The lift goes and the fight begins in the lit room; once the boss is
    // stabbed to death the stage is rated and its star board's Next goes on
    // to the next stage.
    ASSERT_TRUE(h.runUntil([&] { return !game().bossDisplayController().returnBossDisplayGroup().isNull(); }, 60));
    // The 1500 ms exit follows the arrival at 1550, so the boss display should come up at 3050,
    // give or take one frame.
    EXPECT_NEAR(h.now() - start, 3050, kFrameMs);
    EXPECT_EQ(lightsAlpha(), 0);
    EXPECT_EQ(record().TUTSTATE, 1) << "not the run's last floor";
    ASSERT_TRUE(BossFightPlayer(h, game()).win());
    EXPECT_EQ(record().STARAWARDS.SHADOW_EASY.S2, 3);
    EXPECT_EQ(game().gameUIController().returnStarRating(), 3);
    EXPECT_TRUE(starBoardShown());
    ASSERT_TRUE(pressBoardButton());
    // Floor 7 must be counted within 90 frames, three seconds, of the press.
    ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == 7; }, 30 * 3));
    // from still marks the run start, so this covers the whole of floor 6: a boss floor is not
    // decided by the kills check.
    EXPECT_EQ(countSince(from, "KillsController: startKillsCheck(6)"), 0);
}

TEST_F(RunChain, TheBonusFloorHasALongerLeadInWithItsBannerAndNoDrain) {
    // The bonus floor is reached here by winning floor 2, so its own calls are told apart by a
    // mark taken after floor 3 is counted.
    playFloor(2);
    winFloor();
    ASSERT_EQ(run().returnRoundCount(), 3);
    const auto gates = mark();
    ASSERT_TRUE(h.runUntil([&] { return countSince(gates, "KillsController: startKillsCheck(3, true)") == 1; }, 200));
    EXPECT_EQ(countSince(gates, "GameDisplayController: hideUnhideBottomHUD(false)"), 1);
    // The clock starts on the frame where the kills check was seen, so the banner's 500 ms and the
    // lead-in's 4000 both count from the gate.
    const double start = h.now();
    const auto leadIn = mark();
    expectAt(start, 500, "GameDisplayController: showBonusRoundText", leadIn);
    expectAt(start, 4000, "HUDController: startUpdateHUD", leadIn);
    // The bonus countdown takes the place of the stamina bar, and onSkillBtns is absent, which is
    // why skill 1 is still off below.
    EXPECT_EQ(callsSince(leadIn), (Calls{"GameDisplayController: showBonusRoundText",
                                         "HUDController: startBonusCountdown", "HUDController: startUpdateHUD",
                                         "EnemyController: startEnemies(true)"}));
    EXPECT_FALSE(hud().returnStaminaDrainOn());
    EXPECT_FALSE(kills().returnKillsCheckOn());
    EXPECT_FALSE(hud().returnPlayerSkillState(1));
}

TEST_F(RunChain, TheRunsLastFloorClearsTheTutorialState) {
    prepare();
    // An easy run ends with floor 12, so starting there reaches the last floor without playing the
    // others.
    run().startGameScreen(12);
    ASSERT_TRUE(h.runUntil([&] { return record().TUTSTATE == 0; }, 30 * 5));
    EXPECT_EQ(run().returnRoundCount(), 12);
}

// The gate shows tutorial 1 on floor 1 and tutorial 2 on floor 2 when due;
// played through, each is saved as seen and the floor starts.
struct TutorialCase {
    int floor;
    // In the table, 1 means tutorial 1 is due, 2 that tutorial 2 is due, and 3 that both are
    // behind the player.
    int flagBefore;
    int flagAfter;
    const char* shown;  // "" for none
};

class RunTutorialGate : public RunTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(RunTutorialGate, ShowsEachTutorialOnlyOnItsFloorAndRecordsItAsSeen) {
    const TutorialCase& c = GetParam();
    // The fixture's constructor has marked the tutorials as seen, so the flag is set back before
    // the run is prepared.
    record().FLAGTUT = c.flagBefore;
    prepare();
    run().startGameScreen(c.floor);
    TutorialPlayer player(h, game());
    // Plays through whatever tutorial opens and stops when the floor runs, so a floor with no
    // tutorial passes the gate the same way.
    ASSERT_TRUE(player.playUntil([&] { return run().floorHold().running(); }, 30));
    const std::vector<std::string> expected =
        *c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{};
    EXPECT_EQ(player.seen, expected);
    EXPECT_EQ(record().FLAGTUT, c.flagAfter);
    // Without a tutorial the flag was set only in memory by this test, so the file has nothing to
    // prove.
    if (*c.shown) {
        EXPECT_EQ(saved().FLAGTUT, c.flagAfter);
    }
}

// The rows with no tutorial show that floor and flag must match: floor 2 with flag 1 shows nothing
// and leaves the flag at 1, so tutorial 1 stays due.
INSTANTIATE_TEST_SUITE_P(Floors, RunTutorialGate,
                         ::testing::Values(TutorialCase{1, 1, 2, "tutorial1"}, TutorialCase{1, 2, 2, ""},
                                           TutorialCase{2, 2, 3, "tutorial2"}, TutorialCase{2, 1, 1, ""},
                                           TutorialCase{4, 2, 2, ""}),
                         [](const auto& info) {
                             return "floor" + std::to_string(info.param.floor) + "_flag" +
                                    std::to_string(info.param.flagBefore);
                         });

}  // namespace
}  // namespace zandrel::testing
