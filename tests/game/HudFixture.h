#pragma once
// A run on a floor with its HUD, and readers of what the HUD shows: the
// stamina bar, the texts, the countdown, the charge bars and whether each
// of its loops and listeners is running.
#include <string>

#include "RunFixture.h"
#include "engine/System.h"
#include "game/HudDisplay.h"
#include "game/SkillsController.h"
#include "shell/DisplayController.h"

namespace zandrel::testing {

class HudTest : public RunTest {
public:
    // Shadow's skills, as choosing him at character select binds them.
    HudTest() { game().skillsController().setupCharSkill(game().constants().CHAR_NAME2); }

    const HudDisplay& shown() { return hud().returnHudDisplay(); }
    int total() { return game().constants().HUD_TOTAL_STAMINA; }

    // The stamina lost as the bar draws it: the middle piece's width.
    double barLost() { return shown().stamina.center->xScale; }
    // Where the cap's right end sits, from the bar's fixed right end.
    double capGap() { return shown().stamina.center->x - shown().stamina.left->x; }

    // Shown right edges, the texts being centred at half scale.
    static double rightEdge(engine::Handle<engine::Text> t) { return t->x + t->width() * t->xScale / 2; }
    std::string scoreText() { return shown().score.main->text(); }
    std::string doneText() { return shown().done.main->text(); }

    // Whether the HUD refresh runs: a new score shows on the next frame.
    bool refreshes() {
        game().rankController().addScorePts(1);
        h.advanceFrames(1);
        return scoreText() == DisplayController::formatNumberText(
                                  static_cast<std::uint64_t>(game().rankController().returnHighscoreEarned()), false);
    }
    // Whether the swipe tracking takes touches: a touch-down in a corner no
    // enemy covers is recorded, then the touch is cancelled.
    bool tracks() {
        const double x = 5 + (++probes_ % 10);
        h.touch("began", x, 470);
        h.advanceFrames(1);
        const bool seen = hud().returnHitareaStartEndPos().start == x;
        h.touch("cancelled", x, 470);
        h.advanceFrames(1);
        return seen;
    }
    int vibrations() { return h.rt().system().vibrations(); }

    // Charges skill 1 through the combo without opening its tutorial, and
    // lets the icon finish showing.
    void chargeSkill1() {
        record().FLAGTUTCOMBOSKILL = 1;
        for (int i = 0; i < 10; ++i) kills().addComboCount(i % 10 + 1);
        h.advanceMs(300);
    }
    void tapSkill(int n) { h.tap(n == 1 ? 190 : 265, 441); }

    void playBonusFloor() {
        playFloor(2);
        winFloor();
        ASSERT_TRUE(untilRunning());
        ASSERT_EQ(run().returnRoundCount(), 3);
    }

private:
    int probes_ = 0;
};

}  // namespace zandrel::testing
