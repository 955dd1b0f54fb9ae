#pragma once
// What a player's moves see of the screen: objects by name, whether they show,
// and an image's file name. Moves read nothing else of the game.
#include <string>

#include "engine/Display.h"
#include "engine/Runtime.h"

namespace zandrel::testing {

// The frontmost object of the name, hidden ones included; none when absent.
inline engine::Handle<engine::DisplayObject> onScreen(engine::Runtime& rt, const std::string& name) {
    engine::Handle<engine::DisplayObject> found;
    rt.display().frontToBack([&](engine::DisplayObject& o) {
        if (!found.exists() && o.name == name) found = o.handle();
    });
    return found;
}

inline bool shows(const engine::Handle<engine::DisplayObject>& o) { return o.exists() && o->isVisible; }

// The file name of the image of that name on show; "" when there is none.
inline std::string pictureOf(engine::Runtime& rt, const std::string& name) {
    auto image = onScreen(rt, name).as<engine::Image>();
    if (!image.exists()) return "";
    return image->path.substr(image->path.rfind('/') + 1);
}

// The boss's scene stands and his back is not turned to the player.
inline bool inFrontPhase(engine::Runtime& rt) {
    return onScreen(rt, "hitarea").exists() && !onScreen(rt, "bossBackSprite").exists();
}

// The middle of an object's box in content points.
inline engine::Point middleOf(const engine::Handle<engine::DisplayObject>& o) {
    const engine::Bounds b = o->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

}  // namespace zandrel::testing
