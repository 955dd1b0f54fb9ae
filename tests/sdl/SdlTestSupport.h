#pragma once
// Helpers for the host tests: a software canvas in memory, pixel reads,
// PNG files written on the fly and fresh temporary folders.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/sdl/SdlPtr.h"

namespace engine::sdl::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
};

inline const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A w x h RGBA surface with SDL's software renderer drawing into it.
class Canvas {
public:
    Canvas(int w, int h);
    SDL_Renderer* renderer() const { return renderer_.get(); }
    void clear(int r, int g, int b);
    Rgba pixel(int x, int y) const;
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
};

// Reads a pixel of any surface (converted to RGBA).
Rgba surfacePixel(SDL_Surface* s, int x, int y);

void writePng(const std::filesystem::path& path, int w, int h, const std::function<Rgba(int x, int y)>& colour);

// An empty folder of its own under the system's temporary folder.
std::filesystem::path freshDir(const std::string& name);

::testing::AssertionResult colourNear(const Rgba& got, int r, int g, int b, int tolerance = 3);

}  // namespace engine::sdl::test
