#pragma once
// Mouse and keyboard to the game and the alert panel. The left button is one
// finger: down "began", drag "moved", up "ended" (wherever the pointer is,
// since the mouse is captured while held); losing focus mid-touch sends
// "cancelled". While an alert shows, a press goes to the panel instead and
// stays there until released, and Escape cancels the alert.
#include <functional>
#include <string>

#include <SDL.h>

#include "engine/sdl/AlertOverlay.h"
#include "engine/sdl/Letterbox.h"

namespace engine::sdl {

class InputRouter {
public:
    using TouchSink = std::function<void(const std::string& phase, double x, double y)>;
    using Capture = std::function<void(bool on)>;

    InputRouter(AlertOverlay& overlay, TouchSink sink, Capture capture = {});

    // Window coordinates to content points: the letterbox works in drawable
    // pixels, which may be more than window units on a high-density screen.
    void setMapping(const Letterbox& box, double pixelsPerUnitX = 1, double pixelsPerUnitY = 1);
    Point toContent(double windowX, double windowY) const;

    // True when the event was for the finger or the panel.
    bool handle(const SDL_Event& e);
    // Focus went elsewhere: a touch in progress is cancelled.
    void focusLost();
    bool touching() const { return owner_ == Owner::Finger; }

private:
    enum class Owner { None, Finger, Panel };
    void send(const char* phase, Point content);

    AlertOverlay& overlay_;
    TouchSink sink_;
    Capture capture_;
    Letterbox box_;
    double unitX_ = 1, unitY_ = 1;
    Owner owner_ = Owner::None;
    Point last_;
};

}  // namespace engine::sdl
