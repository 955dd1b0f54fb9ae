#pragma once
// Image files of the assets root as textures, loaded once. Paths are relative
// to the root and case-sensitive; absolute paths and ".." never leave it.
// A missing file is logged once and the caller draws a placeholder.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/sdl/TextureEntry.h"

namespace engine::sdl {

// "menu/start.png" -> "menu/start@2x.png"; a name without extension gets "@2x" at the end.
std::string hiResName(const std::string& path);
// A relative path with no "..", so it stays inside the assets root.
bool staysInside(const std::string& path);

class ImageLibrary {
public:
    ImageLibrary(SDL_Renderer* renderer, std::filesystem::path assetsRoot, Log& log);

    // The texture of a file, or null when it is missing or unreadable. With
    // hiRes the "@2x" file is used when present (its pixels are then twice
    // the points).
    const TextureEntry* find(const std::string& path, bool hiRes = false);
    // The file's own size in points, for images made at their own size.
    bool fileSize(const std::string& path, double& width, double& height);

    const std::filesystem::path& root() const { return root_; }

private:
    const TextureEntry* load(const std::string& path, bool logMissing);

    SDL_Renderer* renderer_;
    std::filesystem::path root_;
    Log& log_;
    std::map<std::string, std::optional<TextureEntry>> files_;  // nullopt: missing
};

}  // namespace engine::sdl
