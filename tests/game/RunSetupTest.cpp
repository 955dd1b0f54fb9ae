// Run setup: the floors of each mode, the level table handed to the board,
// and what a run start resets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"

namespace zandrel::testing {
namespace {

struct ModeCase {
    // Floors count from 1. Each entry of stageEnds is the last floor of a three-floor stage, so 12
    // floors make four stages.
    std::string mode;
    int totalFloors;
    std::vector<int> stageEnds;
};

class RunFloorLists : public RunTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RunFloorLists, FollowTheModesStages) {
    const ModeCase& c = GetParam();
    prepare(c.mode);
    run().startGameScreen(1);
    EXPECT_EQ(run().returnGameMode(), c.mode);
    EXPECT_EQ(run().returnTotalLvls(), c.totalFloors);
    EXPECT_EQ(run().returnBossLvls(), c.stageEnds);
    const auto& table = board().returnLevelTable();
    ASSERT_EQ(static_cast<int>(table.size()), c.totalFloors);
    // The table is indexed from 0, so floor 6 is table[5]. Floor 3 is the one stage end without a
    // boss; from floor 6 on every stage closes with one.
    for (int floor : c.stageEnds) EXPECT_EQ(table[static_cast<std::size_t>(floor - 1)].boss, floor != 3) << floor;
}

INSTANTIATE_TEST_SUITE_P(Modes, RunFloorLists,
                         ::testing::Values(ModeCase{"Easy", 12, {3, 6, 9, 12}},
                                           ModeCase{"Normal", 15, {3, 6, 9, 12, 15}},
                                           ModeCase{"Hard", 18, {3, 6, 9, 12, 15, 18}},
                                           ModeCase{"Insane", 18, {3, 6, 9, 12, 15, 18}}),
                         [](const auto& info) { return info.param.mode; });

// The difficulty is set directly, without prepare(), so the empty mode, zero floors and empty boss
// list are what a run holds before any known mode was applied.
TEST_F(RunTest, AnUnknownModeLeavesTheRunUnprepared) {
    run().setupGameDifficulty("Nightmare");
    EXPECT_EQ(run().returnGameMode(), "");
    EXPECT_EQ(run().returnTotalLvls(), 0);
    EXPECT_TRUE(run().returnBossLvls().empty());
}

TEST_F(RunTest, TheClansSkipThePlayersOwnAndTheirBossesCloseEachStage) {
    prepare("Normal");  // Shadow
    const auto& table = board().returnLevelTable();
    const std::vector<std::string> clans{"Old Bird", "Two-Face", "Pretender", "Bimbo"};
    // Clans begin at index 3, which is floor 4, with three floors each. For k = 2 and f = 0 the
    // index is 3 + 6 = 9, floor 10, whose clan "Pretender" is expected again below once that floor
    // starts.
    for (std::size_t k = 0; k < clans.size(); ++k)
        for (std::size_t f = 0; f < 3; ++f) EXPECT_EQ(table[3 + 3 * k + f].enemyType, clans[k]) << k << f;
    run().startGameScreen(10);
    EXPECT_EQ(run().returnRoundCount(), 10);
    // Floor 10 opens its stage and the boss waits on floor 12, so no boss type is set yet.
    EXPECT_EQ(run().returnBossType(), "");
    EXPECT_EQ(board().returnCurrSpecialEnemy(), "Pretender");
}

TEST_F(RunTest, ARunStartResetsTheLastRunsCountsAndStartsOnTheHandedFloor) {
    // The first run leaves 7 stabs and 900 points behind and is settled before its teardown. The
    // second starts on floor 7, which shows that the floor comes from the argument and not from a
    // count of floors played.
    playFloor(1);
    for (int i = 0; i < 7; ++i) kills().addStabCount();
    game().rankController().addScorePts(900);
    run().calScores();
    run().resetAllGameVars();

    prepare();
    run().startGameScreen(7);
    EXPECT_EQ(run().returnRoundCount(), 7);
    EXPECT_EQ(kills().returnStabCount(), 0);
    EXPECT_EQ(game().rankController().returnHighscoreEarned(), 0);
    EXPECT_EQ(hud().returnStaminaPts(), 190);
    EXPECT_EQ(record().TITLE, "Model Employee") << "the title of the first floor started, saved";
    EXPECT_EQ(saved().TITLE, "Model Employee");
    EXPECT_TRUE(eventLogged("Player reached Level: 7"));
}

}  // namespace
}  // namespace zandrel::testing
