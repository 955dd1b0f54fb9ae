#pragma once
// Tweens of an object's position, scale, alpha, rotation and line width.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Display.h"

namespace engine {

enum class Easing { Linear, OutExpo };

struct TweenSpec {
    double time = 500;  // ms
    double delay = 0;   // ms
    Easing easing = Easing::Linear;
    std::optional<double> x, y, xScale, yScale, alpha, rotation, strokeWidth;
    bool delta = false;  // values are added to the start values
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

// A spec of that length and delay, for the values to be filled in.
inline TweenSpec timed(double time, double delay = 0) {
    TweenSpec spec;
    spec.time = time;
    spec.delay = delay;
    return spec;
}

struct TweenId {
    std::uint64_t serial = 0;
    bool operator==(const TweenId&) const = default;
};

double ease(Easing e, double progress);

class Tweens {
public:
    Tweens(Display& display, std::function<Ticks()> clock);

    TweenId to(Handle<DisplayObject> obj, TweenSpec spec, const std::string& owner);
    // Takes the object's current values as the end values and applies the given ones at once.
    TweenId from(Handle<DisplayObject> obj, TweenSpec spec, const std::string& owner);
    // Never completes; a no-op on finished, cancelled or null handles.
    void cancel(TweenId id);
    bool running(TweenId id) const;

    // The tween phase of a frame: creation order, the newest write wins.
    void update();
    void cancelOwner(const std::string& owner);
    int count(const std::string& owner) const;
    int count() const;

private:
    enum Prop { X, Y, XScale, YScale, Alpha, Rotation, StrokeWidth, PropCount };
    struct Tween {
        std::uint64_t serial = 0;
        ObjId obj;
        std::string owner;
        TweenSpec spec;
        Ticks start = 0;  // when the delay ends
        Ticks duration = 0;
        bool started = false;
        bool alive = true;
        std::optional<double> from[PropCount];
        std::optional<double> to[PropCount];
    };
    static std::optional<double> read(const DisplayObject& o, int prop);
    static void write(DisplayObject& o, int prop, double v);
    static std::optional<double> given(const TweenSpec& s, int prop);
    TweenId add(Handle<DisplayObject> obj, TweenSpec spec, const std::string& owner, bool isFrom);
    Tween* findTween(TweenId id);

    Display& display_;
    std::function<Ticks()> clock_;
    std::vector<Tween> tweens_;
    std::uint64_t nextSerial_ = 1;
    bool updating_ = false;
};

}  // namespace engine
