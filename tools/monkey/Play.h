#pragma once
// What a bot move sees and does. The sight is taken once at the start of an
// event: every display object that has a name and is shown (it and all its
// ancestors visible, and some of it on the content screen), front to back. A move acts through Play, whose input
// goes frame by frame through the monkey's checks.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/headless/Harness.h"
#include "shell/Game.h"

namespace zandrel::monkey {

class Sight {
public:
    // Reads the display tree of the runtime.
    void take(engine::Runtime& rt);

    // A shown object of that name (the front-most), or an empty handle.
    engine::Handle<engine::DisplayObject> find(const std::string& name) const;
    bool has(const std::string& name) const { return first_.count(name) != 0; }
    // Every shown object whose name starts with the prefix, front to back.
    std::vector<engine::Handle<engine::DisplayObject>> startingWith(std::string_view prefix) const;
    // The path of a shown image of that name, or "".
    std::string imagePath(const std::string& name) const;

private:
    std::vector<std::pair<std::string, engine::Handle<engine::DisplayObject>>> named_;
    std::unordered_map<std::string, std::size_t> first_;
};

class Play {
public:
    virtual ~Play() = default;

    virtual Game& game() = 0;
    virtual engine::Harness& harness() = 0;
    virtual const Sight& sight() const = 0;
    // The monkey's own generator (the game keeps its own).
    virtual engine::Random& random() = 0;

    virtual void frames(int n) = 0;
    // One finger's phase ("began", "moved", "ended") at a content point.
    virtual void touch(const std::string& phase, double x, double y) = 0;
    virtual void tap(double x, double y) = 0;
    virtual void swipe(double x0, double y0, double x1, double y1, int steps) = 0;
    // Taps the middle of a random shown object that listens for touches or
    // taps; false when there is none.
    virtual bool tapAnyListening() = 0;
    // Answers the alert on screen with a random one of its buttons.
    virtual void answerAlert() = 0;

    // A tap on the middle of the object as it stands on screen.
    void tapOn(engine::Handle<engine::DisplayObject> object);
    // Taps the front-most shown object of that name; false when none is shown.
    bool tapNamed(const std::string& name);
    // True with probability p, drawn from the monkey's generator.
    bool chance(double p) { return random().real() < p; }
    // A whole number in lo..hi.
    int pick(int lo, int hi) { return random().integer(lo, hi); }
};

}  // namespace zandrel::monkey
