// The player's moves against the Shadow and the Bimbo, as the fight players
// and the monkey use them: a try lost on purpose hurts the player once and
// leaves the front phase on; the next try, played to win, wins it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "BimboHeartFixture.h"
#include "ShadowFlightFixture.h"

namespace zandrel::testing {
namespace {

struct MovesCase {
    const char* name;
    BossFloor floor;
};

void PrintTo(const MovesCase& c, std::ostream* os) { *os << c.name; }

class BossMoves : public BossFightTest, public ::testing::WithParamInterface<MovesCase> {
public:
    double staminaLost() { return game().hudController().returnHudDisplay().stamina.center->xScale; }
};

TEST_P(BossMoves, LoseATryOnPurposeThenWinTheNext) {
    fight(GetParam().floor);
    if (HasFatalFailure()) return;
    const double lost = staminaLost();
    ASSERT_TRUE(player.playFrontTry(false)) << "no try came";
    h.advanceMs(1500);  // the Bimbo's heart bursts 1100 ms after the miss
    EXPECT_EQ(staminaLost() - lost, -fightCtl().returnBossAtkDmg());
    EXPECT_NE(state(), "bossBackFace");
    ASSERT_TRUE(player.winFront());
    EXPECT_EQ(staminaLost() - lost, -fightCtl().returnBossAtkDmg()) << "the won try hurt nobody";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossMoves,
                         ::testing::Values(MovesCase{"Shadow", kShadowFloor}, MovesCase{"Bimbo", kBimboFloor}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing
