// The Two-Face's room on his floor: the first try's memorising, theft and
// black-out on the clock, the find with misses before it, the find clock
// running out and the later try that follows his throw, and pauses while
// the hand sweeps and while the lights flicker.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "BossClockFixture.h"
#include "support/moves/ScreenLook.h"

namespace zandrel::testing {
namespace {

// These tests play the room inside a whole fight: they wait for a named state or sub-state, then
// measure the time it took and look at the screen, the sounds and the stamina. A first try runs
// from startObservationTimer through the theft, startBlackOut and delayBlackOut to
// startFindItemTimer. A tap on the stolen item then leads to delayBossBackFace, while a clock that
// runs out leads to bossDmgPlayer, his throw and a later try that begins with delayStartGame and
// restoreAllItems. The pause tests stop this path midway and measure what is left of it after
// play.
const TwoFaceBossMode& easyRoom(const Constants& C) { return C.EASY_MODE_SET.TWOFACE_BOSS_MODE; }

class TwoFaceRoomTest : public BossClockTest {
public:
    void tapAt(engine::Point p) { h.tap(p.x, p.y); }
    // The place is looked up at each tap, so it follows whichever item the current try has chosen.
    void tapStolen() { tapAt(middleOf(stolen())); }
    // Half of the damage that his thrown object does in full, rounded down: a damage of 25 would
    // give 12.
    double hitCost() { return std::floor(C().BOSS_ATTACK_DMG[1] * 0.5); }
    // The fight's setup has begun the first try; `setupAt` is when.
    void untilFirstTry() {
        // A negative result means the state was not reached in time. The assertion leaves only
        // this helper, so callers check HasFatalFailure before going on.
        ASSERT_GE(msUntilState("finishSetupBossType", 20000), 0);
        setupAt = h.now();
    }
    double sinceSetup() { return h.now() - setupAt; }
    double setupAt = 0;
};

TEST_F(TwoFaceRoomTest, TheFirstTryShowsTheRoomStealsAnItemInTheDarkAndItsPlaceTappedWins) {
    fight(kTwoFaceFloor);
    untilFirstTry();
    if (HasFatalFailure()) return;
    const double memorise = easyRoom(C()).MEMORIZE_TIME;
    const int before = stamina();
    EXPECT_EQ(subState(), "startObservationTimer");
    EXPECT_EQ(messageShown(), "twoFaceBossMsg1.png");
    EXPECT_TRUE(sounding("sfx/twoFaceBossTick"));
    EXPECT_EQ(named("blackOut")->alpha(), 0) << "the whole room lit";
    EXPECT_EQ(stolen()->alpha(), 1);
    EXPECT_FALSE(shown("hitarea"));
    EXPECT_FALSE(shown("itemHitarea"));
    h.advanceMs(memorise / 2);
    // The hand turns 360 degrees over the memorising time, so the tolerance is one frame's turn.
    // With 5000 ms that would be 2.4 degrees.
    EXPECT_NEAR(named("clockHand")->rotation, 180, 360 * kFrameMs / memorise + 1e-9) << "half a sweep";
    // This tap, the miss after it and the later ones in the theft and the dark must all be
    // ignored; the stamina and the cross are checked for all of them once the find phase starts.
    tapStolen();
    tapAt(missSpot());

    ASSERT_GE(msUntil([&] { return bossShows() == "steal"; }), 0);
    EXPECT_NEAR(sinceSetup(), memorise, kFrameMs);
    EXPECT_FALSE(sounding("sfx/twoFaceBossTick"));
    EXPECT_EQ(messageShown(), "");
    tapStolen();

    // Sounds are counted from here, so switches heard earlier in the fight do not matter.
    const int switches = plays("sfx/offOnSwitch");
    ASSERT_GE(msUntilSubState("startBlackOut"), 0);
    EXPECT_NEAR(sinceSetup(), memorise + 1000, kFrameMs);
    EXPECT_EQ(plays("sfx/offOnSwitch"), switches + 1);
    ASSERT_GE(msUntilSubState("delayBlackOut"), 0);
    // The steps add up from the start of the try: 1000 ms of theft, 250 of flicker and 2000 of
    // darkness give 3250. Measuring each from the same start keeps rounding to frames from piling
    // up.
    EXPECT_NEAR(sinceSetup(), memorise + 1250, kFrameMs);
    EXPECT_EQ(named("blackOut")->alpha(), 1) << "the flicker ends dark";
    EXPECT_EQ(boss()->y, 630) << "come in, then sunk out of sight";
    tapStolen();

    ASSERT_GE(msUntilSubState("startFindItemTimer"), 0);
    EXPECT_NEAR(sinceSetup(), memorise + 3250, kFrameMs);
    EXPECT_EQ(plays("sfx/offOnSwitch"), switches + 2);
    EXPECT_EQ(named("blackOut")->alpha(), 0);
    EXPECT_EQ(stolen()->alpha(), 0) << "the item is gone";
    EXPECT_EQ(messageShown(), "twoFaceBossMsg2.png");
    EXPECT_TRUE(sounding("sfx/twoFaceBossTick"));
    EXPECT_EQ(stamina(), before) << "no tap before the find phase counted";
    EXPECT_EQ(named("cross")->alpha(), 0);
    EXPECT_EQ(state(), "finishSetupBossType");

    // Read before the tap, since the circle must land where the item stood at that moment.
    const engine::Point place = middleOf(stolen());
    const int rights = plays("sfx/right");
    tapStolen();
    EXPECT_EQ(subState(), "delayBossBackFace");
    EXPECT_EQ(named("circle")->alpha(), 1);
    EXPECT_EQ(middleOf(named("circle")).x, place.x);
    EXPECT_EQ(middleOf(named("circle")).y, place.y);
    EXPECT_EQ(plays("sfx/right"), rights + 1);
    EXPECT_EQ(bossShows(), "hit");
    EXPECT_FALSE(sounding("sfx/twoFaceBossTick"));
    EXPECT_FALSE(shown("hitarea"));
    EXPECT_FALSE(shown("itemHitarea"));
    EXPECT_EQ(named("clockHand")->alpha(), 0);
    // The found item stays circled for a second before the back phase begins.
    EXPECT_NEAR(msUntilState("bossBackFace"), 1000, kFrameMs);
    EXPECT_EQ(stamina(), before);
}

struct MissCase {
    const char* name;
    int misses;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }

class TwoFaceMisses : public TwoFaceRoomTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(TwoFaceMisses, EachCostsHalfAHitWithItsCrossAndTheClockRunsOnToTheFind) {
    const MissCase& c = GetParam();
    fight(kTwoFaceFloor);
    untilFinding();
    if (HasFatalFailure()) return;
    const int before = stamina();
    const int wrongs = plays("sfx/wrong");
    for (int i = 0; i < c.misses; ++i) {
        const double turned = named("clockHand")->rotation;
        tapAt(missSpot());
        // A miss that stopped the hand or set it back would fail this, as the angle must grow
        // across the tap.
        EXPECT_GT(named("clockHand")->rotation, turned) << "the find clock runs on";
        EXPECT_EQ(named("cross")->alpha(), 1);
        EXPECT_EQ(middleOf(named("cross")).x, missSpot().x);
        EXPECT_EQ(middleOf(named("cross")).y, missSpot().y);
    }
    // The rounding is done for each miss and not on the sum: with a damage of 25, two misses cost
    // 24.
    EXPECT_EQ(stamina(), c.misses ? staminaAfter(before, c.misses * hitCost()) : before);
    EXPECT_EQ(plays("sfx/wrong"), wrongs + c.misses);
    EXPECT_EQ(subState(), "startFindItemTimer");

    tapStolen();
    EXPECT_EQ(subState(), "delayBossBackFace") << "a find after misses still wins";
    EXPECT_EQ(named("cross")->alpha(), 0);
    EXPECT_EQ(plays("sfx/wrong"), wrongs + c.misses) << "one tap is never a find and a miss";
    EXPECT_GE(msUntilState("bossBackFace", 1500), 0);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
const MissCase kMisses[] = {{"NoMiss", 0}, {"OneMiss", 1}, {"TwoMisses", 2}};

INSTANTIATE_TEST_SUITE_P(BeforeTheFind, TwoFaceMisses, ::testing::ValuesIn(kMisses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoFaceRoomTest, TheFindClockRunningOutCirclesTheItemAndHisThrowLeadsToALaterTry) {
    fight(kTwoFaceFloor);
    untilFinding();
    if (HasFatalFailure()) return;
    // TIME is in seconds, while the memorising time is already in milliseconds.
    const double findMs = easyRoom(C()).TIME * 1000.0;
    const int before = stamina();
    // Kept now because the later try steals again, and the check in the dark is about this item.
    const int lastStolen = twoFace().returnStolenItem();
    const engine::Point place = middleOf(stolen());
    const double found = h.now();

    // The limit is a second longer than expected, so a late end is reported as a wrong time and
    // not as a missing state.
    ASSERT_GE(msUntilSubState("bossDmgPlayer", findMs + 1000), 0);
    // Two units a frame from the find phase's own frame on.
    EXPECT_NEAR(h.now() - found, findMs, kFrameMs / 2);
    EXPECT_EQ(named("circle")->alpha(), 1);
    EXPECT_EQ(middleOf(named("circle")).x, place.x);
    EXPECT_EQ(middleOf(named("circle")).y, place.y);
    EXPECT_FALSE(sounding("sfx/twoFaceBossTick"));
    EXPECT_FALSE(shown("itemHitarea"));
    EXPECT_EQ(named("clockHand")->rotation, 0);
    EXPECT_EQ(messageShown(), "");

    const double out = h.now();
    ASSERT_GE(msUntil([&] { return bossShows() == "attack"; }), 0);
    EXPECT_NEAR(h.now() - out, 1000, kFrameMs);
    ASSERT_GE(msUntilSubState("delayStartGame", 5000), 0) << "the attack's end begins a later try";

    const double later = h.now();
    ASSERT_GE(msUntilSubState("restoreAllItems"), 0);
    // This is the 2000 that the end of the attack sequence passes to startTwoFaceGame.
    EXPECT_NEAR(h.now() - later, 2000, kFrameMs);
    EXPECT_EQ(named("blackOut")->alpha(), 1);
    EXPECT_EQ(item(lastStolen)->alpha(), 1) << "the last item put back in the dark";
    EXPECT_EQ(named("circle")->alpha(), 0);
    EXPECT_EQ(stamina(), staminaAfter(before, C().BOSS_ATTACK_DMG[1])) << "his object hurts once";
    ASSERT_GE(msUntilSubState("startObservationTimer"), 0);
    // The 2000 ms wait is followed by 1500 ms from the restoring in the dark to the lit room.
    EXPECT_NEAR(h.now() - later, 3500, kFrameMs);
    EXPECT_EQ(named("blackOut")->alpha(), 0);
    EXPECT_EQ(messageShown(), "twoFaceBossMsg1.png");
    EXPECT_FALSE(shown("hitarea")) << "no taps while the room is memorised";
    EXPECT_FALSE(shown("itemHitarea"));
    // Checked a second time to catch an object that hurts again after its first hit.
    EXPECT_EQ(stamina(), staminaAfter(before, C().BOSS_ATTACK_DMG[1]));
    ASSERT_TRUE(player.winFront()) << "the later try is won like the first";
}

TEST_F(TwoFaceRoomTest, AfterARunOutBackPhaseTheNextTryRestoresTheItemAfter400Ms) {
    fight(kTwoFaceFloor);
    ASSERT_TRUE(player.winFront());
    const int lastStolen = twoFace().returnStolenItem();
    // Nothing is tapped in the back phase, so it ends by its own time.
    ASSERT_GE(msUntilState("bossFrontFace"), 0);
    ASSERT_GE(msUntilSubState("delayStartGame", 1500), 0);
    const double again = h.now();
    EXPECT_TRUE(playing(boss(), "idle"));
    ASSERT_GE(msUntilSubState("restoreAllItems"), 0);
    // Much shorter than the 2000 ms after a throw, as no attack comes before this try.
    EXPECT_NEAR(h.now() - again, 400, kFrameMs);
    EXPECT_EQ(item(lastStolen)->alpha(), 1);
    EXPECT_EQ(named("blackOut")->alpha(), 1);
    ASSERT_TRUE(player.winFront()) << "and is won like the first";
}

TEST_F(TwoFaceRoomTest, APauseInTheFlickerLeavesTheRoomDarkAndTheFindComesTwoSecondsAfterPlay) {
    fight(kTwoFaceFloor);
    ASSERT_GE(msUntilSubState("startBlackOut", 20000), 0);
    // Two frames are about 67 ms into the 250 ms flicker, so the pause falls inside it.
    h.advanceFrames(2);
    pauseIn("finishSetupBossType");
    if (HasFatalFailure()) return;
    const double flicker = named("blackOut")->alpha();
    h.advanceMs(2000);
    // Compared exactly, because not even one frame of the flicker may run during the pause.
    EXPECT_EQ(named("blackOut")->alpha(), flicker) << "the flicker stopped where it stood";
    EXPECT_EQ(subState(), "startBlackOut");

    pressPlay();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return subState() == "delayBlackOut"; }, 30 * 3));
    const double resumed = h.now();
    EXPECT_EQ(named("blackOut")->alpha(), 1) << "dark at once";
    EXPECT_GE(boss()->y, 630) << "out of sight";
    ASSERT_GE(msUntilSubState("startFindItemTimer"), 0);
    // The full darkness is counted from the resume; what was left of the flicker is dropped and
    // not added.
    EXPECT_NEAR(h.now() - resumed, 2000, kFrameMs);
    EXPECT_EQ(messageShown(), "twoFaceBossMsg2.png");
    EXPECT_EQ(named("blackOut")->alpha(), 0);
    ASSERT_TRUE(player.winFront());
}

TEST_F(TwoFaceRoomTest, APauseWhileTheHandSweepsHoldsItAndTheTheftFollowsItsTimeLeft) {
    fight(kTwoFaceFloor);
    untilFirstTry();
    if (HasFatalFailure()) return;
    const double memorise = easyRoom(C()).MEMORIZE_TIME;
    h.advanceMs(1000);
    pauseIn("finishSetupBossType");
    if (HasFatalFailure()) return;
    // Read after the pause has taken hold, so the frames spent on pausing count as time used. With
    // 5000 ms to memorise and a pause at 1033, 3967 would remain.
    const double pausedAt = sinceSetup();
    const double turned = named("clockHand")->rotation;
    const double bossY = boss()->y;
    h.advanceMs(3000);
    EXPECT_EQ(named("clockHand")->rotation, turned);
    EXPECT_EQ(boss()->y, bossY);
    EXPECT_EQ(named("blackOut")->alpha(), 0);
    EXPECT_TRUE(sounding("sfx/twoFaceBossTick")) << "the tick plays on under the board";

    pressPlay();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilResumed());
    const double resumed = h.now();
    ASSERT_GE(msUntil([&] { return bossShows() == "steal"; }), 0);
    // The hand's sweep and the memorising end together.
    EXPECT_NEAR(h.now() - resumed, memorise - pausedAt, 2 * kFrameMs);
    // The hand must have made its full turn, so the theft neither cuts the sweep short nor waits
    // after it.
    EXPECT_NEAR(named("clockHand")->rotation, 360, 1e-9);
    ASSERT_TRUE(player.winFront());
}

}  // namespace
}  // namespace zandrel::testing
