// What each freeze of a floor stops of the HUD and how the HUD comes back:
// the pause board, an award pop-up, a skill cut-in and the combo-skill
// tutorial, on a normal floor and on the bonus floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "HudFixture.h"
#include "game/CaseName.h"

namespace zandrel::testing {
namespace {

using Reason = FloorHold::Reason;

// The HUD's loops and listeners, as a player would find them.
struct HudState {
    bool refresh, pausable, drain, tracking, skill1, countdown;
    bool operator==(const HudState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const HudState& s) {
    return os << "{refresh " << s.refresh << ", pausable " << s.pausable << ", drain " << s.drain << ", tracking "
              << s.tracking << ", skill1 " << s.skill1 << ", countdown " << s.countdown << "}";
}

class HudFreeze : public HudTest {
public:
    bool logged(const std::string& line) {
        const auto& lines = h.logLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    HudState state() {
        const bool pausable = hud().returnGamePausable();
        const bool drain = hud().returnStaminaDrainOn();
        const bool countdown = hud().returnBonusCountdownOn();
        const bool skill1 = hud().returnPlayerSkillState(1);
        const bool tracking = tracks();
        return {refreshes(), pausable, drain, tracking, skill1, countdown};
    }
};

// Leave: from the start of the leave script; LeaveEnd: from its end.
enum class From { Entry, Leave, LeaveEnd };

struct FreezeCase {
    const char* what;
    bool bonus;
    std::function<void(HudFreeze&)> enter;
    HudState frozen;
    std::function<void(HudFreeze&)> leave;
    // When the HUD restarts, counted from the entry or from the leave script.
    From from;
    double restartMs;
    HudState after;
    int freshBoards;
};

void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.what; }

class HudFreezeTable : public HudFreeze, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(HudFreezeTable, EachFreezeStopsItsPartOfTheHudAndBringsItBack) {
    const FreezeCase& c = GetParam();
    if (c.bonus) {
        playBonusFloor();
    } else {
        playFloor(1);
        chargeSkill1();
    }
    const auto from = mark();
    const double entered = h.now();
    c.enter(*this);
    EXPECT_EQ(state(), c.frozen) << "under the freeze";
    h.advanceMs(200);
    const double left = h.now();
    c.leave(*this);
    const double leaveEnd = h.now();
    ASSERT_TRUE(h.runUntil([&] { return hud().returnGamePausable(); }, 30 * 3)) << "the HUD never came back";
    const double at = h.now() - (c.from == From::Entry ? entered : c.from == From::Leave ? left : leaveEnd);
    EXPECT_GE(at, c.restartMs - 1e-6);
    EXPECT_LT(at, c.restartMs + kFrameMs + 1e-6);
    EXPECT_EQ(state(), c.after) << "after the freeze";
    EXPECT_EQ(resumesSince(from), c.freshBoards);
}

void tapPause(HudFreeze& t) {
    t.h.tap(298, 25);
    t.h.advanceFrames(1);
    ASSERT_TRUE(t.run().returnPaused()) << "the pause button pauses";
}
// The tap lands with its "ended", two frames after it is queued.
void tapPlay(HudFreeze& t) {
    t.h.advanceMs(1100);  // the board's entrance
    t.h.tap(276, 416);
}
constexpr double kPlayMs = 1100 + 2 * kFrameMs;

constexpr HudState kStill{false, false, false, false, false, false};

INSTANTIATE_TEST_SUITE_P(
    Table, HudFreezeTable,
    ::testing::Values(
        FreezeCase{"pause", false, tapPause, kStill, tapPlay, From::Leave, kPlayMs + 1200,
                   {true, true, true, true, true, false}, 1},
        FreezeCase{"pause on the bonus floor", true, tapPause, kStill,
                   [](HudFreeze& t) {
                       tapPlay(t);
                       t.h.advanceFrames(1);
                       EXPECT_TRUE(t.hud().returnBonusCountdownOn()) << "the countdown restarts at the tap";
                   },
                   From::Leave, kPlayMs + 1200, {true, true, false, true, false, true}, 1},
        FreezeCase{"award", false, [](HudFreeze& t) { t.run().holdFloor(Reason::Award); }, kStill,
                   [](HudFreeze& t) { t.run().releaseFloor(Reason::Award); }, From::Leave, 0,
                   {true, true, true, true, true, false}, 1},
        FreezeCase{"award on the bonus floor", true, [](HudFreeze& t) { t.run().holdFloor(Reason::Award); }, kStill,
                   [](HudFreeze& t) { t.run().releaseFloor(Reason::Award); }, From::Leave, 0,
                   {true, true, false, true, false, true}, 1},
        FreezeCase{"skill cut-in", false,
                   [](HudFreeze& t) {
                       t.h.touch("began", 190, 441);
                       t.h.advanceFrames(1);
                       t.h.touch("cancelled", 190, 441);
                   },
                   kStill,
                   [](HudFreeze& t) {
                       ASSERT_TRUE(t.h.runUntil([&] { return t.logged("SkillsController: useSkill(1)"); }, 30 * 3))
                           << "the cut-in never ended in the skill";
                   },
                   // Shadow's first skill gives the board back 750 ms after
                   // it is used, and the HUD follows 500 ms later.
                   From::LeaveEnd, 750 + 500,
                   // The skill is used, and the board was never cleared.
                   {true, true, true, true, false, false}, 0},
        FreezeCase{"combo-skill tutorial", false, [](HudFreeze& t) { t.run().startTutPhase("comboSkill"); },
                   kStill,
                   [](HudFreeze& t) {
                       t.h.advanceMs(1000);
                       t.run().resumeGameFromTut();
                   },
                   From::Leave, 1000, {true, true, true, true, true, false}, 1}),
    CaseName{});

}  // namespace
}  // namespace zandrel::testing
