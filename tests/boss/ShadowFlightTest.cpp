// The Shadow's flight on the virtual clock: her layouts, what a touch on
// her or on a bomb sets off, her escapes, and the new flights that follow.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "ShadowFlightFixture.h"
#include "support/LevelEndBoards.h"

namespace zandrel::testing {
namespace {

// Drives a whole boss fight through the fixture and reads the outcome from sprites, sounds, logged
// lines and stamina. Single tests look at one scene, while ShadowTimeline plays a table row: it
// takes the row's steps in order, notes the clock after each, then watches on and compares when
// layouts and back phases came with the row's marks. Each step starts from the state the last one
// left, so their order matters. A helper that fails fatally only returns to its caller, so
// HasFatalFailure has to be tested before the fight is driven further.
TEST_F(ShadowFlightTest, FliesOffFirstThenEachLayoutFliesHerSmallAndTheBombsFullSizeFacingTheirWay) {
    fight(kShadowFloor);
    ASSERT_TRUE(h.runUntil([&] { return sub() == "bossMoveOutScreen"; }, 30 * 10));
    const double start = h.now();
    EXPECT_TRUE(playing(boss(), "attack"));
    ASSERT_TRUE(h.runUntil([&] { return sub() == "bossStartGame"; }, 30));
    // A frame lasts 33.3 ms, so a tolerance of 34 lets the change be seen one frame off the 500
    // ms.
    EXPECT_NEAR(h.now() - start, 500, 34) << "off to x 400 first";

    // Going round four times checks layouts that follow an escape as well as the first one.
    for (int flight = 0; flight < 4; ++flight) {
        SCOPED_TRACE(flight);
        // The sign of xScale is her facing, so only its size is fixed here; the area is compared
        // with the sign included.
        EXPECT_EQ(std::abs(boss()->xScale), 0.3);
        EXPECT_EQ(boss()->yScale, 0.3);
        EXPECT_EQ(bossArea()->xScale, boss()->xScale) << "her area shrinks and mirrors with her";
        EXPECT_EQ(bossArea()->yScale, 0.3);
        EXPECT_TRUE(bossArea()->isVisible);
        EXPECT_TRUE(playing(boss(), "attack"));
        for (std::size_t i = 0; i < 5; ++i) {
            auto b = bomb(i);
            // The target decides the facing that is expected: -60 needs an xScale of -1, anything
            // else 1. The check on targetPosX below then turns down any third value, since a
            // target of 380 would count as flying right and fail against 390.
            const bool flyingLeft = b->intValue("targetPosX") == -60;
            EXPECT_EQ(b->xScale, flyingLeft ? -1 : 1);
            EXPECT_EQ(b->yScale, 1);
            EXPECT_EQ(b->intValue("targetPosX"), flyingLeft ? -60 : 390);
            EXPECT_GE(b->intValue("targetPosY"), 100);
            EXPECT_LE(b->intValue("targetPosY"), 450);
            EXPECT_EQ(b->alpha(), 1);
            EXPECT_TRUE(bombArea(i)->isVisible);
        }
        EXPECT_EQ(sounding("sfx/shadowBossBomb"), 1) << "the fuse";
        EXPECT_EQ(sounding("sfx/shadowBossMove"), 1) << "her wings";
        // Each flight: the bombs turn once on their way across.
        untilEscape();
        // Half a second lets the bombs arrive, and still ends well before the restart that follows
        // an escape after 2000 ms and would lay them out anew.
        h.advanceMs(500);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_TRUE(atTarget(bomb(i)));
            EXPECT_EQ(bomb(i)->rotation, 360);
        }
        ASSERT_TRUE(h.runUntil([&] { return std::abs(boss()->x) == 60 || boss()->x == 390; }, 30 * 3));
        // Being away from her target is the sign that a new layout has begun. Without this wait
        // the next round would check the flight that just ended.
        ASSERT_TRUE(h.runUntil([&] { return !atTarget(boss()); }, 30 * 3)) << "no next flight";
    }
}

// What a run of touches and escapes sets off, timed from one of its steps.
enum class Step { Escape, Bomb, Catch, BackPhase };

struct Mark {
    std::size_t step;  // counted from 0
    double ms;         // after that step
    // Equality is exact, so measured times must be rounded to whole milliseconds before they are
    // compared, as marks does.
    bool operator==(const Mark&) const = default;
};

// An empty layouts or backPhases list is an expectation too: nothing of that kind may start during
// watchMs.
struct Timeline {
    const char* what;
    std::vector<Step> steps;
    double watchMs;  // after the last step
    std::vector<Mark> layouts, backPhases;
    // Blows over the whole row, steps included; the test multiplies them by the boss's damage.
    int hurts;
};

// GoogleTest finds these overloads by argument type and uses them in failure messages in place of
// raw bytes.
void PrintTo(const Timeline& t, std::ostream* os) { *os << t.what; }
void PrintTo(const Mark& m, std::ostream* os) { *os << m.ms << " ms after step " << m.step; }

class ShadowTimeline : public ShadowFlightTest, public ::testing::WithParamInterface<Timeline> {
public:
    // The fatal assertions return from this method only, so it has to be void and its caller must
    // look for a failure after each step.
    void take(Step step) {
        switch (step) {
            case Step::Escape:
                untilEscape();
                return;
            case Step::Bomb:
                // The result is the index of the bomb that was hit, so 0 is a success and only a
                // negative number means none.
                ASSERT_GE(touchABomb(), 0) << "no bomb within reach";
                return;
            case Step::Catch:
                // The touch is tried again on each frame, for up to 90 frames or three seconds,
                // because she may be out of reach at first.
                ASSERT_TRUE(h.runUntil([&] { return touchTheBoss(); }, 30 * 3)) << "she could not be reached";
                ASSERT_EQ(sub(), "bossTapped");
                return;
            case Step::BackPhase:
                ASSERT_TRUE(h.runUntil([&] { return state() == "bossBackFace"; }, 30 * 2));
                return;
        }
    }
    // Each time as a mark after the step given in the expectation.
    static std::vector<Mark> marks(const std::vector<double>& times, const std::vector<Mark>& expected,
                                   const std::vector<double>& stepTimes) {
        std::vector<Mark> out;
        for (std::size_t i = 0; i < times.size(); ++i) {
            // A time beyond the expected ones is counted from step 0, so it stays in the list and
            // makes the comparison fail. A layout at 13500.2 ms whose expected mark names a step
            // taken at 10000 ms becomes 3500 after that step.
            const std::size_t step = i < expected.size() ? expected[i].step : 0;
            out.push_back({step, std::round(times[i] - stepTimes[step])});
        }
        return out;
    }
};

TEST_P(ShadowTimeline, FollowsItsStepsOnTheClock) {
    const Timeline& t = GetParam();
    untilFlight();
    if (HasFatalFailure()) return;
    // Read after the flight has begun and before the first step, so that only blows from the steps
    // and the watch are counted.
    const double lostBefore = staminaLost();
    std::vector<double> stepTimes;
    for (Step step : t.steps) {
        take(step);
        if (HasFatalFailure()) return;
        stepTimes.push_back(h.now());
    }
    const Followed followed = watch(t.watchMs);
    // In BombAfterEscape the one layout must come 3500 ms after step 1. If the escape's own
    // restart still fired 2000 ms after step 0, the list would not match.
    EXPECT_EQ(marks(followed.layouts, t.layouts, stepTimes), t.layouts);
    EXPECT_EQ(marks(followed.backPhases, t.backPhases, stepTimes), t.backPhases);
    EXPECT_EQ(staminaLost() - lostBefore, t.hurts * damage());
    // A missing mark alone would not show a layout that was asked for at the wrong time, so the
    // log must be free of this line too.
    EXPECT_EQ(logged("BossShadowController: no layout outside a front phase"), 0);
}

// An escape's restart gives way to a bomb's, and a bomb's to the catch;
// bombs still flying after the catch hurt and restart nothing.
const Timeline kTimelines[] = {
    {"Escape", {Step::Escape}, 3000, {{0, 2000}}, {}, 0},
    {"Bomb", {Step::Bomb}, 4000, {{0, 3500}}, {}, 1},
    {"BombThenEscape", {Step::Bomb, Step::Escape}, 4000, {{0, 3500}}, {}, 1},
    {"BombAfterEscape", {Step::Escape, Step::Bomb}, 4000, {{1, 3500}}, {}, 1},
    {"Catch", {Step::Catch}, 4000, {}, {{0, 700}}, 0},
    {"BombAfterCatch", {Step::Catch, Step::Bomb}, 4000, {}, {{0, 700}}, 1},
    {"BombInBackPhase", {Step::Catch, Step::BackPhase, Step::Bomb}, 3000, {}, {}, 1},
};

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Steps, ShadowTimeline, ::testing::ValuesIn(kTimelines),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ShadowFlightTest, ABombTouchedHurtsOnceLocksTheRestAndFliesOnWhileSheStopsNothing) {
    untilFlight();
    const double lost = staminaLost();
    const int i = touchABomb();
    ASSERT_GE(i, 0);
    EXPECT_EQ(sub(), "bombTapped");
    EXPECT_TRUE(shadow().returnBombLock());
    EXPECT_EQ(bomb(i)->alpha(), 0);
    EXPECT_FALSE(bombArea(i)->isVisible);
    EXPECT_FALSE(bossArea()->isVisible);
    EXPECT_EQ(plays("sfx/shadowBossBombExplode"), 1);
    EXPECT_EQ(sounding("sfx/shadowBossBomb"), 0) << "the fuse stops";

    // The others fly on, and neither they nor she take a touch.
    const double x = boss()->x;
    h.advanceFrames(3);
    EXPECT_NE(boss()->x, x);
    // All five are tried, the bomb already hit among them, and then the boss herself: six more
    // touches that must leave the loss at a single blow.
    for (std::size_t k = 0; k < 5; ++k)
        touchEnding([&] { return std::optional<engine::Point>({bomb(k)->x, bomb(k)->y}); });
    touchEnding([&] { return std::optional<engine::Point>({boss()->x, boss()->y}); });
    EXPECT_EQ(staminaLost() - lost, damage());
    EXPECT_EQ(plays("sfx/shadowBossBombExplode"), 1);
    EXPECT_EQ(sub(), "bombTapped");
}

TEST_F(ShadowFlightTest, ATouchOnABombOverHerCountsForTheBombAlone) {
    untilFlight();
    // A bomb's area lies above hers: put one on her as the touch ends.
    auto aim = [&] {
        // A bomb and its touch area are separate objects, so both have to be moved. Two bombs are
        // stacked on her to show that one touch reaches just the upper one.
        bomb(0)->x = bombArea(0)->x = boss()->x;
        bomb(0)->y = bombArea(0)->y = boss()->y;
        bomb(1)->x = bombArea(1)->x = boss()->x;
        bomb(1)->y = bombArea(1)->y = boss()->y;
        return std::optional<engine::Point>(engine::Point{boss()->x, boss()->y});
    };
    ASSERT_TRUE(h.runUntil([&] { return boss()->x > 40 && boss()->x < 280; }, 30 * 3));
    const double lost = staminaLost();
    ASSERT_TRUE(touchEnding(aim));
    EXPECT_EQ(staminaLost() - lost, damage()) << "one bomb, once";
    EXPECT_EQ(sub(), "bombTapped");
    EXPECT_EQ(bomb(1)->alpha(), 0) << "the upper bomb";
    EXPECT_EQ(bomb(0)->alpha(), 1);
    EXPECT_NE(state(), "bossBackFace");
    // A catch leads to the back phase after 700 ms, so a second is long enough for a wrongly
    // counted one to show.
    h.advanceMs(1000);
    EXPECT_NE(state(), "bossBackFace") << "she was not caught";
}

TEST_F(ShadowFlightTest, TheCatchStopsHerInTheAirWhileTheBombsFlyOn) {
    untilFlight();
    ASSERT_TRUE(h.runUntil([&] { return touchTheBoss(); }, 30 * 3));
    ASSERT_EQ(sub(), "bossTapped");
    EXPECT_TRUE(playing(boss(), "hit"));
    EXPECT_FALSE(bossArea()->isVisible);
    EXPECT_EQ(sounding("sfx/shadowBossMove"), 0);
    EXPECT_EQ(sounding("sfx/shadowBossBomb"), 0);
    const double x = boss()->x, y = boss()->y;
    std::vector<double> bombXs;
    for (std::size_t i = 0; i < 5; ++i) bombXs.push_back(bomb(i)->x);
    // This stays short of the 700 ms after which the back phase begins.
    h.advanceMs(300);
    EXPECT_EQ(boss()->x, x);
    EXPECT_EQ(boss()->y, y);
    // Some bombs may already have reached their targets and stand still, so one that moved is
    // enough.
    int moved = 0;
    for (std::size_t i = 0; i < 5; ++i) moved += bomb(i)->x != bombXs[i];
    EXPECT_GT(moved, 0);
}

TEST_F(ShadowFlightTest, TheStageShowsTheMissUnderEveryTouchUntilSheIsCaught) {
    untilFlight();
    auto vfx = shadowScene().hitNoneVFX;
    h.tap(30, 120);
    EXPECT_EQ(vfx->x, 30);
    EXPECT_EQ(vfx->y, 120);
    EXPECT_EQ(vfx->alpha(), 1);
    EXPECT_TRUE(vfx->isVisible);
    EXPECT_TRUE(playing(vfx, "hitEfx"));
    h.advanceMs(200);
    EXPECT_EQ(vfx->alpha(), 0) << "it hides itself";

    // The bomb under a touch still gets it.
    ASSERT_GE(touchABomb(), 0);
    EXPECT_EQ(vfx->alpha(), 1);

    // After the catch the miss no longer shows, until a flight after an escape.
    ASSERT_TRUE(player.winFront());
    // Visibility is read here because alpha also drops to 0 after an ordinary miss and would not
    // tell the two apart.
    EXPECT_FALSE(vfx->isVisible);
    h.tap(30, 120);
    EXPECT_FALSE(vfx->isVisible);
}

TEST_F(ShadowFlightTest, AfterABackPhaseSheStandsAMomentFliesOffAndTheNextFlightFollowsHerExit) {
    untilFlight();
    ASSERT_TRUE(player.winFront());
    ASSERT_TRUE(player.untilBackStands());
    ASSERT_GE(msUntilState("bossFrontFace"), 0) << "the back phase runs out";
    ASSERT_GE(msUntil([&] { return std::abs(boss()->xScale) == 0.8; }), 0);
    // The 1000 ms she stands and the 1800 ms to her exit both count from here, which leaves 800 ms
    // for flying off.
    const double front = h.now();
    EXPECT_EQ(boss()->x, 160);
    EXPECT_EQ(boss()->y, 240);
    EXPECT_TRUE(playing(boss(), "idle"));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(bomb(i)->alpha(), 0) << "no bomb is left frozen";
        EXPECT_FALSE(bombArea(i)->isVisible);
    }
    ASSERT_GE(msUntil([&] { return sub() == "bossMove"; }), 0);
    EXPECT_NEAR(h.now() - front, 1000, 1);
    EXPECT_TRUE(playing(boss(), "attack"));
    EXPECT_EQ(sounding("sfx/shadowBossMove"), 1);
    ASSERT_GE(msUntil([&] { return boss()->x == 600; }), 0);
    EXPECT_NEAR(h.now() - front, 1800, 1);
    const double gone = h.now();
    // The layout is due 2000 ms after her exit; the extra 500 ms would reveal a second one.
    const Followed followed = watch(2500);
    ASSERT_EQ(followed.layouts.size(), 1u);
    EXPECT_NEAR(followed.layouts[0] - gone, 2000, 1);
    EXPECT_TRUE(shadowScene().hitNoneVFX->isVisible);
    EXPECT_EQ(sub(), "bossStartGame");
}

// The fault this guards against: a restart left pending beside another laid
// out a flight in the back phase and took the back sprite away.
TEST_F(ShadowFlightTest, AnEscapeABombAndACatchEndOnTheStagesStarRating) {
    untilFlight();
    untilEscape();
    ASSERT_GE(touchABomb(), 0);
    // The bomb's restart is due exactly now, and the escape's earlier one must not have upset it.
    h.advanceMs(3500);
    ASSERT_EQ(sub(), "bossStartGame");
    ASSERT_TRUE(player.win()) << "the back sprite must stay until the death";
    EXPECT_GE(game().loadDataController().data().STARAWARDS.OLDBIRD_EASY.S2, 1) << "the stage is rated";
    EXPECT_TRUE(starBoardShown(h));
}

}  // namespace
}  // namespace zandrel::testing
