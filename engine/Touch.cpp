/*
 * Turns the phases of a single finger into touch and tap callbacks. feed() tracks the one active
 * touch, deliverTouch() routes each phase to the focused object or the objects under the point and
 * then to the screen listeners, and deliverTap() follows an "ended" that stayed near its start.
 * Listeners that go away during a delivery are only marked dead, and compact() erases them once
 * the outermost delivery is over, so the index loops stay valid while handlers add and remove
 * listeners.
 */
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {

namespace {
TouchEvent touchEvent(const std::string& phase, double x, double y) {
    TouchEvent ev;
    ev.phase = phase;
    ev.x = x;
    ev.y = y;
    return ev;
}
}  // namespace

// Negative values are mirrored, rounded and mirrored back: -2.5 gives -3, where floor(v + 0.5)
// alone would give -2.
double roundPoint(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

Touch::Touch(Display& display, std::function<double()> clockMs) : display_(display), clockMs_(std::move(clockMs)) {
    display_.addRemovalObserver([this](ObjId id) { onRemoved(id); });
}

void Touch::addTouch(Handle<DisplayObject> obj, const std::string& owner, const std::string& name, TouchHandler fn) {
    if (!obj.exists()) return;
    // A live listener with the same object, kind, owner and name wins, and the new handler is
    // dropped; to replace one, remove it first. Dead entries don't count, so a handler can remove
    // and re-add itself.
    for (const Listener& l : listeners_)
        if (l.alive && l.obj == obj.id() && l.kind == ListenKind::Touch && l.owner == owner && l.name == name) return;
    listeners_.push_back(Listener{obj.id(), ListenKind::Touch, owner, name, std::move(fn), {}, nextOrder_++});
}

void Touch::addTap(Handle<DisplayObject> obj, const std::string& owner, const std::string& name, TapHandler fn) {
    if (!obj.exists()) return;
    for (const Listener& l : listeners_)
        if (l.alive && l.obj == obj.id() && l.kind == ListenKind::Tap && l.owner == owner && l.name == name) return;
    listeners_.push_back(Listener{obj.id(), ListenKind::Tap, owner, name, {}, std::move(fn), nextOrder_++});
}

void Touch::remove(Handle<DisplayObject> obj, ListenKind kind, const std::string& owner, const std::string& name) {
    for (Listener& l : listeners_)
        if (l.alive && l.obj == obj.id() && l.kind == kind && l.owner == owner && l.name == name) l.alive = false;
    compact();
}

bool Touch::has(Handle<DisplayObject> obj, ListenKind kind) const {
    for (const Listener& l : listeners_)
        if (l.alive && l.obj == obj.id() && l.kind == kind) return true;
    return false;
}

std::vector<Handle<DisplayObject>> Touch::listening() const {
    std::vector<Handle<DisplayObject>> found;
    for (const Listener& l : listeners_) {
        if (!l.alive) continue;
        const Handle<DisplayObject> h(&display_, l.obj);
        if (std::find(found.begin(), found.end(), h) == found.end()) found.push_back(h);
    }
    return found;
}

void Touch::addScreen(const std::string& owner, const std::string& name, ScreenTouchHandler fn) {
    for (const ScreenListener& l : screen_)
        if (l.alive && l.owner == owner && l.name == name) return;
    screen_.push_back(ScreenListener{owner, name, std::move(fn), nextOrder_++});
}

void Touch::removeScreen(const std::string& owner, const std::string& name) {
    for (ScreenListener& l : screen_)
        if (l.alive && l.owner == owner && l.name == name) l.alive = false;
    compact();
}

void Touch::removeOwner(const std::string& owner) {
    for (Listener& l : listeners_)
        if (l.owner == owner) l.alive = false;
    for (ScreenListener& l : screen_)
        if (l.owner == owner) l.alive = false;
    compact();
}

int Touch::countListeners(const std::string& owner) const {
    int n = 0;
    for (const Listener& l : listeners_) n += (l.alive && l.owner == owner) ? 1 : 0;
    for (const ScreenListener& l : screen_) n += (l.alive && l.owner == owner) ? 1 : 0;
    return n;
}

void Touch::compact() {
    // Erasing here during a delivery would shift the entries under its loop. The depth is a count
    // rather than a flag because a handler may call feed() and so nest deliveries.
    if (dispatchDepth_ > 0) return;
    std::erase_if(listeners_, [](const Listener& l) { return !l.alive; });
    std::erase_if(screen_, [](const ScreenListener& l) { return !l.alive; });
}

void Touch::onRemoved(ObjId id) {
    for (Listener& l : listeners_)
        if (l.obj == id) l.alive = false;
    // The touch stays active; with the focus gone, its later phases are hit-tested again.
    if (focus_ == id) focus_ = ObjId{};
    compact();
}

void Touch::setFocus(Handle<DisplayObject> obj) {
    // Focus belongs to a touch, so a call outside one, or with a dead handle, clears it.
    focus_ = (active_ && obj.exists()) ? obj.id() : ObjId{};
}

void Touch::swallowCurrentTouch() {
    // deliverTouch() tests the flag on entry only, so the phase now being delivered still reaches
    // its remaining listeners.
    if (active_) swallowed_ = true;
}

void Touch::feed(const std::string& phase, double x, double y) {
    x = roundPoint(x);
    y = roundPoint(y);
    if (phase == "began") {
        // The previous touch never got its end. It is cancelled at its last known point, so its
        // listeners can clean up before the new one starts, and it yields no tap.
        if (active_) {
            deliverTouch(touchEvent("cancelled", lastX_, lastY_));
            active_ = false;
            focus_ = ObjId{};
        }
        active_ = true;
        swallowed_ = false;
        xStart_ = lastX_ = x;
        yStart_ = lastY_ = y;
        maxMove_ = 0;
        focus_ = ObjId{};
        deliverTouch(touchEvent("began", x, y));
        return;
    }
    if (!active_) return;
    lastX_ = x;
    lastY_ = y;
    // The greatest distance is kept, not the final one: a finger that goes from (100, 100) to
    // (100, 115) and back has moved 15 and makes no tap.
    maxMove_ = std::max(maxMove_, std::hypot(x - xStart_, y - yStart_));
    deliverTouch(touchEvent(phase, x, y));
    if (phase == "ended" || phase == "cancelled") {
        // Decided after the delivery, so that an "ended" handler can still swallow the tap. The
        // limit is inclusive: an offset of 6 by 8 is exactly 10 and still a tap.
        const bool tap = phase == "ended" && !swallowed_ && maxMove_ <= kTapMaxMove;
        // Closed before the tap goes out, so tap handlers see no active touch.
        active_ = false;
        focus_ = ObjId{};
        if (tap) deliverTap(x, y);
    }
}

std::vector<ObjId> Touch::candidatesAt(ListenKind kind, Point p) const {
    std::unordered_set<std::uint64_t> listening;
    // Index and generation share one key, index in the upper half: index 3 with generation 2
    // becomes 0x300000002.
    for (const Listener& l : listeners_)
        if (l.alive && l.kind == kind) listening.insert((std::uint64_t{l.obj.index} << 32) | l.obj.gen);
    std::vector<ObjId> out;
    display_.frontToBack([&](DisplayObject& o) {
        // A button is a touch candidate even without listeners, since it has to show the press and
        // shield what lies behind it. For taps it needs a listener like any other object.
        const bool listens = (kind == ListenKind::Touch && o.kind() == Kind::Button) ||
                             listening.count((std::uint64_t{o.id().index} << 32) | o.id().gen) > 0;
        // Ids are collected rather than pointers, because a handler may remove an object before
        // its turn comes.
        if (listens && display_.eligibleForHits(o.id()) && display_.hits(o.id(), p)) out.push_back(o.id());
    });
    return out;
}

bool Touch::runListeners(ObjId obj, ListenKind kind, const std::function<Result(Listener&)>& call,
                         std::uint64_t before) {
    // Listeners added by a handler wait for the next delivery: if before is 7, they get order 7 or
    // higher and are skipped here.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (!listeners_[i].alive || listeners_[i].obj != obj || listeners_[i].kind != kind ||
            listeners_[i].order >= before)
            continue;
        if (!display_.find(obj)) return false;
        Listener copy = listeners_[i];  // the list may grow during the call
        if (call(copy) == Result::Stop) return true;
    }
    return false;
}

void Touch::deliverTouch(TouchEvent ev) {
    if (swallowed_) return;
    ev.xStart = xStart_;
    ev.yStart = yStart_;
    ev.time = clockMs_();
    const std::uint64_t before = nextOrder_;
    ++dispatchDepth_;

    auto callTouch = [&ev](Listener& l) { return l.touch ? l.touch(ev) : Result::Pass; };
    // A focused object gets its phases wherever the finger is, and its Stop or Pass changes
    // nothing, as no other object is asked.
    if (DisplayObject* f = display_.find(focus_)) {
        if (f->kind() == Kind::Button) {
            auto* b = static_cast<Button*>(f);
            // Set before the listeners run, so they see the new state: pressed follows the finger
            // on and off the button during "moved", and is false on "ended" and "cancelled".
            b->pressed = ev.phase == "moved" ? display_.hits(f->id(), {ev.x, ev.y}) : ev.phase == "began";
        }
        ev.target = f->handle();
        runListeners(focus_, ListenKind::Touch, callTouch, before);
    } else {
        const std::vector<ObjId> candidates = candidatesAt(ListenKind::Touch, {ev.x, ev.y});
        for (ObjId id : candidates) {
            DisplayObject* o = display_.find(id);
            // Handlers further in front may have removed this object or made it ineligible since
            // the list was built.
            if (!o || !display_.eligibleForHits(id)) continue;
            ev.target = o->handle();
            if (o->kind() == Kind::Button) {
                // A press button holds the finger from the start of its touch to its end.
                if (ev.phase == "began" && focus_.isNull()) {
                    focus_ = id;
                    static_cast<Button*>(o)->pressed = true;
                }
                runListeners(id, ListenKind::Touch, callTouch, before);
                // Unlike other objects, a button ends the search whatever its listeners return.
                break;
            }
            if (runListeners(id, ListenKind::Touch, callTouch, before)) break;
        }
    }

    ev.target = {};
    // Screen listeners run even when an object stopped the event.
    for (std::size_t i = 0; i < screen_.size(); ++i) {
        if (!screen_[i].alive || screen_[i].order >= before) continue;
        ScreenTouchHandler fn = screen_[i].fn;
        fn(ev);
    }
    --dispatchDepth_;
    compact();
}

// Tries the objects under the release point front to back until a listener returns Stop; if all of
// an object's listeners pass, the tap falls through to the next. Screen listeners get no taps.
void Touch::deliverTap(double x, double y) {
    TapEvent ev{x, y, clockMs_(), {}};
    const std::uint64_t before = nextOrder_;
    ++dispatchDepth_;
    const std::vector<ObjId> candidates = candidatesAt(ListenKind::Tap, {x, y});
    auto callTap = [&ev](Listener& l) { return l.tap ? l.tap(ev) : Result::Pass; };
    for (ObjId id : candidates) {
        if (swallowed_) break;
        DisplayObject* o = display_.find(id);
        if (!o || !display_.eligibleForHits(id)) continue;
        ev.target = o->handle();
        if (runListeners(id, ListenKind::Tap, callTap, before)) break;
    }
    --dispatchDepth_;
    compact();
}

}  // namespace engine
