// The game-over screen: the character's pictures over a run torn down at its
// arrival, the score counted up 16888 a frame with its stamp, and the touch
// that shows it whole, blinks the picture and leads home 1500 ms later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelEndFixture.h"
#include "support/TestName.h"

namespace zandrel::testing {
namespace {

class GameOverScreen : public LevelEndTest {
public:
    // The run score the lost run is settled with.
    void scoreBeforeTheLoss(long long score) { game().rankController().addScorePts(score); }
    // 0 while the stamp is hidden and 1 once it has landed.
    double stampAlpha() { return alphaOf("hiscoreStamp"); }
    void touchScreen() { h.tap(160, 300); }
};

// Checks the order of the arrival: the run has to stay until the screen covers it, and only then
// be torn down.
TEST_F(GameOverScreen, ArrivesOverTheDroppedRunWhichIsTornDownBeneathIt) {
    reachLostBoard();
    // A fatal assertion in a helper returns from the helper alone, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(pressBoardButton());
    ASSERT_TRUE(h.runUntil([&] { return gameOverShown(); }, 30 * 3));
    // The arrival's times are measured from the moment the screen first exists.
    const double built = h.now();
    EXPECT_EQ(imagePath("gameOverBG1"), "inGame/liftShadowGameOver.png");
    EXPECT_EQ(imagePath("gameOverBG2"), "inGame/liftShadow2GameOver.png");
    EXPECT_EQ(alphaOf("gameOverBG2"), 0);
    EXPECT_EQ(text("gameOverScore"), "0");
    EXPECT_EQ(yOf("gameOverScreen"), -480);
    touchScreen();  // nothing listens before the arrival
    // The screen slides from -480 past its resting place to 25 in 200 ms, then settles back to 0
    // at 250 ms. The run is still held at the overshoot.
    ASSERT_TRUE(h.runUntil([&] { return yOf("gameOverScreen") == 25; }));
    EXPECT_NEAR(h.now() - built, 200, kFrameMs);
    EXPECT_NE(phase(), FloorHold::Phase::Gone);

    ASSERT_TRUE(h.runUntil([&] { return phase() == FloorHold::Phase::Gone; }));
    // Changes are seen only at frame ends, hence the tolerance of one frame.
    EXPECT_NEAR(h.now() - built, 250, kFrameMs);
    EXPECT_EQ(yOf("gameOverScreen"), 0);
    for (const char* owner : {"GameDisplayController", "HUDController", "EnemyController", "SpriteController",
                              "HUDSpriteController"}) {
        // Whatever could still act on the dropped run is summed, so one check covers each owner
        // and the message tells which kind was left. Sheets and display objects are not part of
        // this sum.
        const engine::LiveCounts live = h.live(owner);
        EXPECT_EQ(live.timers + live.tweens + live.listeners + live.frameListeners + live.sprites, 0)
            << owner << " keeps timers " << live.timers << ", tweens " << live.tweens << ", listeners "
            << live.listeners << ", frame listeners " << live.frameListeners << ", sprites " << live.sprites;
    }
    EXPECT_FALSE(h.find("hud").exists());
    // The teardown clears the selected character, so the picture has to be chosen before it; the
    // next check shows that it stays.
    EXPECT_TRUE(game().characterController().returnCharSelected().empty());
    EXPECT_EQ(imagePath("gameOverBG1"), "inGame/liftShadowGameOver.png") << "chosen before the teardown";
    EXPECT_TRUE(gameOverShown());
    EXPECT_FALSE(menuShown());
}

struct CountCase {
    const char* what;
    long long score;
    // Written to the record before the floor is played, as the score to beat.
    long long bestBefore;
    std::vector<std::string> shown;  // frame by frame from the arrival
    // True when the score is above bestBefore. Scoring 0 against a best of 0 earns no stamp.
    bool stamp;
};

// GameOverScreen already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring a second one.
class GameOverCount : public GameOverScreen, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GameOverCount, CountsTheScoreUpAndStampsANewBest) {
    const CountCase& c = GetParam();
    record().HIGHSCORE = c.bestBefore;
    playFloor(1);
    scoreBeforeTheLoss(c.score);
    // Draining the stamina loses the run, which brings up the board whose button leads to the
    // game-over screen.
    hud().adjustStamina(-200);
    ASSERT_TRUE(pressBoardButton());
    // The count's first frame is the arrival's.
    ASSERT_TRUE(h.runUntil([&] { return phase() == FloorHold::Phase::Gone; }, 30 * 3));
    std::vector<std::string> shown;
    for (;;) {
        // Records a text only when it changes, starting from "0", so a run without points leaves
        // the list empty. For 40000 the steps are 16,888 and 33,776, and the third is capped at
        // 40,000 instead of reaching 50,664.
        if (text("gameOverScore") != (shown.empty() ? "0" : shown.back())) shown.push_back(text("gameOverScore"));
        // Checked after the text is read, so the final value is recorded before the loop ends.
        if (h.live("GameUIController").frameListeners == 0) break;
        h.advanceFrames(1);
    }
    EXPECT_EQ(shown, c.shown);
    // The last value plays the end sound instead of the counter: three values give two counter
    // sounds and one end sound. With no values the difference is -1, which max raises to 0.
    EXPECT_EQ(plays("sfx/inGameCounter"), std::max<int>(0, static_cast<int>(c.shown.size()) - 1));
    EXPECT_EQ(plays("sfx/inGameCounterEnd"), c.shown.empty() ? 0 : 1);
    h.advanceMs(500);
    EXPECT_EQ(stampAlpha(), c.stamp ? 1 : 0);
    EXPECT_EQ(h.find("hiscoreStamp")->xScale, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, GameOverCount,
    ::testing::Values(CountCase{"a new best", 40000, 0, {"16,888", "33,776", "40,000"}, true},
                      CountCase{"below the best", 40000, 50000, {"16,888", "33,776", "40,000"}, false},
                      CountCase{"exactly one step", 16888, 100, {"16,888"}, true},
                      CountCase{"nothing scored", 0, 0, {}, false}),
    [](const auto& info) { return test_support::testName(info.param.what); });

TEST_F(GameOverScreen, ATouchShowsTheScoreAndStampAtOnceBlinksAndLeadsHome) {
    playFloor(1);
    // Takes twelve steps of 16888, so the count is still far from done two frames after the
    // arrival.
    scoreBeforeTheLoss(200000);
    hud().adjustStamina(-200);
    ASSERT_TRUE(pressBoardButton());
    ASSERT_TRUE(h.runUntil([&] { return phase() == FloorHold::Phase::Gone; }, 30 * 3));
    h.advanceFrames(2);
    ASSERT_NE(text("gameOverScore"), "200,000") << "still counting";
    // Later plays are counted from this mark, which leaves out the sounds already made by the
    // count.
    const std::size_t from = playMark();
    h.touch("began", 160, 300);
    h.advanceFrames(1);
    h.touch("ended", 160, 300);
    h.advanceFrames(1);
    const double touched = h.now();
    EXPECT_EQ(text("gameOverScore"), "200,000");
    EXPECT_EQ(h.live("GameUIController").frameListeners, 0);
    // The touch listener goes with the first touch, which is why the second one below has no
    // effect.
    EXPECT_EQ(h.live("GameUIController").listeners, 0);
    EXPECT_EQ(plays("sfx/offOnSwitch", from), 1);
    EXPECT_EQ(plays("sfx/inGameCounterEnd", from), 0) << "a touch skips the end sound";

    // Six 100 ms steps, ending visible; the stamp lands meanwhile.
    std::vector<double> blink;
    // Samples the picture at each 100 ms step. The small margin absorbs rounding in the summed
    // frame times, which could otherwise cost an extra frame.
    for (int step = 1; step <= 6; ++step) {
        while (h.now() - touched < 100 * step - 1e-6) h.advanceFrames(1);
        blink.push_back(alphaOf("gameOverBG2"));
    }
    EXPECT_EQ(blink, (std::vector<double>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(stampAlpha(), 1);
    touchScreen();
    EXPECT_EQ(plays("sfx/offOnSwitch", from), 1) << "a second touch does nothing";

    ASSERT_TRUE(h.runUntil([&] { return menuShown(); }, 30 * 3));
    EXPECT_NEAR(h.now() - touched, 1500, kFrameMs);
    EXPECT_TRUE(gameOverShown()) << "the menu slides down over it";
    ASSERT_TRUE(h.runUntil([&] { return !gameOverShown(); }, 30 * 2));
    EXPECT_EQ(h.live("GameUIDisplayController").total(), 0);
    // Long enough for a forgotten timer or tween to show itself before the last count.
    h.advanceMs(5000);
    EXPECT_EQ(h.live("GameUIController").total(), 0);
}

TEST_F(GameOverScreen, ATouchAfterTheCountFindsTheStampShownAndStartsNoOther) {
    playFloor(1);
    // Two steps are enough: 16,888 and then 20,000.
    scoreBeforeTheLoss(20000);
    hud().adjustStamina(-200);
    ASSERT_TRUE(pressBoardButton());
    ASSERT_TRUE(h.runUntil([&] { return phase() == FloorHold::Phase::Gone; }, 30 * 3));
    ASSERT_TRUE(h.runUntil([&] { return text("gameOverScore") == "20,000"; }, 30));
    // The finger comes down as the count ends and lifts in the next frame,
    // before the stamp's landing has moved it.
    h.touch("began", 160, 300);
    h.advanceFrames(1);
    // These two checks pin down the narrow moment under test: the count is over, but the stamp has
    // not begun to appear.
    ASSERT_EQ(h.live("GameUIController").frameListeners, 0);
    ASSERT_EQ(stampAlpha(), 0);
    h.touch("ended", 160, 300);
    h.advanceFrames(1);
    EXPECT_EQ(h.live("GameUIController").tweens, 3 + 6) << "one stamp landing and the six blinks";
    // Enough for the stamp to land, yet short of the 1500 ms after which the screen leads home.
    h.advanceMs(1000);
    EXPECT_EQ(stampAlpha(), 1);
    EXPECT_EQ(h.find("hiscoreStamp")->xScale, 1);
}

}  // namespace
}  // namespace zandrel::testing
