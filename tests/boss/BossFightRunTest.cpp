// A boss floor in a run entered from the main menu: the stage's two clan
// floors, then its boss's front phase won through his game, his back
// stabbed to death, finished for points and rated on the stage's stars: the
// Old Bird closing an easy run's second stage, and the Hypocrite, the final
// boss, closing a hard run's last.
#include <gtest/gtest.h>

#include <string>

#include "boss/BossController.h"
#include "framing/SelectFixture.h"
#include "framing/StoryFixture.h"
#include "game/RankController.h"
#include "support/BossFightPlayer.h"

namespace zandrel::testing {
namespace {

struct StageRun {
    const char* name;
    int mode;   // its button on the mode board
    int stage;  // opened by a star on the stage before
    const char* boss;
    const char* caption;  // the caption's image before FIGHT
};

void PrintTo(const StageRun& c, std::ostream* os) { *os << c.name; }

class BossFightFromMenu : public WithStories<SelectTest>, public ::testing::WithParamInterface<StageRun> {};

TEST_P(BossFightFromMenu, TheStagesBossIsFoughtThroughHisGameStabbedToDeathAndRated) {
    const StageRun& c = GetParam();
    StarRecord& stars = c.mode == 0 ? record().STARAWARDS.SHADOW_EASY : record().STARAWARDS.SHADOW_HARD;
    stars.stage(c.stage - 1) = 1;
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
    h.tap(160, modeButtonY(c.mode));
    h.advanceMs(600);
    h.tap(277, stageRowY(c.stage) - 2);
    const int bossFloor = c.stage * 3;
    ASSERT_EQ(run().returnRoundCount(), bossFloor - 2);

    for (int floor : {bossFloor - 2, bossFloor - 1}) {
        SCOPED_TRACE(floor);
        playToNextFloor();
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(run().returnRoundCount(), bossFloor);
    ASSERT_EQ(run().returnBossType(), c.boss);
    bool captioned = false;
    BossFightPlayer fight(h, game());
    ASSERT_TRUE(h.runUntil(
        [&] {
            auto text = h.find("stateText").as<engine::Image>();
            captioned = captioned || (text.exists() && text->path == c.caption);
            return fight.state() == "finishSetupBossType";
        },
        30 * 10));
    EXPECT_TRUE(captioned) << c.caption;

    ASSERT_TRUE(fight.untilBackStands()) << "his game was never won";
    ASSERT_TRUE(fight.stabToFinish());
    ASSERT_TRUE(fight.until("bossStun", 30 * 3));
    const long long score = game().rankController().returnHighscoreEarned();
    for (int i = 0; i < 3; ++i) fight.tapBack();
    EXPECT_EQ(game().rankController().returnHighscoreEarned(), score + 600);
    ASSERT_TRUE(h.runUntil([&] { return fight.state().empty(); }, 30 * 15)) << "the boss never died";

    LoadDataController saved(game());
    saved.loadDataFile();
    const StarRecord& rated = c.mode == 0 ? saved.data().STARAWARDS.SHADOW_EASY : saved.data().STARAWARDS.SHADOW_HARD;
    EXPECT_GE(rated.stage(c.stage), 1) << "the stage is rated";
    ASSERT_TRUE(pressBoardButton(h)) << "no star board";
    if (bossFloor < run().returnTotalLvls()) {
        ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == bossFloor + 1; }, 30 * 3));
        EXPECT_TRUE(liftShown()) << "the next floor's lift";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, BossFightFromMenu,
    ::testing::Values(StageRun{"OldBirdEasy", 0, 2, "Old Bird", "hud/bossHUD/textBossStage.png"},
                      StageRun{"HypocriteHard", 2, 6, "Hypocrite", "hud/bossHUD/textFinalBoss.png"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing
