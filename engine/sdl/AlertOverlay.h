#pragma once
// The host's modal panel for the system's alerts: drawn over everything, one
// alert at a time while the game clock runs on. A click on a button answers
// it (pressed and released on the same button), Escape cancels it.
#include "engine/System.h"
#include "engine/sdl/AlertLayout.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SceneRenderer.h"

namespace engine::sdl {

class AlertOverlay {
public:
    AlertOverlay(System& system, TextMeasurer measure) : system_(system), measure_(std::move(measure)) {}

    bool showing() const { return system_.currentAlert() != nullptr; }
    // Pointer input in content points.
    void press(Point content);
    void release(Point content);
    void escape();
    // The button held down, 0 for none.
    int pressed() const { return pressed_; }

    void draw(SceneRenderer& renderer, const Letterbox& box, int windowW, int windowH);

private:
    AlertLayout layout() const;

    System& system_;
    TextMeasurer measure_;
    int pressed_ = 0;
};

}  // namespace engine::sdl
