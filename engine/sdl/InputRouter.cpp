/*
 * Turns SDL mouse and key events into touch phases for the sink or into calls on the alert
 * overlay. handle() notes in owner_ who took the left press, and later motion and release follow
 * that owner even if an alert opens or closes meanwhile. Positions go through toContent(), so
 * setMapping() has to carry the current letterbox and pixel density before events are handled.
 */
#include "engine/sdl/InputRouter.h"

namespace engine::sdl {

InputRouter::InputRouter(AlertOverlay& overlay, TouchSink sink, Capture capture)
    : overlay_(overlay), sink_(std::move(sink)), capture_(std::move(capture)) {}

void InputRouter::setMapping(const Letterbox& box, double pixelsPerUnitX, double pixelsPerUnitY) {
    box_ = box;
    // A density of 0 or less becomes 1, so positions are neither collapsed nor mirrored.
    unitX_ = pixelsPerUnitX > 0 ? pixelsPerUnitX : 1;
    unitY_ = pixelsPerUnitY > 0 ? pixelsPerUnitY : 1;
}

Point InputRouter::toContent(double windowX, double windowY) const {
    // With density 2, scale 2 and offset (40, 0), window (100, 50) is pixel (200, 100) and content
    // point (80, 50).
    return box_.toContent({windowX * unitX_, windowY * unitY_});
}

void InputRouter::send(const char* phase, Point content) {
    // Stored even without a sink: focusLost() gets no pointer position and cancels at this point.
    last_ = content;
    if (sink_) sink_(phase, content.x, content.y);
}

bool InputRouter::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            const Point p = toContent(e.button.x, e.button.y);
            if (owner_ == Owner::Finger) send("ended", p);  // a lost release; never leave a touch open
            if (capture_) capture_(true);
            if (overlay_.showing()) {
                owner_ = Owner::Panel;
                overlay_.press(p);
            } else {
                owner_ = Owner::Finger;
                send("began", p);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (owner_ != Owner::Finger) return false;
            send("moved", toContent(e.motion.x, e.motion.y));
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT || owner_ == Owner::None) return false;
            const Point p = toContent(e.button.x, e.button.y);
            const Owner was = owner_;
            // Cleared before the callbacks, so touching() already answers false while they run.
            owner_ = Owner::None;
            if (capture_) capture_(false);
            if (was == Owner::Panel)
                overlay_.release(p);
            else
                send("ended", p);
            return true;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE && overlay_.showing()) {
                // Escape during a held press drops that press too, so the later button release is
                // ignored instead of reaching the panel.
                if (owner_ == Owner::Panel) {
                    owner_ = Owner::None;
                    if (capture_) capture_(false);
                }
                overlay_.escape();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void InputRouter::focusLost() {
    if (owner_ == Owner::None) return;
    const Owner was = owner_;
    owner_ = Owner::None;
    if (capture_) capture_(false);
    if (was == Owner::Finger) send("cancelled", last_);
}

}  // namespace engine::sdl
