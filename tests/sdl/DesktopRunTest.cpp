// The game played with the mouse in the desktop host: from the menu's start
// button through character, mode and stage select onto the first floor,
// which mouse clicks and drags then win, every frame drawn in the window.
#include <gtest/gtest.h>

#include "DesktopGameFixture.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/KillsController.h"
#include "shell/Game.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

class DesktopRun : public test::DesktopGame {
protected:
    DesktopRun() : DesktopGame("desktop-run") {}

    // A click on a turned back, a drag across a face; else a frame passes.
    void mouseMove() {
        zandrel::EnemyController& board = game_->enemyController();
        for (int n = 1; n <= board.returnTotalSpawnPts(); ++n) {
            const zandrel::EnemyRecord* enemy = board.returnEnemyData(n);
            if (!enemy || enemy->state != "up") continue;
            const auto slot = game_->gameDisplayController().returnDisplayedEnemy(n);
            if (!slot || !slot->hitarea.exists() || !slot->hitarea->isVisible) continue;
            const Bounds b = slot->hitarea->contentBounds();
            const Point at{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
            if (enemy->currFacing == "back") {
                click(at);
            } else {
                drag({at.x - 45, at.y}, {at.x + 45, at.y}, 4);
            }
            return;
        }
        frames(1);
    }
};

TEST_F(DesktopRun, TheFirstFloorIsReachedAndWonWithTheMouse) {
    zandrel::MenuController& menu = game_->menuController();
    ASSERT_TRUE(framesUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
    ASSERT_TRUE(framesUntil([&] { return rt_->live("DisplayController").tweens == 0; }, 60));
    click({160, 205});  // start
    frames(60);
    click({160, 425});  // select the character at the front of the ring
    click({160, 155});  // easy
    frames(18);
    click({277, 102});  // the office
    zandrel::GameController& run = game_->gameController();
    ASSERT_EQ(run.returnRoundCount(), 1);
    ASSERT_TRUE(framesUntil([&] { return run.floorHold().running(); }, 20 * 30)) << "floor 1 never began";

    const std::uint64_t end = counter_ + 240 * kFreq;
    while (run.floorHold().phase() == zandrel::FloorHold::Phase::Playing && counter_ < end) mouseMove();
    EXPECT_EQ(run.floorHold().phase(), zandrel::FloorHold::Phase::Ended) << "floor 1 was not won";
    EXPECT_GE(game_->killsController().returnStabCount(), 40);
    ASSERT_TRUE(framesUntil([&] { return run.returnRoundCount() == 2; }, 10 * 30)) << "no lift to floor 2";
}

}  // namespace
}  // namespace engine::sdl
