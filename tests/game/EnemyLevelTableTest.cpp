// The run's level table for each mode and played character, and the facing
// mix and clan each floor sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "game/EnemyLevelTable.h"

namespace zandrel::testing {
namespace {

// One played character in one mode. `name` becomes part of the generated test's name, so it must
// be unique and hold only letters, digits or underscores. `clans` leaves out stage 1, the office,
// so it has one entry fewer than the mode has stages.
struct TableCase {
    const char* name;
    int mode;  // 0 easy to 3 insane
    const char* played;
    std::vector<std::string> clans;  // of stages 2 on
};

class EnemyLevelTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(EnemyLevelTable, OfficeThenOneStagePerClanWithoutThePlayersOwn) {
    const TableCase& c = GetParam();
    const Constants C;
    const ModeSet& modeSet = *C.modeSets()[static_cast<std::size_t>(c.mode)];
    const auto table = buildLevelTable(C, modeSet, c.played);
    // Three records a stage: an easy case lists three clans, so it has 4 stages and 12 records.
    // This is an ASSERT because the loops below index the table by position.
    ASSERT_EQ(static_cast<int>(table.size()), modeSet.STAGES * 3);
    for (int set = 1; set <= 3; ++set) {
        const LevelRecord& l = table[static_cast<std::size_t>(set - 1)];
        EXPECT_EQ(l.enemyType, "normal");
        EXPECT_EQ(l.stage, 1);
        EXPECT_EQ(l.set, set);
        // The office has no boss: its third floor is set 3, while the third floor of a clan's
        // stage is set 0 with `boss` true.
        EXPECT_FALSE(l.boss);
        EXPECT_FALSE(l.timer.has_value());
    }
    ASSERT_EQ(static_cast<int>(c.clans.size()), modeSet.STAGES - 1);
    for (std::size_t k = 0; k < c.clans.size(); ++k) {
        for (int f = 0; f < 3; ++f) {
            // The first 3 skips the office's records. For k = 1 and f = 2 the index is 3 + 3 + 2 =
            // 8, the boss floor of stage 3.
            const LevelRecord& l = table[3 + 3 * k + static_cast<std::size_t>(f)];
            SCOPED_TRACE("stage " + std::to_string(k + 2) + " floor " + std::to_string(f + 1));
            EXPECT_EQ(l.enemyType, c.clans[k]);
            EXPECT_EQ(l.stage, static_cast<int>(k) + 2);
            EXPECT_EQ(l.boss, f == 2);
            EXPECT_EQ(l.set, f == 2 ? 0 : f + 1);
            if (f == 2) {
                EXPECT_FALSE(l.timer.has_value());
            } else {
                // The timer depends on the floor within the stage, not on the clan: each clan's
                // stage uses the mode's same two entries, and the boss floor has none.
                EXPECT_EQ(l.timer, modeSet.ENEMY_SPECIAL_TIMER[static_cast<std::size_t>(f)]);
            }
        }
    }
}

// The clans keep one order, Old Bird, Shadow, Two-Face, Pretender, Bimbo, Hypocrite; the player's
// own is taken out and the rest is cut to the mode's stages. Infected is not among them, so that
// row loses none and the cut drops Hypocrite.
INSTANTIATE_TEST_SUITE_P(
    EnemyTables, EnemyLevelTable,
    ::testing::Values(TableCase{"EasyShadow", 0, "Shadow", {"Old Bird", "Two-Face", "Pretender"}},
                      TableCase{"EasyHypocrite", 0, "Hypocrite", {"Old Bird", "Shadow", "Two-Face"}},
                      TableCase{"NormalOldBird", 1, "Old Bird", {"Shadow", "Two-Face", "Pretender", "Bimbo"}},
                      TableCase{"HardPretender", 2, "Pretender",
                                {"Old Bird", "Shadow", "Two-Face", "Bimbo", "Hypocrite"}},
                      TableCase{"InsaneHypocrite", 3, "Hypocrite",
                                {"Old Bird", "Shadow", "Two-Face", "Pretender", "Bimbo"}},
                      TableCase{"InsaneInfected", 3, "Infected",
                                {"Old Bird", "Shadow", "Two-Face", "Pretender", "Bimbo"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FloorCase {
    int floor;
    std::string bossType;     // empty off boss floors
    std::string clan;         // the current clan after the floor's setup
    FacingMix mix;
};

// The floors run in order on one board, because floor 6 expects the mix that floor 5 left behind.
// Run alone or reordered, the boss floor's row would lose its meaning.
TEST_F(BoardTest, EachFloorSetsItsFacingMixAndClanAndABossFloorLeavesTheMixAlone) {
    prepare("Normal");  // Shadow: Old Bird owns stage 2
    const Constants& C = game().constants();
    const ModeSet& normal = C.NORMAL_MODE_SET;
    const std::vector<FloorCase> floors{
        {1, "", "normal", C.NORMAL_ENEMY_SET1}, {2, "", "normal", normal.ENEMY_SET2},
        {3, "", "normal", {100, 0}},            {4, "", "Old Bird", normal.ENEMY_SET1},
        {5, "", "Old Bird", normal.ENEMY_SET2}, {6, "Old Bird", "Old Bird", normal.ENEMY_SET2},
        {7, "", "Two-Face", normal.ENEMY_SET1},
    };
    for (const FloorCase& f : floors) {
        SCOPED_TRACE("floor " + std::to_string(f.floor));
        EXPECT_EQ(board().setDifficulty(f.floor), f.bossType);
        EXPECT_EQ(board().returnCurrSpecialEnemy(), f.clan);
        // The mix is optional and has no value after a reset, so it must be checked before it is
        // dereferenced.
        ASSERT_TRUE(board().returnFacingMix().has_value());
        EXPECT_EQ(board().returnFacingMix()->back, f.mix.back);
        EXPECT_EQ(board().returnFacingMix()->front, f.mix.front);
    }
    board().resetDifficulty();
    EXPECT_EQ(board().returnCurrSpecialEnemy(), "normal");
    EXPECT_FALSE(board().returnFacingMix().has_value());
}

}  // namespace
}  // namespace zandrel::testing
