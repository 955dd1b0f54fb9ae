// A boss fight played with the mouse in the desktop host: from the menu into
// a stage, through its two clan floors to its boss, whose game is won by
// clicks, whose back is clicked to the finish and clicked again for points;
// his death hands the floor to the stage's rating, every frame drawn. In
// Shadow runs the Old Bird closes an easy run's second stage and floor 7's
// lift follows, and the Hypocrite, as final boss, closes a hard run's last
// stage; in Old Bird runs the Shadow closes an easy run's second stage, and
// the Bimbo, as final boss, a normal run's fifth.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

struct StageRun {
    const char* name;
    const char* character;
    int mode;   // its button on the mode board, from the top
    int stage;  // opened by a star on the stage before
    const char* boss;
};

void PrintTo(const StageRun& c, std::ostream* os) { *os << c.name; }

class DesktopBoss : public test::DesktopGame, public ::testing::WithParamInterface<StageRun> {
protected:
    DesktopBoss() : DesktopGame("desktop-boss") {}
    // The run's character's stars in the run's mode.
    zandrel::StarRecord& stars(zandrel::PlayerData& record) {
        const auto names = game_->constants().charNames();
        const auto clan = std::find(names.begin(), names.end(), GetParam().character) - names.begin();
        return record.STARAWARDS.of(static_cast<std::size_t>(clan), static_cast<std::size_t>(GetParam().mode));
    }
    // The stage before beaten, so the stage is open; past the first plaque
    // and with the tutorials and cards seen, so nothing stands between the
    // floors.
    void beforeStart() override {
        saveRecordWithTutorialsSeen([this](zandrel::PlayerData& record) {
            if (std::string(GetParam().character) == "Old Bird") record.STARAWARDS.SHADOW_EASY.S4 = 1;  // unlocked
            stars(record).stage(GetParam().stage - 1) = 1;
            record.KILLTROPHY = 5;
        });
    }
    zandrel::GameController& run() { return game_->gameController(); }
};

TEST_P(DesktopBoss, TheStagesBossIsBeatenByClicksInHisGameAndOnHisBackAndRated) {
    const StageRun& c = GetParam();
    clickStartToCharacterSelect();
    if (HasFatalFailure()) return;
    // The ring turns the Old Bird in from the Shadow's right.
    if (std::string(c.character) == "Old Bird") {
        click({302, 145});
        frames(18);
    }
    click({160, 425});  // select the character at the front of the ring
    click({160, 155.0 + 55 * c.mode});
    frames(18);
    click({277, 102.0 + 55 * (c.stage - 1)});
    const int bossFloor = c.stage * 3;
    ASSERT_EQ(run().returnRoundCount(), bossFloor - 2);

    // The clan floors, won at once once under way; an award the kills earn
    // is closed.
    for (int floor : {bossFloor - 2, bossFloor - 1}) {
        ASSERT_TRUE(framesUntil([&] { return run().floorHold().running(); }, 30 * 20)) << "floor " << floor;
        const int set = game_->enemyController().returnCurrEnemySet(floor);
        for (int i = 0; i < (set == 1 ? 40 : 50); ++i) game_->killsController().addStabCount();
        ASSERT_TRUE(framesUntil(
            [&] {
                if (run().floorHold().held(zandrel::FloorHold::Reason::Award) &&
                    rt_->live("AchievementsController").listeners > 0)
                    click({160, 215});
                return clickBoardButtonAtRest();
            },
            30 * 20))
            << "no won board " << floor;
        ASSERT_TRUE(framesUntil([&] { return run().returnRoundCount() == floor + 1; }, 30 * 10)) << floor;
    }
    ASSERT_EQ(run().returnBossType(), c.boss);

    ASSERT_TRUE(framesUntil([&] { return game_->bossController().returnBossState() == "fightText"; }, 30 * 10))
        << "no READY and FIGHT";
    const long long score = game_->rankController().returnHighscoreEarned();
    ASSERT_TRUE(winBossFight(3)) << c.boss << " stood";
    EXPECT_EQ(game_->rankController().returnHighscoreEarned(), score + 600);
    EXPECT_GE(stars(game_->loadDataController().data()).stage(c.stage), 1) << "the stage is rated";
    ASSERT_TRUE(framesUntil([&] { return clickBoardButtonAtRest(); }, 30 * 10)) << "no star board";
    if (bossFloor < run().returnTotalLvls()) {
        ASSERT_TRUE(framesUntil([&] { return run().returnRoundCount() == bossFloor + 1; }, 30 * 5));
        EXPECT_TRUE(named("liftScreen").exists()) << "the next floor's lift";
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, DesktopBoss,
                         ::testing::Values(StageRun{"OldBirdEasy", "Shadow", 0, 2, "Old Bird"},
                                           StageRun{"HypocriteHard", "Shadow", 2, 6, "Hypocrite"},
                                           StageRun{"ShadowEasy", "Old Bird", 0, 2, "Shadow"},
                                           StageRun{"BimboNormal", "Old Bird", 1, 5, "Bimbo"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::sdl
