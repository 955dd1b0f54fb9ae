// A lost run: settled once, the lights off after a second and the lost board
// half a second later; a loss under the pause board waits for its play
// button; and nothing of a torn-down run fires later.
#include <gtest/gtest.h>

#include <string>

#include "RunFixture.h"
#include "shell/MenuController.h"

namespace zandrel::testing {
namespace {

class RunLoss : public RunTest {
public:
    bool menuShown() { return game().menuController().mainMenuView().has_value(); }
};

TEST_F(RunLoss, AnEmptiedBarLosesTheRunOnceAndTheLoseBoardFollows) {
    playFloor(1);
    for (int i = 0; i < 6; ++i) kills().addStabCount();
    hud().adjustStamina(-200);
    EXPECT_EQ(phase(), FloorHold::Phase::Playing) << "the drain's next frame loses the run";
    h.advanceFrames(1);
    ASSERT_EQ(phase(), FloorHold::Phase::Lost);
    EXPECT_EQ(saved().STABS, 6);
    EXPECT_EQ(h.live("GameController").appListeners, 0);
    EXPECT_FALSE(kills().returnKillsCheckOn());
    EXPECT_FALSE(hud().returnStaminaDrainOn());
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);

    kills().addStabCount();
    run().endGame();  // a late second loss settles nothing more
    hud().adjustStamina(-50, true);
    EXPECT_EQ(saved().STABS, 6);

    // Counted from the frame of the loss.
    const double lightsOff = msUntil([&] { return lightsAlpha() == 1; });
    EXPECT_GE(lightsOff, 1000);
    EXPECT_LT(lightsOff, 1000 + kFrameMs);
    EXPECT_FALSE(lostBoardShown());
    const double board = lightsOff + msUntil([&] { return lostBoardShown(); });
    EXPECT_GE(board, 1500);
    EXPECT_LT(board, 1500 + kFrameMs);
}

TEST_F(RunLoss, ALossUnderThePauseBoardWaitsForPlayAndIsNotResumed) {
    playFloor(1);
    for (int i = 0; i < 3; ++i) kills().addStabCount();
    run().pauseRound();
    run().endGame();  // as a late hit of a boss would
    h.advanceMs(3000);
    EXPECT_EQ(phase(), FloorHold::Phase::Playing);
    EXPECT_TRUE(run().returnPaused());
    EXPECT_EQ(saved().STABS, 0);
    EXPECT_FALSE(lostBoardShown());

    const auto from = mark();
    h.tap(276, 416);
    EXPECT_EQ(phase(), FloorHold::Phase::Lost);
    EXPECT_EQ(saved().STABS, 3);
    const double board = msUntil([&] { return lostBoardShown(); });
    EXPECT_GE(board, 1500);
    EXPECT_LT(board, 1500 + 3 * kFrameMs);
    EXPECT_EQ(resumesSince(from), 0) << "the board's exit resumes nothing";
}

TEST_F(RunLoss, HomeUnderAWaitingLossSettlesOnce) {
    playFloor(1);
    for (int i = 0; i < 3; ++i) kills().addStabCount();
    run().pauseRound();
    run().endGame();
    h.advanceMs(1100);
    h.tap(56, 416);
    h.advanceMs(3000);
    EXPECT_EQ(saved().STABS, 3);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(phase(), FloorHold::Phase::Gone);
}

TEST_F(RunLoss, ATeardownCancelsTheRunsPendingTimers) {
    prepare();
    run().startGameScreen(1);
    ASSERT_TRUE(tapStoryOn(h));
    // The lead-in is under way once the opening story has gone.
    ASSERT_TRUE(h.runUntil([&] { return h.live("GameController").timers > 0; }, 30));
    run().resetAllGameVars();
    const auto from = mark();
    EXPECT_EQ(h.live("GameController").timers, 0);
    h.advanceMs(5000);
    EXPECT_TRUE(callsSince(from).empty());
    EXPECT_FALSE(hud().returnGamePausable());
    // Gates a framing module might still call after the teardown do nothing.
    run().checkGameType();
    run().setupLiftTransit();
    run().roundEnd();
    h.advanceMs(1000);
    EXPECT_TRUE(callsSince(from).empty());
}

TEST_F(RunLoss, ALossDuringTheLossTimersOfATornDownRunShowsNoBoard) {
    playFloor(1);
    hud().adjustStamina(-200);
    h.advanceFrames(1);
    ASSERT_EQ(phase(), FloorHold::Phase::Lost);
    run().resetAllGameVars();
    h.advanceMs(3000);
    EXPECT_FALSE(lostBoardShown());
    EXPECT_FALSE(menuShown());
}

}  // namespace
}  // namespace zandrel::testing
