#pragma once
// Saves what the renderer has drawn so far (before it is presented) as a PNG.
#include <filesystem>

#include <SDL.h>

#include "engine/Log.h"

namespace engine::sdl {

bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& path, Log& log);

}  // namespace engine::sdl
