/*
 * Makes a texture entry from a surface; null input or a failed creation gives an entry without a
 * texture, sized 0 by 0. The surface is not freed.
 */
#include "engine/sdl/TextureEntry.h"

namespace engine::sdl {

TextureEntry uploadSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    TextureEntry e;
    if (!renderer || !surface) return e;
    e.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
    if (!e.texture) return e;
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
    e.width = surface->w;
    e.height = surface->h;
    return e;
}

}  // namespace engine::sdl
