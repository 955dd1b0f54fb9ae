// Points per kill kind times the combo multiplier reached, the order of the
// stab chain (points before the combo step), the boss's unmultiplied 200,
// and the player's title by floor, saved at once.
#include <gtest/gtest.h>

#include <string>

#include "RunFixture.h"

namespace zandrel::testing {
namespace {

// No floor is started by the points tests, which call the rank and kills controllers directly, so
// a score there comes from the test's own calls alone.
class Rank : public RunTest {
public:
    RankController& rank() { return game().rankController(); }
    // The tutorial would freeze a running floor at 10; no floor runs here.
    void combo(int n) {
        // The count climbs one at a time and so passes each multiplier step on its way to n;
        // combo(0) leaves it as it is.
        for (int i = 0; i < n; ++i) kills().addComboCount(1);
    }
};

struct PointsCase {
    const char* kind;
    int combo;
    int base;
    int multiplier;
    // Equals base times multiplier except for the boss: at combo 45 the multiplier is 4, yet 200
    // is scored.
    long long scored;
};

class RankPoints : public Rank, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(RankPoints, AKillScoresItsBaseTimesTheMultiplierAndGivesTheBase) {
    const PointsCase& c = GetParam();
    combo(c.combo);
    // Asserted first, so that a wrong multiplier stops the case before it shows up as a wrong
    // score.
    ASSERT_EQ(kills().returnComboBonus(), c.multiplier);
    // Starting from 1000 shows that a kill adds to the score instead of replacing it.
    rank().addScorePts(1000);
    // The return value leaves the multiplier out: "front" at combo 20 returns 300 while the score
    // goes up by 600.
    EXPECT_EQ(rank().gainScorePts(c.kind), c.base);
    EXPECT_EQ(rank().returnHighscoreEarned(), 1000 + c.scored);
}

// The combos sit on both sides of the steps: 19 and 20, 29 and 30, 39 and 40. A "normal" kill has
// base 0, so its multiplier of 2 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    , RankPoints,
    ::testing::Values(PointsCase{"back", 0, 100, 1, 100}, PointsCase{"front", 19, 300, 1, 300},
                      PointsCase{"front", 20, 300, 2, 600}, PointsCase{"special", 29, 600, 2, 1200},
                      PointsCase{"back", 30, 100, 3, 300}, PointsCase{"special", 35, 600, 3, 1800}, PointsCase{"back", 39, 100, 3, 300},
                      PointsCase{"back", 40, 100, 4, 400}, PointsCase{"special", 57, 600, 4, 2400},
                      PointsCase{"boss", 0, 200, 1, 200}, PointsCase{"boss", 45, 200, 4, 200},
                      PointsCase{"normal", 25, 0, 2, 0}),
    [](const auto& info) {
        // Kind and combo together name the case, and GoogleTest refuses duplicate names, so a new
        // row must not repeat a pair.
        return std::string(info.param.kind) + "AtCombo" + std::to_string(info.param.combo);
    });

TEST_F(Rank, TheKillThatReachesTwentyStillScoresOnceTheNextTwice) {
    // Points come before the combo step, so the kills at combos 0 to 19 score 100 each and the
    // 21st, at combo 20, scores 200: 2200 in all.
    for (int i = 0; i < 21; ++i) {
        rank().gainScorePts("back");
        kills().addComboCount(1);
    }
    EXPECT_EQ(rank().returnHighscoreEarned(), 20 * 100 + 200);
    kills().resetComboCount();
    // With the multiplier still at 2 this kill would add 600 instead of 300.
    rank().gainScorePts("front");
    EXPECT_EQ(rank().returnHighscoreEarned(), 20 * 100 + 200 + 300) << "a reset drops the multiplier";
    rank().resetScorePts();
    EXPECT_EQ(rank().returnHighscoreEarned(), 0);
}

struct TitleCase {
    int floor;
    const char* title;
};

class RankTitles : public Rank, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(RankTitles, TheFloorsTitleIsSavedAtOnce) {
    const TitleCase& c = GetParam();
    // A title found in no row, so the expected one can only come from the call below.
    record().TITLE = "Greenhorn";
    game().rankController().changePlayerTitle(c.floor);
    EXPECT_EQ(record().TITLE, c.title);
    // saved() reads the record file through a fresh loader, so a change made only in memory would
    // fail here.
    EXPECT_EQ(saved().TITLE, c.title);
}

INSTANTIATE_TEST_SUITE_P(, RankTitles,
                         ::testing::Values(TitleCase{1, "A Nobody"}, TitleCase{4, "Intern Star"},
                                           TitleCase{9, "New Supervisor"}, TitleCase{12, "Super-Visor"},
                                           TitleCase{18, "Great Director"}, TitleCase{26, "CEO Omega"}),
                         [](const auto& info) { return "Floor" + std::to_string(info.param.floor); });

TEST_F(Rank, AFloorOutsideTheTableLeavesTheTitle) {
    record().TITLE = "Office Hero";
    // 0 and 27 lie just outside the table's first and last floors, 1 and 26.
    for (int floor : {0, 27, -3}) {
        game().rankController().changePlayerTitle(floor);
        EXPECT_EQ(record().TITLE, "Office Hero") << "floor " << floor;
    }
}

TEST_F(Rank, ARunStartedOnStage2WritesIntern_StarAtItsFirstFloor) {
    playFloor(4);
    EXPECT_EQ(record().TITLE, "Intern Star");
    EXPECT_EQ(saved().TITLE, "Intern Star");
    // winFloor returns once floor 5 is counted, and by then that floor's title must be in the
    // file.
    winFloor();
    EXPECT_EQ(saved().TITLE, "Employee Minor");
}

}  // namespace
}  // namespace zandrel::testing
