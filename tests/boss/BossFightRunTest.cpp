// A boss floor in a run entered from the main menu: the second stage's two
// clan floors, then the Old Bird stabbed to death, finished for points,
// rated on the stage's stars and followed by the next floor's lift.
#include <gtest/gtest.h>

#include "boss/BossController.h"
#include "framing/SelectFixture.h"
#include "framing/StoryFixture.h"
#include "game/RankController.h"
#include "support/BossFightPlayer.h"

namespace zandrel::testing {
namespace {

using BossFightFromMenu = WithStories<SelectTest>;

TEST_F(BossFightFromMenu, TheSecondStagesBossIsStabbedToDeathRatedAndTheLiftRidesOn) {
    record().STARAWARDS.SHADOW_EASY.S1 = 1;  // the office beaten: stage 2 is open
    settleTutorials(record());
    game().loadDataController().saveData();
    game().start();
    auto& menu = game().menuController();
    ASSERT_TRUE(h.runUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
    ASSERT_TRUE(h.runUntil([&] { return h.live("DisplayController").tweens == 0; }, 60));
    h.tap(160, 205);  // start
    h.advanceMs(2000);
    ASSERT_EQ(atCentre(), "Shadow");
    tapAt(kSelectBtn);
    h.tap(160, modeButtonY(0));  // easy
    h.advanceMs(600);
    h.tap(277, stageRowY(2) - 2);  // stage 2
    ASSERT_EQ(run().returnRoundCount(), 4);

    for (int floor : {4, 5}) {
        SCOPED_TRACE(floor);
        playToNextFloor();
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(run().returnRoundCount(), 6);
    ASSERT_EQ(run().returnBossType(), "Old Bird");

    BossFightPlayer fight(h, game());
    ASSERT_TRUE(fight.untilBackStands()) << "no back phase";
    ASSERT_TRUE(fight.stabToFinish());
    ASSERT_TRUE(fight.until("bossStun", 30 * 3));
    const long long score = game().rankController().returnHighscoreEarned();
    for (int i = 0; i < 3; ++i) fight.tapBack();
    EXPECT_EQ(game().rankController().returnHighscoreEarned(), score + 600);
    ASSERT_TRUE(h.runUntil([&] { return fight.state().empty(); }, 30 * 15)) << "the boss never died";

    LoadDataController saved(game());
    saved.loadDataFile();
    EXPECT_GE(saved.data().STARAWARDS.SHADOW_EASY.S2, 1) << "the stage is rated";
    ASSERT_TRUE(pressBoardButton(h)) << "no star board";
    ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == 7; }, 30 * 3));
    EXPECT_TRUE(liftShown()) << "floor 7's lift";
}

}  // namespace
}  // namespace zandrel::testing
