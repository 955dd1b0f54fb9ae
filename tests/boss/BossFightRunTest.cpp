// A boss floor in a run entered from the main menu: the stage's two clan
// floors, then its boss's front phase won through his game, his back
// stabbed to death, finished for points and rated on the stage's stars: in
// Shadow runs the Old Bird closing an easy run's second stage, and the
// Hypocrite, the final boss, closing a hard run's last; in Old Bird runs the
// Shadow closing an easy run's second stage, and the Bimbo, as final boss,
// closing a normal run's fifth.
#include <gtest/gtest.h>

#include <algorithm>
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
    const char* character;
    int mode;   // its button on the mode board
    int stage;  // opened by a star on the stage before
    const char* boss;
    const char* caption;  // the caption's image before FIGHT
};

void PrintTo(const StageRun& c, std::ostream* os) { *os << c.name; }

class BossFightFromMenu : public WithStories<SelectTest>, public ::testing::WithParamInterface<StageRun> {
public:
    // The run's character's stars in the run's mode.
    static StarRecord& stars(const Constants& C, PlayerData& record, const StageRun& c) {
        const auto names = C.charNames();
        const auto clan = static_cast<std::size_t>(std::find(names.begin(), names.end(), c.character) - names.begin());
        return record.STARAWARDS.of(clan, static_cast<std::size_t>(c.mode));
    }
};

TEST_P(BossFightFromMenu, TheStagesBossIsFoughtThroughHisGameStabbedToDeathAndRated) {
    const StageRun& c = GetParam();
    if (std::string(c.character) == "Old Bird") record().STARAWARDS.SHADOW_EASY.S4 = 1;  // the Old Bird unlocked
    stars(game().constants(), record(), c).stage(c.stage - 1) = 1;
    settleTutorials(record());
    game().loadDataController().saveData();
    game().start();
    untilMenuSettled();
    if (HasFatalFailure()) return;
    h.tap(160, 205);  // start
    h.advanceMs(2000);
    for (int i = 0; i < 7 && atCentre() != c.character; ++i) {
        tapAt(kRightArrow);
        h.advanceMs(600);
    }
    ASSERT_EQ(atCentre(), c.character);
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
    EXPECT_GE(stars(game().constants(), saved.data(), c).stage(c.stage), 1) << "the stage is rated";
    ASSERT_TRUE(pressBoardButton(h)) << "no star board";
    if (bossFloor < run().returnTotalLvls()) {
        ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == bossFloor + 1; }, 30 * 3));
        EXPECT_TRUE(liftShown()) << "the next floor's lift";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, BossFightFromMenu,
    ::testing::Values(StageRun{"OldBirdEasy", "Shadow", 0, 2, "Old Bird", "hud/bossHUD/textBossStage.png"},
                      StageRun{"HypocriteHard", "Shadow", 2, 6, "Hypocrite", "hud/bossHUD/textFinalBoss.png"},
                      StageRun{"ShadowEasy", "Old Bird", 0, 2, "Shadow", "hud/bossHUD/textBossStage.png"},
                      StageRun{"BimboNormal", "Old Bird", 1, 5, "Bimbo", "hud/bossHUD/textFinalBoss.png"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing
