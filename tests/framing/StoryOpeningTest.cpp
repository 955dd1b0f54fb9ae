// The opening story of a run's first floor: the character's picture turns
// in over the level and listens only once it has arrived; one touch that
// ends on it sends it away, and the floor's tutorial gate opens 500 ms
// later, once. Touches that do not end on it, or come during the entrance,
// change nothing; the closing touch reaches nothing beneath; a character
// without pictures never keeps a floor waiting.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StoryFixture.h"
#include "framing/CharacterController.h"

namespace zandrel::testing {
namespace {

constexpr const char* kTutorialGateEnd = "KillsController: startKillsCheck(1)";

class OpeningStory : public StoryTest {
protected:
    // Floor 1 of an easy Shadow run, its story just begun.
    void startFloorOne() {
        prepare();
        run().startGameScreen(1);
    }
};

TEST_F(OpeningStory, ThePictureArrivesOverTheLevelListensAndOneTouchLeavesForTheTutorialGate) {
    startFloorOne();
    const double start = h.now();
    const auto from = mark();
    EXPECT_EQ(picture(), "story/storyIntroShadow.png");
    EXPECT_FALSE(liftShown());
    EXPECT_GT(drawnAt(screen().story), drawnAt("hudTop")) << "the story covers the HUD";
    EXPECT_EQ(screen().story->alpha(), 0);
    EXPECT_LT(screen().story->xScale, 1);

    ASSERT_TRUE(h.runUntil([&] { return storyPictureListens(h); }, 60));
    EXPECT_NEAR(h.now() - start, 850, kFrameMs);
    EXPECT_EQ(screen().story->alpha(), 1);
    EXPECT_EQ(screen().story->xScale, 1);
    EXPECT_EQ(screen().story->rotation, 0);
    EXPECT_EQ(countSince(from, kTutorialGateEnd), 0) << "the floor waits for the touch";

    h.tap(160, 240);
    const double ended = h.now();
    EXPECT_FALSE(storyPictureListens(h)) << "the touch acts once";
    ASSERT_TRUE(h.runUntil([&] { return countSince(from, kTutorialGateEnd) > 0; }, 30));
    EXPECT_NEAR(h.now() - ended, 500, kFrameMs);
    EXPECT_FALSE(storyShown());
    EXPECT_EQ(h.live("StoryDisplayController").total(), 0);

    h.tap(160, 240);
    h.advanceMs(2000);
    EXPECT_EQ(countSince(from, kTutorialGateEnd), 1) << "one tutorial gate";
    EXPECT_TRUE(run().floorHold().running());
}

struct TouchRow {
    const char* what;
    std::function<void(StoryTest&)> touch;
};

class OpeningStoryTouch : public StoryCaseTest<TouchRow> {};

TEST_P(OpeningStoryTouch, LeavesThePictureWhereItIsUntilATouchEndsOnIt) {
    prepare();
    run().startGameScreen(1);
    const auto from = mark();
    GetParam().touch(*this);
    h.advanceMs(1500);
    EXPECT_TRUE(storyShown());
    EXPECT_EQ(screen().story->xScale, 1);
    EXPECT_EQ(countSince(from, kTutorialGateEnd), 0);

    ASSERT_TRUE(tapStoryOn(h));
    h.advanceMs(600);
    EXPECT_FALSE(storyShown());
    EXPECT_EQ(countSince(from, kTutorialGateEnd), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Opening, OpeningStoryTouch,
    ::testing::Values(TouchRow{"a tap in the entrance",
                               [](StoryTest& t) {
                                   t.h.advanceMs(300);
                                   t.h.tap(160, 240);
                               }},
                      TouchRow{"a tap just before it listens",
                               [](StoryTest& t) {
                                   t.h.advanceMs(780);
                                   t.h.tap(160, 240);
                               }},
                      TouchRow{"a lone began",
                               [](StoryTest& t) {
                                   t.h.advanceMs(1000);
                                   t.h.touch("began", 160, 240);
                               }},
                      TouchRow{"a drag that never ends",
                               [](StoryTest& t) {
                                   t.h.advanceMs(1000);
                                   t.h.touch("began", 100, 240);
                                   t.h.advanceFrames(1);
                                   t.h.touch("moved", 200, 240);
                               }},
                      TouchRow{"a cancelled touch",
                               [](StoryTest& t) {
                                   t.h.advanceMs(1000);
                                   t.h.touch("began", 160, 240);
                                   t.h.advanceFrames(1);
                                   t.h.touch("cancelled", 160, 240);
                               }}),
    CaseName{});

// ---- The touch that moves a story on reaches nothing beneath ---------------------------

struct ClaimRow {
    const char* what;
    // Shows the story (the layer beneath it already made) and brings it to
    // the touch that moves it on.
    std::function<void(StoryTest&)> toTheTouch;
};

class StoryTouchClaimed : public StoryCaseTest<ClaimRow> {};

TEST_P(StoryTouchClaimed, NoPhaseOfItNorItsTapReachesTheLayerBeneath) {
    prepare();
    // A full-screen layer under the story that answers every touch and tap.
    engine::Scope beneath(h.rt(), "Beneath");
    auto area = beneath.newRect({}, 160, 240, 320, 480);
    area->setFillColor(0, 0, 0, 0);
    int touches = 0, taps = 0;
    beneath.onTouch(area, "t", [&](const engine::TouchEvent&) {
        ++touches;
        return engine::Result::Stop;
    });
    beneath.onTap(area, "t", [&](const engine::TapEvent&) {
        ++taps;
        return engine::Result::Stop;
    });
    GetParam().toTheTouch(*this);
    ASSERT_TRUE(h.runUntil([&] { return storyPictureListens(h); }, 60));
    touches = taps = 0;
    h.tap(160, 240);
    EXPECT_FALSE(storyPictureListens(h)) << "the story acted";
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(taps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stories, StoryTouchClaimed,
    ::testing::Values(ClaimRow{"the opening picture", [](StoryTest& t) { t.run().startGameScreen(1); }},
                      ClaimRow{"the ending picture", [](StoryTest& t) { t.story().playerClanEndStory(); }},
                      ClaimRow{"the ending message",
                               [](StoryTest& t) {
                                   t.story().playerClanEndStory();
                                   ASSERT_TRUE(tapStoryOn(t.h));
                               }}),
    CaseName{});

// ---- Without the character's pictures -------------------------------------------------

TEST_F(StoryTest, ACharacterWithoutPicturesGoesStraightOnFromEitherStory) {
    prepare();
    game().characterController().resetAllCharSelectVars();
    const auto from = mark();
    run().startGameScreen(1);
    EXPECT_EQ(countSince(from, kTutorialGateEnd), 1) << "the floor went on at once";
    EXPECT_FALSE(storyShown());
    EXPECT_EQ(logged("StoryDisplayController: no opening story for "), 1);

    story().playerClanEndStory();
    EXPECT_EQ(screen().state, 2);
    EXPECT_TRUE(menuAskedFor()) << "the way back began at once";
    EXPECT_FALSE(h.find("hudTop").exists()) << "the level went first";
    h.advanceMs(600);
    EXPECT_EQ(h.live("StoryDisplayController").total(), 0);
    EXPECT_EQ(h.live("StoryController").total(), 0);
}

}  // namespace
}  // namespace zandrel::testing
