/*
 * Loads images below the assets folder as textures and remembers the outcome for each path,
 * failures included. find and fileSize both go through load, so a path is read from disk and
 * logged at most once. Nothing here drops an entry: a file added after a failed try is not noticed
 * by the same library.
 */
#include "engine/sdl/ImageLibrary.h"

#include <SDL_image.h>

#include <system_error>

namespace engine::sdl {

std::string hiResName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

bool staysInside(const std::string& path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    // Joining an absolute path to the root would replace the root altogether, so such paths are
    // turned away here.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole parts are compared, so "a..b.png" passes, while "a/../b.png" is refused even though it
    // would end up inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

ImageLibrary::ImageLibrary(SDL_Renderer* renderer, std::filesystem::path assetsRoot, Log& log)
    : renderer_(renderer), root_(std::move(assetsRoot)), log_(log) {}

const TextureEntry* ImageLibrary::load(const std::string& path, bool logMissing) {
    // A stored entry without a value is a known failure and gives null with no second try or log
    // line.
    if (auto it = files_.find(path); it != files_.end()) return it->second ? &*it->second : nullptr;
    std::optional<TextureEntry> entry;
    if (!staysInside(path)) {
        log_.line("host: refused an image path outside the assets folder");
    } else {
        const std::filesystem::path file = root_ / path;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            SurfacePtr surface(IMG_Load(file.string().c_str()));
            if (surface) {
                TextureEntry e = uploadSurface(renderer_, surface.get());
                if (e.texture) entry = std::move(e);
            }
            if (!entry) log_.line("host: cannot read image " + path);
        } else if (logMissing) {
            log_.line("host: missing image " + path);
        }
    }
    auto [it, inserted] = files_.emplace(path, std::move(entry));
    return it->second ? &*it->second : nullptr;
}

const TextureEntry* ImageLibrary::find(const std::string& path, bool hiRes) {
    // The @2x file is optional, so its absence is not logged and the plain file is used. Checking
    // the path first keeps a refused one from being logged twice, once under each name.
    if (hiRes && staysInside(path))
        if (const TextureEntry* big = load(hiResName(path), false)) return big;
    return load(path, true);
}

// Takes the size from the plain file and not from its @2x version, so the result does not depend
// on which one gets drawn. On failure width and height stay as they were.
bool ImageLibrary::fileSize(const std::string& path, double& width, double& height) {
    const TextureEntry* e = load(path, true);
    if (!e) return false;
    width = e->width;
    height = e->height;
    return true;
}

}  // namespace engine::sdl
