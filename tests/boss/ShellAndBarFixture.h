#pragma once
// The Old Bird's shell game and the Hypocrite's timing bar under way, with
// readers of what the two games show: the shells and which one is lifted,
// the message, the target and the arrow, the boss sprite, the stamina and
// the games' sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "BossFightFixture.h"
#include "boss/BossHypocriteController.h"
#include "support/moves/ShellAndBarView.h"

namespace zandrel::testing {

// The Hypocrite of a hard run's floor 18, the run's last: its final boss.
inline const BossFloor kHypocriteFloor{"Shadow", "Hard", 18, "Hypocrite"};

class ShellAndBarTest : public BossFightTest {
public:
    // The fight on the floor, up to its front phase's first moment.
    void toFront(const BossFloor& f) {
        fight(f);
        if (HasFatalFailure()) return;
        ASSERT_GE(msUntilState("finishSetupBossType"), 0) << "no front phase";
    }

    // The shells, left to right on screen.
    std::vector<engine::Handle<engine::Sprite>> shells() { return moves::shells(h.rt()); }
    // The shell over the prize, by its name.
    engine::Handle<engine::Sprite> prizeShell() { return h.find("correct").as<engine::Sprite>(); }
    int frameOf(engine::Handle<engine::Sprite> s) { return s->sheetFrame; }
    bool pickAsked() { return moves::imageShown(h.rt(), moves::kPickMessage); }
    bool prizeShown() { return prizeShell().exists() && frameOf(prizeShell()) == 3; }

    engine::Handle<engine::Button> target() { return h.find("target").as<engine::Button>(); }
    engine::Handle<engine::Image> arrow() { return h.find("arrow").as<engine::Image>(); }
    engine::Handle<engine::Sprite> boss() { return h.find("bossSprite").as<engine::Sprite>(); }
    int stamina() { return game().hudController().returnStaminaPts(); }
    int damage() { return fightCtl().returnBossAtkDmg(); }

    // Waits for the arrow to run: the target shown and the arrow moved.
    bool untilArrowRuns(int maxFrames = 30 * 10) {
        double last = arrow()->y;
        return h.runUntil(
            [&] {
                const bool moved = arrow()->y != last;
                last = arrow()->y;
                return target()->isVisible && moved;
            },
            maxFrames);
    }

    // A tap on the target whose release lands with the arrow placed at y.
    void tapTargetWithArrowAt(double y) {
        h.touch("began", target()->x, target()->y);
        h.advanceFrames(1);
        arrow()->y = y;
        h.touch("ended", target()->x, target()->y);
        h.advanceFrames(1);
    }

    // Leaves a full stamina one boss hit from its end.
    void oneHitFromTheEnd() {
        game().hudController().adjustStamina(-(C().HUD_TOTAL_STAMINA + damage()), true);
        ASSERT_GT(stamina(), 0);
    }

    // What of the two games can be seen or heard moving, as one text; the
    // boss's frame too where it is asked for.
    std::string picture(bool bossFrame = true) {
        std::ostringstream out;
        for (auto shell : shells()) out << "shell " << shell->x << "/" << frameOf(shell) << " ";
        if (arrow().exists()) out << "arrow " << arrow()->y << " ";
        if (target().exists()) out << "target " << target()->isVisible << " ";
        if (auto b = boss(); b.exists()) {
            out << "boss " << h.rt().sprites().sequence(b) << " " << h.rt().sprites().isPlaying(b) << " ";
            if (bossFrame) out << h.rt().sprites().frame(b) << " ";
        }
        out << "pick " << pickAsked() << " stamina " << stamina() << " state " << state() << " sounds";
        for (const char* cue : {"sfx/switchShell", "sfx/right", "sfx/wrong", "sfx/hitSFX", "sfx/inGameGlassBreak"})
            out << " " << plays(cue);
        return out.str();
    }
};

}  // namespace zandrel::testing
