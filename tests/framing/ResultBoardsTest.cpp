// The won and lost boards: what each shows for the floor's enemy kind and
// set, their drop-in and their 1250 ms cue, where Next and Home lead, and
// that a board left early takes its cue with it and never falls back in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelEndFixture.h"
#include "engine/Sprites.h"
#include "framing/SpriteGameUIController.h"
#include "support/TestName.h"

namespace zandrel::testing {
namespace {

// Plays a floor to its won or lost board, then steps the harness clock and compares what the board
// shows, plays and leaves behind with the moment it was built or its button was tapped. The reach
// helpers assert inside a void method, which ends the helper but not its caller, so the tests
// return on HasFatalFailure before they touch a board that may not exist. Times are allowed a
// frame or two of slack. The two parameterized classes reuse these readers, one for the texts by
// floor, one for the moment of leaving.
class ResultBoards : public LevelEndTest {
public:
    // The lookup's result is dereferenced unchecked, so k must be a key the constants hold.
    std::string key(const std::string& k) { return std::string(*game().constants().text(k)); }
    // Counts from the test's first recorded play, so once true it stays true and can serve as a
    // runUntil condition.
    bool jinglePlayed(const std::string& path) { return plays(path) > 0; }
    bool emitterRunning(const std::string& name) { return h.rt().particles().running(name); }
    double overlayAlpha() { return game().gameDisplayController().returnBlackOverlay()->alpha(); }
};

TEST_F(ResultBoards, TheWonBoardDropsInOverTheDimmedLevelAndItsCueComesAt1250) {
    reachWonBoard(1);
    if (HasFatalFailure()) return;
    // reachWonBoard returns as soon as the board exists, so this is time zero for the waits below.
    const double built = h.now();
    EXPECT_EQ(imagePath("boardTitle"), "inGameUI/titleWin.png");
    EXPECT_TRUE(h.find("boardHomeBtn").exists());
    auto figure = h.find("winFigure").as<engine::Sprite>();
    ASSERT_TRUE(figure.exists());
    EXPECT_EQ(figure->parent(), h.find("winBoardFront").as<engine::Group>());
    EXPECT_EQ(h.rt().sprites().sequence(figure), "winAnim");
    EXPECT_TRUE(h.rt().sprites().isPlaying(figure));
    EXPECT_EQ(h.rt().audio().volume(OptionsController::kMusicChannel), 0.1);
    // Both layers start 480 points above their resting y of 0, which lies further down because y
    // grows downward.
    EXPECT_EQ(yOf("winBoardBack"), -480);
    EXPECT_EQ(yOf("winBoardFront"), -480);

    const auto since = [&] { return h.now() - built; };
    // The waits follow the order of the drop-in: the overlay is dim at 500 ms, the board
    // overshoots to 20 at 1000 and is back at 0 at 1100. Each wait starts where the last one
    // ended, so they can't be reordered.
    ASSERT_TRUE(h.runUntil([&] { return overlayAlpha() == 0.7; }));
    EXPECT_NEAR(since(), 500, kFrameMs);
    EXPECT_EQ(plays("sfx/dropMenu"), 1) << "the drop sound when the level is dimmed";
    ASSERT_TRUE(h.runUntil([&] { return yOf("winBoardBack") == 20; }));
    EXPECT_NEAR(since(), 1000, kFrameMs);
    ASSERT_TRUE(h.runUntil([&] { return yOf("winBoardBack") == 0; }));
    EXPECT_NEAR(since(), 1100, kFrameMs);
    EXPECT_EQ(yOf("winBoardFront"), 0);
    // Still silent on landing: the cue comes 150 ms later, and the next wait would prove nothing
    // if it began with the jingle already played.
    EXPECT_FALSE(jinglePlayed("music/gameWin"));
    ASSERT_TRUE(h.runUntil([&] { return jinglePlayed("music/gameWin"); }));
    EXPECT_NEAR(since(), 1250, kFrameMs);
    // rfind at position 0 is a starts-with test, so the path's file extension doesn't matter.
    EXPECT_EQ(audio().playing(OptionsController::kJingleChannel).rfind("music/gameWin", 0), 0u);
    EXPECT_TRUE(emitterRunning("winEnemyEmitter"));
    EXPECT_EQ(run().returnRoundCount(), 1) << "the board waits for its buttons";
}

// One floor and the text keys its won board should use; what becomes the test's name.
struct TextCase {
    const char* what;
    int floor;
    const char* clan;  // the texts' key part
    int set;
};

class WonBoardTexts : public ResultBoards, public ::testing::WithParamInterface<TextCase> {};

TEST_P(WonBoardTexts, AreTheFloorsKindsAndSets) {
    const TextCase& c = GetParam();
    reachWonBoard(c.floor);
    if (HasFatalFailure()) return;
    // Floor 4 gives the stem WIN_OLDBIRD_TEXT1_, so the keys end in TEXT1_1 and TEXT1_2. As
    // texts() sorts by y, the comparison also fails if the two lines stand in the wrong order or a
    // third one appears.
    const std::string stem = std::string("WIN_") + c.clan + "_TEXT" + std::to_string(c.set) + "_";
    EXPECT_EQ(texts("boardText"), (std::vector<std::string>{key(stem + "1"), key(stem + "2")}));
    EXPECT_TRUE(h.find("winFigure").exists());
}

INSTANTIATE_TEST_SUITE_P(Floors, WonBoardTexts,
                         ::testing::Values(TextCase{"office floor 1", 1, "NORMAL", 1},
                                           TextCase{"office floor 2", 2, "NORMAL", 2},
                                           TextCase{"old bird floor 4", 4, "OLDBIRD", 1},
                                           TextCase{"old bird floor 5", 5, "OLDBIRD", 2}),
                         [](const auto& info) { return test_support::testName(info.param.what); });

TEST_F(ResultBoards, NextLeavesTheBoardOnceAndTheLiftCarriesTheRunOn) {
    reachWonBoard(1);
    if (HasFatalFailure()) return;
    h.advanceMs(1500);  // the jingle and the effect are on
    const auto from = mark();
    const std::string hudScore = text("hudScore");
    ASSERT_TRUE(pressBoardButton());
    const double tapped = h.now();
    EXPECT_EQ(audio().playing(OptionsController::kJingleChannel), "") << "the jingle stops at the tap";
    EXPECT_FALSE(h.rt().particles().emitter("winEnemyEmitter").exists());
    h.tap(276, 416);  // a second tap during the exit

    // The exit first dips 10 points down, then climbs to -480.
    ASSERT_TRUE(h.runUntil([&] { return yOf("winBoardBack") == 10; }));
    EXPECT_NEAR(h.now() - tapped, 100, 2 * kFrameMs);
    ASSERT_TRUE(h.runUntil([&] { return yOf("winBoardBack") == -480; }));
    EXPECT_NEAR(h.now() - tapped, 500, 2 * kFrameMs);
    // Out of sight at 500 ms but still built; it is removed about 700 ms later, when the lift
    // takes over.
    EXPECT_TRUE(wonBoardShown());
    ASSERT_TRUE(h.runUntil([&] { return !wonBoardShown(); }));
    EXPECT_NEAR(h.now() - tapped, 1200, 2 * kFrameMs);
    EXPECT_EQ(h.live("SpriteGameUIController").sheets, 0) << "the figure's sheet went with the board";
    EXPECT_EQ(game().gameDisplayController().returnBlackOverlay()->alpha(), 0);
    EXPECT_TRUE(h.find("liftScreen").exists());
    EXPECT_EQ(run().returnRoundCount(), 2);
    EXPECT_EQ(text("hudScore"), hudScore) << "a won board leaves the HUD's score alone";

    h.advanceMs(10000);
    // The round went from 1 to 2 at the first tap. Had the second tap counted as well, a title
    // change for round 3 would be in the log.
    EXPECT_EQ(countSince(from, "RankController: changePlayerTitle(2)"), 1);
    EXPECT_EQ(countSince(from, "RankController: changePlayerTitle(3)"), 0);
    EXPECT_EQ(h.live("GameUIController").total(), 0);
    EXPECT_EQ(h.live("GameUIDisplayController").total(), 0);
}

TEST_F(ResultBoards, HomeSettlesTheRunAndTheMenuTearsTheLevelDown) {
    reachWonBoard(1);
    if (HasFatalFailure()) return;
    kills().addMissCount();
    ASSERT_TRUE(pressBoardButton("boardHomeBtn"));
    // Read with no wait after the press, so the run must be settled within the tap itself. The 40
    // stabs are the kill target reachWonBoard used for enemy set 1.
    EXPECT_EQ(saved().STABS, 40);
    EXPECT_EQ(saved().MISSES, 1);
    EXPECT_EQ(saved().HIGHSCORE, game().rankController().returnHighscoreEarned());
    ASSERT_TRUE(h.runUntil([&] { return menuShown(); }, 30 * 3));
    // The menu exists before the level under it is gone, so the teardown needs its own wait.
    ASSERT_TRUE(h.runUntil([&] { return phase() == FloorHold::Phase::Gone; }, 30 * 2)) << "the slide-down's teardown";
    EXPECT_FALSE(h.find("hud").exists());
    EXPECT_FALSE(wonBoardShown());
    h.advanceMs(5000);
    EXPECT_EQ(saved().STABS, 40) << "settled once";
    for (const char* owner : {"GameUIController", "GameUIDisplayController", "SpriteGameUIController"})
        EXPECT_EQ(h.live(owner).total(), 0) << owner;
}

// The board's buttons are tapped where they are at that moment, on the
// screen or still above it.
struct EarlyCase {
    const char* what;
    double atMs;  // after the board was built
};

class ResultBoardLeftEarly : public ResultBoards, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(ResultBoardLeftEarly, TakesItsCueWithItAndNeverFallsBackIn) {
    reachWonBoard(1);
    if (HasFatalFailure()) return;
    const std::size_t from = playMark();
    h.advanceMs(GetParam().atMs);
    const engine::Bounds next = h.find("boardNextBtn")->contentBounds();
    h.tap((next.xMin + next.xMax) / 2, (next.yMin + next.yMax) / 2);
    // Must be fatal: the loop below has no frame limit and would not end if the tap missed and the
    // board stayed.
    ASSERT_EQ(h.live("GameUIController").listeners, 0) << "the tap left the board";
    const double left = yOf("winBoardBack");

    double lowest = left;
    while (wonBoardShown()) {
        h.advanceFrames(1);
        // The board may go in the very frame just run, and yOf needs an object to read.
        if (wonBoardShown()) lowest = std::max(lowest, yOf("winBoardBack"));
    }
    // The exit's own dip reaches 10, while a drop-in still running would reach 20. Left at 1050 ms
    // the board may already stand lower than 10, so its position at the tap is allowed too.
    EXPECT_LE(lowest, std::max(left, 10.0)) << "the rest of the drop-in went with the board";
    h.advanceMs(5000);
    EXPECT_EQ(plays("music/gameWin", from), 0);
    EXPECT_EQ(h.rt().particles().particleCount(), 0);
    EXPECT_EQ(h.live("GameUIController").total(), 0);
    EXPECT_EQ(run().returnRoundCount(), 2);
}

// At 500 ms the dimming has just ended; 1050 lies between the overshoot at 1000 and the rest at
// 1100. Both come before the cue at 1250.
INSTANTIATE_TEST_SUITE_P(Moments, ResultBoardLeftEarly,
                         ::testing::Values(EarlyCase{"at 500 ms", 500}, EarlyCase{"as it settles", 1050}),
                         [](const auto& info) { return test_support::testName(info.param.what); });

TEST_F(ResultBoards, TheLostBoardHasNextOnlyAndLeadsToTheGameOverScreen) {
    reachLostBoard();
    if (HasFatalFailure()) return;
    const double built = h.now();
    EXPECT_FALSE(h.find("boardHomeBtn").exists());
    EXPECT_EQ(imagePath("boardTitle"), "inGameUI/titleLose.png");
    auto figure = h.find("loseFigure").as<engine::Sprite>();
    ASSERT_TRUE(figure.exists());
    EXPECT_EQ(h.rt().sprites().sequence(figure), "loseAnim");
    EXPECT_EQ(texts("boardText"), (std::vector<std::string>{key("LOSE_NORMAL_TEXT1"), key("LOSE_NORMAL_TEXT2")}));
    EXPECT_EQ(h.rt().audio().volume(OptionsController::kMusicChannel), 0.1);
    ASSERT_TRUE(h.runUntil([&] { return jinglePlayed("music/gameOver"); }));
    EXPECT_NEAR(h.now() - built, 1250, kFrameMs);
    EXPECT_TRUE(emitterRunning("loseEnemyEmitter"));

    h.tap(56, 416);  // where a won board's Home would be
    EXPECT_TRUE(lostBoardShown());
    ASSERT_TRUE(pressBoardButton());
    const double tapped = h.now();
    EXPECT_EQ(audio().playing(OptionsController::kJingleChannel), "");
    ASSERT_TRUE(h.runUntil([&] { return gameOverShown(); }, 30 * 3));
    // The same 1200 ms from tap to removal as on the won board.
    EXPECT_NEAR(h.now() - tapped, 1200, 2 * kFrameMs);
    EXPECT_FALSE(lostBoardShown());
    EXPECT_EQ(h.live("SpriteGameUIController").sheets, 0);
    EXPECT_EQ(plays("sfx/gameOverTune"), 1);
}

}  // namespace
}  // namespace zandrel::testing
