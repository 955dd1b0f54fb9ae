// Clan enemies on the board: where the fill's pick puts one, his health by
// floor, the clan timer that brings another at the next renewal, also when
// it falls due under a freeze, and the hypocrites who never throw on leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardFixture.h"

namespace zandrel::testing {
namespace {

using Reason = FloorHold::Reason;

const std::vector<std::string> kAllBack(10, "back");

struct PickCase {
    const char* name;
    const char* mode;
    int floor;
    int pick;
    int clanAt;  // 0: none in the fill
    const char* kind;
    const char* skill;
    int health;
};

class BoardClanPick : public BoardTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(BoardClanPick, TheFillPutsItsClanEnemyOnePointPastThePickWithTheFloorsHealth) {
    const PickCase& c = GetParam();
    playScripted(c.floor, kAllBack, c.pick, c.mode);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("point " + std::to_string(n));
        const bool clan = n == c.clanAt;
        EXPECT_EQ(enemy(n).enemyType, clan ? c.kind : "normal");
        EXPECT_EQ(skillRecord(n).enemySkill, clan ? c.skill : "none");
        if (!clan) continue;
        EXPECT_EQ(enemy(n).enemyImg, c.kind);
        EXPECT_EQ(enemy(n).facing, "front");
        EXPECT_EQ(enemy(n).health, c.health);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EnemyPicks, BoardClanPick,
    ::testing::Values(PickCase{"OfficeNeverHasOne", "Easy", 1, 1, 0, "", "", 0},
                      PickCase{"PickOneGivesPointTwo", "Easy", 4, 1, 2, "oldBirds", "enemyYinYang", 1},
                      PickCase{"PickNineGivesPointTen", "Easy", 5, 9, 10, "oldBirds", "enemyYinYang", 1},
                      PickCase{"PickTenGivesNone", "Easy", 4, 10, 0, "", "", 0},
                      PickCase{"TwoStabsFromFloorSeven", "Easy", 8, 4, 5, "twoFace", "enemyConfusion", 2},
                      PickCase{"ThreeStabsFromFloorThirteen", "Normal", 13, 5, 6, "officeBimbos", "enemySeduction", 3}),
    [](const auto& info) { return std::string(info.param.name); });

class BoardClan : public BoardTest {
public:
    int clanEnemies() {
        int n = 0;
        for (const EnemyRecord& r : board().returnEnemiesData()) n += r.enemyType != "normal";
        return n;
    }
    // Throws would soon empty the stamina of a long test: without the drain
    // the player takes no hits.
    void keepStamina() { hud().stopStaminaBar(); }
};

TEST_F(BoardClan, TheClanTimerBringsOneClanEnemyAtTheNextRenewalAndStartsAgainThere) {
    playScripted(4, kAllBack);  // Old Bird, set 1: a clan enemy every 9000 ms
    keepStamina();
    ASSERT_EQ(clanEnemies(), 0);
    const double started = h.now();
    ASSERT_TRUE(h.runUntil([&] { return board().returnClanNext(); }, 30 * 12));
    EXPECT_NEAR(h.now() - started, 9000, kFrameMs);
    ASSERT_TRUE(h.runUntil([&] { return clanEnemies() == 1; }, 30 * 8));
    const double joined = h.now();
    EXPECT_FALSE(board().returnClanNext()) << "taken by the renewal";
    for (int n = 1; n <= 10; ++n) {
        if (enemy(n).enemyType == "normal") continue;
        EXPECT_EQ(enemy(n).enemyType, "oldBirds");
        EXPECT_EQ(skillRecord(n).enemySkill, "enemyYinYang");
    }
    // The timer started anew at that renewal. A renewal in the very frame it
    // falls due takes the flag at once and brings the next clan enemy.
    bool firstLeft = false;
    ASSERT_TRUE(h.runUntil(
        [&] {
            const int n = clanEnemies();
            firstLeft = firstLeft || n == 0;
            return board().returnClanNext() || n == 2 || (firstLeft && n == 1);
        },
        30 * 12));
    EXPECT_NEAR(h.now() - joined, 9000, kFrameMs);
}

TEST_F(BoardClan, AClanTimerThatFallsDueUnderAFreezePutsAClanEnemyFirstOnTheFreshBoard) {
    playScripted(4, kAllBack);
    keepStamina();
    h.advanceMs(8000);
    run().holdFloor(Reason::Award);
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);
    EXPECT_FALSE(board().returnClanNext());
    h.advanceMs(1500);
    ASSERT_TRUE(board().returnClanNext()) << "the clan timer runs on through the freeze";
    run().releaseFloor(Reason::Award);
    ASSERT_EQ(board().returnEnemyRecordCount(), 10);
    EXPECT_EQ(enemy(1).enemyType, "oldBirds");
    EXPECT_FALSE(board().returnClanNext());
}

// A clear shuffles the start delays back to their beginning too.
TEST_F(BoardClan, EveryFillAfterAClearDrawsItsOwnClanPickAndTakesTheStartDelaysAgain) {
    playScripted(4, kAllBack, 1);
    keepStamina();
    ASSERT_EQ(enemy(2).enemyType, "oldBirds");
    run().holdFloor(Reason::Award);
    scriptFill(kAllBack, 4);
    run().releaseFloor(Reason::Award);
    ASSERT_EQ(board().returnEnemyRecordCount(), 10);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(enemy(n).enemyType, n == 5 ? "oldBirds" : "normal") << n;
    std::vector<int> starts;
    for (int n = 1; n <= 5; ++n) starts.push_back(enemy(n).spawnDelay);
    std::sort(starts.begin(), starts.end());
    const auto& list = game().constants().EASY_MODE_SET.START_SPAWN_DELAYS;
    EXPECT_EQ(starts, std::vector<int>(list.begin(), list.end()));
}

TEST_F(BoardClan, HypocritesRiseAttackAndLeaveWithoutEverBeingWarned) {
    playScripted(16, kAllBack, 1, "Hard");  // Shadow on hard: the hypocrites own stage 6
    keepStamina();
    ASSERT_EQ(enemy(2).enemyType, "hypocrytes");
    ASSERT_TRUE(untilUp(2));
    bool warned = false;
    ASSERT_TRUE(h.runUntil(
        [&] {
            warned = warned || enemy(2).blinkTimer.serial != 0;
            return enemy(2).state == "none";
        },
        30 * 8));
    EXPECT_FALSE(warned);
    EXPECT_GE(kills().returnMissCount(), 1);
}

}  // namespace
}  // namespace zandrel::testing
