#pragma once
// The Bimbo's fight on an Old Bird run's floor 15, in normal, and readers
// and touches of her heart shooting: where the heart, the crossbow and the
// arrow are, a shot by the player's moves, and touches on the shooting area.
#include <gtest/gtest.h>

#include <string>

#include "BossFightFixture.h"
#include "boss/BossBimboController.h"
#include "support/BossFrontMoves.h"

namespace zandrel::testing {

inline const BossFloor kBimboFloor{"Old Bird", "Normal", 15, "Bimbo"};

class BimboHeartTest : public BossFightTest {
public:
    BossBimboController& bimbo() { return game().bossBimboController(); }
    const std::string& sub() { return bimbo().returnSubState(); }
    const BossScene& bimboScene() { return bimbo().returnBossScene(); }
    const BimboBossMode& mode() { return C().NORMAL_MODE_SET.BIMBO_BOSS_MODE; }
    double damage() { return -fightCtl().returnBossAtkDmg(); }
    // The player's stamina bar's lost part, in points.
    double staminaLost() { return game().hudController().returnHudDisplay().stamina.center->xScale; }

    engine::Handle<engine::Sprite> heart() { return bimboScene().heart; }
    engine::Handle<engine::Image> arrow() { return bimboScene().arrow; }
    engine::Handle<engine::Sprite> crossbow() { return bimboScene().crossbow; }
    engine::Handle<engine::Rect> area() { return bimboScene().hitarea; }
    bool heartOut() { return sub() == "startBimboHeartAtk" && area()->isVisible; }

    // The fight from its start until her first heart is out.
    void untilHeartOut() {
        fight(kBimboFloor);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(h.runUntil([&] { return heartOut(); }, 30 * 10)) << "no heart came out";
    }
    // A shot by the player's moves, striking the heart or, with strike
    // false, passing it; returns once the arrow is gone again.
    bool shoot(bool strike) {
        BossHands hands = harnessHands(h);
        return playBimboTry(game(), hands, strike, 30 * 10);
    }
    int arrowsLoosed() { return plays("sfx/bimboBossFire"); }

    static constexpr engine::Point kOnArea{160, 300};
};

}  // namespace zandrel::testing
