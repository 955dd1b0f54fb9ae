#pragma once
// Where the 320 x 480 content sits in the window: one uniform scale and the
// offset of the content's top-left corner, with bands where the shapes differ.
#include "engine/Display.h"
#include "engine/Geometry.h"

namespace engine::sdl {

struct Letterbox {
    double scale = 1;
    double offsetX = 0, offsetY = 0;  // window pixels of content (0, 0)

    // Taken from the display's screen geometry, so drawing and the engine's
    // screen origin can never disagree.
    static Letterbox fromScreen(const ScreenInfo& screen);

    Point toWindow(Point content) const { return {offsetX + content.x * scale, offsetY + content.y * scale}; }
    Point toContent(Point window) const { return {(window.x - offsetX) / scale, (window.y - offsetY) / scale}; }
    // Content space to window pixels, for composing with content transforms.
    Affine transform() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
};

}  // namespace engine::sdl
