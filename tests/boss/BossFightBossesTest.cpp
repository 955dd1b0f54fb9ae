// Every boss's fight under the same flow: his module shows his scene with
// him standing and his own sounds loaded, his front phase is won by his
// game's moves, he is put back in front after a back phase that ran out,
// and his death rates the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "BossFightFixture.h"

namespace zandrel::testing {
namespace {

struct BossCase {
    BossFloor floor;
    // The sequence he stands on, playing, as the scene shows and after a
    // back phase; "" for a still first frame.
    const char* standsShown;
    const char* standsAgain;
    const char* ownSound;  // one of his own sounds, "" without any
    double x, y;           // where he stands
    // Where he stands again: the Two-Face waits out of sight below his room,
    // from where the next try slides him further.
    double yAgain;
};

void PrintTo(const BossCase& c, std::ostream* os) { *os << c.floor.boss; }

class EveryBoss : public BossFightTest, public ::testing::WithParamInterface<BossCase> {};

TEST_P(EveryBoss, StandsIsPutBackAfterARunOutBackPhaseAndDies) {
    const BossCase& c = GetParam();
    fight(c.floor);
    auto expectStanding = [&](const char* when, const char* stands, double y) {
        SCOPED_TRACE(when);
        auto boss = h.find("bossSprite").as<engine::Sprite>();
        ASSERT_TRUE(boss.exists());
        EXPECT_EQ(boss->x, c.x);
        if (y == c.y) {
            EXPECT_EQ(boss->y, y);
        } else {
            EXPECT_GE(boss->y, y);
        }
        if (*stands) {
            EXPECT_TRUE(playing(boss, stands));
        } else {
            EXPECT_FALSE(h.rt().sprites().isPlaying(boss));
            EXPECT_EQ(h.rt().sprites().frame(boss), 1);
        }
    };
    expectStanding("as the scene is shown", c.standsShown, c.y);
    if (*c.ownSound) {
        EXPECT_EQ(held(c.ownSound), 1);
    }
    EXPECT_EQ(logged("BossDisplayController: a scene was still standing; it goes first"), 0);

    ASSERT_TRUE(player.winFront());
    ASSERT_GE(msUntilState("bossFrontFace"), 0);
    h.advanceMs(1000);
    expectStanding("after the back phase", c.standsAgain, c.yAgain);

    ASSERT_TRUE(player.win());
    const auto names = C().charNames();
    const auto modes = C().modeIds();
    const auto indexOf = [](const auto& list, const char* id) {
        return static_cast<std::size_t>(std::find(list.begin(), list.end(), id) - list.begin());
    };
    const std::size_t character = indexOf(names, c.floor.character), mode = indexOf(modes, c.floor.mode);
    EXPECT_GT(game().loadDataController().data().STARAWARDS.of(character, mode).stage(c.floor.floor / 3), 0)
        << "the stage is rated";
    EXPECT_TRUE(scene().returnBossDisplayGroup().isNull());
}

// The Two-Face, who has no idle sprite, first stands on his front sprite's
// first frame, unanimated, and comes back on its "idle"; the Bimbo comes
// back blowing the kiss of her next try.
const BossCase kBosses[] = {
    {{"Shadow", "Easy", 6, "Old Bird"}, "idle", "idle", "sfx/switchShell", 160, 230, 230},
    {{"Old Bird", "Easy", 6, "Shadow"}, "idle", "idle", "sfx/shadowBossMove", 160, 240, 240},
    {{"Shadow", "Easy", 9, "Two-Face"}, "", "idle", "sfx/twoFaceBossTick", 160, 430, 600},
    {{"Shadow", "Normal", 12, "Pretender"}, "idle", "idle", "", 160, 320, 320},
    {{"Shadow", "Insane", 15, "Bimbo"}, "idle", "attack", "sfx/bimboBossReload", 160, 240, 240},
    {{"Shadow", "Insane", 18, "Hypocrite"}, "idle", "idle", "", 150, 300, 300},
};

INSTANTIATE_TEST_SUITE_P(SixBosses, EveryBoss, ::testing::ValuesIn(kBosses),
                         [](const auto& info) { return bareName(info.param.floor.boss); });

}  // namespace
}  // namespace zandrel::testing
