#pragma once
// What a player sees of the Old Bird's shell game and the Hypocrite's timing
// bar: the shells and which one is lifted, the message asking for a pick,
// the target and the arrow. Read from the display tree by image, as the
// screen shows them, never from the modules.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace zandrel::testing::moves {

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

}  // namespace zandrel::testing::moves
