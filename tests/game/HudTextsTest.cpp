// The HUD refresh: the run score and the floor's done percentage redrawn
// every frame from the kills, each keeping its right edge as it grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"

namespace zandrel::testing {
namespace {

using HudTexts = HudTest;

// Each step adds kills and points and then runs one frame, since the texts change only in the
// refresh. The texts are centred, so a longer one must move left to keep its right edge in place.
TEST_F(HudTexts, KillsShowInTheScoreAndDoneTextsWhichKeepTheirRightEdges) {
    playFloor(1);
    EXPECT_EQ(scoreText(), "0");
    EXPECT_EQ(doneText(), "0%");
    EXPECT_NEAR(rightEdge(shown().score.main), 186, 1e-9);
    EXPECT_NEAR(rightEdge(shown().done.main), 262, 1e-9);

    RankController& rank = game().rankController();
    std::vector<double> scoreEdges;
    // Floor 1's target is 40 kills: 2 of them are 5%, 40 are 100%.
    const std::vector<std::pair<int, std::string>> steps{{2, "5%"}, {2, "10%"}, {36, "100%"}};
    const std::vector<long long> scores{100, 10000, 123456};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The steps hold kills to add, not totals: 2, then 4, then 40 of the 40 needed.
        for (int k = 0; k < steps[i].first; ++k) kills().addStabCount();
        // Points are added to the score, so only the difference is passed: from 100 to 10,000 that
        // is 9,900.
        rank.addScorePts(scores[i] - rank.returnHighscoreEarned());
        h.advanceFrames(1);
        EXPECT_EQ(doneText(), steps[i].second);
        EXPECT_EQ(shown().done.shadow->text(), steps[i].second);
        EXPECT_NEAR(rightEdge(shown().done.main), 262, 1e-9) << doneText();
        EXPECT_DOUBLE_EQ(shown().done.shadow->x, shown().done.main->x + 1);
        EXPECT_DOUBLE_EQ(shown().done.shadow->y, shown().done.main->y + 1) << "one point down, not two";
        EXPECT_EQ(scoreText(), DisplayController::formatNumberText(static_cast<std::uint64_t>(scores[i]), false));
        EXPECT_DOUBLE_EQ(shown().score.shadow->x, shown().score.main->x + 1);
        EXPECT_DOUBLE_EQ(shown().score.shadow->y, shown().score.main->y + 2);
        scoreEdges.push_back(rightEdge(shown().score.main));
    }
    EXPECT_EQ(scoreText(), "123,456");
    for (double edge : scoreEdges) EXPECT_NEAR(edge, scoreEdges.front(), 1e-9) << "the score grows leftward";
    // All the edges equal the first one, so this looser check of a single edge holds for each.
    EXPECT_NEAR(scoreEdges.front(), 186, shown().score.offset) << "within half a digit of its place";
}

TEST_F(HudTexts, TheScoreCanBeRedrawnWithoutTheRefreshAndTheBonusFloorHidesTheDoneText) {
    playBonusFloor();
    // These kills have no target to be measured against, so the percentage must stay at 0.
    for (int k = 0; k < 5; ++k) kills().addStabCount();
    h.advanceFrames(2);
    EXPECT_EQ(doneText(), "0%") << "the bonus floor has no target";
    EXPECT_EQ(shown().done.main->alpha(), 0);
    EXPECT_EQ(shown().done.shadow->alpha(), 0);

    hud().stopUpdateHUD();
    const std::string before = scoreText();
    // Two and a half million shows as "2 mil": the part below a million is dropped, not rounded
    // up.
    game().rankController().addScorePts(2500000);
    h.advanceFrames(1);
    EXPECT_EQ(scoreText(), before) << "no refresh while stopped";
    // Draws at once, with no frame in between.
    hud().setScoreText();
    EXPECT_EQ(scoreText(), "2 mil");
}

}  // namespace
}  // namespace zandrel::testing
