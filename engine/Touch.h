#pragma once
// Touch and tap dispatch for one finger: keyed listeners on objects, a
// screen-wide listener list, focus, press buttons and swallowing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Display.h"

namespace engine {

enum class Result { Stop, Pass };

struct TouchEvent {
    std::string phase;  // "began", "moved", "ended", "cancelled"
    double x = 0, y = 0;
    double xStart = 0, yStart = 0;
    double time = 0;
    Handle<DisplayObject> target;
};

struct TapEvent {
    double x = 0, y = 0;
    double time = 0;
    Handle<DisplayObject> target;
};

enum class ListenKind { Touch, Tap };

using TouchHandler = std::function<Result(const TouchEvent&)>;
using TapHandler = std::function<Result(const TapEvent&)>;
using ScreenTouchHandler = std::function<void(const TouchEvent&)>;

// A touch that never strays further than this from where it began is a tap.
inline constexpr double kTapMaxMove = 10;

// Content points are rounded to whole points, halves away from zero.
double roundPoint(double v);

class Touch {
public:
    Touch(Display& display, std::function<double()> clockMs);

    void addTouch(Handle<DisplayObject> obj, const std::string& owner, const std::string& name, TouchHandler fn);
    void addTap(Handle<DisplayObject> obj, const std::string& owner, const std::string& name, TapHandler fn);
    void remove(Handle<DisplayObject> obj, ListenKind kind, const std::string& owner, const std::string& name);
    bool has(Handle<DisplayObject> obj, ListenKind kind) const;
    // Every object with a touch or tap listener, each once, in attach order.
    std::vector<Handle<DisplayObject>> listening() const;
    void addScreen(const std::string& owner, const std::string& name, ScreenTouchHandler fn);
    void removeScreen(const std::string& owner, const std::string& name);

    void removeOwner(const std::string& owner);
    int countListeners(const std::string& owner) const;

    // Focus sends the rest of the current touch only to obj (then the screen-wide listeners).
    void setFocus(Handle<DisplayObject> obj);
    Handle<DisplayObject> focus() const { return {&display_, focus_}; }
    // The rest of the current touch, its tap included, goes nowhere.
    void swallowCurrentTouch();
    bool touchActive() const { return active_; }

    // Feeds one raw finger event (content coordinates), as the input phase does.
    void feed(const std::string& phase, double x, double y);

private:
    struct Listener {
        ObjId obj;
        ListenKind kind;
        std::string owner, name;
        TouchHandler touch;
        TapHandler tap;
        std::uint64_t order;
        bool alive = true;
    };
    struct ScreenListener {
        std::string owner, name;
        ScreenTouchHandler fn;
        std::uint64_t order;
        bool alive = true;
    };

    void onRemoved(ObjId id);
    void deliverTouch(TouchEvent ev);
    void deliverTap(double x, double y);
    // Runs obj's listeners of one kind; true when one of them stopped the event.
    bool runListeners(ObjId obj, ListenKind kind, const std::function<Result(Listener&)>& call, std::uint64_t before);
    // Objects listening for the kind under the point, front to back.
    std::vector<ObjId> candidatesAt(ListenKind kind, Point p) const;
    void compact();

    Display& display_;
    std::function<double()> clockMs_;
    std::vector<Listener> listeners_;
    std::vector<ScreenListener> screen_;
    std::uint64_t nextOrder_ = 1;
    int dispatchDepth_ = 0;

    bool active_ = false;
    bool swallowed_ = false;
    double xStart_ = 0, yStart_ = 0, lastX_ = 0, lastY_ = 0, maxMove_ = 0;
    ObjId focus_;
};

}  // namespace engine
