#pragma once
// The Shadow's fight on an Old Bird run's floor 6, in easy, and readers and
// touches of her flight: where she and the bombs are, a touch ending on one
// of them, and a watch of the layouts and back phases that follow.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "BossFightFixture.h"
#include "boss/BossShadowController.h"
#include "support/moves/ShadowFlightMoves.h"

namespace zandrel::testing {

inline const BossFloor kShadowFloor{"Old Bird", "Easy", 6, "Shadow"};

class ShadowFlightTest : public BossFightTest {
public:
    BossShadowController& shadow() { return game().bossShadowController(); }
    const std::string& sub() { return shadow().returnSubState(); }
    const BossScene& shadowScene() { return shadow().returnBossScene(); }
    double moveSpeed() { return C().EASY_MODE_SET.SHADOW_BOSS_MODE.MOVE_SPEED; }
    double damage() { return -C().BOSS_ATTACK_DMG[0]; }
    // The player's stamina bar's lost part, in points.
    double staminaLost() { return game().hudController().returnHudDisplay().stamina.center->xScale; }

    engine::Handle<engine::Sprite> boss() { return shadowScene().bossSprite; }
    engine::Handle<engine::Rect> bossArea() { return shadowScene().bossHitarea; }
    engine::Handle<engine::Image> bomb(std::size_t i) { return shadowScene().bombs[i]; }
    engine::Handle<engine::Rect> bombArea(std::size_t i) { return shadowScene().bombsHitarea[i]; }
    bool atTarget(engine::Handle<engine::DisplayObject> flier) {
        return flier->x == flier->intValue("targetPosX") && flier->y == flier->intValue("targetPosY");
    }

    // The fight from its start to her first flight.
    void untilFlight() {
        fight(kShadowFloor);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(h.runUntil([&] { return sub() == "bossStartGame"; }, 30 * 10)) << "no flight";
    }
    // Until she has got away untouched.
    void untilEscape() {
        ASSERT_TRUE(h.runUntil([&] { return atTarget(boss()); }, 30 * 5)) << "she never got away";
    }

    // A point of the bomb's area on the screen that no bomb above covers.
    std::optional<engine::Point> bombPoint(std::size_t i) {
        auto area = bombArea(i);
        if (!area->isVisible) return std::nullopt;
        const engine::Bounds b = area->contentBounds();
        for (double fx : {0.5, 0.3, 0.7, 0.15, 0.85})
            for (double fy : {0.5, 0.3, 0.7}) {
                const engine::Point p{b.xMin + fx * b.width(), b.yMin + fy * b.height()};
                if (p.x < 4 || p.x > 316 || p.y < 84 || p.y > 476) continue;
                if (!h.rt().display().hits(area.id(), p)) continue;
                bool covered = false;
                for (std::size_t j = i + 1; j < 5; ++j)
                    covered = covered || (bombArea(j)->isVisible && h.rt().display().hits(bombArea(j).id(), p));
                if (!covered) return p;
            }
        return std::nullopt;
    }
    // A touch begun on the point the aim gives and ended where it gives as
    // the next frame begins; true when the aim found a point both times.
    template <class Aim>
    bool touchEnding(Aim aim) {
        auto at = aim();
        if (!at) return false;
        h.touch("began", at->x, at->y);
        h.advanceFrames(1);
        at = aim();
        if (!at) return false;
        h.touch("ended", at->x, at->y);
        h.advanceFrames(1);
        return true;
    }
    // The first bomb a touch can reach, touched; its number, -1 for none in time.
    int touchABomb(int maxFrames = 30 * 3) {
        for (int f = 0; f < maxFrames; ++f) {
            for (std::size_t i = 0; i < 5; ++i)
                if (touchEnding([&] { return bombPoint(i); })) return static_cast<int>(i);
            h.advanceFrames(1);
        }
        return -1;
    }
    bool touchTheBoss() {
        return touchEnding([&] { return shadowCatchPoint(h.rt().display()); });
    }

    // Channels on which the sound (its path, with or without an extension) plays.
    int sounding(const std::string& stem) {
        int n = 0;
        for (int channel = 1; channel <= 32; ++channel) {
            const std::string path = h.rt().audio().recorder()->playing(channel);
            n += (path == stem || path.rfind(stem + ".", 0) == 0) && h.rt().audio().isPlaying(channel);
        }
        return n;
    }

    // When what followed came, on the clock: each new layout (her new front
    // sprite, shrunk, on a side) and each back phase begun.
    struct Followed {
        std::vector<double> layouts, backPhases;
    };
    Followed watch(double ms) {
        Followed out;
        const double start = h.now();
        engine::ObjId shown = boss().id();
        std::string fightWas = state();
        while (h.now() - start < ms) {
            h.advanceFrames(1);
            auto now = boss();
            if (now.exists() && !(now.id() == shown) && std::abs(now->xScale) == 0.3) out.layouts.push_back(h.now());
            if (now.exists()) shown = now.id();
            if (state() == "bossBackFace" && fightWas != "bossBackFace") out.backPhases.push_back(h.now());
            fightWas = state();
        }
        return out;
    }
};

}  // namespace zandrel::testing
