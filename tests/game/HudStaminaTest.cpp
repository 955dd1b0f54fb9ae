// Stamina: the drain per frame, hits and refills, and the loss of the run,
// exactly once and on the frame after the hit that empties the bar.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HudFixture.h"
#include "game/CaseName.h"

namespace zandrel::testing {
namespace {

using Phase = FloorHold::Phase;

// The bar is measured as loss, not as what remains: barLost() is 1 on a full bar and total(), 190,
// on an empty one. The whole-number points are read beside it, since the two part at the ends of
// the range.
class HudStamina : public HudTest {
public:
    engine::Handle<engine::Rect> flash() { return game().gameDisplayController().returnDmgEffect(); }
};

TEST_F(HudStamina, TheDrainTakesItsShareEachFrameAndKillsGiveItBack) {
    playFloor(1);
    const double start = barLost();
    h.advanceFrames(30);
    // The 30 frames take 6 in all, 0.2 a frame; the tolerance covers the rounding of adding
    // fractions.
    EXPECT_NEAR(barLost(), start + 30 * game().constants().HUD_STAMINA_DECREASE, 1e-9);
    EXPECT_NEAR(capGap(), barLost(), 1e-9) << "the cap sits at the middle piece's left end";
    // The loss is fractional and the points are its rounded remainder: 7.2 lost would leave 182.8,
    // shown as 183.
    EXPECT_EQ(hud().returnStaminaPts(), static_cast<int>(std::lround(total() - barLost())));

    hud().adjustStamina(-25);
    const double hit = barLost();
    // 6 from the drain and 25 from the hit. No frame runs between the hit and this check, so the
    // drain adds nothing more.
    EXPECT_NEAR(hit, start + 6 + 25, 1e-9);
    hud().adjustStamina(game().constants().ENEMY_STAB_PLUS_STAMINA);
    EXPECT_NEAR(barLost(), hit - 8, 1e-9);
    EXPECT_TRUE(hud().returnStaminaDrainOn()) << "a board refill restarts the drain";

    // More than any loss can be. The middle piece stops at a width of 1, not 0, while the points
    // are set to the full 190.
    hud().adjustStamina(500);
    EXPECT_EQ(barLost(), 1);
    EXPECT_EQ(hud().returnStaminaPts(), 190) << "a refill past the loss fills the bar";
    // The next frame works from the bar again: 1.2 lost leaves 188.8, which rounds to 189.
    h.advanceFrames(1);
    EXPECT_EQ(hud().returnStaminaPts(), 189) << "at most 189 after any other change";
}

TEST_F(HudStamina, AHitFlashesTheScreenRedAndShakesTheDeviceWhenVibrationIsOn) {
    playFloor(1);
    const int before = vibrations();
    hud().adjustStamina(-25);
    EXPECT_EQ(flash()->fill, (engine::Rgb{200, 0, 0}));
    EXPECT_EQ(flash()->alpha(), 0.5);
    EXPECT_EQ(vibrations(), before + 1);
    // The flash lasts 80 + 150 ms; two frames more allow for steps that fall between frames.
    h.advanceMs(80 + 150 + 2 * kFrameMs);
    EXPECT_EQ(flash()->alpha(), 0);

    // The setting takes effect in the middle of a floor: the second hit leaves the count where the
    // first put it.
    record().VIBRATION = 0;
    hud().adjustStamina(-25);
    EXPECT_EQ(vibrations(), before + 1);
}

// How the run is lost: the script ends with the hit or drain frame that
// empties the bar; `framesToLoss` more frames lose it.
struct LossCase {
    const char* what;
    std::function<void(HudStamina&)> empty;
    // 0 when the emptying call itself loses the run, 1 when the loss waits for the next frame.
    int framesToLoss;
    // Whether the red flash is visible as soon as the script returns.
    bool flashed;
};

// GoogleTest finds this by the argument's type and prints the case's words instead of the bytes of
// the struct.
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.what; }

class HudStaminaLoss : public HudStamina, public ::testing::WithParamInterface<LossCase> {};

TEST_P(HudStaminaLoss, TheRunIsLostOnceWithTheBarFullyCovered) {
    const LossCase& c = GetParam();
    playFloor(1);
    // Gives the floor a count to save, so that saving it twice, or saving a later stab, can be
    // told from saving it once.
    for (int i = 0; i < 4; ++i) kills().addStabCount();
    const int shaken = vibrations();
    c.empty(*this);
    EXPECT_EQ(flash()->alpha() > 0, c.flashed);
    EXPECT_GT(vibrations(), shaken);
    // The phase is checked before each frame, which proves the loss comes no earlier than stated.
    // With 0 frames the loop is skipped and the run must be lost already.
    for (int f = 0; f < c.framesToLoss; ++f) {
        EXPECT_EQ(phase(), Phase::Playing) << "frame " << f;
        h.advanceFrames(1);
    }
    ASSERT_EQ(phase(), Phase::Lost);
    // The points end at 1 although the bar is drawn fully lost; just before the loss they can read
    // 0.
    EXPECT_EQ(hud().returnStaminaPts(), 1);
    EXPECT_EQ(barLost(), total());
    EXPECT_FALSE(hud().returnStaminaDrainOn());
    EXPECT_EQ(saved().STABS, 4);

    // An object still in flight, or a boss's late blow, lands afterwards.
    kills().addStabCount();
    const int after = vibrations();
    // One blow as a boss deals it and one refill as a skill gives it. Neither may move the points
    // or shake the device once the run is lost.
    hud().adjustStamina(-50, true);
    hud().adjustStamina(30, false, true);
    EXPECT_EQ(vibrations(), after);
    EXPECT_EQ(hud().returnStaminaPts(), 1);
    // Time for a second settlement to show itself: with the stab added above it would save 5.
    h.advanceMs(3000);
    EXPECT_EQ(saved().STABS, 4) << "settled once";
}

INSTANTIATE_TEST_SUITE_P(
    Table, HudStaminaLoss,
    ::testing::Values(
        LossCase{"a hit of the whole bar, no flash", [](HudStamina& t) { t.hud().adjustStamina(-190); }, 1, false},
        LossCase{"a boss blow that empties the bar, at once",
                 [](HudStamina& t) {
                     t.hud().adjustStamina(-150);
                     // Outlasts the first hit's flash, so the flash checked after the script
                     // belongs to the second blow.
                     t.h.advanceMs(300);
                     EXPECT_EQ(t.phase(), Phase::Playing);
                     t.hud().adjustStamina(-60, true);
                 },
                 0, true},
        LossCase{"the drain past the total, then one frame more",
                 [](HudStamina& t) {
                     // Brings the loss to 189.9 from wherever it stands: with 1 lost the hit is
                     // 188.9. The next frame's 0.2 would make 190.1, past the total of 190.
                     t.hud().adjustStamina(-(t.total() - 1.1 - t.barLost() + 1));
                     EXPECT_NEAR(t.barLost(), t.total() - 0.1, 1e-9);
                     t.h.advanceFrames(1);
                     EXPECT_GT(t.barLost(), t.total() - 1e-9) << "drawn at the total, no further";
                     EXPECT_EQ(t.hud().returnStaminaPts(), 0);
                 },
                 1, true},
        LossCase{"a hit that carries the loss past the total",
                 [](HudStamina& t) {
                     t.hud().adjustStamina(-(t.total() - 1 - t.barLost() + 1) + 0.1);
                     // The hit above leaves 189.9 lost, and 5.1 more makes 195.
                     t.hud().adjustStamina(-5.1);
                     EXPECT_EQ(t.barLost(), t.total()) << "195 lost draws 190";
                     EXPECT_EQ(t.hud().returnStaminaPts(), 0);
                 },
                 1, true}),
    CaseName{});

// A board's refill or hit needs the drain to run; a skill's counts anyway.
struct StillCase {
    const char* what;
    // Brings the run to a state in which the drain stands still.
    std::function<void(HudStamina&)> to;
};

void PrintTo(const StillCase& c, std::ostream* os) { *os << c.what; }

class HudStaminaStill : public HudStamina, public ::testing::WithParamInterface<StillCase> {};

TEST_P(HudStaminaStill, BoardRefillsAndHitsChangeNothingButSkillRefillsCount) {
    GetParam().to(*this);
    const double lost = barLost();
    const int points = hud().returnStaminaPts();
    // Both constants carry their own sign, so they are passed as they are.
    hud().adjustStamina(game().constants().ENEMY_STAB_PLUS_STAMINA);
    hud().adjustStamina(game().constants().ENEMY_STAB_MINUS_STAMINA);
    EXPECT_EQ(barLost(), lost);
    EXPECT_EQ(hud().returnStaminaPts(), points);
    EXPECT_FALSE(hud().returnStaminaDrainOn()) << "nor does either start the drain";
    // The hit goes first to make room for the refill: on a full bar a refill changes nothing, and
    // the net loss would be 20 instead of 15.
    hud().adjustStamina(-20, false, true);
    hud().adjustStamina(5, false, true);
    EXPECT_NEAR(barLost(), lost + 15, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, HudStaminaStill,
                         ::testing::Values(StillCase{"paused",
                                                     [](HudStamina& t) {
                                                         t.playFloor(1);
                                                         // The 40 frames drain 8, as much as a stab gives
                                                         // back, so a refill wrongly counted would show.
                                                         t.h.advanceFrames(40);
                                                         t.run().pauseRound();
                                                     }},
                                           StillCase{"bonus", [](HudStamina& t) { t.playBonusFloor(); }}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zandrel::testing
