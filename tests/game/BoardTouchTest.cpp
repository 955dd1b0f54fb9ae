// A seeded first floor: taps on backs kill, taps on faces make throws, swipes
// turn, each with its counts, points and timing on the virtual clock.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/AudioRecorder.h"

namespace zandrel::testing {
namespace {

TEST_F(BoardTest, TheSeededFillRisesAfterItsDelaysAndStaysForTheModesWait) {
    playScripted(1, std::vector<std::string>(10, "back"));
    const DelaySet& delays = board().returnEnemiesDelaySet();
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(enemy(n).facing, "back") << n;
        EXPECT_EQ(enemy(n).wait, enemy(n).spawnDelay + delays.wait) << n;
    }
    // The first five take the start delays, in their shuffled order; the rest the lowest draw.
    std::vector<int> starts;
    for (int n = 1; n <= 5; ++n) starts.push_back(enemy(n).spawnDelay);
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<int>{400, 800, 1200, 1600, 2000}));
    for (int n = 6; n <= 10; ++n) EXPECT_EQ(enemy(n).spawnDelay, delays.spawn1) << n;

    // Point 6 rises at spawnDelay: "moveUp" then, "up" 200 ms later.
    const double start = h.now();
    const double rising = msUntil([&] { return enemy(6).state == "moveUp"; });
    EXPECT_NEAR(rising, delays.spawn1, kFrameMs);
    ASSERT_TRUE(untilUp(6));
    EXPECT_NEAR(h.now() - start, delays.spawn1 + 200, kFrameMs);
    const engine::Point at = board().returnSpawnPtPosition(6);
    const double restY = at.y + 6;  // the office look stands 6 points low
    EXPECT_NEAR(slot(6).enemySprite->y, restY - board().returnPopOutPos(6), 0.01);

    // A back-turned employee left alone sinks in 100 ms from his wait, one
    // miss each, and is renewed; so are all who were due by then.
    const int wait6 = enemy(6).wait;
    int due = 0;
    for (int n = 1; n <= 10; ++n) due += enemy(n).wait <= wait6;
    ASSERT_TRUE(h.runUntil([&] { return enemy(6).state != "up"; }, 30 * 5));
    EXPECT_NEAR(h.now() - start, wait6 + 100, kFrameMs);
    EXPECT_EQ(kills().returnMissCount(), due);
    EXPECT_EQ(enemy(6).state, "none") << "a new enemy waits for his own rise";
}

TEST_F(BoardTest, ATapOnABackKillsWithItsPointsAndTheRoadOfTheStab) {
    playScripted(1, alternating());
    ASSERT_TRUE(untilUp(7));
    hud().adjustStamina(-25);
    const int stamina = hud().returnStaminaPts();
    const auto sounds = h.rt().audio().recorder()->callsOf("play").size();
    const auto from = mark();
    tapEnemy(7);
    EXPECT_EQ(kills().returnFloorKills(), 1);
    EXPECT_EQ(kills().returnStabCount(), 1);
    EXPECT_EQ(kills().returnComboCount(), 1);
    EXPECT_EQ(score(), 100) << "a back kill, multiplier 1";
    EXPECT_EQ(sprites().sequence(slot(7).enemySprite), "death");
    EXPECT_EQ(bodySheet(7), "spritesheets/enemies/normalDeath.png");
    EXPECT_EQ(countSince(from, "HUDController: animPortraitState(happy)"), 1);
    EXPECT_NEAR(hud().returnStaminaPts(), stamina + game().constants().ENEMY_STAB_PLUS_STAMINA, 1);
    int cries = 0;
    const auto plays = h.rt().audio().recorder()->callsOf("play");
    for (std::size_t i = sounds; i < plays.size(); ++i) cries += plays[i].path.rfind("sfx/inGameOuchNormal", 0) == 0;
    EXPECT_EQ(cries, 1) << "one stab cry";
    EXPECT_TRUE(h.find("pointsEarned").exists());

    // The death (8 frames in 300 ms) ends in a respawn: a fresh employee.
    ASSERT_TRUE(h.runUntil([&] { return enemy(7).state == "none"; }, 30));
    EXPECT_EQ(bodySheet(7), "spritesheets/enemies/normalFlip.png");
    EXPECT_EQ(kills().returnMissCount(), 0) << "a kill is no miss";
    tapEnemy(7);
    EXPECT_EQ(kills().returnFloorKills(), 1) << "a point that has not risen takes no stab";
}

TEST_F(BoardTest, ATapOnAFaceMakesHimThrowForTwoMissesAndEndsTheCombo) {
    playScripted(1, alternating());
    ASSERT_TRUE(untilAllUp());
    tapEnemy(1);
    ASSERT_EQ(kills().returnComboCount(), 1);
    tapEnemy(2);
    EXPECT_EQ(kills().returnComboCount(), 0);
    EXPECT_EQ(kills().returnMissCount(), 1);
    EXPECT_EQ(kills().returnFloorKills(), 1);
    EXPECT_EQ(bodySheet(2), "spritesheets/enemies/normalThrow.png");
    EXPECT_FALSE(slot(2).hitarea->isVisible) << "a thrower takes no more touches";
    tapEnemy(2);
    EXPECT_EQ(kills().returnMissCount(), 1);

    // The throw (400 ms) ends in a sink at once, without a second warning.
    ASSERT_TRUE(h.runUntil([&] { return enemy(2).state == "none"; }, 30));
    EXPECT_EQ(kills().returnMissCount(), 2);
    EXPECT_TRUE(slot(2).hitarea->isVisible) << "his areas come back at the down step";
}

TEST_F(BoardTest, ASwipeTurnsHimAndTheKillKindFollowsTheFacingHeWasMadeWith) {
    playScripted(1, alternating());
    ASSERT_TRUE(untilAllUp());
    const auto sounds = h.rt().audio().recorder()->callsOf("play").size();
    swipeEnemy(2);  // made facing the player: now his back
    EXPECT_EQ(enemy(2).currFacing, "back");
    EXPECT_EQ(enemy(2).facing, "front");
    EXPECT_GT(h.rt().audio().recorder()->callsOf("play").size(), sounds);
    tapEnemy(2);
    EXPECT_EQ(score(), 300) << "a front kill, whatever he shows now";

    swipeEnemy(3, 40, -40);  // right to left across a back: he faces the player
    EXPECT_EQ(enemy(3).currFacing, "front");
    tapEnemy(3);
    EXPECT_EQ(kills().returnFloorKills(), 1) << "turned to the front, he cannot be stabbed";
    EXPECT_EQ(kills().returnMissCount(), 1);
}

// His areas stay live until he is down, so a back caught while sinking is
// still a kill, and no miss.
TEST_F(BoardTest, AStabWhileHeSinksStillKillsWithoutAMiss) {
    playScripted(1, std::vector<std::string>(10, "back"));
    // The last of the start delays: nobody else leaves while he sinks.
    int n = 1;
    for (int k = 2; k <= 5; ++k)
        if (enemy(k).spawnDelay > enemy(n).spawnDelay) n = k;
    ASSERT_TRUE(untilUp(n));
    const double top = slot(n).enemySprite->y;
    ASSERT_TRUE(h.runUntil([&] { return slot(n).enemySprite->y > top + 1; }, 30 * 5));
    ASSERT_EQ(enemy(n).state, "up") << "still on his way down";
    const auto misses = kills().returnMissCount();
    tapEnemy(n);
    EXPECT_EQ(kills().returnStabCount(), 1);
    EXPECT_EQ(sprites().sequence(slot(n).enemySprite), "death");
    ASSERT_TRUE(h.runUntil([&] { return enemy(n).state == "none"; }, 30));
    EXPECT_EQ(kills().returnMissCount(), misses) << "his sink never ended in a down step";
}

TEST_F(BoardTest, ASwipeThatStopsShortOfHisMiddleTurnsNobody) {
    playScripted(1, alternating());
    ASSERT_TRUE(untilAllUp());
    swipeEnemy(1, -30, -5);
    EXPECT_EQ(enemy(1).currFacing, "back");
    // A cancelled swipe followed by a tap turns nobody either.
    const engine::Point c = areaCentre(slot(1).hitarea);
    h.touch("began", c.x - 30, c.y);
    h.advanceFrames(1);
    h.touch("moved", c.x - 20, c.y);
    h.advanceFrames(1);
    h.touch("cancelled", c.x - 20, c.y);
    h.advanceFrames(1);
    h.tap(c.x + 20, c.y);
    EXPECT_EQ(enemy(1).currFacing, "back");
}

}  // namespace
}  // namespace zandrel::testing
