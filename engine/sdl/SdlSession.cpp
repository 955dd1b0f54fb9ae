/*
 * Starts SDL, then the image, font and optional audio libraries, keeping a flag for each so that
 * the destructor stops those that started. A failed SDL_Init ends the constructor with every flag
 * false. After that ok_ depends on fonts alone: missing PNG support or audio is logged and
 * tolerated.
 */
#include "engine/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <string>

namespace engine::sdl {

SdlSession::SdlSession(Log& log, bool video, bool audio) {
    const Uint32 base = SDL_INIT_EVENTS | SDL_INIT_TIMER | (video ? SDL_INIT_VIDEO : 0u);
    if (SDL_Init(base) != 0) {
        log.line(std::string("host: SDL did not start: ") + SDL_GetError());
        return;
    }
    video_ = video;
    // Only the PNG bit is tested, so missing JPG support goes unlogged.
    image_ = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
    if (!image_) log.line(std::string("host: no PNG support: ") + IMG_GetError());
    ttf_ = TTF_Init() == 0;
    if (!ttf_) log.line(std::string("host: no font support: ") + TTF_GetError());
    if (audio) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
            audio_ = true;
        } else {
            log.line(std::string("host: no audio, the game stays silent: ") + SDL_GetError());
        }
    }
    ok_ = ttf_;
}

SdlSession::~SdlSession() {
    if (audio_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (ttf_) TTF_Quit();
    if (image_) IMG_Quit();
    SDL_Quit();
}

}  // namespace engine::sdl
