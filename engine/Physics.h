#pragma once
// The hit test of one boss fight, behind a small physics-world interface:
// static circles and dynamic convex polygons on display objects, tested once
// a frame (phase 6) while the world runs, with a "began" event each time a
// pair starts to overlap. Bodies never move anything: they sit at their
// objects' content positions, turn with them, never scale, ignore visibility.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Display.h"

namespace engine {

class Log;

enum class BodyType { Static, Dynamic };

struct Circle {
    double radius = 0;
};

// Corners about the object's reference point, in unscaled points.
struct ConvexPolygon {
    std::vector<Point> points;
};

using BodyShape = std::variant<Circle, ConvexPolygon>;

// Kept for the interface; a hit test has no use for it.
struct Material {
    double density = 0, friction = 0, bounce = 0;
};

struct CollisionEvent {
    std::string phase;  // "began"
    Handle<DisplayObject> object1, object2;  // in the order their bodies were added
};
using CollisionHandler = std::function<void(const CollisionEvent&)>;

class Physics {
public:
    Physics(Display& display, Log& log);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void start();
    // A world that is not running stays as it is.
    void pause();
    // Removes every body.
    void stop();
    bool running() const { return running_; }
    // Only (0, 0); other values are logged and ignored.
    void setGravity(double x, double y);

    // One body per object; refused (logged) for a missing object, a second
    // body or a polygon that is not convex.
    bool addBody(Handle<DisplayObject> obj, BodyType type, BodyShape shape, Material material,
                 const std::string& owner);
    // Idempotent; removing the object removes its body too.
    void removeBody(Handle<DisplayObject> obj);
    bool hasBody(Handle<DisplayObject> obj) const;

    // Keyed by (owner, key): attaching an existing key or removing a missing one does nothing.
    void addCollisionListener(const std::string& owner, const std::string& key, CollisionHandler fn);
    void removeCollisionListener(const std::string& owner, const std::string& key);

    // Phase 6.
    void update();

    // Bodies and listeners of the owner; listeners alone.
    void removeOwner(const std::string& owner);
    void removeOwnerListeners(const std::string& owner);
    int countBodies(const std::string& owner) const;
    int countListeners(const std::string& owner) const;

private:
    struct Body {
        ObjId obj;
        BodyType type = BodyType::Static;
        BodyShape shape;
        std::string owner;
    };
    struct Listener {
        std::string owner, key;
        CollisionHandler fn;
        bool alive = true;
    };
    using Pair = std::pair<int, int>;  // body serials, lower first
    bool overlaps(const Body& a, const Body& b) const;
    void dispatch(const Body& a, const Body& b);
    void forget(ObjId obj);

    Display& display_;
    Log& log_;
    std::map<int, Body> bodies_;  // by serial, the order they were added
    int nextBody_ = 1;
    std::set<Pair> touching_;
    std::set<Pair> unsupported_;  // logged once
    std::vector<Listener> listeners_;
    bool running_ = false;
};

}  // namespace engine
