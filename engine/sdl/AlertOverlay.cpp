/*
 * Turns pointer presses into answers for the system's current alert and paints that alert as a
 * modal panel. The panel is laid out afresh for each press, release and draw, so the areas that
 * react match the picture. What lasts from call to call is the held button: press sets it, release
 * uses it up, and draw reads it to darken that button.
 */
#include "engine/sdl/AlertOverlay.h"

namespace engine::sdl {

AlertLayout AlertOverlay::layout() const {
    const Alert* a = system_.currentAlert();
    return a ? layoutAlert(*a, measure_) : AlertLayout{};
}

void AlertOverlay::press(Point content) { pressed_ = showing() ? buttonAt(layout(), content) : 0; }

void AlertOverlay::release(Point content) {
    const int held = pressed_;
    pressed_ = 0;
    // Pressing button 2 and letting go over button 1 compares 2 with 1 and answers nothing. A
    // press beside the buttons holds 0, which is ruled out first, since a release beside them
    // gives 0 too.
    if (held != 0 && showing() && buttonAt(layout(), content) == held) system_.answerAlert(held);
}

void AlertOverlay::escape() {
    pressed_ = 0;
    system_.cancelAlert();
}

void AlertOverlay::draw(SceneRenderer& r, const Letterbox& box, int windowW, int windowH) {
    if (!showing()) return;
    const AlertLayout L = layout();
    const Affine content = box.transform();
    const auto at = [&](double x, double y) { return content * Affine::translate(x, y); };

    // The identity transform works in output pixels, so the dimming also covers the window area
    // outside the letterboxed content.
    r.fillBox(Affine{}, windowW, windowH, QuadColor{0, 0, 0, 140});
    const double frame = 1.5;
    r.fillBox(at(L.panel.xMin - frame, L.panel.yMin - frame), L.panel.width() + 2 * frame,
              L.panel.height() + 2 * frame, QuadColor{90, 90, 90, 255});
    r.fillBox(at(L.panel.xMin, L.panel.yMin), L.panel.width(), L.panel.height(), QuadColor{244, 244, 244, 255});
    for (const AlertText& t : L.lines)
        r.drawText(at(t.x, t.y), t.font, t.size, t.text, t.width, t.height, QuadColor{20, 20, 20, 255});
    for (std::size_t k = 0; k < L.buttons.size(); ++k) {
        const Bounds& b = L.buttons[k];
        // Buttons count from 1 and k from 0, so a pressed_ of 0 darkens none.
        const bool down = pressed_ == static_cast<int>(k) + 1;
        r.fillBox(at(b.xMin, b.yMin), b.width(), b.height(),
                  down ? QuadColor{30, 70, 150, 255} : QuadColor{50, 105, 205, 255});
        const AlertText& t = L.labels[k];
        r.drawText(at(t.x, t.y), t.font, t.size, t.text, t.width, t.height, QuadColor{255, 255, 255, 255});
    }
}

}  // namespace engine::sdl
