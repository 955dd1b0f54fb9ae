/*
 * Derives a letterbox from screen geometry: origin -20 at scale 2 gives offset 40.
 */
#include "engine/sdl/Letterbox.h"

namespace engine::sdl {

Letterbox Letterbox::fromScreen(const ScreenInfo& screen) {
    const double s = screen.contentScale > 0 ? screen.contentScale : 1;
    return {s, -screen.screenOriginX * s, -screen.screenOriginY * s};
}

}  // namespace engine::sdl
