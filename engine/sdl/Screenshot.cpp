#include "engine/sdl/Screenshot.h"

#include <SDL_image.h>

#include "engine/sdl/SdlPtr.h"

namespace engine::sdl {

bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& path, Log& log) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        log.line("host: no picture to save");
        return false;
    }
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        log.line(std::string("host: cannot read the window's pixels: ") + SDL_GetError());
        return false;
    }
    // The alpha the renderer leaves behind means nothing on screen; a PNG
    // viewer would show it, so every pixel is made opaque.
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(shot->pixels) + y * shot->pitch;
        for (int x = 0; x < w; ++x) row[4 * x + 3] = 255;
    }
    if (IMG_SavePNG(shot.get(), path.string().c_str()) != 0) {
        log.line("host: cannot write the screenshot " + path.filename().string() + ": " + IMG_GetError());
        return false;
    }
    log.line("host: screenshot saved to " + path.string());
    return true;
}

}  // namespace engine::sdl
