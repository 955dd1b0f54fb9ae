// The clock bosses played with the mouse in the desktop host: a Shadow run
// on easy from the menu into the third stage meets the Two-Face on floor 9,
// whose stolen item is clicked where it stood, and one into the fourth meets
// the Pretender on floor 12 as the final boss, whose watch is stopped on
// 5 s; both fights end on the stage's stars, every frame drawn.
#include <gtest/gtest.h>

#include <string>

#include "DesktopGameFixture.h"
#include "game/GameController.h"
#include "game/KillsController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

struct ClockStage {
    const char* name;
    int stage;
    const char* boss;
};

class DesktopClockBoss : public test::DesktopGame, public ::testing::WithParamInterface<ClockStage> {
protected:
    DesktopClockBoss() : DesktopGame("desktop-clock-boss") {}
    // Stages 3 and 4 open; past the first plaque and with the tutorials and
    // cards seen, so nothing stands between the floors.
    void beforeStart() override {
        saveRecordWithTutorialsSeen([](zandrel::PlayerData& record) {
            record.STARAWARDS.SHADOW_EASY.S1 = record.STARAWARDS.SHADOW_EASY.S2 = record.STARAWARDS.SHADOW_EASY.S3 = 1;
            record.CHARLOCKSTATE.OLDBIRD = 1;
            record.KILLTROPHY = 5;
        });
    }
    zandrel::GameController& run() { return game_->gameController(); }
    int stars(int stage) {
        const auto& easy = game_->loadDataController().data().STARAWARDS.SHADOW_EASY;
        return stage == 3 ? easy.S3 : easy.S4;
    }
};

TEST_P(DesktopClockBoss, TheStagesBossIsBeatenByMouseAndRated) {
    const ClockStage& c = GetParam();
    zandrel::MenuController& menu = game_->menuController();
    ASSERT_TRUE(framesUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
    ASSERT_TRUE(framesUntil([&] { return rt_->live("DisplayController").tweens == 0; }, 60));
    click({160, 205});  // start
    frames(60);
    click({160, 425});  // Shadow, at the front of the ring
    click({160, 155});  // easy
    frames(18);
    click({277, 102.0 + 55 * (c.stage - 1)});  // the stage's row
    const int bossFloor = 3 * c.stage;
    ASSERT_EQ(run().returnRoundCount(), bossFloor - 2);

    // The clan floors, won at once once under way.
    for (int floor = bossFloor - 2; floor < bossFloor; ++floor) {
        ASSERT_TRUE(framesUntil([&] { return run().floorHold().running(); }, 30 * 20)) << "floor " << floor;
        for (int i = 0; i < 50; ++i) game_->killsController().addStabCount();
        ASSERT_TRUE(framesUntil([&] { return clickBoardButtonAtRest(); }, 30 * 10)) << "no won board " << floor;
        ASSERT_TRUE(framesUntil([&] { return run().returnRoundCount() == floor + 1; }, 30 * 10)) << floor;
    }
    ASSERT_EQ(run().returnBossType(), c.boss);
    ASSERT_TRUE(framesUntil([&] { return game_->bossController().returnBossState() == "fightText"; }, 30 * 10))
        << "no READY and FIGHT";
    ASSERT_TRUE(winBossFight(2)) << "the " << c.boss << " stood";
    EXPECT_GE(stars(c.stage), 1) << "the stage is rated";
    EXPECT_TRUE(framesUntil([&] { return clickBoardButtonAtRest(); }, 30 * 10)) << "no star board";
}

const ClockStage kStages[] = {{"TwoFaceOnFloor9", 3, "Two-Face"}, {"PretenderOnFloor12", 4, "Pretender"}};

INSTANTIATE_TEST_SUITE_P(ShadowEasy, DesktopClockBoss, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::sdl
