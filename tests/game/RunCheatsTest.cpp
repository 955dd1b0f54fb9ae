// The round under each cheat switch, set through the editor: no damage, no
// drain, ten kills a stab and the level jump; and no run with a cheat on
// ever raises the high score.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HudFixture.h"
#include "game/CaseName.h"
#include "support/CheatEditorTaps.h"

namespace zandrel::testing {
namespace {

using Phase = FloorHold::Phase;

// Adds the measuring of a thrown object's hit to the HUD fixture. Its members are public because
// the scripts in the tables reach them through a reference.
class RunCheats : public HudTest {
public:
    engine::Handle<engine::Rect> flash() { return game().gameDisplayController().returnDmgEffect(); }
    // The stamina a frame takes by itself; under god mode it is the whole of the worst frame's
    // loss.
    double drain() { return game().constants().HUD_STAMINA_DECREASE; }

    // Throws an employee's object at the player and waits for it to land;
    // returns the most stamina lost in any one frame meanwhile.
    double worstFrameDuringAThrow() {
        game().gameDisplayController().spawnEnemyAtkObjs("normal", 160, 300);
        double worst = 0;
        // Twelve frames are 400 ms, which must cover the object's flight; the broken glass checked
        // below proves that it did.
        for (int f = 0; f < 12; ++f) {
            const double before = barLost();
            h.advanceFrames(1);
            // The largest loss in one frame is kept, not the total, so a hit stands out from the
            // steady drain.
            worst = std::max(worst, barLost() - before);
        }
        EXPECT_TRUE(h.find("glassBreak").exists()) << "the object has landed";
        return worst;
    }
};

struct SwitchCase {
    const char* what;
    CheatPicks picks;
    // Takes the fixture as an argument because the table is built before a test object exists.
    std::function<void(RunCheats&)> play;
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stand beside the struct;
// without it a failing case would be printed as raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.what; }

class RunUnderASwitch : public RunCheats, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(RunUnderASwitch, TheRoundFollowsTheSwitch) {
    // The switches are set before the script starts its run, so the floor is under them from the
    // first frame.
    setCheats(h, game(), GetParam().picks);
    // Both an empty state and a stored false fail here, so no script runs without its cheat.
    ASSERT_EQ(game().cheatController().returnCheatState(), std::optional<bool>(true));
    GetParam().play(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, RunUnderASwitch,
    ::testing::Values(
        SwitchCase{"god mode", {.god = true},
                   [](RunCheats& t) {
                       t.playFloor(1);
                       // Read before the throw, since only a vibration caused by the hit would
                       // matter.
                       const int shaken = t.vibrations();
                       EXPECT_NEAR(t.worstFrameDuringAThrow(), t.drain(), 1e-9) << "only the drain";
                       EXPECT_EQ(t.flash()->alpha(), 0) << "no red flash";
                       EXPECT_EQ(t.vibrations(), shaken);
                       t.hud().adjustStamina(-t.total());
                       t.h.advanceFrames(3);
                       EXPECT_EQ(t.phase(), Phase::Playing) << "not even a blow of the whole bar";
                   }},
        SwitchCase{"no drain", {.overtime = true},
                   [](RunCheats& t) {
                       t.playFloor(1);
                       // The loss so far is compared with itself five seconds later, and exactly,
                       // because with no drain nothing is subtracted in between.
                       const double lost = t.barLost();
                       t.h.advanceMs(5000);
                       EXPECT_EQ(t.barLost(), lost);
                       // Without the drain the hit stands alone at 25.
                       EXPECT_NEAR(t.worstFrameDuringAThrow(), 25, 1e-9) << "a throw still hurts";
                       t.hud().adjustStamina(-t.total());
                       t.h.advanceFrames(1);
                       EXPECT_EQ(t.phase(), Phase::Lost) << "and an empty bar still loses";
                   }},
        SwitchCase{"ten kills a stab", {.slyvane = true},
                   [](RunCheats& t) {
                       t.playFloor(1);
                       // Three stabs at ten kills each make 30, still short of the target of 40,
                       // so the floor must go on.
                       for (int stab = 1; stab <= 3; ++stab) t.kills().addStabCount();
                       t.h.advanceFrames(2);
                       EXPECT_EQ(t.phase(), Phase::Playing);
                       EXPECT_EQ(t.kills().returnStabCount(), 30);
                       t.kills().addStabCount();
                       t.h.advanceFrames(1);
                       EXPECT_EQ(t.phase(), Phase::Ended) << "a set 1 floor's 40 kills in four stabs";
                   }},
        SwitchCase{"jump to floor 5", {.jumpTaps = 5},
                   [](RunCheats& t) {
                       t.prepare();
                       // The floor asked for here is overridden by the jump: 1 is passed and 5 is
                       // counted.
                       t.run().startGameScreen(1);
                       EXPECT_EQ(t.run().returnRoundCount(), 5);
                       EXPECT_TRUE(t.h.find("liftScreen").exists()) << "the run rides the lift to it";
                       ASSERT_TRUE(t.untilRunning());
                       EXPECT_EQ(t.board().returnCurrSpecialEnemy(), t.game().constants().CHAR_NAME1);
                   }},
        SwitchCase{"jump past an easy run", {.jumpTaps = 18},
                   [](RunCheats& t) {
                       t.prepare("Easy");
                       // A jump beyond the mode's floors is held at the last one, so 18 taps end
                       // on floor 12 of an easy run.
                       t.run().startGameScreen(4);
                       EXPECT_EQ(t.run().returnRoundCount(), 12) << "its last floor";
                       EXPECT_TRUE(t.h.find("liftScreen").exists());
                   }}),
    CaseName{});

// The same run is settled with each switch on, and with none.
struct SettleCase {
    const char* what;
    CheatPicks picks;
    // Whether the 700 points replace the old high score of 50.
    bool raised;
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.what; }

class RunSettledUnderASwitch : public RunCheats, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(RunSettledUnderASwitch, OnlyARunWithoutCheatsRaisesTheHighScore) {
    const SettleCase& c = GetParam();
    record().HIGHSCORE = 50;
    setCheats(h, game(), c.picks);
    playFloor(1);
    kills().addStabCount();
    // 700 is well above 50, so only the cheat can keep the record from rising.
    game().rankController().addScorePts(700);
    h.rt().system().sendEvent("applicationSuspend");
    h.advanceFrames(1);
    ASSERT_TRUE(run().returnPaused()) << "the suspend settled the run";
    EXPECT_EQ(saved().HIGHSCORE, c.raised ? 700 : 50);
    // One stab was made; under ten kills a stab it is saved as 10.
    EXPECT_EQ(saved().STABS, c.picks.slyvane ? 10 : 1) << "the stabs are counted either way";
}

INSTANTIATE_TEST_SUITE_P(Switches, RunSettledUnderASwitch,
                         ::testing::Values(SettleCase{"none", {}, true},
                                           SettleCase{"jump", {.jumpTaps = 1}, false},
                                           SettleCase{"no drain", {.overtime = true}, false},
                                           SettleCase{"god mode", {.god = true}, false},
                                           SettleCase{"ten kills", {.slyvane = true}, false}),
                         CaseName{});

TEST_F(RunCheats, SwitchesPutBackToNoBeforeTheCloseLeaveTheNextRunClean) {
    setCheats(h, game(), {.god = true});
    // Opens the editor again after setCheats, so the default is chosen and closed on as a second
    // visit.
    game().cheatController().startCheatEditor();
    tapCheat(h, cheat_taps::kDefault);
    tapCheat(h, cheat_taps::kClose);
    record().HIGHSCORE = 50;
    playFloor(1);
    // A hit costs 25, as the no-drain case shows, while under god mode a frame loses only the
    // drain, so 20 tells the two apart.
    EXPECT_GT(worstFrameDuringAThrow(), 20) << "hits hurt again";
    game().rankController().addScorePts(700);
    h.rt().system().sendEvent("applicationSuspend");
    h.advanceFrames(1);
    EXPECT_EQ(saved().HIGHSCORE, 700);
}

}  // namespace
}  // namespace zandrel::testing
