#pragma once
// Helpers for the host tests: a software canvas in memory, pixel reads,
// PNG files written on the fly and fresh temporary folders.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Geometry.h"
#include "engine/Runtime.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/sdl/SdlPtr.h"

namespace engine::sdl::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
};

inline const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Makes SDL use its offscreen video and dummy audio drivers, so the tests
// need neither a display nor a sound card. Call before SDL starts.
void useHeadlessDrivers();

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

// The pixels of a surface of any format, read as RGBA.
class Picture {
public:
    explicit Picture(SDL_Surface* s);
    bool ok() const { return rgba_ != nullptr; }
    int width() const { return rgba_ ? rgba_->w : 0; }
    int height() const { return rgba_ ? rgba_->h : 0; }
    // Out of the picture: (-1, -1, -1, -1).
    Rgba at(int x, int y) const;

private:
    SurfacePtr rgba_;
};

void writePng(const std::filesystem::path& path, int w, int h, const std::function<Rgba(int x, int y)>& colour);

// An empty folder of its own under the system's temporary folder.
std::filesystem::path freshDir(const std::string& name);

// A virtual performance counter of 30 000 units a second: a frame is 1000.
inline constexpr std::uint64_t kCounterFreq = 30000;
inline constexpr std::uint64_t kCounterFrame = 1000;

// A runtime whose documents and assets folders are fresh ones under dir.
RuntimeConfig runtimeIn(const std::filesystem::path& dir);
// A w x h window of the offscreen driver, drawn in software, on the virtual counter.
HostConfig offscreenHost(const std::filesystem::path& assets, int w, int h);
// A left-button (or other) mouse event at window pixels, queued for the host.
void pushMouse(Uint32 type, Point windowPoint, Uint8 button = SDL_BUTTON_LEFT);

::testing::AssertionResult colourNear(const Rgba& got, int r, int g, int b, int tolerance = 3);

}  // namespace engine::sdl::test
