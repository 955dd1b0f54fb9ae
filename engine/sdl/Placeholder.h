#pragma once
// What stands in for missing art: a frame tinted after the file's name, with
// the name written inside, small enough to read at 1x.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/sdl/FontCache.h"
#include "engine/sdl/StampedCache.h"

namespace engine::sdl {

// The same name always gets the same tint, so a placeholder is recognisable
// from one run to the next.
SDL_Color placeholderTint(std::string_view name);

// A pixelW x pixelH surface: a translucent tinted fill, an opaque frame
// `border` pixels wide, and the label in dark text of `labelPixels` size.
SurfacePtr drawPlaceholder(int pixelW, int pixelH, const std::string& label, int border, int labelPixels,
                           FontCache& fonts);

class PlaceholderCache {
public:
    PlaceholderCache(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

    // A placeholder of w x h points with the label, drawn at `scale` pixels per point.
    const TextureEntry& get(const std::string& label, double w, double h, double scale);
    void endPass() { cache_.endPass(kKeepPasses); }
    std::size_t size() const { return cache_.size(); }

private:
    static constexpr std::uint64_t kKeepPasses = 90;
    SDL_Renderer* renderer_;
    FontCache& fonts_;
    StampedCache<std::tuple<std::string, int, int>> cache_;
};

}  // namespace engine::sdl
