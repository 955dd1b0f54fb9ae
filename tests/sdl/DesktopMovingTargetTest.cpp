// The Shadow and the Bimbo played with the mouse in the desktop host: an
// Old Bird run chosen from the menu, its two clan floors won, then the
// flying Shadow clicked (floor 6, easy) or an arrow loosed into the Bimbo's
// heart (floor 15, normal), her back clicked to her death, and the stage
// rated, every frame drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "DesktopGameFixture.h"
#include "game/GameController.h"
#include "game/KillsController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

struct MouseRun {
    const char* name;
    std::function<void(zandrel::PlayerData&)> unlock;
    double modeY;
    double stageY;
    int bossFloor;
    const char* boss;
    std::function<int(const zandrel::PlayerData&)> stars;
};

void PrintTo(const MouseRun& c, std::ostream* os) { *os << c.name; }

const MouseRun kMouseRuns[] = {
    {"ShadowOnFloor6", [](zandrel::PlayerData& d) { d.STARAWARDS.OLDBIRD_EASY.S1 = 1; }, 155, 157, 6, "Shadow",
     [](const zandrel::PlayerData& d) { return d.STARAWARDS.OLDBIRD_EASY.S2; }},
    {"BimboOnFloor15", [](zandrel::PlayerData& d) { d.STARAWARDS.OLDBIRD_NORMAL.S4 = 1; }, 210, 322, 15, "Bimbo",
     [](const zandrel::PlayerData& d) { return d.STARAWARDS.OLDBIRD_NORMAL.S5; }},
};

class DesktopMovingTarget : public test::DesktopGame, public ::testing::WithParamInterface<MouseRun> {
protected:
    DesktopMovingTarget() : DesktopGame("desktop-moving-target") {}
    // The Old Bird unlocked, the run's stage open; past the first plaque and
    // with the tutorials and cards seen, so nothing stands between the floors.
    void beforeStart() override {
        zandrel::LoadDataController& data = game_->loadDataController();
        data.loadDataFile();
        zandrel::PlayerData& record = data.data();
        record.STARAWARDS.SHADOW_EASY.S4 = 1;
        GetParam().unlock(record);
        record.KILLTROPHY = 5;
        record.FLAGTUT = 3;
        record.FLAGTUTCOMBOSKILL = 1;
        record.FLAGCLANTUT = {1, 1, 1, 1, 1, 1, 1};
        record.FLAGBOSSTUT = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        data.saveData();
    }
    zandrel::GameController& run() { return game_->gameController(); }
    // The floor under way, a story picture clicked away on the way there.
    bool untilPlayed() {
        return framesUntil(
            [&] {
                if (rt_->live("StoryController").listeners > 0) click({160, 240});
                return run().floorHold().running();
            },
            30 * 30);
    }
};

TEST_P(DesktopMovingTarget, TheOldBirdBeatsHerWithTheMouse) {
    const MouseRun& c = GetParam();
    zandrel::MenuController& menu = game_->menuController();
    ASSERT_TRUE(framesUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
    ASSERT_TRUE(framesUntil([&] { return rt_->live("DisplayController").tweens == 0; }, 60));
    click({160, 205});  // start
    frames(60);
    click({302, 145});  // the ring turns the Old Bird to the front
    frames(18);
    click({160, 425});
    click({160, c.modeY});
    frames(18);
    click({277, c.stageY});
    ASSERT_EQ(run().returnRoundCount(), c.bossFloor - 2);

    for (int floor = c.bossFloor - 2; floor < c.bossFloor; ++floor) {
        ASSERT_TRUE(untilPlayed()) << "floor " << floor;
        for (int i = 0; i < 50; ++i) game_->killsController().addStabCount();
        ASSERT_TRUE(framesUntil([&] { return clickBoardButtonAtRest(); }, 30 * 10)) << "no won board " << floor;
        ASSERT_TRUE(framesUntil([&] { return run().returnRoundCount() == floor + 1; }, 30 * 10)) << floor;
    }
    ASSERT_EQ(run().returnBossType(), c.boss);
    ASSERT_TRUE(framesUntil([&] { return game_->bossController().returnBossState() == "finishSetupBossType"; },
                            30 * 10))
        << "her game never began";
    ASSERT_TRUE(winBossFight()) << "she stood";
    EXPECT_GE(c.stars(game_->loadDataController().data()), 1) << "the stage is rated";
    EXPECT_TRUE(framesUntil([&] { return clickBoardButtonAtRest(); }, 30 * 10)) << "no star board";
}

INSTANTIATE_TEST_SUITE_P(Bosses, DesktopMovingTarget, ::testing::ValuesIn(kMouseRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::sdl
