#pragma once
// A player's move against the Bimbo: the finger held on the shooting area
// once the heart is out, and lifted on the frame whose arrow will strike
// the sliding heart. The planner reads only what the screen shows: where
// the heart, the crossbow and the area are, and how far the heart slid.
#include <algorithm>
#include <cmath>
#include <optional>

#include "boss/BossBimboController.h"
#include "boss/BossController.h"
#include "engine/Display.h"
#include "shell/Game.h"
#include "support/BossMoveFinger.h"

namespace zandrel::testing {

// Whether an arrow loosed by a release now (taking effect as the next frame
// begins) strikes the heart at (heartX, heartY), sliding heartStep a frame
// and wrapping at the screen's edges, from the crossbow at (bowX, bowY).
inline bool bimboShotStrikes(double heartX, double heartY, double heartStep, double bowX, double bowY) {
    const double arrowX = bowX + 1;
    double arrowY = bowY - 17;
    while (arrowY > 0) {
        arrowY -= 8;
        heartX += heartStep;
        if (heartX <= -20)
            heartX = 319;
        else if (heartX >= 347)
            heartX = 1;
        // The arrow's tip, a square of 20, against the heart's circle of 30.
        const double dx = std::max({arrowX - 10 - heartX, 0.0, heartX - (arrowX + 10)});
        const double dy = std::max({arrowY - 40 - heartY, 0.0, heartY - (arrowY - 20)});
        if (dx * dx + dy * dy <= 30 * 30) return true;
    }
    return false;
}

// Plays frames until an arrow strikes the heart (the back phase begun);
// false when maxFrames pass first. Shots that would miss are never loosed.
inline bool shootBimboHeart(Game& game, const engine::Display& display, const BossMoveFinger& finger,
                            int maxFrames = 30 * 60) {
    const BossBimboController& bimbo = game.bossBimboController();
    const engine::Point onArea{160, 300};
    auto find = [&](const char* name) {
        const engine::DisplayObject* found = nullptr;
        display.frontToBack([&](engine::DisplayObject& o) {
            if (!found && o.name == name) found = &o;
        });
        return found;
    };
    auto struck = [&] {
        return bimbo.returnSubState() == "startBimboBackFace" ||
               game.bossController().returnBossState() == "bossBackFace";
    };
    std::optional<double> lastHeartX;
    double step = 0;
    bool held = false;
    for (int frames = 0; frames < maxFrames; ++frames) {
        if (struck()) return true;
        const auto* area = find("hitarea");
        const auto* heart = find("HEART");
        const auto* bow = find("crossbow");
        const bool out = area && area->isVisible && heart && heart->alpha() == 1 && bow;
        if (out && lastHeartX) {
            const double slid = heart->x - *lastHeartX;
            if (slid != 0 && std::abs(slid) < 100) step = slid;
        }
        lastHeartX = heart ? std::optional<double>(heart->x) : std::nullopt;
        if (!out) step = 0;
        const std::string& arrow = bimbo.returnArrowState();
        if (out && arrow == "stop") {
            // A press the area did not take is lifted and pressed again.
            if (held) finger.up(onArea); else finger.down(onArea);
            held = !held;
        } else if (held && out && arrow == "reloading" && step != 0 &&
                   bimboShotStrikes(heart->x, heart->y, step, bow->x, bow->y)) {
            finger.up(onArea);
            held = false;
        }
        finger.frame();
    }
    return struck();
}

}  // namespace zandrel::testing
