// Which story a floor opens with: the opening story on a run's first floor
// (no lift before it), the clan intro after the lift of every clan stage's
// first floor, also when the run starts there, and nothing elsewhere; and a
// whole easy Shadow run from the main menu, from its opening story through
// twelve floors to the ending, whose two taps bring the menu back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "framing/SelectFixture.h"

namespace zandrel::testing {
namespace {

enum class Shows { Nothing, Opening, Intro };

struct FloorsRow {
    const char* what;
    int startFloor;
    int lastFloor;
    std::map<int, Shows> shows;  // floors not listed show nothing
};

class FloorStories : public StoryCaseTest<FloorsRow> {
protected:
    struct Seen {
        bool opening = false, intro = false, lift = false, introAfterLift = false;
    };
    // Watches the floor now counted until it is under way or over.
    Seen watchFloor() {
        Seen seen;
        const int floor = run().returnRoundCount();
        h.runUntil(
            [&] {
                seen.lift = seen.lift || liftShown();
                seen.opening = seen.opening || picture().find("storyIntro") != std::string::npos;
                if (introShown() && !seen.intro) seen.introAfterLift = seen.lift && !liftShown();
                seen.intro = seen.intro || introShown();
                if (storyPictureListens(h)) h.tap(160, 240);
                return run().floorHold().running() || run().returnRoundCount() != floor;
            },
            30 * 20);
        return seen;
    }
};

TEST_P(FloorStories, EachFloorOpensWithItsStoryOrNone) {
    const FloorsRow& row = GetParam();
    prepare();
    run().startGameScreen(row.startFloor);
    for (int floor = row.startFloor; floor <= row.lastFloor; ++floor) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        ASSERT_EQ(run().returnRoundCount(), floor);
        const Seen seen = watchFloor();
        const auto listed = row.shows.find(floor);
        const Shows expected = listed == row.shows.end() ? Shows::Nothing : listed->second;
        EXPECT_EQ(seen.opening, expected == Shows::Opening);
        EXPECT_EQ(seen.intro, expected == Shows::Intro);
        if (expected == Shows::Opening) {
            EXPECT_FALSE(seen.lift) << "no lift before the first floor";
        }
        if (expected == Shows::Intro) {
            EXPECT_TRUE(seen.introAfterLift) << "the intro comes once the lift has gone";
        }
        // A boss floor, won as it starts, has already handed over.
        if (floor < row.lastFloor && run().returnRoundCount() == floor) playToNextFloor();
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, FloorStories,
                         ::testing::Values(FloorsRow{"from the office", 1, 7,
                                                     {{1, Shows::Opening}, {4, Shows::Intro}, {7, Shows::Intro}}},
                                           FloorsRow{"from the second stage", 4, 5, {{4, Shows::Intro}}}),
                         CaseName{});

// ---- A whole run from the menu ------------------------------------------------------------

using StoryFromMenu = WithStories<SelectTest>;

TEST_F(StoryFromMenu, AnEasyShadowRunOpensOnItsStoryAndEndsOnTheEndingAndTheMenu) {
    settleTutorials(record());  // the stories alone stand between the floors
    game().loadDataController().saveData();
    game().start();
    chooseEasyOfficeRunFromMenu();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return storyPictureListens(h); }, 60));
    EXPECT_EQ(picture(), "story/storyIntroShadow.png");
    EXPECT_FALSE(run().floorHold().running());
    h.tap(160, 240);
    ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running(); }, 30 * 5)) << "the floor never started";

    playToTheEnding();
    if (HasFatalFailure()) return;
    EXPECT_EQ(run().returnRoundCount(), 12);
    EXPECT_EQ(picture(), "story/storyEndingShadow.png");
    ASSERT_TRUE(tapStoryOn(h)) << "the ending's picture never listened";
    ASSERT_TRUE(tapStoryOn(h)) << "the ending's message never listened";
    if (game().achievementsController().returnAwardPopup()) {
        // The run earned a character: its pop-up's close leads home.
        ASSERT_TRUE(h.runUntil([&] { return h.live("AchievementsController").listeners > 0; }, 30 * 3));
        h.tap(160, 215);
    }
    ASSERT_TRUE(h.runUntil([&] { return menuListens(); }, 30 * 5)) << "the menu never came back";
    EXPECT_EQ(run().returnRoundCount(), 0);
    h.advanceMs(500);
    EXPECT_FALSE(storyShown());
}

}  // namespace
}  // namespace zandrel::testing
