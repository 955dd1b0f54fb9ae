// A boss fight played with the mouse in the desktop host: from the menu into
// the second stage, through its two clan floors to the Old Bird, whose back
// is clicked to the finish and clicked again for points; his death hands the
// floor to the stage's rating and floor 7's lift, every frame drawn.
#include <gtest/gtest.h>

#include "DesktopGameFixture.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/KillsController.h"
#include "game/RankController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

class DesktopBoss : public test::DesktopGame {
protected:
    DesktopBoss() : DesktopGame("desktop-boss") {}
    // The office beaten, so stage 2 is open; past the first plaque and with
    // the tutorials and cards seen, so nothing stands between the floors.
    void beforeStart() override {
        zandrel::LoadDataController& data = game_->loadDataController();
        data.loadDataFile();
        zandrel::PlayerData& record = data.data();
        record.STARAWARDS.SHADOW_EASY.S1 = 1;
        record.KILLTROPHY = 5;
        record.FLAGTUT = 3;
        record.FLAGTUTCOMBOSKILL = 1;
        record.FLAGCLANTUT = {1, 1, 1, 1, 1, 1, 1};
        record.FLAGBOSSTUT = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        data.saveData();
    }
    zandrel::GameController& run() { return game_->gameController(); }
};

TEST_F(DesktopBoss, TheSecondStagesBossIsClickedToDeathRatedAndTheLiftRidesOn) {
    zandrel::MenuController& menu = game_->menuController();
    ASSERT_TRUE(framesUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
    ASSERT_TRUE(framesUntil([&] { return rt_->live("DisplayController").tweens == 0; }, 60));
    click({160, 205});  // start
    frames(60);
    click({160, 425});  // Shadow, at the front of the ring
    click({160, 155});  // easy
    frames(18);
    click({277, 157});  // stage 2
    ASSERT_EQ(run().returnRoundCount(), 4);

    // The clan floors, won at once once under way.
    for (int floor : {4, 5}) {
        ASSERT_TRUE(framesUntil([&] { return run().floorHold().running(); }, 30 * 20)) << "floor " << floor;
        for (int i = 0; i < 50; ++i) game_->killsController().addStabCount();
        ASSERT_TRUE(framesUntil([&] { return clickBoardButtonAtRest(); }, 30 * 10)) << "no won board " << floor;
        ASSERT_TRUE(framesUntil([&] { return run().returnRoundCount() == floor + 1; }, 30 * 10)) << floor;
    }
    ASSERT_EQ(run().returnBossType(), "Old Bird");

    ASSERT_TRUE(framesUntil([&] { return game_->bossController().returnBossState() == "fightText"; }, 30 * 10))
        << "no READY and FIGHT";
    const long long score = game_->rankController().returnHighscoreEarned();
    ASSERT_TRUE(winBossFight(3)) << "the Old Bird stood";
    EXPECT_EQ(game_->rankController().returnHighscoreEarned(), score + 600);
    EXPECT_GE(game_->loadDataController().data().STARAWARDS.SHADOW_EASY.S2, 1) << "the stage is rated";
    ASSERT_TRUE(framesUntil([&] { return clickBoardButtonAtRest(); }, 30 * 10)) << "no star board";
    ASSERT_TRUE(framesUntil([&] { return run().returnRoundCount() == 7; }, 30 * 5));
    EXPECT_TRUE(named("liftScreen").exists()) << "floor 7's lift";
}

}  // namespace
}  // namespace engine::sdl
