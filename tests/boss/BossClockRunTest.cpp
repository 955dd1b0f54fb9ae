// The clock bosses in a Shadow run on easy entered from the main menu: the
// third stage leads to the Two-Face on floor 9, whose stolen item is tapped
// where it stood, and the fourth to the Pretender on floor 12, the final
// boss, whose watch is stopped on 5 s; each fight ends on the stage's stars.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "boss/BossController.h"
#include "framing/SelectFixture.h"
#include "framing/StoryFixture.h"
#include "support/BossFightPlayer.h"

namespace zandrel::testing {
namespace {

struct ClockStage {
    const char* name;
    int stage;
    const char* boss;
    const char* caption;  // the fight's first caption
    const char* won;      // what the screen shows of the won front phase
};

void PrintTo(const ClockStage& c, std::ostream* os) { *os << c.name; }

class ClockBossFromMenu : public WithStories<SelectTest>, public ::testing::WithParamInterface<ClockStage> {
public:
    std::string picture(const char* name) {
        auto image = h.find(name).as<engine::Image>();
        return image.exists() ? image->path.substr(image->path.rfind('/') + 1) : "";
    }
    int stars(int stage) {
        LoadDataController saved(game());
        saved.loadDataFile();
        const auto& easy = saved.data().STARAWARDS.SHADOW_EASY;
        return stage == 3 ? easy.S3 : easy.S4;
    }
};

TEST_P(ClockBossFromMenu, TheBossFloorsFrontPhaseIsWonByTouchAndTheFightEndsOnTheStars) {
    const ClockStage& c = GetParam();
    auto& opened = record().STARAWARDS.SHADOW_EASY;
    opened.S1 = opened.S2 = opened.S3 = 1;  // stages 3 and 4 open
    record().CHARLOCKSTATE.OLDBIRD = 1;    // nothing to announce at the run's end
    settleTutorials(record());
    game().loadDataController().saveData();
    game().start();
    untilMenuSettled();
    if (HasFatalFailure()) return;
    tapShadowEasyStage(c.stage);
    if (HasFatalFailure()) return;
    const int bossFloor = 3 * c.stage;
    ASSERT_EQ(run().returnRoundCount(), bossFloor - 2);

    for (int floor = bossFloor - 2; floor < bossFloor; ++floor) {
        SCOPED_TRACE(floor);
        playToNextFloor();
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(run().returnRoundCount(), bossFloor);
    ASSERT_EQ(run().returnBossType(), c.boss);
    ASSERT_TRUE(h.runUntil([&] { return game().bossController().returnBossState() == "readyText"; }, 30 * 20));
    bool captioned = false;
    for (auto caption : h.findAll("stateText"))
        if (auto image = caption.as<engine::Image>(); image.exists() && image->path.ends_with(c.caption)) captioned = true;
    EXPECT_TRUE(captioned) << "no " << c.caption;

    BossFightPlayer fight(h, game());
    ASSERT_TRUE(fight.playFrontTry(true, 30 * 30)) << "no try came";
    EXPECT_EQ(picture(c.boss == std::string("Pretender") ? "bossMsg" : "circle"), c.won);
    ASSERT_TRUE(fight.until("bossBackFace", 30 * 2)) << "the won try brought no back phase";
    ASSERT_TRUE(fight.win()) << "the boss stood";
    EXPECT_GE(stars(c.stage), 1) << "the stage is rated";
    EXPECT_TRUE(pressBoardButton(h, "boardNextBtn", 30 * 20)) << "no star board";
}

const ClockStage kStages[] = {
    {"TwoFaceOnFloor9", 3, "Two-Face", "textBossStage.png", "bossCircle.png"},
    {"PretenderOnFloor12", 4, "Pretender", "textFinalBoss.png", "pretenderBossState3.png"},
};

INSTANTIATE_TEST_SUITE_P(ShadowEasy, ClockBossFromMenu, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing
