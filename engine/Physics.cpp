/*
 * Tests circles against convex polygons and reports the moment a pair begins to overlap. update()
 * walks the pairs of bodies, overlaps() judges one pair from the objects' present places on the
 * display, and dispatch() calls the listeners for a pair newly entered in touching_. Bodies are
 * known by serials that are not reused, so the pair sets can name a body without pointing at it.
 * Handlers may change bodies and listeners or stop the world in mid-update, and much of the order
 * of steps here allows for that.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace engine {

namespace {

// The sign tells on which side of the line o-a the point b lies; 0 means on the line. For (0,0),
// (2,0), (0,3) it gives 6.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Compares the turn at each corner and refuses two turns of different sign, so either winding is
// accepted. Straight corners give 0 and are skipped.
bool convex(const std::vector<Point>& pts) {
    const std::size_t n = pts.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double c = cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
        if (c == 0) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;  // all on one line has no area
}

double segmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // t is where p projects onto the segment, 0 at a and 1 at b; clamping picks the nearer end
    // when p lies beyond it. A segment of no length uses a, which avoids dividing by zero.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// 0 inside or on the edge.
double distanceToPolygon(Point p, const std::vector<Point>& poly) {
    const std::size_t n = poly.size();
    bool pos = false, neg = false;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = poly[i], b = poly[(i + 1) % n];
        const double c = cross(a, b, p);
        pos = pos || c > 0;
        neg = neg || c < 0;
        best = std::min(best, segmentDistance(p, a, b));
    }
    // Mixed signs put p outside, whatever the winding. For the square (0,0), (4,0), (4,4), (0,4)
    // and p (7,2), the first edge gives 8 and the second -12, so the result is the distance 3.
    return pos && neg ? best : 0;
}

}  // namespace

Physics::Physics(Display& display, Log& log) : display_(display), log_(log) {
    display_.addRemovalObserver([this](ObjId id) { forget(id); });
}

void Physics::start() { running_ = true; }

void Physics::pause() { running_ = false; }

void Physics::stop() {
    running_ = false;
    // Listeners stay attached, and nextBody_ keeps counting, so a body added afterwards cannot be
    // taken for an old one by an update still under way.
    bodies_.clear();
    touching_.clear();
    unsupported_.clear();
}

void Physics::setGravity(double x, double y) {
    if (x != 0 || y != 0)
        log_.line("physics: gravity (" + std::to_string(x) + ", " + std::to_string(y) +
                  ") ignored; bodies are never moved");
}

bool Physics::addBody(Handle<DisplayObject> obj, BodyType type, BodyShape shape, Material,
                      const std::string& owner) {
    if (!obj.exists()) {
        log_.line("physics: a body for an object that is gone");
        return false;
    }
    if (hasBody(obj)) {
        log_.line("physics: \"" + obj->name + "\" already has a body");
        return false;
    }
    if (const auto* poly = std::get_if<ConvexPolygon>(&shape); poly && !convex(poly->points)) {
        log_.line("physics: the polygon of \"" + obj->name + "\" is not convex");
        return false;
    }
    if (const auto* c = std::get_if<Circle>(&shape); c && !(c->radius > 0)) {
        log_.line("physics: the circle of \"" + obj->name + "\" has no radius");
        return false;
    }
    bodies_[nextBody_++] = Body{obj.id(), type, std::move(shape), owner};
    return true;
}

bool Physics::hasBody(Handle<DisplayObject> obj) const {
    if (obj.isNull()) return false;
    for (const auto& [serial, b] : bodies_)
        if (b.obj == obj.id()) return true;
    return false;
}

void Physics::removeBody(Handle<DisplayObject> obj) { forget(obj.id()); }

// Reached from removeBody() and from the display's removal observer. Stopping at the first match
// is enough because addBody() allows one body per object; an object without a body changes
// nothing.
void Physics::forget(ObjId obj) {
    for (auto it = bodies_.begin(); it != bodies_.end(); ++it) {
        if (!(it->second.obj == obj)) continue;
        const int serial = it->first;
        bodies_.erase(it);
        std::erase_if(touching_, [&](const Pair& p) { return p.first == serial || p.second == serial; });
        std::erase_if(unsupported_, [&](const Pair& p) { return p.first == serial || p.second == serial; });
        return;
    }
}

void Physics::addCollisionListener(const std::string& owner, const std::string& key, CollisionHandler fn) {
    for (const Listener& l : listeners_)
        if (l.alive && l.owner == owner && l.key == key) return;
    listeners_.push_back(Listener{owner, key, std::move(fn), true});
}

void Physics::removeCollisionListener(const std::string& owner, const std::string& key) {
    // Marks the entry but leaves it in place, since dispatch() may be walking the vector by index;
    // an update() that runs to its end sweeps it out.
    for (Listener& l : listeners_)
        if (l.alive && l.owner == owner && l.key == key) l.alive = false;
}

namespace {

struct Placed {
    Point centre;
    double degrees = 0;
};

// The reference point in content space, and the turn of the object and its
// ancestors; scale is left out on purpose.
Placed placeOf(const DisplayObject& o) {
    Placed p;
    p.centre = o.localToContent(o.referenceLocal());
    for (Handle<Group> g = o.parent(); g.get(); g = g->parent()) p.degrees += g->rotation;
    p.degrees += o.rotation;
    return p;
}

std::vector<Point> placePolygon(const ConvexPolygon& poly, const Placed& at) {
    const Affine t = Affine::translate(at.centre.x, at.centre.y) * Affine::rotate(at.degrees);
    std::vector<Point> out;
    out.reserve(poly.points.size());
    for (const Point& q : poly.points) out.push_back(t.apply(q));
    return out;
}

}  // namespace

// Needs one circle and one polygon, in either order, or std::get would throw; update() filters out
// like pairs first. Exact contact counts as overlap, and an object no longer on the display as
// none.
bool Physics::overlaps(const Body& a, const Body& b) const {
    const Body* circleBody = std::holds_alternative<Circle>(a.shape) ? &a : &b;
    const Body* polyBody = circleBody == &a ? &b : &a;
    const DisplayObject* co = display_.find(circleBody->obj);
    const DisplayObject* po = display_.find(polyBody->obj);
    if (!co || !po) return false;
    const double r = std::get<Circle>(circleBody->shape).radius;
    const std::vector<Point> poly = placePolygon(std::get<ConvexPolygon>(polyBody->shape), placeOf(*po));
    return distanceToPolygon(placeOf(*co).centre, poly) <= r;
}

void Physics::update() {
    if (!running_) return;
    std::vector<int> serials;
    serials.reserve(bodies_.size());
    // The serials are copied because handlers may change bodies_ during the walk; a body they add
    // waits for the next update. Serials 1, 2, 3 give the pairs (1,2), (1,3), (2,3).
    for (const auto& [serial, b] : bodies_) serials.push_back(serial);
    for (std::size_t i = 0; i < serials.size(); ++i) {
        for (std::size_t j = i + 1; j < serials.size(); ++j) {
            if (!running_) return;  // a handler paused or stopped the world
            auto a = bodies_.find(serials[i]);
            auto b = bodies_.find(serials[j]);
            if (a == bodies_.end()) break;
            if (b == bodies_.end()) continue;
            if (a->second.type == BodyType::Static && b->second.type == BodyType::Static) continue;
            const Pair pair{serials[i], serials[j]};
            if (a->second.shape.index() == b->second.shape.index()) {
                if (unsupported_.insert(pair).second)
                    log_.line("physics: only a circle and a polygon are tested against each other");
                continue;
            }
            if (!overlaps(a->second, b->second)) {
                touching_.erase(pair);
                continue;
            }
            // A pair already in the set has had its event, and only parting, which erases it
            // above, allows another. It is entered before dispatch so that a handler removing a
            // body also clears the pair.
            if (!touching_.insert(pair).second) continue;
            dispatch(a->second, b->second);
        }
    }
    std::erase_if(listeners_, [](const Listener& l) { return !l.alive; });
}

void Physics::dispatch(const Body& a, const Body& b) {
    // The event takes its own handles from the ids, since a handler may erase the bodies and leave
    // a and b dangling; neither is read after this line.
    const CollisionEvent ev{"began", Handle<DisplayObject>(&display_, a.obj), Handle<DisplayObject>(&display_, b.obj)};
    const std::size_t n = listeners_.size();  // listeners attached meanwhile miss this event
    for (std::size_t i = 0; i < n && running_; ++i) {
        if (!listeners_[i].alive) continue;
        if (!ev.object1.exists() || !ev.object2.exists()) return;
        // Copied because the handler may attach a listener, and the growing vector could move the
        // function while it runs.
        const CollisionHandler fn = listeners_[i].fn;
        fn(ev);
    }
}

void Physics::removeOwner(const std::string& owner) {
    for (auto it = bodies_.begin(); it != bodies_.end();) {
        if (it->second.owner == owner) {
            const int serial = it->first;
            it = bodies_.erase(it);
            std::erase_if(touching_, [&](const Pair& p) { return p.first == serial || p.second == serial; });
        } else {
            ++it;
        }
    }
    removeOwnerListeners(owner);
}

void Physics::removeOwnerListeners(const std::string& owner) {
    for (Listener& l : listeners_)
        if (l.owner == owner) l.alive = false;
}

int Physics::countBodies(const std::string& owner) const {
    int n = 0;
    for (const auto& [serial, b] : bodies_)
        if (b.owner == owner) ++n;
    return n;
}

int Physics::countListeners(const std::string& owner) const {
    int n = 0;
    // Marked entries still awaiting the sweep are left out, so the count drops as soon as a
    // listener is removed.
    for (const Listener& l : listeners_)
        if (l.alive && l.owner == owner) ++n;
    return n;
}

}  // namespace engine
