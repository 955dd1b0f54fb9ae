#pragma once
// A player's move against the Shadow in flight: a touch that ends on her
// where no bomb covers her. The planner reads only what the screen shows.
#include <optional>
#include <vector>

#include "boss/BossController.h"
#include "boss/BossShadowController.h"
#include "engine/Display.h"
#include "shell/Game.h"
#include "support/BossMoveFinger.h"

namespace zandrel::testing {

// A point of the flying Shadow's hit area, on the screen and a few points
// clear of every live bomb's area, where a touch ending now catches her;
// nothing while she cannot be caught there.
inline std::optional<engine::Point> shadowCatchPoint(const engine::Display& display) {
    const engine::DisplayObject* boss = nullptr;
    std::vector<const engine::DisplayObject*> bombs;
    display.frontToBack([&](engine::DisplayObject& o) {
        if (!o.isVisible) return;
        if (o.name == "bossHitarea") boss = &o;
        if (o.name == "bombHitarea") bombs.push_back(&o);
    });
    if (!boss) return std::nullopt;
    constexpr double kMargin = 4;
    const engine::Bounds area = boss->contentBounds();
    auto clear = [&](engine::Point p) {
        if (p.x < kMargin || p.x > 320 - kMargin || p.y < 80 + kMargin || p.y > 480 - kMargin) return false;
        for (double dx : {-kMargin, 0.0, kMargin})
            for (double dy : {-kMargin, 0.0, kMargin}) {
                const engine::Point q{p.x + dx, p.y + dy};
                if (!display.hits(boss->id(), q)) return false;
                for (const auto* bomb : bombs)
                    if (display.hits(bomb->id(), q)) return false;
            }
        return true;
    };
    // Her middle first, then the rest of her area.
    for (int ring = 0; ring <= 4; ++ring)
        for (int i = -ring; i <= ring; ++i)
            for (int j = -ring; j <= ring; ++j) {
                if (std::max(std::abs(i), std::abs(j)) != ring) continue;
                const engine::Point p{(area.xMin + area.xMax) / 2 + i * area.width() / 10,
                                      (area.yMin + area.yMax) / 2 + j * area.height() / 10};
                if (clear(p)) return p;
            }
    return std::nullopt;
}

// Plays frames until the Shadow is caught (her back phase on its way or
// begun); false when maxFrames pass first. A touch that can no longer end
// on her ends above the stage, on nothing.
inline bool catchShadow(Game& game, const engine::Display& display, const BossMoveFinger& finger,
                        int maxFrames = 30 * 60) {
    const BossShadowController& shadow = game.bossShadowController();
    auto caught = [&] {
        return shadow.returnSubState() == "bossTapped" || game.bossController().returnBossState() == "bossBackFace";
    };
    for (int frames = 0; frames < maxFrames; ++frames) {
        if (caught()) return true;
        const auto at = shadowCatchPoint(display);
        if (!at || shadow.returnSubState() != "bossStartGame") {
            finger.frame();
            continue;
        }
        finger.down(*at);
        finger.frame();
        const auto still = shadowCatchPoint(display);
        finger.up(still ? *still : engine::Point{160, 40});
        finger.frame();
        ++frames;
    }
    return caught();
}

}  // namespace zandrel::testing
