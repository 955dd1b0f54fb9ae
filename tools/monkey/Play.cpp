/*
 * Flattens the display tree into a front-to-back list of named shown objects plus a name index,
 * and the lookups answer from these until the next take. Only handles are kept, so an object may
 * vanish before a move uses it; the tap helpers therefore test it first.
 */
#include "monkey/Play.h"

#include "engine/Display.h"
#include "engine/Runtime.h"

namespace zandrel::monkey {

void Sight::take(engine::Runtime& rt) {
    named_.clear();
    first_.clear();
    const engine::Display& display = rt.display();
    const engine::ScreenInfo& screen = display.screen();
    display.frontToBack([&](engine::DisplayObject& o) {
        if (o.name.empty() || !display.visibleChain(o.id())) return;
        // Pages that folded away stay visible, far above the screen.
        const engine::Bounds b = o.contentBounds();
        // Dropped only when both sides are empty; a flat line, 50 wide and 0 high, stays.
        if (b.xMax <= b.xMin && b.yMax <= b.yMin) return;
        if (b.xMax < 0 || b.yMax < 0 || b.xMin > screen.contentWidth || b.yMin > screen.contentHeight) return;
        // Must precede the append, since the size is the coming entry's index. A repeated name
        // keeps its first, front-most index.
        first_.emplace(o.name, named_.size());
        named_.emplace_back(o.name, o.handle());
    });
}

engine::Handle<engine::DisplayObject> Sight::find(const std::string& name) const {
    const auto it = first_.find(name);
    return it == first_.end() ? engine::Handle<engine::DisplayObject>{} : named_[it->second].second;
}

std::vector<engine::Handle<engine::DisplayObject>> Sight::startingWith(std::string_view prefix) const {
    std::vector<engine::Handle<engine::DisplayObject>> found;
    for (const auto& [name, object] : named_)
        if (name.starts_with(prefix)) found.push_back(object);
    return found;
}

std::string Sight::imagePath(const std::string& name) const {
    const auto image = find(name).as<engine::Image>();
    return image.exists() ? image->path : "";
}

void Play::tapOn(engine::Handle<engine::DisplayObject> object) {
    // A vanished object still costs one frame, so the move advances the game.
    if (!object.exists()) return frames(1);
    const engine::Bounds b = object->contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
}

bool Play::tapNamed(const std::string& name) {
    const auto object = sight().find(name);
    if (!object.exists()) return false;
    tapOn(object);
    return true;
}

}  // namespace zandrel::monkey
