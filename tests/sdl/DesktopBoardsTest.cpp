// The level-end boards in the desktop host, from the menu's start button:
// the won board's figure plays frame after frame, the star board's numbers
// are redrawn as they count and its stars are drawn over their empty places,
// and the lost board's figure and the game-over screen's count follow a lost
// run. Each board is also saved as a picture in the test's folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopGameFixture.h"
#include "engine/sdl/Screenshot.h"
#include "game/GameController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "shell/Game.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

class DesktopBoards : public test::DesktopGame {
protected:
    DesktopBoards() : DesktopGame("desktop-boards") {}
    void beforeStart() override { saveRecordWithTutorialsSeen(); }

    zandrel::GameController& run() { return game_->gameController(); }

    void intoTheOfficeFloor() {
        clickToEasyStages();
        if (HasFatalFailure()) return;
        click({277, 102});  // the office
        ASSERT_TRUE(clickStory()) << "no opening story";
        ASSERT_TRUE(framesUntil([&] { return run().floorHold().running(); }, 20 * 30)) << "floor 1 never began";
    }

    // Until a board's button rests in its place.
    bool untilLanded(const std::string& button = "boardNextBtn") {
        return framesUntil(
            [&] {
                const auto b = named(button);
                return b.exists() && std::abs((b->contentBounds().yMin + b->contentBounds().yMax) / 2 - 416) < 1e-6;
            },
            10 * 30);
    }
    void winFloor(int kills) {
        for (int i = 0; i < kills; ++i) game_->killsController().addStabCount();
        ASSERT_TRUE(framesUntil([&] { return named("winBoardBack").exists(); }, 3 * 30)) << "no won board";
        ASSERT_TRUE(untilLanded());
    }

    std::vector<Uint32> drawn(const std::string& name) { return pixelsIn(named(name)->contentBounds()); }
    // How many different pictures of the object's place the next frames draw.
    int picturesOver(const std::string& name, int frameCount) {
        std::vector<std::vector<Uint32>> seen{drawn(name)};
        for (int i = 0; i < frameCount; ++i) {
            frames(1);
            const auto now = drawn(name);
            if (std::find(seen.begin(), seen.end(), now) == seen.end()) seen.push_back(now);
        }
        return static_cast<int>(seen.size());
    }
    void keepPicture(const std::string& file) { saveScreenshot(host_->renderer(), dir_ / file, log_); }
};

TEST_F(DesktopBoards, EachBoardShowsItsFigureItsCountingAndItsStars) {
    intoTheOfficeFloor();
    if (HasFatalFailure()) return;

    winFloor(40);
    if (HasFatalFailure()) return;
    EXPECT_GE(picturesOver("winFigure", 30), 3) << "the won board's figure plays";
    keepPicture("wonBoard.png");
    click({276, 416});
    ASSERT_TRUE(framesUntil([&] { return run().floorHold().running(); }, 20 * 30)) << "floor 2 never began";
    winFloor(50);
    if (HasFatalFailure()) return;
    click({276, 416});

    // The bonus floor ends with its countdown; its star board counts up.
    ASSERT_TRUE(framesUntil([&] { return named("starBoard").exists(); }, 40 * 30)) << "no star board";
    const auto emptyStar = named("starEmpty");
    ASSERT_TRUE(emptyStar.exists());
    const auto starPlace = pixelsIn(emptyStar->contentBounds());
    ASSERT_TRUE(framesUntil([&] { return named("starBoard")->y == 0; }, 3 * 30));
    EXPECT_GE(picturesOver("starStaminaScore", 10), 8) << "a new number drawn every frame";
    ASSERT_TRUE(framesUntil([&] { return rt_->live("GameUIController").frameListeners == 0; }, 10 * 30));
    frames(75);
    keepPicture("starBoard.png");
    EXPECT_NE(pixelsIn(emptyStar->contentBounds()), starPlace) << "the awarded star is drawn over its empty place";
    click({276, 416});

    // A lost run: the lost board's figure, then the game-over screen's count.
    ASSERT_TRUE(framesUntil([&] { return run().floorHold().running(); }, 20 * 30)) << "floor 4 never began";
    game_->hudController().adjustStamina(-200);
    ASSERT_TRUE(framesUntil([&] { return named("loseBoardBack").exists(); }, 5 * 30)) << "no lost board";
    ASSERT_TRUE(untilLanded());
    EXPECT_GE(picturesOver("loseFigure", 30), 3) << "the lost board's figure plays";
    click({276, 416});
    ASSERT_TRUE(framesUntil([&] { return named("gameOverScreen").exists() && run().returnRoundCount() == 0; }, 3 * 30));
    EXPECT_GE(picturesOver("gameOverScore", 3), 2) << "the score counts up";
    frames(30);
    keepPicture("gameOver.png");
    click({160, 240});
    ASSERT_TRUE(framesUntil([&] { return !named("gameOverScreen").exists(); }, 5 * 30));
    EXPECT_TRUE(game_->menuController().mainMenuView().has_value());
}

}  // namespace
}  // namespace engine::sdl
