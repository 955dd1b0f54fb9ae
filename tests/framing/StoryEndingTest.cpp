// The ending of a won run: the character's picture comes in over the level
// with the win jingle and takes the rest of the level screen away once it
// has settled; the first touch shows the mode's message under a white
// flash, the second hands over to the character announcement. With or
// without a character earned, the whole way back follows: the three resets,
// the story layer gone 500 ms after the menu is asked for, at most one
// jingle stream held, and the next run opening on the office. The boss
// level goes only when the last floor was a boss floor.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StoryFixture.h"
#include "framing/CharacterController.h"
#include "game/GameDisplayController.h"

namespace zandrel::testing {
namespace {

constexpr const char* kBossRemoval = "BossController: removeBossLvl";

class EndingTest : public StoryTest {
public:
    // An easy run from stage 4's first floor to its last, won; the ending
    // has just begun. No plaque comes between the floors.
    void finishEasyRun() {
        record().KILLTROPHY = 5;
        playFloor(10);
        if (HasFatalFailure()) return;
        playToTheEnding();
    }
    bool popupListens() { return h.live("AchievementsController").listeners > 0; }
    // Some image of the level scene shows the picture.
    bool sceneShows(const std::string& path) {
        bool found = false;
        h.rt().display().frontToBack([&](engine::DisplayObject& o) {
            if (auto* image = dynamic_cast<engine::Image*>(&o))
                found = found || (image->path == path && o.owner() == "GameDisplayController");
        });
        return found;
    }
    // What the level's modules still hold.
    std::string levelLeft() {
        std::string out;
        for (const char* owner :
             {"GameDisplayController", "HUDSpriteController", "HUDController", "SpriteController"}) {
            const engine::LiveCounts l = h.live(owner);
            out += std::string(owner) + " " + std::to_string(l.objects) + "/" + std::to_string(l.timers) + "/" +
                   std::to_string(l.tweens) + "/" + std::to_string(l.listeners) + "/" + std::to_string(l.sheets) +
                   "; ";
        }
        return out;
    }
};

struct WayBackRow {
    const char* what;
    bool earns;  // the run earns Old Bird
};

template <class P>
class EndingCaseTest : public EndingTest, public ::testing::WithParamInterface<P> {};

class EndingWayBack : public EndingCaseTest<WayBackRow> {};

TEST_P(EndingWayBack, TwoTouchesLeadFromThePictureThroughTheMessageTheWholeWayBack) {
    if (!GetParam().earns)
        for (std::size_t clan : {0, 2, 3, 4, 5}) record().CHARLOCKSTATE.at(clan) = 1;
    finishEasyRun();
    if (HasFatalFailure()) return;

    // The entrance, with the jingle and the usage event.
    EXPECT_EQ(picture(), "story/storyEndingShadow.png");
    EXPECT_EQ(screen().state, 0);
    EXPECT_EQ(screen().msg->path, "story/storyEndingMsgEasy.png");
    for (auto hidden : {engine::Handle<engine::DisplayObject>(screen().msg),
                        engine::Handle<engine::DisplayObject>(screen().blackOverlay),
                        engine::Handle<engine::DisplayObject>(screen().flash)})
        EXPECT_EQ(hidden->alpha(), 0);
    EXPECT_LT(drawnAt(screen().story), drawnAt(screen().blackOverlay));
    EXPECT_LT(drawnAt(screen().blackOverlay), drawnAt(screen().msg));
    EXPECT_LT(drawnAt(screen().msg), drawnAt(screen().flash));
    EXPECT_EQ(plays("music/gameWin"), 1);
    EXPECT_EQ(audio().playing(OptionsController::kJingleChannel).rfind("music/gameWin", 0), 0u);
    EXPECT_TRUE(eventLogged("End Story Screen: Shadow"));
    EXPECT_TRUE(h.find("hudTop").exists()) << "the level stays until the picture has settled";

    // Settled: it listens, and the level screen has gone, the boss level with it.
    const double start = h.now();
    ASSERT_TRUE(h.runUntil([&] { return storyPictureListens(h); }, 30));
    EXPECT_NEAR(h.now() - start, 450, kFrameMs);
    EXPECT_FALSE(h.find("hudTop").exists());
    EXPECT_FALSE(h.find("levelScene").exists());
    EXPECT_FALSE(liftShown());
    EXPECT_GT(logged(kBossRemoval), 0);
    const std::string afterFirstPass = levelLeft();

    // The first touch: the message under the flash; the second pass of the
    // removals changes nothing.
    h.tap(160, 240);
    EXPECT_EQ(screen().state, 1);
    EXPECT_EQ(plays("sfx/flashTransit"), 1);
    EXPECT_EQ(screen().msg->alpha(), 1);
    EXPECT_EQ(screen().blackOverlay->alpha(), 1);
    EXPECT_GT(screen().flash->alpha(), 0.5);
    EXPECT_FALSE(storyPictureListens(h));
    ASSERT_TRUE(h.runUntil([&] { return storyPictureListens(h); }, 30));
    EXPECT_EQ(screen().flash->alpha(), 0);
    EXPECT_EQ(levelLeft(), afterFirstPass);
    EXPECT_FALSE(menuAskedFor());

    // The second touch hands over.
    const auto from = mark();
    h.tap(160, 240);
    EXPECT_EQ(screen().state, 2);
    if (GetParam().earns) {
        EXPECT_EQ(game().achievementsController().returnAnnouncedChar(), "Old Bird");
        EXPECT_FALSE(menuAskedFor()) << "the menu waits for the pop-up's close";
        ASSERT_TRUE(h.runUntil([&] { return popupListens(); }, 30 * 3));
        h.tap(160, 215);
    }
    ASSERT_TRUE(h.runUntil([&] { return menuAskedFor(); }, 30 * 3)) << "no way back";
    EXPECT_TRUE(storyShown()) << "the menu slides down over the ending";
    h.advanceFrames(framesFor(500) - 1);
    EXPECT_TRUE(storyShown());
    h.advanceFrames(1);
    EXPECT_FALSE(storyShown());
    EXPECT_EQ(h.live("StoryDisplayController").total(), 0);
    EXPECT_EQ(h.live("StoryController").total(), 0);
    EXPECT_LE(streamsHeld("music/gameWin"), 1);

    ASSERT_TRUE(h.runUntil([&] { return menuListens(); }, 30 * 3));
    EXPECT_EQ(countSince(from, "EnemyController: resetDifficulty"), 1);
    EXPECT_TRUE(game().characterController().returnCharSelected().empty());
    EXPECT_TRUE(run().returnGameMode().empty());
    EXPECT_EQ(run().returnRoundCount(), 0);
    EXPECT_EQ(streamsHeld("music/gameWin"), 0) << "the jingle went on the way back";
    const engine::LiveCounts driver = h.live("GameController");
    EXPECT_EQ(driver.total(), 0) << "the run driver keeps " << driver.appListeners << " application listeners";

    // The next run's first floor is the office's.
    prepare();
    EXPECT_TRUE(sceneShows("inGame/normalBg1.png"));
    run().startGameScreen(1);
    EXPECT_EQ(picture(), "story/storyIntroShadow.png");
}

INSTANTIATE_TEST_SUITE_P(Ending, EndingWayBack,
                         ::testing::Values(WayBackRow{"with a character earned", true},
                                           WayBackRow{"with nothing earned", false}),
                         CaseName{});

TEST_F(EndingTest, TwoFinishedRunsHoldOneJingleStreamAtMost) {
    for (int runNo = 1; runNo <= 2; ++runNo) {
        SCOPED_TRACE("run " + std::to_string(runNo));
        for (std::size_t clan : {0, 2, 3, 4, 5}) record().CHARLOCKSTATE.at(clan) = 1;
        finishEasyRun();
        if (HasFatalFailure()) return;
        EXPECT_EQ(streamsHeld("music/gameWin"), 1);
        ASSERT_TRUE(tapStoryOn(h));
        ASSERT_TRUE(tapStoryOn(h));
        ASSERT_TRUE(h.runUntil([&] { return menuListens(); }, 30 * 3));
        EXPECT_EQ(streamsHeld("music/gameWin"), 0);
    }
}

// ---- The boss level -------------------------------------------------------------------

struct BossRow {
    const char* what;
    std::function<void(EndingTest&)> toTheEnding;
    bool bossRemoved;
};

class EndingBossLevel : public EndingCaseTest<BossRow> {};

TEST_P(EndingBossLevel, GoesOnlyAfterABossFloor) {
    GetParam().toTheEnding(*this);
    if (HasFatalFailure()) return;
    const int before = logged(kBossRemoval);
    ASSERT_TRUE(h.runUntil([&] { return storyPictureListens(h); }, 30));
    EXPECT_EQ(logged(kBossRemoval) > before, GetParam().bossRemoved);
    EXPECT_FALSE(h.find("hudTop").exists());
    EXPECT_FALSE(h.find("levelScene").exists());
}

INSTANTIATE_TEST_SUITE_P(
    Ending, EndingBossLevel,
    ::testing::Values(BossRow{"after the last floor s boss", [](EndingTest& t) { t.finishEasyRun(); }, true},
                      BossRow{"without a boss floor",
                              [](EndingTest& t) {
                                  t.prepare();
                                  t.story().playerClanEndStory();
                              },
                              false}),
    CaseName{});

}  // namespace
}  // namespace zandrel::testing
