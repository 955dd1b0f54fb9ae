/*
 * Animates object properties: add() appends a tween, and update() waits out its delay, reads the
 * start values, writes interpolated ones and fires the callbacks. Serials only grow and tweens are
 * only appended, so tweens_ stays sorted by serial, which the binary search in findTween() and the
 * early exit in update() rely on. Cancelling and object removal just mark a tween dead; update()
 * erases the dead ones after its loop, so callbacks may add and cancel tweens while it runs.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>

namespace engine {

double ease(Easing e, double p) {
    // The exact ends need this: OutExpo at 1 would otherwise give 1 - 2^-10, about 0.999. It is
    // steep at first, reaching 0.5 at p = 0.1.
    if (p >= 1) return 1;
    if (p <= 0) return 0;
    return e == Easing::OutExpo ? 1 - std::pow(2.0, -10 * p) : p;
}

Tweens::Tweens(Display& display, std::function<Ticks()> clock) : display_(display), clock_(std::move(clock)) {
    display_.addRemovalObserver([this](ObjId id) {
        for (Tween& t : tweens_)
            if (t.obj == id) t.alive = false;
    });
}

std::optional<double> Tweens::given(const TweenSpec& s, int prop) {
    switch (prop) {
        case X: return s.x;
        case Y: return s.y;
        case XScale: return s.xScale;
        case YScale: return s.yScale;
        case Alpha: return s.alpha;
        case Rotation: return s.rotation;
        case StrokeWidth: return s.strokeWidth;
    }
    return std::nullopt;
}

std::optional<double> Tweens::read(const DisplayObject& o, int prop) {
    switch (prop) {
        case X: return o.x;
        case Y: return o.y;
        case XScale: return o.xScale;
        case YScale: return o.yScale;
        case Alpha: return o.alpha();
        case Rotation: return o.rotation;
        case StrokeWidth:
            // Other kinds have no stroke width. The empty result makes add() and update() leave
            // the property out of the tween.
            if (o.kind() == Kind::Line) return static_cast<const Line&>(o).strokeWidth;
            return std::nullopt;
    }
    return std::nullopt;
}

void Tweens::write(DisplayObject& o, int prop, double v) {
    switch (prop) {
        case X: o.x = v; break;
        case Y: o.y = v; break;
        case XScale: o.xScale = v; break;
        case YScale: o.yScale = v; break;
        case Alpha: o.setAlpha(v); break;
        case Rotation: o.rotation = v; break;
        case StrokeWidth:
            if (o.kind() == Kind::Line) static_cast<Line&>(o).strokeWidth = v;
            break;
    }
}

TweenId Tweens::add(Handle<DisplayObject> obj, TweenSpec spec, const std::string& owner, bool isFrom) {
    DisplayObject* o = obj.get();
    // The null id has serial 0, which no tween ever gets, so cancel() and running() accept it.
    if (!o) return {};
    Tween t;
    t.serial = nextSerial_++;
    t.obj = obj.id();
    t.owner = owner;
    t.spec = std::move(spec);
    t.start = clock_() + msToTicks(t.spec.delay);
    // A negative time becomes 0, which update() finishes in the first step without dividing by it.
    t.duration = std::max<Ticks>(0, msToTicks(t.spec.time));
    if (isFrom) {
        // The current values become the end; the given ones show at once.
        for (int p = 0; p < PropCount; ++p) {
            // With x at 100 and 20 given, the object jumps to 20, or to 120 with delta, and later
            // returns to 100. The jump happens even when a delay is set.
            const auto g = given(t.spec, p);
            const auto cur = read(*o, p);
            if (!g || !cur) continue;
            t.to[p] = *cur;
            write(*o, p, t.spec.delta ? *cur + *g : *g);
        }
    }
    tweens_.push_back(std::move(t));
    return TweenId{tweens_.back().serial};
}

TweenId Tweens::to(Handle<DisplayObject> obj, TweenSpec spec, const std::string& owner) {
    return add(obj, std::move(spec), owner, false);
}

TweenId Tweens::from(Handle<DisplayObject> obj, TweenSpec spec, const std::string& owner) {
    return add(obj, std::move(spec), owner, true);
}

Tweens::Tween* Tweens::findTween(TweenId id) {
    if (id.serial == 0) return nullptr;
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id.serial,
                               [](const Tween& t, std::uint64_t s) { return t.serial < s; });
    // A dead tween that has not been erased yet counts as gone.
    return (it != tweens_.end() && it->serial == id.serial && it->alive) ? &*it : nullptr;
}

void Tweens::cancel(TweenId id) {
    if (Tween* t = findTween(id)) t->alive = false;
}

// The cast only reuses the search; nothing is changed through it.
bool Tweens::running(TweenId id) const { return const_cast<Tweens*>(this)->findTween(id) != nullptr; }

void Tweens::update() {
    const Ticks now = clock_();
    const std::uint64_t last = nextSerial_;  // tweens made during this phase start next frame
    updating_ = true;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // Sorted by serial, so the tweens after this one are new as well.
        if (tweens_[i].serial >= last) break;
        if (!tweens_[i].alive || now < tweens_[i].start) continue;
        DisplayObject* o = display_.find(tweens_[i].obj);
        if (!o) {
            tweens_[i].alive = false;
            continue;
        }
        // Start values are read when the delay is over, not at creation, so a delayed tween
        // continues from wherever the object is by then.
        if (!tweens_[i].started) {
            Tween& t = tweens_[i];
            t.started = true;
            for (int p = 0; p < PropCount; ++p) {
                const auto cur = read(*o, p);
                if (!cur) continue;
                if (t.to[p]) {  // a "from" tween: the end is fixed, the start is read now
                    t.from[p] = *cur;
                } else if (const auto g = given(t.spec, p)) {
                    t.from[p] = *cur;
                    t.to[p] = t.spec.delta ? *cur + *g : *g;
                }
            }
            if (t.spec.onStart) {
                // Called through a copy, since a tween added by the callback can reallocate
                // tweens_ and move the original.
                auto fn = t.spec.onStart;
                fn();
                if (!tweens_[i].alive) continue;  // cancelled in onStart: nothing applied
                // The callback may have removed the object, so the old pointer can't be used.
                o = display_.find(tweens_[i].obj);
                if (!o) {
                    tweens_[i].alive = false;
                    continue;
                }
            }
        }
        // Looked up again for the same reason: onStart may have moved the storage.
        Tween& t = tweens_[i];
        const bool done = t.duration == 0 || now >= t.start + t.duration;
        const double e = done ? 1.0
                              : ease(t.spec.easing, static_cast<double>(now - t.start) / static_cast<double>(t.duration));
        for (int p = 0; p < PropCount; ++p) {
            if (!t.from[p] || !t.to[p]) continue;
            // The last step writes the end value itself, free of rounding. Before that, a linear
            // tween from 0 to 200 that is halfway through its duration writes 100.
            write(*o, p, done ? *t.to[p] : *t.from[p] + (*t.to[p] - *t.from[p]) * e);
        }
        if (done) {
            // Dead before the callback, so running() is already false inside it. The reference t
            // must not be used after fn(), which may add tweens.
            t.alive = false;
            if (t.spec.onComplete) {
                auto fn = std::move(t.spec.onComplete);
                fn();
            }
        }
    }
    updating_ = false;
    std::erase_if(tweens_, [](const Tween& t) { return !t.alive; });
}

void Tweens::cancelOwner(const std::string& owner) {
    // No onComplete fires, and the properties stay at their last written values.
    for (Tween& t : tweens_)
        if (t.owner == owner) t.alive = false;
}

int Tweens::count(const std::string& owner) const {
    int n = 0;
    for (const Tween& t : tweens_) n += (t.alive && t.owner == owner) ? 1 : 0;
    return n;
}

int Tweens::count() const {
    int n = 0;
    for (const Tween& t : tweens_) n += t.alive ? 1 : 0;
    return n;
}

}  // namespace engine
