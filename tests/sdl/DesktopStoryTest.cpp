// The story sequences drawn in the desktop host: an easy run played from the
// menu with the mouse opens on the character's picture over the whole
// level, which a click sends away; the clan intro after the lift to floor 4
// is drawn over the scene with the HUD's bottom bar still above it; and
// after the last floor the ending picture covers everything, a click darkens
// it under the mode's message, and a second click brings the menu back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "DesktopGameFixture.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/KillsController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

struct Colour {
    int r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
    int brightness() const { return r + g + b; }
};

class DesktopStory : public test::DesktopGame {
protected:
    DesktopStory() : DesktopGame("desktop-story") {}
    // Every character playable and past the first plaque: nothing is
    // announced on the way, and the ending leads straight home; the tutorials
    // and cards are seen, so the stories alone stand between the floors.
    void beforeStart() override {
        saveRecordWithTutorialsSeen();
        zandrel::LoadDataController& data = game_->loadDataController();
        for (std::size_t clan = 0; clan < 6; ++clan) data.data().CHARLOCKSTATE.at(clan) = 1;
        data.data().KILLTROPHY = 5;
        data.saveData();
    }

    // The window's pixel at a content point, as last drawn.
    Colour drawnAt(Point content) {
        const Point p = host_->letterbox().toWindow(content);
        const SDL_Rect one{static_cast<int>(p.x), static_cast<int>(p.y), 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(host_->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        return {static_cast<int>(pixel & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                static_cast<int>((pixel >> 16) & 0xff)};
    }
    bool storyListens() { return rt_->live("StoryController").listeners > 0; }
    zandrel::GameController& run() { return game_->gameController(); }

    // Plays the floor on show until the next is counted: its kill target
    // reached, the bonus floor's countdown out, a boss clicked to death.
    void playToNextFloor() {
        const int floor = run().returnRoundCount();
        // The board of the floor before (a boss floor's star board) is left by Next.
        bool boardLeft = false;
        ASSERT_TRUE(framesUntil(
            [&] {
                if (!boardLeft) boardLeft = clickBoardButtonAtRest();
                return run().floorHold().running() || run().returnRoundCount() != floor;
            },
            30 * 20))
            << "floor " << floor << " never got under way";
        if (run().returnRoundCount() != floor) return;
        if (!run().returnBossType().empty()) {
            ASSERT_TRUE(winBossFight()) << "floor " << floor << "'s boss stood";
            return;
        }
        const int set = game_->enemyController().returnCurrEnemySet(floor);
        if (set == 1 || set == 2)
            for (int i = 0; i < 50; ++i) game_->killsController().addStabCount();
        // Its board, left by Next once it rests, then the next floor.
        boardLeft = false;
        ASSERT_TRUE(framesUntil(
            [&] {
                if (!boardLeft) boardLeft = clickBoardButtonAtRest();
                return run().returnRoundCount() != floor;
            },
            30 * 40))
            << "floor " << floor;
    }
};

// Content points: the HUD's top bar, the scene's middle, the HUD's bottom bar.
constexpr Point kTopBar{40, 60};
constexpr Point kScene{160, 300};
constexpr Point kBottomBar{40, 450};
constexpr Point kBandEdge{10, 240};

TEST_F(DesktopStory, AnEasyRunShowsItsStoryItsClanIntroAndItsEnding) {
    clickToEasyStages();  // Shadow, at the front of the ring
    if (HasFatalFailure()) return;
    click({277, 102});  // the office
    ASSERT_EQ(run().returnRoundCount(), 1);

    // The opening picture, clear at first, is drawn over the HUD and the
    // scene alike once it has arrived, and is gone once the floor begins.
    frames(2);
    const Colour level[3]{drawnAt(kTopBar), drawnAt(kScene), drawnAt(kBottomBar)};
    ASSERT_TRUE(framesUntil([&] { return storyListens(); }, 60)) << "the opening story never took a click";
    EXPECT_NE(drawnAt(kTopBar), level[0]);
    EXPECT_NE(drawnAt(kScene), level[1]);
    EXPECT_NE(drawnAt(kBottomBar), level[2]);
    const Colour overScene = drawnAt(kScene);
    click({160, 240});
    ASSERT_TRUE(framesUntil([&] { return run().floorHold().running(); }, 30 * 20)) << "floor 1 never began";
    EXPECT_NE(drawnAt(kScene), overScene);

    // Up to floor 4: the clan intro over the scene, under the HUD.
    for (int floor = 1; floor < 4; ++floor) {
        playToNextFloor();
        if (HasFatalFailure()) return;
    }
    const auto introShown = [&] { return rt_->display().liveObjects("StoryDisplayController") > 0; };
    Colour sceneEdge, bottomBar;
    ASSERT_TRUE(framesUntil(
        [&] {
            if (introShown()) return true;
            sceneEdge = drawnAt(kBandEdge);
            bottomBar = drawnAt(kBottomBar);
            return false;
        },
        30 * 10))
        << "no clan intro";
    frames(12);
    EXPECT_NE(drawnAt(kBandEdge), sceneEdge) << "the band is drawn over the scene";
    EXPECT_EQ(drawnAt(kBottomBar), bottomBar) << "the HUD's bottom bar stays above the intro";
    ASSERT_TRUE(framesUntil([&] { return !introShown(); }, 30 * 3)) << "the intro never ended";

    // On to the ending after the last boss, over everything: the level
    // beneath it has gone.
    while (run().returnRoundCount() < 12) {
        playToNextFloor();
        if (HasFatalFailure()) return;
    }
    // Floor 12's boss clicked to death; its star board's lone Next leads to the ending.
    playToNextFloor();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(framesUntil([&] { return clickBoardButtonAtRest(); }, 30 * 10)) << "no star board";
    ASSERT_TRUE(framesUntil([&] { return storyListens(); }, 30 * 10)) << "no ending";
    EXPECT_EQ(run().returnRoundCount(), 12);
    const Colour picture = drawnAt(kScene);
    EXPECT_EQ(drawnAt(kTopBar), picture);
    EXPECT_EQ(drawnAt(kBottomBar), picture);

    // A click: the picture darkens under the message.
    click({160, 240});
    ASSERT_TRUE(framesUntil([&] { return storyListens(); }, 30 * 2)) << "the message never took a click";
    EXPECT_LT(drawnAt({160, 20}).brightness(), picture.brightness());
    EXPECT_NE(drawnAt({160, 240}), drawnAt({160, 20})) << "the message shows in the middle";

    // A second click: the menu comes back and the story goes.
    zandrel::MenuController& menu = game_->menuController();
    click({160, 240});
    ASSERT_TRUE(framesUntil([&] { return menu.mainMenuView() && rt_->live("MenuController").listeners > 0; }, 60))
        << "the menu never came back";
    frames(3);
    EXPECT_EQ(rt_->display().liveObjects("StoryDisplayController"), 0);
    EXPECT_EQ(run().returnRoundCount(), 0);
}

}  // namespace
}  // namespace engine::sdl
