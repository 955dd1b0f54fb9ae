#pragma once
// A player's moves in the Old Bird's shell game and the Hypocrite's timing
// bar, on any host: the moves look only at what the screen shows (which
// shell is lifted, where the shells and the arrow stand, which message is
// up) and act only through the hands' taps, so the harness, the desktop
// host and a monkey can all play the front phases through real touches.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/GameController.h"
#include "shell/Game.h"

namespace zandrel::testing {

// What the moves do with the host: a whole tap at a content point (pressed
// now, released one frame later, the release's frame played too), and one
// frame of waiting.
struct BossHands {
    engine::Runtime& rt;
    std::function<void(engine::Point)> tap;
    std::function<void()> frame;
};

namespace moves {

inline constexpr const char* kShellImage = "objects/oldBirdBossShell.png";
inline constexpr const char* kPickMessage = "hud/bossHUD/oldBirdMsg2.png";
inline constexpr const char* kTargetImage = "hud/bossHUD/hypoBossBtn.png";
inline constexpr const char* kArrowImage = "hud/bossHUD/hypoBossArrow.png";
inline constexpr int kLiftedFrame = 3;

// The visible objects that pass the test, front to back.
inline std::vector<engine::Handle<engine::DisplayObject>> shown(
    engine::Runtime& rt, const std::function<bool(engine::DisplayObject&)>& is) {
    std::vector<engine::Handle<engine::DisplayObject>> found;
    rt.display().frontToBack([&](engine::DisplayObject& o) {
        if (rt.display().visibleChain(o.handle().id()) && is(o)) found.push_back(o.handle());
    });
    return found;
}

// The shells by their sheet, left to right on screen.
inline std::vector<engine::Handle<engine::Sprite>> shells(engine::Runtime& rt) {
    std::vector<engine::Handle<engine::Sprite>> found;
    for (auto o : shown(rt, [&](engine::DisplayObject& o) {
             auto* s = o.handle().as<engine::Sprite>().get();
             return s && rt.sprites().imagePath(s->sheetId) == kShellImage;
         }))
        found.push_back(o.as<engine::Sprite>());
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->x < b->x; });
    return found;
}

inline bool imageShown(engine::Runtime& rt, const std::string& path) {
    return !shown(rt, [&](engine::DisplayObject& o) {
                auto* image = o.handle().as<engine::Image>().get();
                return image && image->path == path;
            }).empty();
}

inline engine::Handle<engine::Button> target(engine::Runtime& rt) {
    auto found = shown(rt, [](engine::DisplayObject& o) {
        auto* button = o.handle().as<engine::Button>().get();
        return button && button->defaultPath == kTargetImage;
    });
    return found.empty() ? engine::Handle<engine::Button>{} : found.front().as<engine::Button>();
}

inline engine::Handle<engine::Image> arrow(engine::Runtime& rt) {
    auto found = shown(rt, [](engine::DisplayObject& o) {
        auto* image = o.handle().as<engine::Image>().get();
        return image && image->path == kArrowImage;
    });
    return found.empty() ? engine::Handle<engine::Image>{} : found.front().as<engine::Image>();
}

}  // namespace moves

// One try of the shell game: watches the lifted shell, follows it through
// the shuffle and, once the pick message shows, taps it (`pickPrize`) or
// the shell beside it. A try joined after the lift guesses the leftmost
// shell. False when no pick came within maxFrames.
inline bool playShellGame(BossHands& hands, bool pickPrize = true, int maxFrames = 30 * 40) {
    engine::Handle<engine::Sprite> prize;
    for (int i = 0; i < maxFrames; ++i) {
        const auto all = moves::shells(hands.rt);
        int lifted = 0;
        for (const auto& shell : all) lifted += shell->sheetFrame == moves::kLiftedFrame;
        if (all.size() == 3 && lifted == 1)
            for (const auto& shell : all)
                if (shell->sheetFrame == moves::kLiftedFrame) prize = shell;
        if (all.size() == 3 && moves::imageShown(hands.rt, moves::kPickMessage)) {
            auto pick = all.front();
            if (prize.exists()) {
                pick = prize;
                if (!pickPrize)
                    for (const auto& shell : all)
                        if (shell != prize) pick = shell;
            }
            hands.tap({pick->x, pick->y});
            return true;
        }
        hands.frame();
    }
    return false;
}

// One try of the timing bar: waits for the target and the running arrow,
// foresees where the arrow will stand when a tap pressed now is released,
// and taps as that place falls inside the winning band (`hitBand`) or
// outside it. False when no tap came within maxFrames.
inline bool playTimingBar(BossHands& hands, bool hitBand = true, int maxFrames = 30 * 30) {
    constexpr double kBandTop = 300, kBandBottom = 340, kTop = 196, kBottom = 444;
    double last = NAN;
    for (int i = 0; i < maxFrames; ++i) {
        auto target = moves::target(hands.rt);
        auto arrow = moves::arrow(hands.rt);
        if (!target.exists() || !arrow.exists()) {
            last = NAN;
            hands.frame();
            continue;
        }
        const double y = arrow->y;
        const double step = y - last;
        last = y;
        if (std::isnan(step) || step == 0) {
            hands.frame();
            continue;
        }
        // The arrow turns at or past the bar's ends.
        const double speed = std::abs(step);
        const double next = y >= kBottom ? y - speed : y <= kTop ? y + speed : y + step;
        const bool inBand = next >= kBandTop && next <= kBandBottom;
        if (inBand == hitBand) {
            hands.tap({target->x, target->y});
            return true;
        }
        hands.frame();
    }
    return false;
}

// One try of the floor's boss's front phase, for the bosses whose games
// have moves here; false for the others, which win theirs by themselves.
inline bool playBossFrontTry(Game& game, BossHands& hands, bool win = true, int maxFrames = 30 * 30) {
    const Constants& C = game.constants();
    const std::string& boss = game.gameController().returnBossType();
    if (boss == C.CHAR_NAME1) return playShellGame(hands, win, maxFrames);
    if (boss == C.CHAR_NAME6) return playTimingBar(hands, win, maxFrames);
    return false;
}

}  // namespace zandrel::testing
