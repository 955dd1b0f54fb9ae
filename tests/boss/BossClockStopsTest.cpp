// What stops the clock bosses' games: a pause during READY arms nothing,
// and a loss in any step of either game leaves the scene still and silent
// until the teardown takes both modules down to nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "BossClockFixture.h"
#include "support/moves/ScreenLook.h"

namespace zandrel::testing {
namespace {

struct ReadyCase {
    const char* name;
    // Points at one of the fixture header's constant floors, which outlive the tests.
    const BossFloor* floor;
};

void PrintTo(const ReadyCase& c, std::ostream* os) { *os << c.name; }

class ClockBossReady : public BossClockTest, public ::testing::WithParamInterface<ReadyCase> {};

// The same checks run on both floors, so each scene must hold the cross, the circle and the item's
// square even where the other boss is fought.
TEST_P(ClockBossReady, APauseAndPlayArmNoTapBeforeTheGameIsSetUp) {
    fight(*GetParam().floor);
    pauseIn("readyText");
    if (HasFatalFailure()) return;
    pressPlay();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilResumed());
    // Once the setup is finished taps count as moves, so the test only means something if Play
    // returns before that.
    ASSERT_NE(state(), "finishSetupBossType");
    const int before = stamina();
    const int wrongs = plays("sfx/wrong"), rights = plays("sfx/right");
    // The room, the stolen item's square where it waits, the watch's area.
    for (engine::Point p : {engine::Point{160, 260}, engine::Point{160, 240}, middleOf(named("itemHitarea"))})
        h.tap(p.x, p.y);
    EXPECT_EQ(stamina(), before);
    EXPECT_EQ(named("cross")->alpha(), 0);
    EXPECT_EQ(named("circle")->alpha(), 0);
    EXPECT_EQ(plays("sfx/wrong"), wrongs);
    EXPECT_EQ(plays("sfx/right"), rights);
    EXPECT_EQ(pretender().returnPhase(), "") << "the watch did not start";

    // A tap might have been kept and acted on later, so the test waits for the setup and 3 seconds
    // beyond it before reading the state and stamina again.
    ASSERT_GE(msUntilState("finishSetupBossType"), 0);
    h.advanceMs(3000);
    EXPECT_EQ(state(), "finishSetupBossType") << "no back phase came of those taps";
    EXPECT_EQ(stamina(), before);
}

const ReadyCase kReadyCases[] = {{"TwoFace", &kTwoFaceFloor}, {"Pretender", &kPretenderFloor}};

INSTANTIATE_TEST_SUITE_P(ClockBosses, ClockBossReady, ::testing::ValuesIn(kReadyCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LossCase {
    const char* name;
    const BossFloor* floor;
    // Called once the boss's setup is finished. It may fail an assertion, which ends only the
    // function it stands in, so the test checks HasFatalFailure afterwards.
    std::function<void(BossClockTest&)> reach;
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

// The wait is limited by msUntilSubState's default of 30000 ms; a negative result means the step
// never came.
void untilSubState(BossClockTest& t, const char* wanted) {
    ASSERT_GE(t.msUntilSubState(wanted), 0) << "never " << wanted;
}

void watchStarted(BossClockTest& t) {
    t.untilStartAsked();
    // Without this guard a watch that never asked would still be tapped, and the failure reported
    // would be the wrong one.
    if (!::testing::Test::HasFatalFailure()) t.startWatch();
}

// The first find clock run out and his throw past: a later try begins.
void laterTry(BossClockTest& t) {
    // Waiting for the damage first keeps the first try's own delayStartGame from being taken for
    // the later one.
    untilSubState(t, "bossDmgPlayer");
    if (!::testing::Test::HasFatalFailure()) untilSubState(t, "delayStartGame");
}

// Each row stops the fight in another step. The names become part of the test names, so they must
// be unique and hold only letters, digits or underscores.
const LossCase kLosses[] = {
    {"WatchAsks", &kPretenderFloor, [](BossClockTest& t) { t.untilStartAsked(); }},
    {"WatchRuns", &kPretenderFloor,
     [](BossClockTest& t) {
         watchStarted(t);
         t.h.advanceFrames(10);
     }},
    {"WatchWhite", &kPretenderFloor,
     [](BossClockTest& t) {
         watchStarted(t);
         ASSERT_GE(t.msUntil([&] { return t.named("flashEffect")->alpha() == 1; }), 0);
     }},
    {"GoodStop", &kPretenderFloor,
     [](BossClockTest& t) {
         watchStarted(t);
         // The watch has run 150 * kTicksPerFrame ticks at the stop, which stopAfterFrames itself
         // checks before the release.
         if (!::testing::Test::HasFatalFailure()) t.stopAfterFrames(150);
     }},
    {"BadStop", &kPretenderFloor,
     [](BossClockTest& t) {
         watchStarted(t);
         if (!::testing::Test::HasFatalFailure()) t.stopAfterFrames(20);
     }},
    {"Memorising", &kTwoFaceFloor, [](BossClockTest& t) { untilSubState(t, "startObservationTimer"); }},
    {"Theft", &kTwoFaceFloor,
     [](BossClockTest& t) { ASSERT_GE(t.msUntil([&] { return t.bossShows() == "steal"; }), 0); }},
    {"Flicker", &kTwoFaceFloor, [](BossClockTest& t) { untilSubState(t, "startBlackOut"); }},
    {"Dark", &kTwoFaceFloor, [](BossClockTest& t) { untilSubState(t, "delayBlackOut"); }},
    {"Finding", &kTwoFaceFloor, [](BossClockTest& t) { t.untilFinding(); }},
    {"Found", &kTwoFaceFloor,
     [](BossClockTest& t) {
         t.untilFinding();
         if (::testing::Test::HasFatalFailure()) return;
         // The place is read before the tap, while the item is still the one to find; the hit must
         // change the sub-state within the tap.
         const engine::Point p = middleOf(t.stolen());
         t.h.tap(p.x, p.y);
         ASSERT_EQ(t.subState(), "delayBossBackFace");
     }},
    {"TimedOut", &kTwoFaceFloor, [](BossClockTest& t) { untilSubState(t, "bossDmgPlayer"); }},
    {"LaterTryWaits", &kTwoFaceFloor, laterTry},
    {"ItemRestored", &kTwoFaceFloor,
     [](BossClockTest& t) {
         laterTry(t);
         if (!::testing::Test::HasFatalFailure()) untilSubState(t, "restoreAllItems");
     }},
};

class ClockBossLoss : public BossClockTest, public ::testing::WithParamInterface<LossCase> {
public:
    // Where everything of both games stands and what it shows.
    std::string scene() {
        // Built as text so that a failed comparison prints both scenes. The stream writes six
        // significant digits, so 160.0001 reads as 160.
        std::ostringstream out;
        for (const char* name : {"bossSprite", "clockHand", "blackOut", "flashEffect", "circle", "cross", "hitarea",
                                 "itemHitarea", "timeDisplay"}) {
            auto o = named(name);
            // Names of both games are listed whichever boss is fought. One that is absent is left
            // out, so an object that vanishes between two readings also changes the text.
            if (!o.exists()) continue;
            out << name << ' ' << o->x << ',' << o->y << ' ' << o->alpha() << ' ' << o->rotation << ' '
                << o->isVisible << '\n';
        }
        if (boss().exists()) out << "boss plays " << bossShows() << '\n';
        if (auto watch = named("timeDisplay").as<engine::Text>(); watch.exists()) out << watch->text() << '\n';
        // Items are numbered from 1 without gaps, and the first missing number ends the list; a
        // scene with no items adds nothing.
        for (int i = 1; item(i).exists(); ++i) out << item(i)->alpha();
        out << '\n' << messageShown() << '\n';
        return out.str();
    }
    // Adds up the cues of both games, so the test compares one count from before the wait with one
    // from after it.
    int bossSounds() {
        int n = 0;
        for (const char* cue : {"sfx/right", "sfx/wrong", "sfx/twoFaceBossTick", "sfx/offOnSwitch", "sfx/hitSFX",
                                "sfx/inGameGlassBreak"})
            n += plays(cue);
        return n;
    }
    int gamesLive() {
        // Both modules are counted on either floor, so one that was left running beside the
        // other's fight would show too.
        return h.live("BossPretenderController").total() + h.live("BossTwoFaceController").total();
    }
};

TEST_P(ClockBossLoss, LeavesTheSceneStillAndSilentAndTheTeardownLeavesNothing) {
    const LossCase& c = GetParam();
    fight(*c.floor);
    ASSERT_GE(msUntilState("finishSetupBossType", 20000), 0);
    c.reach(*this);
    if (HasFatalFailure()) return;
    game().hudController().adjustStamina(-C().HUD_TOTAL_STAMINA, true);
    ASSERT_EQ(run().floorHold().phase(), FloorHold::Phase::Lost);
    EXPECT_FALSE(pretender().returnActive());
    EXPECT_FALSE(twoFace().returnActive());
    // Taken in the frame of the loss, before the clock moves, so whatever the games still change
    // afterwards shows as a difference.
    const std::string still = scene();
    const int sounds = bossSounds();

    // The live count is first read after 1400 ms, which leaves time for something to end, but the
    // scene must not change even in that time.
    h.advanceMs(1400);
    EXPECT_EQ(gamesLive(), 0) << "no timer, tween or listener of either game";
    EXPECT_EQ(scene(), still) << "nothing of either game moved on";
    // Ten more seconds bring out a late timer, which could move the scene or sound a cue long
    // after the loss.
    h.advanceMs(10000);
    EXPECT_EQ(scene(), still);
    EXPECT_EQ(bossSounds(), sounds) << "no new sound";
    EXPECT_EQ(gamesLive(), 0);

    // The loss alone leaves the scene standing, as the comparisons above need; only this call
    // takes it down, and it must not start anything anew.
    fightCtl().removeBossLvl();
    EXPECT_EQ(gamesLive(), 0);
    EXPECT_FALSE(named("hitarea").exists()) << "the scene is gone";
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ClockBossLoss, ::testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing
