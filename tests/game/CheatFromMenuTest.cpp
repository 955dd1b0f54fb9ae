// The cheat editor opened over the main menu by its corner counts, "I am
// GOD" set and the editor closed; then a floor played from the menu's start
// button, in which every face tapped throws and no throw costs stamina.
#include <gtest/gtest.h>

#include <algorithm>

#include "framing/SelectFixture.h"
#include "game/EnemyController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "engine/System.h"
#include "support/CheatEditorTaps.h"

namespace zandrel::testing {
namespace {

constexpr int kFps = 30;

class CheatFromMenu : public SelectTest {
public:
    EnemyController& board() { return game().enemyController(); }
    double barLost() { return game().hudController().returnHudDisplay().stamina.center->xScale; }

    // A tap on the first risen enemy in the front rows: a stab for a
    // turned back, a throw for a face. Without one a frame passes.
    void tapAnEnemy() {
        for (int n = 1; n <= board().returnTotalSpawnPts(); ++n) {
            const EnemyRecord* enemy = board().returnEnemyData(n);
            if (!enemy || enemy->state != "up") continue;
            const auto slot = game().gameDisplayController().returnDisplayedEnemy(n);
            if (!slot || !slot->hitarea.exists() || !slot->hitarea->isVisible) continue;
            const engine::Bounds b = slot->hitarea->contentBounds();
            h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
            return;
        }
        h.advanceFrames(1);
    }
};

TEST_F(CheatFromMenu, GodModeSetInTheEditorPlaysAFloorInWhichNoThrowLowersTheStamina) {
    game().start();
    untilMenuSettled();
    if (HasFatalFailure()) return;
    CheatController& cheats = game().cheatController();
    for (int i = 0; i < CheatController::kAccessCount1Default; ++i) cheats.addCount1();
    for (int i = 0; i < CheatController::kAccessCount2Default; ++i) cheats.addCount2();
    ASSERT_TRUE(cheats.editorOpen());
    tapCheat(h, cheat_taps::kGod);
    tapCheat(h, cheat_taps::kClose);
    ASSERT_FALSE(cheats.editorOpen());
    EXPECT_EQ(h.live("CheatController").total(), 0);

    settleTutorials(record());
    startEasyOfficeRunFromMenu();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running(); }, 20 * kFps));

    // Kills give stamina back and the drain takes its share each frame; a
    // landing throw would take 25 at once.
    const double drain = game().constants().HUD_STAMINA_DECREASE;
    double worst = 0;
    int throws = 0;
    bool glassShown = false;
    const double end = h.now() + 120 * 1000.0;
    while (run().floorHold().phase() == FloorHold::Phase::Playing && h.now() < end) {
        const double before = barLost();
        tapAnEnemy();
        worst = std::max(worst, barLost() - before - drain * 2);
        const bool glass = h.find("glassBreak").exists();
        throws += glass && !glassShown;
        glassShown = glass;
    }
    EXPECT_EQ(run().floorHold().phase(), FloorHold::Phase::Ended) << "the floor was won";
    EXPECT_GE(throws, 3) << "faces were tapped and threw";
    EXPECT_LE(worst, 1e-9) << "a throw lowered the stamina";
    EXPECT_EQ(h.rt().system().vibrations(), 0);
}

}  // namespace
}  // namespace zandrel::testing
