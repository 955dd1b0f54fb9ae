// The story page through the menu: swipes turn its pictures, the window
// follows the page, the dots and the page sound follow the turns, and the
// first arrival at page 9 marks the story read.
#include "MenuPagesFixture.h"

#include <algorithm>

#include "engine/System.h"
#include "shell/AchievementsController.h"

namespace {

using zandrel::pageSwiper;
using zandrel::testing::kStoryTabX;
using zandrel::testing::kSwipeY;
using zandrel::testing::kTurnSettleMs;
using zandrel::testing::MenuPages;

constexpr const char* kEggCheckLog = "story egg checked";

std::string picture(int page) { return "story/page" + std::to_string(page) + ".png"; }

struct StoryPage : MenuPages {
    // The story's egg is won already, so its pop-up never covers the pager
    // on a walk past page 9; the egg's own arrival is tested on its own.
    StoryPage() {
        data().EASTEREGG.EGG3 = 1;
        openTab(kStoryTabX);
    }
    // The current picture in the middle, its neighbours just off-screen on
    // either side, 340 points away.
    void expectAtRest() {
        const auto& w = pager().window();
        const int at = pager().windowIndex();
        for (int place : {at - 1, at, at + 1}) {
            if (place < 1 || place > static_cast<int>(w.size())) continue;
            const auto& p = w[static_cast<std::size_t>(place - 1)];
            EXPECT_DOUBLE_EQ(p->x, 160 + 340.0 * (place - at)) << p->name;
        }
    }
    // The page and its neighbours: pages 1 to 3 at the first end, 8 to 10 at the last.
    static std::vector<std::string> windowAround(int page) {
        const int first = std::clamp(page - 1, 1, 8);
        return {picture(first), picture(first + 1), picture(first + 2)};
    }
};

// ---- Placement -------------------------------------------------------------------------------

TEST(StoryPlacement, ThePagerHangsFromTheScreensTopEdgeRaisedByTheProfile) {
    struct Case {
        const char* platform;
        double width, height;  // physical pixels
        double pagerY;
    } cases[] = {
        {"Android", 640, 960, -5},
        {"Android", 640, 1136, -44 - 5},  // bands of 44 points above and below
        {"iPhone OS", 640, 1136, -44 - 38},
    };
    for (const Case& c : cases) {
        zandrel::testing::GameHarness h;
        h.rt().system().setPlatformName(c.platform);
        h.rt().display().setPhysicalSize(c.width, c.height);
        h.game().start();
        h.tap(160, 240);  // past the splash
        h.runUntil([&] { return !h.game().menuController().pageAnimBusy(); }, 60);
        h.tap(kStoryTabX, zandrel::testing::kTabY);
        auto layer = h.find("pager");
        ASSERT_TRUE(layer.exists()) << c.platform;
        EXPECT_DOUBLE_EQ(layer->y, c.pagerY) << c.platform << " " << c.height;
        EXPECT_DOUBLE_EQ(layer->x, 0);
    }
}

TEST(PagerPictures, PicturesLargerThanTheScreenAreFittedToIt) {
    zandrel::testing::GameHarness h;
    zandrel::pageSwiper& pager = h.game().infoController().pager();
    struct Case {
        double w, h, scale;
    } cases[] = {{640, 1200, 0.4}, {640, 730, 0.5}, {400, 300, 0.8}, {320, 365, 1}, {100, 100, 1}};
    for (const Case& c : cases) {
        pager.create({"a.png", "b.png"}, c.w, c.h);
        ASSERT_EQ(pager.window().size(), 2u);
        for (const auto& p : pager.window()) {
            EXPECT_DOUBLE_EQ(p->xScale, c.scale) << c.w << " x " << c.h;
            EXPECT_DOUBLE_EQ(p->yScale, c.scale) << c.w << " x " << c.h;
        }
        EXPECT_EQ(h.findAll("a.png").size(), 1u) << "an earlier pager stays";
    }
}

// ---- Swipes ----------------------------------------------------------------------------------

struct SwipeCase {
    const char* what;
    int page;
    double drag;  // points; negative is leftwards
    int pageAfter;
};

struct StorySwipe : StoryPage, ::testing::WithParamInterface<SwipeCase> {};

TEST_P(StorySwipe, TurnsOnlyPastFortyPointsAndNeverPastAnEnd) {
    const SwipeCase& c = GetParam();
    turnTo(c.page);
    swipePager(c.drag);
    h.advanceMs(kTurnSettleMs);
    EXPECT_EQ(page(), c.pageAfter);
    EXPECT_EQ(current()->name, picture(c.pageAfter));
    EXPECT_EQ(pager().returnSlideState(), pageSwiper::SlideState::None);
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(
    Drags, StorySwipe,
    ::testing::Values(SwipeCase{"Page1Left40", 1, -40, 1}, SwipeCase{"Page1Left41", 1, -41, 2},
                      SwipeCase{"Page1Right60", 1, 60, 1}, SwipeCase{"Page2Right40", 2, 40, 2},
                      SwipeCase{"Page2Right41", 2, 41, 1}, SwipeCase{"Page5Left41", 5, -41, 6},
                      SwipeCase{"Page5Right41", 5, 41, 4}, SwipeCase{"Page10Left60", 10, -60, 10},
                      SwipeCase{"Page10Right41", 10, 41, 9}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.what); });

TEST_F(StoryPage, ASecondSwipeBeforeTheReWindowMovesAndTurnsNothing) {
    swipePager(-60);
    ASSERT_EQ(page(), 2);
    // Its slide still runs: a drag now neither stops it nor moves a picture.
    swipePager(-60);
    swipePager(60);
    h.advanceMs(kTurnSettleMs);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(pageFlips(), 1);
    EXPECT_EQ(window(), (std::vector<std::string>{picture(1), picture(2), picture(3)}));
    expectAtRest();
}

TEST_F(StoryPage, ACancelledDragPastFortyPointsStillTurns) {
    h.touch("began", 160, kSwipeY);
    h.advanceFrames(1);
    for (double x : {140.0, 120.0, 100.0}) {
        h.touch("moved", x, kSwipeY);
        h.advanceFrames(1);
    }
    h.touch("cancelled", 100, kSwipeY);
    h.advanceMs(kTurnSettleMs);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(current()->name, picture(2));
    expectAtRest();
}

TEST_F(StoryPage, QuickTurnsRightAfterOpeningKeepTheWindowAroundThePage) {
    // The first turn comes while page 1's own step is pending (due 410 ms
    // after the page was wired); the second swipe ends in the frame where
    // page 2's step is due.
    swipePager(-60, 1);
    ASSERT_EQ(page(), 2);
    h.advanceFrames(10);
    swipePager(-60, 1);
    h.advanceMs(kTurnSettleMs);
    EXPECT_EQ(current()->name, picture(page()));
    EXPECT_EQ(window(), windowAround(page()));
    turnAndSettle(-60);
    EXPECT_EQ(window(), windowAround(page()));
    EXPECT_EQ(current()->name, picture(page()));
    expectAtRest();
}

// ---- Windows ---------------------------------------------------------------------------------

TEST_F(StoryPage, TheWindowHoldsTheCurrentPageAndItsNeighboursOnly) {
    turnTo(2);
    turnAndSettle(-60);
    EXPECT_EQ(window(), (std::vector<std::string>{picture(2), picture(3), picture(4)}));
    turnAndSettle(60);
    EXPECT_EQ(window(), (std::vector<std::string>{picture(1), picture(2), picture(3)}));

    // A walk to the last page and back: never more than three pictures, the
    // highlight dot over the page's own.
    const auto& dots = game.infoController().storyView()->pagination;
    int most = 0;
    for (int target : {10, 1}) {
        for (int guard = 0; page() != target && guard < 20; ++guard) {
            swipePager(page() < target ? -60 : 60);
            for (int f = 0; f < 15; ++f) {
                h.advanceFrames(1);
                most = std::max(most, picturesLoaded());
            }
            EXPECT_DOUBLE_EQ(dots.dotOver->x, dots.dotsOut.at(static_cast<std::size_t>(page() - 1))->x);
            EXPECT_EQ(current()->name, picture(page()));
        }
    }
    EXPECT_EQ(most, 3);
    EXPECT_EQ(window(), (std::vector<std::string>{picture(1), picture(2), picture(3)}));
}

TEST_F(StoryPage, ADragRightAfterASnapKeepsThePicturesTogether) {
    turnTo(2);
    swipePager(-20);  // snaps back: three slides start
    h.touch("began", 160, kSwipeY);
    h.advanceFrames(1);
    const auto& w = pager().window();
    ASSERT_EQ(w.size(), 3u);
    const double caught = w[1]->x;  // where the slide had got to
    ASSERT_LT(caught, 160);
    for (int x = 165; x <= 190; x += 5) {
        h.touch("moved", x, kSwipeY);
        h.advanceFrames(1);
    }
    // The finger rests 30 points on; no slide carries a picture further.
    h.advanceMs(500);
    EXPECT_DOUBLE_EQ(w[1]->x, caught + 30);
    EXPECT_DOUBLE_EQ(w[1]->x - w[0]->x, 340);
    EXPECT_DOUBLE_EQ(w[2]->x - w[1]->x, 340);
    h.touch("ended", 190, kSwipeY);
    h.advanceMs(kTurnSettleMs);
    EXPECT_EQ(page(), 2);
    expectAtRest();
}

// ---- Page sounds and the read mark -----------------------------------------------------------

TEST_F(StoryPage, APageSoundPlaysForEveryChangeButNotOnOpening) {
    h.advanceMs(1000);
    EXPECT_EQ(pageFlips(), 0);
    turnAndSettle(-60);
    EXPECT_EQ(pageFlips(), 1);
    turnAndSettle(-20);  // snaps back
    EXPECT_EQ(pageFlips(), 1);
    turnAndSettle(-60);
    turnAndSettle(60);
    EXPECT_EQ(pageFlips(), 3);
}

TEST_F(StoryPage, TheFirstArrivalAtPage9MarksTheStoryReadAfter410Ms) {
    turnTo(8);
    swipePager(-60);
    ASSERT_EQ(page(), 9);
    h.advanceMs(400);
    EXPECT_EQ(data().STORY_READ, 0);
    EXPECT_EQ(logCount(kEggCheckLog), 0);
    h.advanceFrames(1);  // 433 ms: the step is due at 410
    EXPECT_EQ(data().STORY_READ, 1);
    EXPECT_EQ(saved().STORY_READ, 1);
    EXPECT_EQ(logCount(kEggCheckLog), 1);

    // Later arrivals, from page 10 and from page 8, do nothing more.
    turnAndSettle(-60);
    turnAndSettle(60);
    turnAndSettle(60);
    turnAndSettle(-60);
    EXPECT_EQ(page(), 9);
    EXPECT_EQ(logCount(kEggCheckLog), 1);
}

// On a record without the egg, the first arrival brings its pop-up, whose
// dimmer then takes the swipes meant for the pager.
TEST_F(StoryPage, OnAFreshRecordTheFirstArrivalAtPage9BringsTheEggPopUp) {
    data().EASTEREGG.EGG3 = 0;
    turnTo(8);
    swipePager(-60);
    h.advanceMs(400);
    zandrel::AchievementsController& awards = game.achievementsController();
    EXPECT_FALSE(awards.returnAwardPopup().has_value());
    h.advanceFrames(1);
    ASSERT_TRUE(awards.returnAwardPopup().has_value());
    EXPECT_EQ(awards.returnAwardKind(), "egg3");
    EXPECT_EQ(saved().EASTEREGG.EGG3, 1);
    h.advanceMs(1500);  // settled and listening
    turnAndSettle(-60);
    EXPECT_EQ(page(), 9) << "the pop-up's dimmer takes the swipe";
}

TEST_F(StoryPage, LeavingPage9BeforeItsStepLeavesTheStoryUnreadUntilTheNextVisit) {
    turnTo(8);
    swipePager(-60);
    h.advanceMs(200);
    openTab(zandrel::testing::kHomeTabX);
    EXPECT_EQ(h.live("InfoController").timers, 0);
    h.advanceMs(1000);
    EXPECT_EQ(data().STORY_READ, 0);
    EXPECT_EQ(saved().STORY_READ, 0);
    EXPECT_EQ(logCount(kEggCheckLog), 0);

    // The turn left unsettled keeps the new visit's pager still only until page 1's reset.
    openTab(kStoryTabX);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(window(), (std::vector<std::string>{picture(1), picture(2), picture(3)}));
    h.advanceMs(kTurnSettleMs);
    turnTo(9);
    h.advanceMs(kTurnSettleMs);
    EXPECT_EQ(saved().STORY_READ, 1);
    EXPECT_EQ(logCount(kEggCheckLog), 1);
}

// ---- The fold --------------------------------------------------------------------------------

TEST_F(StoryPage, ASwipeDuringTheFoldTurnsNothing) {
    h.tap(zandrel::testing::kHomeTabX, zandrel::testing::kTabY);
    // The pager is raised over the new page; the finger lands on it at once.
    h.swipe(160, 300, 60, 300, 4);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(logCount("dragDistance"), 0);
    settle();
    h.advanceMs(1000);
    EXPECT_EQ(pageFlips(), 0);
    EXPECT_EQ(picturesLoaded(), 0);
    EXPECT_EQ(h.live("pageSwiper").listeners, 0);
}

}  // namespace
