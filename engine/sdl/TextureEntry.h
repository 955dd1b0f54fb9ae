#pragma once
// A texture with its size in pixels.
#include "engine/sdl/SdlPtr.h"

namespace engine::sdl {

struct TextureEntry {
    TexturePtr texture;
    int width = 0, height = 0;
};

// Uploads a surface (any format) as a linearly filtered, blended texture.
TextureEntry uploadSurface(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine::sdl
