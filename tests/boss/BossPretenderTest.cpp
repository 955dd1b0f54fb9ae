// The Pretender's stopwatch on his floor: stops judged at the window's edges
// and at 5 s exactly whatever the frame the watch was started on, the flash
// that whitens the watch a second after the start, a pause that holds the
// watch and the flash, and pauses after a stop.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "BossClockFixture.h"

namespace zandrel::testing {
namespace {

constexpr int kTargetFrames = 150;  // 5000 ms

// The mode's window in whole frames: a sixtieth is half a frame.
int lowFrames(const Constants& C) { return kTargetFrames - C.EASY_MODE_SET.PRETENDER_BOSS_MODE.TIME_MIN / 2; }
// Both edges belong to the window: a stop exactly on either one wins, one frame outside loses. The
// halving is whole-number division, so an odd limit would lose its last sixtieth.
int highFrames(const Constants& C) { return kTargetFrames + C.EASY_MODE_SET.PRETENDER_BOSS_MODE.TIME_MAX / 2; }

// The frame a case counts its offset from. The table holds a mark instead of a frame number
// because the low and high frames depend on constants that the test body reads through C().
enum class Mark { Low, Target, High };

struct StopCase {
    const char* name;
    Mark mark;
    int offset;  // frames from the mark
    bool wins;
    const char* badge;
};

// GoogleTest finds this by argument lookup and prints the case's name in failure output, where it
// would otherwise dump the struct's bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

// The third badge goes with 150 frames exactly: 151 frames still win, but with the first badge.
// Both losing cases share the second badge.
const StopCase kStops[] = {
    {"BelowTheWindow", Mark::Low, -1, false, "pretenderBossState2.png"},
    {"AtItsLowEdge", Mark::Low, 0, true, "pretenderBossState1.png"},
    {"InsideItsLowEdge", Mark::Low, 1, true, "pretenderBossState1.png"},
    {"OnFiveSeconds", Mark::Target, 0, true, "pretenderBossState3.png"},
    {"JustAfterFiveSeconds", Mark::Target, 1, true, "pretenderBossState1.png"},
    {"InsideItsHighEdge", Mark::High, -1, true, "pretenderBossState1.png"},
    {"AtItsHighEdge", Mark::High, 0, true, "pretenderBossState1.png"},
    {"AboveTheWindow", Mark::High, 1, false, "pretenderBossState2.png"},
};

// Frames waited after the watch asks, before the start tap.
constexpr int kStartDelays[] = {0, 1, 2};

// The parameter pairs a stop with a start delay, so 8 stops and 3 delays make 24 tests.
class PretenderStop : public BossClockTest, public ::testing::WithParamInterface<std::tuple<StopCase, int>> {};

TEST_P(PretenderStop, IsJudgedOnTheLastFrameBeforeTheTapInWholeTicks) {
    const auto& [c, delay] = GetParam();
    fight(kPretenderFloor);
    untilStartAsked();
    // A fatal assertion inside a helper leaves only that helper, so the test has to look for one
    // itself before it goes on.
    if (HasFatalFailure()) return;
    // The delay moves the start tap to another frame while the stop is still counted from the
    // start, so the verdict must be the same for 0, 1 and 2.
    h.advanceFrames(delay);
    startWatch();
    if (HasFatalFailure()) return;
    const int mark = c.mark == Mark::Low ? lowFrames(C()) : c.mark == Mark::High ? highFrames(C()) : kTargetFrames;
    const int staminaBefore = stamina();
    // The play counts run on through the fight, so the stop is judged by the difference from these
    // readings.
    const int rights = plays("sfx/right"), wrongs = plays("sfx/wrong");
    stopAfterFrames(mark + c.offset);
    if (HasFatalFailure()) return;

    EXPECT_EQ(messageShown(), c.badge);
    // The area goes after a good stop and a bad one alike; only the end of an attack brings it
    // back for another try.
    EXPECT_FALSE(shown("hitarea"));
    EXPECT_EQ(named("flashEffect")->alpha(), 0);
    EXPECT_EQ(bossShows(), c.wins ? "hit" : "attack");
    EXPECT_EQ(named("circle")->alpha(), c.wins ? 1 : 0);
    EXPECT_EQ(named("cross")->alpha(), c.wins ? 0 : 1);
    EXPECT_EQ(plays("sfx/right") - rights, c.wins ? 1 : 0);
    EXPECT_EQ(plays("sfx/wrong") - wrongs, c.wins ? 0 : 1);

    if (c.wins) {
        EXPECT_EQ(pretender().returnPhase(), "bossDelayToBackFace");
        // The wait also runs the clock forward, so the checks after it see the back phase, with
        // the circle and badge already cleared.
        EXPECT_NEAR(msUntilState("bossBackFace"), 1000, kFrameMs);
        EXPECT_EQ(pretender().returnPhase(), "bossBackFaced");
        EXPECT_EQ(named("circle")->alpha(), 0);
        EXPECT_EQ(messageShown(), "");
        EXPECT_EQ(stamina(), staminaBefore);
        return;
    }
    // His object hurts once; the attack's end opens the next try.
    EXPECT_EQ(pretender().returnPhase(), "bossAttack");
    // Half a second is enough for the attack to play out, the damage to land and the next try to
    // open.
    h.advanceMs(500);
    EXPECT_EQ(stamina(), staminaAfter(staminaBefore, C().BOSS_ATTACK_DMG[2]));
    EXPECT_TRUE(shown("hitarea"));
    EXPECT_EQ(watch(), "00:00");
    EXPECT_EQ(named("cross")->alpha(), 0);
    EXPECT_EQ(messageShown(), "pretenderMsg1.png");
    EXPECT_TRUE(playing(boss(), "idle"));
    EXPECT_EQ(state(), "finishSetupBossType");
    // Stamina is compared again with the value from before the stop less one hit, so a second hit
    // during these three seconds would show.
    h.advanceMs(3000);
    EXPECT_EQ(stamina(), staminaAfter(staminaBefore, C().BOSS_ATTACK_DMG[2])) << "one throw a bad stop";
    // The phase name outlasts the attack itself, so it can't tell whether a try is open; the hit
    // area does that.
    EXPECT_EQ(pretender().returnPhase(), "bossAttack") << "until the next start tap";
}

INSTANTIATE_TEST_SUITE_P(WindowEdges, PretenderStop,
                         ::testing::Combine(::testing::ValuesIn(kStops), ::testing::ValuesIn(kStartDelays)),
                         [](const auto& info) {
                             // Builds names such as AtItsLowEdge_Start2. The delay has to be part
                             // of the name, because test names within a suite must be unique.
                             return std::string(std::get<0>(info.param).name) + "_Start" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(BossClockTest, TheWatchShowsSecondsAndSixtiethsAndTheFlashWhitensItASecondOn) {
    fight(kPretenderFloor);
    untilStartAsked();
    if (HasFatalFailure()) return;
    EXPECT_EQ(watch(), "00:00");
    startWatch();
    if (HasFatalFailure()) return;
    EXPECT_EQ(messageShown(), "pretenderMsg2.png");
    h.advanceFrames(1);
    EXPECT_EQ(watch(), "00:02");  // a frame is two sixtieths
    // One frame has been counted by now, so the watch's zero lies one frame back.
    const double started = h.now() - kFrameMs;

    ASSERT_GE(msUntil([&] { return bossShows() == "flash"; }), 0);
    EXPECT_NEAR(h.now() - started, 1000, kFrameMs);
    EXPECT_EQ(named("flashEffect")->alpha(), 0) << "white only when the flash has played";
    ASSERT_GE(msUntil([&] { return named("flashEffect")->alpha() == 1; }), 0);
    // The flash begins about 1000 ms after the start and the white arrives at about 1600 ms, so
    // the animation takes some 600 ms in between.
    EXPECT_NEAR(h.now() - started, 1600, kFrameMs);
    EXPECT_EQ(named("timeDisplay")->alpha(), 1) << "the watch runs on beneath the white";

    // 04:58 is 4 * 60 + 58 = 298 sixtieths, or 149 frames. Pressing here lets the release come
    // when the watch reads 05:00, at frame 150. The frame run after the release must not count,
    // since 151 frames would give the first badge.
    ASSERT_TRUE(h.runUntil([&] { return watch() == "04:58"; }, 30 * 5));
    h.touch("began", 160, 240);
    h.advanceFrames(1);
    EXPECT_EQ(watch(), "05:00");
    h.touch("ended", 160, 240);
    h.advanceFrames(1);
    EXPECT_EQ(messageShown(), "pretenderBossState3.png");
    EXPECT_EQ(named("flashEffect")->alpha(), 0) << "the stop takes the white away";
}

TEST_F(BossClockTest, AStopWithinASecondOfTheStartBringsNoFlashAtAll) {
    fight(kPretenderFloor);
    untilStartAsked();
    if (HasFatalFailure()) return;
    startWatch();
    if (HasFatalFailure()) return;
    // 20 frames are about 667 ms, so the stop comes while the flash is still pending.
    stopAfterFrames(20);
    if (HasFatalFailure()) return;
    ASSERT_EQ(pretender().returnPhase(), "bossAttack");
    // 90 frames run well past the moment the flash was due. Looking at each one catches a flash
    // too short to be seen at the end.
    for (int i = 0; i < 30 * 3; ++i) {
        h.advanceFrames(1);
        ASSERT_NE(bossShows(), "flash") << "frame " << i;
        ASSERT_EQ(named("flashEffect")->alpha(), 0) << "frame " << i;
    }
}

TEST_F(BossClockTest, APauseHoldsTheWatchAndThePendingFlashAndAddsNothingToEither) {
    fight(kPretenderFloor);
    untilStartAsked();
    if (HasFatalFailure()) return;
    startWatch();
    if (HasFatalFailure()) return;
    h.advanceFrames(13);
    pauseIn("finishSetupBossType");
    if (HasFatalFailure()) return;
    const engine::Ticks held = pretender().returnElapsedTicks();
    // The 13 frames above and the two that pass while pausing make 15.
    EXPECT_EQ(held, 15 * engine::kTicksPerFrame) << "up to the pause's own frame";
    EXPECT_FALSE(shown("hitarea")) << "no stop under the pause board";
    // Only 500 ms were left before the flash, so three seconds would bring it out if its delay ran
    // on under the pause.
    h.advanceMs(3000);
    EXPECT_EQ(pretender().returnElapsedTicks(), held);
    // 15 frames at two sixtieths each.
    EXPECT_EQ(watch(), "00:30");
    EXPECT_NE(bossShows(), "flash");

    pressPlay();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilResumed());
    const double resumed = h.now();
    EXPECT_EQ(pretender().returnElapsedTicks(), held) << "the paused time is not counted";
    EXPECT_TRUE(shown("hitarea"));
    h.advanceFrames(10);
    EXPECT_EQ(pretender().returnElapsedTicks(), held + 10 * engine::kTicksPerFrame);
    // The flash was due 500 ms after the pause's frame.
    ASSERT_GE(msUntil([&] { return bossShows() == "flash"; }), 0);
    // 15 of the flash's 30 frames had passed before the pause, leaving 15, or 500 ms. The time is
    // taken from the resume because ten of those frames have already run above.
    EXPECT_NEAR(h.now() - resumed, 500, kFrameMs);

    // The watch's own 5 s still win outright.
    ASSERT_TRUE(h.runUntil([&] { return watch() == "04:58"; }, 30 * 6));
    h.touch("began", 160, 240);
    h.advanceFrames(1);
    h.touch("ended", 160, 240);
    h.advanceFrames(1);
    EXPECT_EQ(messageShown(), "pretenderBossState3.png");
}

TEST_F(BossClockTest, APauseAfterAStopKeepsTheAreaHiddenAndTheAttackWaitsForPlay) {
    fight(kPretenderFloor);
    untilStartAsked();
    if (HasFatalFailure()) return;
    startWatch();
    if (HasFatalFailure()) return;
    stopAfterFrames(60);
    if (HasFatalFailure()) return;
    ASSERT_EQ(pretender().returnPhase(), "bossAttack");
    // Read while the attack is still under way and before its damage lands, so the hit can be
    // checked after the pause.
    const int staminaBefore = stamina();
    pauseIn("finishSetupBossType");
    if (HasFatalFailure()) return;
    const int frame = h.rt().sprites().frame(boss());
    h.advanceMs(2000);
    EXPECT_EQ(h.rt().sprites().frame(boss()), frame) << "the attack stands still";
    EXPECT_EQ(bossShows(), "attack");
    pressPlay();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilResumed());
    // Resuming shows the area again only when a try was open; here the attack still has to finish
    // first.
    EXPECT_FALSE(shown("hitarea")) << "no try is open during the attack";
    ASSERT_GE(msUntil([&] { return shown("hitarea"); }, 1000), 0) << "the attack's end opens the next try";
    EXPECT_EQ(stamina(), staminaAfter(staminaBefore, C().BOSS_ATTACK_DMG[2]));

    // A good stop, then a pause in the second before the back phase.
    startWatch();
    if (HasFatalFailure()) return;
    stopAfterFrames(kTargetFrames);
    if (HasFatalFailure()) return;
    pauseIn("finishSetupBossType");
    if (HasFatalFailure()) return;
    // Twice the one-second delay to the back phase, so the unchanged state shows that the delay is
    // held too.
    h.advanceMs(2000);
    EXPECT_EQ(state(), "finishSetupBossType");
    pressPlay();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilResumed());
    EXPECT_FALSE(shown("hitarea"));
    ASSERT_GE(msUntilState("bossBackFace", 1000), 0);
    EXPECT_FALSE(shown("hitarea"));
}

TEST_F(BossClockTest, AfterARunOutBackPhaseTheWatchIsReadyForItsStartTap) {
    fight(kPretenderFloor);
    ASSERT_TRUE(player.winFront());
    // Nobody plays the back phase here, so it runs out and the fight returns to the front by
    // itself.
    ASSERT_GE(msUntilState("bossFrontFace"), 0);
    pauseIn("bossFrontFace");
    if (HasFatalFailure()) return;
    pressPlay();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilResumed());
    untilStartAsked();
    if (HasFatalFailure()) return;
    EXPECT_EQ(watch(), "00:00");
    EXPECT_EQ(messageShown(), "pretenderMsg1.png");
    EXPECT_TRUE(playing(boss(), "idle"));
    EXPECT_EQ(boss()->alpha(), 1);
    ASSERT_TRUE(player.winFront()) << "a second try is won like the first";
}

}  // namespace
}  // namespace zandrel::testing
