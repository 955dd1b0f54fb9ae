// The star rating of a stage's last floor by the stamina left, stored by
// character, mode and stage, never lowering a stored rating.
#include <gtest/gtest.h>

#include <string>

#include "RunFixture.h"
#include "framing/GameUIController.h"
#include "game/CaseName.h"
#include "support/BossFightPlayer.h"

namespace zandrel::testing {
namespace {

struct StarCase {
    const char* what;
    int staminaLeft;
    int stored;  // the stage's stars before
    int stars;   // this stage's rating
    int after;   // stored afterwards
};

class RunStars : public RunTest, public ::testing::WithParamInterface<StarCase> {
public:
    // Lowers the stamina to `left` points with a flagged hit, which never
    // waits for the drain.
    void leaveStamina(int left) {
        // The hit is one point smaller than the gap: from 190 down to 134 it is 134 - 189 = -55.
        // For nothing left it is -(190 - 1.4) = -188.6, which has to read as 0 without losing the
        // run, since roundEnd() must still rate the floor. At full stamina no hit is made.
        const double full = hud().returnStaminaPts();
        if (left < full) hud().adjustStamina(left > 0 ? left - (full - 1) : -(full - 1.4), false, true);
    }
};

TEST_P(RunStars, ByTheStaminaLeft) {
    const StarCase& c = GetParam();
    // Floor 3 closes stage 1 and has no boss, so roundEnd() can be called directly. The stored
    // stars must be in the record before that call, as the new rating is weighed against them.
    record().STARAWARDS.SHADOW_NORMAL.S1 = c.stored;
    playFloor(3, "Normal");
    leaveStamina(c.staminaLeft);
    // The cases sit right at the limits, where one point off would change the rating, so the
    // reading is confirmed first.
    ASSERT_EQ(hud().returnStaminaPts(), c.staminaLeft);
    run().roundEnd();
    EXPECT_EQ(game().gameUIController().returnStarRating(), c.stars);
    EXPECT_EQ(saved().STARAWARDS.SHADOW_NORMAL.S1, c.after);
    EXPECT_EQ(saved().STARAWARDS.SHADOW_NORMAL.S2, 0);
    EXPECT_EQ(saved().STARAWARDS.SHADOW_EASY.S1, 0);
}

// The limits are strict. Of 190 points, 70 percent is 133: 134 earns three stars and 133 two. 40
// percent is 76: 77 earns two and 76 one. The stored value is the higher of old and new, so a 1
// against a stored 3 leaves 3.
INSTANTIATE_TEST_SUITE_P(Table, RunStars,
                         ::testing::Values(StarCase{"full", 190, 0, 3, 3}, StarCase{"just above 70 percent", 134, 0, 3, 3},
                                           StarCase{"70 percent", 133, 0, 2, 2}, StarCase{"half", 95, 1, 2, 2},
                                           StarCase{"just above 40 percent", 77, 0, 2, 2},
                                           StarCase{"40 percent", 76, 0, 1, 1},
                                           StarCase{"nothing left still beats the stage", 0, 0, 1, 1},
                                           StarCase{"a worse rating keeps the stored one", 20, 3, 1, 3}),
                         CaseName{});

TEST_F(RunTest, ABossFloorsRatingGoesToItsStage) {
    // Floor 9 is the last of the third group of three floors, so its rating belongs in S3 and S2
    // stays untouched. Here the won fight itself has to lead to the board; the test never calls
    // roundEnd().
    playFloor(9, "Hard");
    ASSERT_TRUE(BossFightPlayer(h, game()).win());
    ASSERT_TRUE(h.runUntil([&] { return starBoardShown(); }, 30 * 10)) << "the fight ends on the star board";
    EXPECT_EQ(run().returnRoundCount(), 9);
    EXPECT_EQ(record().STARAWARDS.SHADOW_HARD.S3, 3);
    EXPECT_EQ(record().STARAWARDS.SHADOW_HARD.S2, 0);
}

TEST_F(RunTest, AWonFloorThatEndsNoStageOpensTheWinBoardUnratedOnce) {
    playFloor(4);
    run().roundEnd();
    // The second call must not stack another board on the first, hence exactly one winBoardBack.
    // Floor 4 is no multiple of three, so no stars are given.
    run().roundEnd();
    EXPECT_EQ(h.findAll("winBoardBack").size(), 1u);
    EXPECT_FALSE(starBoardShown());
    EXPECT_EQ(game().gameUIController().returnStarRating(), 0);
    ASSERT_TRUE(pressBoardButton());
    ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == 5; }, 30 * 3));
}

}  // namespace
}  // namespace zandrel::testing
