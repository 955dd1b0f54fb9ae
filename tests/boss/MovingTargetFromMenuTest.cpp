// The Shadow and the Bimbo met in an Old Bird run entered from the main
// menu: the stage's clan floors played, the boss's front phase won by the
// player's moves (a touch on the flying Shadow, an arrow into the Bimbo's
// heart), and the fight ended on the stage's star rating.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "boss/BossController.h"
#include "engine/Display.h"
#include "framing/SelectFixture.h"
#include "framing/StoryFixture.h"
#include "support/BossFightPlayer.h"

namespace zandrel::testing {
namespace {

struct MenuRun {
    const char* name;
    std::function<void(PlayerData&)> unlock;
    int mode;  // row of the mode board
    int stage;
    int bossFloor;
    const char* boss;
    const char* caption;  // the intro's first caption
    std::function<int(const PlayerData&)> stars;
};

void PrintTo(const MenuRun& c, std::ostream* os) { *os << c.name; }

const MenuRun kMenuRuns[] = {
    {"ShadowOnFloor6",
     [](PlayerData& d) { d.STARAWARDS.OLDBIRD_EASY.S1 = 1; }, 0, 2, 6, "Shadow", "hud/bossHUD/textBossStage.png",
     [](const PlayerData& d) { return d.STARAWARDS.OLDBIRD_EASY.S2; }},
    {"BimboOnFloor15",
     [](PlayerData& d) { d.STARAWARDS.OLDBIRD_NORMAL.S4 = 1; }, 1, 5, 15, "Bimbo", "hud/bossHUD/textFinalBoss.png",
     [](const PlayerData& d) { return d.STARAWARDS.OLDBIRD_NORMAL.S5; }},
};

class OldBirdMeets : public WithStories<SelectTest>, public ::testing::WithParamInterface<MenuRun> {
public:
    bool captionShown(const std::string& path) {
        bool shown = false;
        h.rt().display().frontToBack([&](engine::DisplayObject& o) {
            if (auto* image = dynamic_cast<engine::Image*>(&o)) shown = shown || image->path == path;
        });
        return shown;
    }
};

TEST_P(OldBirdMeets, TheBossIsBeatenThroughHisGameAndTheStageRated) {
    const MenuRun& c = GetParam();
    record().STARAWARDS.SHADOW_EASY.S4 = 1;  // the Old Bird unlocked
    c.unlock(record());
    settleTutorials(record());
    game().loadDataController().saveData();
    game().start();
    auto& menu = game().menuController();
    ASSERT_TRUE(h.runUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
    ASSERT_TRUE(h.runUntil([&] { return h.live("DisplayController").tweens == 0; }, 60));
    h.tap(160, 205);  // start
    h.advanceMs(2000);
    for (int i = 0; i < 7 && atCentre() != "Old Bird"; ++i) {
        tapAt(kRightArrow);
        h.advanceMs(600);
    }
    ASSERT_EQ(atCentre(), "Old Bird");
    tapAt(kSelectBtn);
    h.tap(160, modeButtonY(c.mode));
    h.advanceMs(600);
    h.tap(277, stageRowY(c.stage) - 2);
    ASSERT_EQ(run().returnRoundCount(), c.bossFloor - 2);

    for (int floor = c.bossFloor - 2; floor < c.bossFloor; ++floor) {
        SCOPED_TRACE(floor);
        playToNextFloor();
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(run().returnRoundCount(), c.bossFloor);
    ASSERT_EQ(run().returnBossType(), c.boss);

    BossFightPlayer fight(h, game());
    ASSERT_TRUE(fight.until("readyText", 30 * 10));
    EXPECT_TRUE(captionShown(c.caption));
    ASSERT_TRUE(fight.win()) << "the boss stood";
    LoadDataController saved(game());
    saved.loadDataFile();
    EXPECT_GE(c.stars(saved.data()), 1) << "the stage is rated";
    EXPECT_TRUE(starBoardShown(h));
}

INSTANTIATE_TEST_SUITE_P(FromTheMenu, OldBirdMeets, ::testing::ValuesIn(kMenuRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing
