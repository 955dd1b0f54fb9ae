// The end of a won fight: the finish's countdown by the boss's health, its
// points taps, the death that wins the floor and drains the health bar, and
// the hand-over to the stage's rating and the next floor's lift.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "BossFightFixture.h"
#include "boss/BossCountdown.h"
#include "engine/Particles.h"
#include "framing/GameUIController.h"

namespace zandrel::testing {
namespace {

// Plays a fight to its finish on the virtual clock and checks the countdown, the points taps and
// the death frame by frame. The parameterised test takes its floor and expected timer text from a
// case, the unit tests call the countdown arithmetic directly, and the fixture tests drive the
// fight through player. Order matters there: the back has to stand before it is stabbed, and the
// finish has to come before the countdown.
struct CountdownCase {
    const char* name;
    BossFloor floor;
    const char* firstFrame;
    int framesToZero;  // after the first frame
};

void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

class BossCountdown : public BossFightTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(BossCountdown, RunsByTheBosssHealthToZeroAndTheDeathFollowsOnTheNextFrame) {
    const CountdownCase& c = GetParam();
    fight(c.floor);
    ASSERT_TRUE(player.untilBackStands());
    ASSERT_TRUE(player.stabToFinish());
    ASSERT_TRUE(player.until("bossStun", 30 * 3));
    auto shadow = h.find("deathTimerShadow").as<engine::Text>();
    // The frame that enters bossStun has already taken one step of two units: 300 units read 298,
    // shown as 04:58, and 150 read 148, shown as 02:28.
    EXPECT_EQ(deathTimer()->text(), c.firstFrame);
    EXPECT_EQ(shadow->text(), c.firstFrame);
    EXPECT_EQ(deathTimer()->alpha(), 1);
    EXPECT_EQ(shadow->alpha(), 1);
    EXPECT_EQ(h.find("timerBG")->alpha(), 1);
    // At two units a frame, 298 needs 149 frames and 148 needs 74. The state holds through the
    // frame that shows 00:00, and the death starts one frame later.
    h.advanceFrames(c.framesToZero);
    EXPECT_EQ(deathTimer()->text(), "00:00");
    EXPECT_EQ(state(), "bossStun");
    h.advanceFrames(1);
    EXPECT_EQ(state(), "bossStunFinish");
}

INSTANTIATE_TEST_SUITE_P(
    ByHealth, BossCountdown,
    ::testing::Values(CountdownCase{"LastOrder300", {"Shadow", "Insane", 18, "Hypocrite"}, "04:58", 149},
                      CountdownCase{"HalfHealth150", kOldBirdFloor, "02:28", 74}),
    [](const auto& info) { return std::string(info.param.name); });

// A step takes two units but stops at zero: 151 falls to 1 in 75 frames, and the 76th ends at 0
// instead of -1.
TEST(BossCountdownUnits, AnOddCountEndsHeldAtZero) {
    int units = 151;
    int frames = 0;
    while (units > 0) {
        units = finishCountdownStep(units);
        ++frames;
    }
    EXPECT_EQ(frames, 76);
    EXPECT_EQ(finishCountdownStep(0), 0);
    EXPECT_EQ(finishCountdownUnits(50, 100), 150);
    EXPECT_EQ(finishCountdownUnits(70, 100), 210);
}

TEST(BossTimeText, SecondsAndSixtiethsInTwoDigitsEach) {
    EXPECT_EQ(BossController::updateTime(0), "00:00");
    EXPECT_EQ(BossController::updateTime(659), "10:59");
    EXPECT_EQ(BossController::updateTime(298), "04:58");
    EXPECT_EQ(BossController::updateTime(60), "01:00");
}

TEST_F(BossFightTest, TheFinishPopsItsCaptionStrikesTheGongAndEachTapEarns200) {
    fight(kOldBirdFloor);
    ASSERT_TRUE(player.untilBackStands());
    ASSERT_TRUE(player.stabToFinish());
    ASSERT_GE(msUntilState("finishHimTextFinish"), 0);
    EXPECT_EQ(plays("sfx/menuGong"), 1);
    // 1500 ms is exactly 45 frames at 30 a second, so the wait is compared without a frame of
    // slack.
    ASSERT_NEAR(msUntilState("bossStun"), 1500, 1e-6);
    EXPECT_FALSE(h.find("stateText").exists());
    EXPECT_EQ(hand()->alpha(), 1);

    auto backSprite = back();
    for (int tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE(tap);
        player.tapBack();
        EXPECT_EQ(score(), 200 * tap);
        EXPECT_EQ(plays("sfx/inGameCounterEnd"), tap);
        EXPECT_EQ(backSprite->tint, (engine::Rgb{175, 1, 1}));
        EXPECT_EQ(h.rt().sprites().sequence(backSprite), "hit");
        EXPECT_EQ(hand()->alpha(), 0);
        // The pop-up is the newest thing on the stage.
        auto stage = h.rt().display().stage();
        // Children count from 1, so numChildren is itself the index of the last one added; the
        // text inside the pop-up is reached the same way.
        auto popUp = stage->child(stage->numChildren()).as<engine::Group>();
        ASSERT_TRUE(popUp.exists());
        EXPECT_EQ(popUp->child(popUp->numChildren()).as<engine::Text>()->text(), "200");
    }
    for (auto effect : h.findAll("stabsEfx")) EXPECT_EQ(effect->alpha(), 0) << "no stab effect for points";
}

TEST_F(BossFightTest, TheCountdownsEndWinsTheFloorAndTheDeathHandsItToTheRating) {
    fight(kOldBirdFloor);
    ASSERT_TRUE(player.untilBackStands());
    for (int i = 0; i < 9; ++i) player.tapBack();
    // Nine stabs of 5 take the health from 50 to 5, and the tenth tap finishes without hurting, so
    // the loss read here still stands when the drain starts.
    const double lostAtTheThreshold = healthLost();
    player.tapBack();
    ASSERT_TRUE(player.until("bossStun", 30 * 3));
    ASSERT_TRUE(player.until("bossStunFinish", 30 * 3));

    EXPECT_EQ(run().floorHold().phase(), FloorHold::Phase::Ended);
    EXPECT_FALSE(game().hudController().returnGamePausable()) << "no pause from here";
    EXPECT_EQ(overlay()->alpha(), 0);
    EXPECT_EQ(plays("sfx/skillAuraFinish"), 1);
    EXPECT_EQ(held("sfx/switchShell"), 0) << "his sound set is released";
    EXPECT_EQ(plays("sfx/bossOldBirdEcho"), 1);
    auto finishBG = h.find("finishBG");
    ASSERT_TRUE(finishBG.exists());
    EXPECT_EQ(finishBG->parent(), layer("bossObjectLayer"));
    EXPECT_TRUE(playing(back(), "death"));
    EXPECT_TRUE(h.rt().particles().running("finishHimEmitter")) << "the rays fire";

    // The health bar drains a point a frame to empty, then stops.
    h.advanceFrames(1);
    EXPECT_EQ(healthLost(), lostAtTheThreshold + 1);
    // At a point a frame, two more seconds cover the tenth of the bar that was left, and the
    // equality shows that the drain does not run past the full bar.
    h.advanceFrames(30 * 2);
    EXPECT_EQ(healthLost(), C().HUD_TOTAL_STAMINA);

    // A tap now earns nothing and takes the last handler away.
    const long long before = score();
    EXPECT_EQ(h.live("BossController").listeners, 1);
    player.tapBack();
    EXPECT_EQ(score(), before);
    EXPECT_EQ(h.live("BossController").listeners, 0);

    // The death's end: the veil over the room, the rays and the background
    // gone, the lights off a second later and the rating half a second after.
    ASSERT_TRUE(h.runUntil([&] { return !h.find("finishBG").exists(); }, 30 * 5));
    EXPECT_EQ(overlay()->alpha(), 1);
    EXPECT_FALSE(h.rt().particles().emitter("finishHimEmitter").exists());
    EXPECT_TRUE(back().exists()) << "the Old Bird lies on his last frame";
    // Both delays below count from this moment, which is why the second is 1500 ms and not the 500
    // ms between the lights and the rating.
    const double deathEnd = h.now();
    EXPECT_NEAR(msUntil([&] { return game().gameDisplayController().returnLights()->alpha() == 1; }), 1000, 1e-6);
    ASSERT_TRUE(h.runUntil([&] { return state().empty(); }, 30));
    EXPECT_NEAR(h.now() - deathEnd, 1500, 1e-6);
    // Three floors make a stage, so a win on floor 6 is rated on the second stage.
    EXPECT_EQ(game().loadDataController().data().STARAWARDS.SHADOW_EASY.S2, 3);
    EXPECT_TRUE(scene().returnBossDisplayGroup().isNull());
    EXPECT_TRUE(starBoardShown(h)) << "the stage's rating";
    ASSERT_TRUE(pressBoardButton(h));
    ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == 7; }, 30 * 3));
    EXPECT_TRUE(h.find("liftScreen").exists()) << "floor 7's lift";
}

}  // namespace
}  // namespace zandrel::testing
