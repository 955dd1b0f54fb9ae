/*
 * Shared helpers for tests that draw with SDL or send it input, without a display or a sound card.
 * Colours travel as plain red, green, blue and alpha integers: a test draws on a canvas or loads a
 * surface, reads single pixels back and compares them within a tolerance. Pixel buffers use a
 * format whose bytes lie in R, G, B, A order on any host, which is why they can be indexed
 * directly. The driver choice has to be made before SDL starts.
 */
#include "SdlTestSupport.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>

namespace engine::sdl::test {

void useHeadlessDrivers() {
    // Set at normal priority, so an environment variable of the same name wins over the hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The offscreen driver would load the system's EGL to offer GL, which
    // these tests never use; the library leaks when it is unloaded.
    setenv("SDL_VIDEO_EGL_DRIVER", "no-egl-in-tests", 1);
}

RuntimeConfig runtimeIn(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "documents");
    std::filesystem::create_directories(dir / "assets");
    RuntimeConfig config;
    config.documents = dir / "documents";
    config.assets = dir / "assets";
    return config;
}

HostConfig offscreenHost(const std::filesystem::path& assets, int w, int h) {
    HostConfig config;
    config.window = {w, h};
    config.assets = assets;
    config.fontFallback = kDejaVu;
    config.counterFrequency = kCounterFreq;
    config.softwareRenderer = true;
    return config;
}

void pushMouse(Uint32 type, Point windowPoint, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the type decides which member may be filled. Anything but motion is
    // written as a button event.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Sint32>(windowPoint.x);
        e.motion.y = static_cast<Sint32>(windowPoint.y);
    } else {
        e.button.button = button;
        e.button.x = static_cast<Sint32>(windowPoint.x);
        e.button.y = static_cast<Sint32>(windowPoint.y);
    }
    SDL_PushEvent(&e);
}

// The renderer draws into the surface's memory, so the surface has to be made first and destroyed
// last; the order of the members in the class ensures both.
Canvas::Canvas(int w, int h)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {
    clear(0, 0, 0);
}

void Canvas::clear(int r, int g, int b) {
    SDL_SetRenderDrawColor(renderer_.get(), static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b),
                           255);
    SDL_RenderClear(renderer_.get());
}

Rgba Canvas::pixel(int x, int y) const {
    // If the read fails these zeros remain, and the caller sees transparent black.
    Uint8 p[4] = {0, 0, 0, 0};
    const SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer_.get(), &r, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2], p[3]};
}

// Converting once here lets at() assume four bytes a pixel. A null surface, such as a failed image
// load, leaves the picture empty and ok() false.
Picture::Picture(SDL_Surface* s) : rgba_(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {}

Rgba Picture::at(int x, int y) const {
    if (!rgba_ || x < 0 || y < 0 || x >= rgba_->w || y >= rgba_->h) return {-1, -1, -1, -1};
    // Rows are stepped by pitch, not 4 * w, because SDL may pad them.
    const auto* p = static_cast<const Uint8*>(rgba_->pixels) + y * rgba_->pitch + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

void writePng(const std::filesystem::path& path, int w, int h, const std::function<Rgba(int, int)>& colour) {
    std::filesystem::create_directories(path.parent_path());
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = colour(x, y);
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
            p[0] = static_cast<Uint8>(c.r);
            p[1] = static_cast<Uint8>(c.g);
            p[2] = static_cast<Uint8>(c.b);
            p[3] = static_cast<Uint8>(c.a);
        }
    IMG_SavePNG(s.get(), path.string().c_str());
}

std::filesystem::path freshDir(const std::string& name) {
    // The process id keeps test programs running side by side apart. Within one process, the same
    // name gives the same folder, emptied again.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zandrel-sdl-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

::testing::AssertionResult colourNear(const Rgba& got, int r, int g, int b, int tolerance) {
    // The limit is inclusive: with tolerance 3, 103 matches 100 and 104 does not. Alpha isn't
    // compared.
    const auto off = [tolerance](int a, int e) { return std::abs(a - e) > tolerance; };
    if (off(got.r, r) || off(got.g, g) || off(got.b, b))
        return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), expected ("
                                             << r << ", " << g << ", " << b << ") within " << tolerance;
    return ::testing::AssertionSuccess();
}

}  // namespace engine::sdl::test
