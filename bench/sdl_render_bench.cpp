// One busy floor drawn by the desktop host, against the same quads sent with
// raw SDL2 calls in the same run, on SDL's software renderer at the default
// window size. Prints both times per frame and their ratio (host / raw).
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Scope.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/QuadBatch.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/SdlSession.h"

using namespace engine;
using namespace engine::sdl;

namespace {

// Writes small PNGs to a temporary folder, builds a fixed scene from them through the engine, and
// draws it into an in-memory surface in two ways. One host frame is recorded as quads, which the
// raw side then replays, so both sides paint the same picture. That needs a still scene: main
// advances a few frames, stops the particle updates, and only then records. Timing comes last,
// after an untimed warm-up, in rounds that alternate between the two sides.
constexpr int kWidth = 540, kHeight = 960;
constexpr int kFramesPerRound = 50;
constexpr int kRounds = 21;

// Saves a plain coloured picture with a dark one-pixel border, making the parent folders first
// because saving a PNG does not create them.
void writePng(const std::filesystem::path& path, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    std::filesystem::create_directories(path.parent_path());
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stepped by the surface's pitch, which may be wider than 4 * w. RGBA32 keeps
            // the bytes in red, green, blue, alpha order on either endianness, so p[0] to p[3] can
            // be written directly.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            p[0] = edge ? 20 : r;
            p[1] = edge ? 20 : g;
            p[2] = edge ? 20 : b;
            // Diagonal stripes are half transparent, border included: (3, 4) sums to 7 and gets
            // 128, while (1, 1) gets 255.
            p[3] = (x + y) % 7 == 0 ? 128 : 255;
        }
    IMG_SavePNG(s.get(), path.string().c_str());
}

std::filesystem::path makeAssets() {
    const auto dir = std::filesystem::temp_directory_path() / ("zandrel-render-bench-" + std::to_string(getpid()));
    // The process id keeps parallel runs apart; this clears a folder left by an earlier process
    // with the same id.
    std::filesystem::remove_all(dir);
    writePng(dir / "inGame/bg.png", 160, 240, 60, 70, 90);
    writePng(dir / "inGame/desk.png", 48, 32, 150, 110, 70);
    writePng(dir / "inGame/chair.png", 32, 32, 90, 90, 150);
    writePng(dir / "inGame/plant.png", 24, 40, 60, 160, 60);
    writePng(dir / "hud/icon.png", 32, 32, 220, 200, 60);
    writePng(dir / "spritesheets/worker.png", 128, 64, 200, 150, 120);
    writePng(dir / "particles/star.png", 16, 16, 255, 240, 180);
    return dir;
}

// About 300 objects, the size of a full floor: ten rows of office furniture
// with their workers and labels, a HUD, and a burst of particles.
void buildFloor(Runtime& rt, Scope& s) {
    auto bg = s.newImageRect({}, "inGame/bg.png", 320, 480);
    bg->x = 160;
    bg->y = 240;
    SpriteSheetData table;
    // Four frames 32 pixels apart, at x = 0, 32, 64 and 96, span the 128-pixel sheet that
    // makeAssets writes.
    for (int k = 0; k < 4; ++k) table.frames.push_back({"f", {2, 4, 28, 60}, {k * 32, 0, 28, 60}, {32, 64}, true, false});
    const SheetId sheet = s.newSheet("spritesheets/worker.png", table);
    const SpriteSet set = s.newSet(sheet, 4, {{"walk", 1, 4, 400, 0}});
    const char* furniture[] = {"inGame/desk.png", "inGame/chair.png", "inGame/plant.png"};
    for (int row = 0; row < 10; ++row) {
        auto g = s.newGroup({});
        g->y = 30 + row * 44;
        for (int i = 0; i < 12; ++i) {
            auto img = s.newImageRect(g, furniture[(row + i) % 3], 24, 24);
            img->x = 14 + i * 26;
            // Items 0, 4 and 8 are turned, by 12 in the first row up to 120 in the last, and items
            // 0, 5 and 10 are faded, so a row mixes plain, rotated and translucent quads.
            img->rotation = (i % 4 == 0) ? 12 * (row + 1) : 0;
            if (i % 5 == 0) img->setAlpha(0.6);
        }
        for (int i = 0; i < 4; ++i) {
            auto r = s.newRect(g, 40 + i * 80, 16, 60, 6);
            r->setFillColor(40 * i, 200, 120, i % 2 ? 160 : 255);
        }
        for (int i = 0; i < 2; ++i) {
            auto t = s.newText(g, "Worker " + std::to_string(row * 2 + i), "GoodDog", 11);
            t->x = 80 + i * 160;
            t->y = -12;
        }
        for (int i = 0; i < 2; ++i) {
            auto sp = s.newSprite(g, set);
            sp->x = 60 + i * 200;
            sp->setFrameBox(32, 64);
            sp->xScale = sp->yScale = 0.5;
            rt.sprites().setFrame(sp, 1 + (row + i) % 4);
        }
        auto line = s.newLine(g, 0, 22, 320, 22);
        line->strokeWidth = 2;
    }
    auto hud = s.newGroup({});
    for (int i = 0; i < 10; ++i) {
        auto icon = s.newImageRect(hud, "hud/icon.png", 28, 28);
        icon->x = 20 + i * 31;
        icon->y = 460;
        auto bar = s.newRect(hud, 20 + i * 31, 440, 26, 8);
        bar->setFillColor(220, 60, 60);
        auto label = s.newText(hud, std::to_string(1000 * i), kSystemBold, 10);
        label->x = 20 + i * 31;
        label->y = 425;
    }
    ParticleType star;
    star.image = "particles/star.png";
    star.speed = 30;
    star.spread = 360;
    star.life = 100000;
    star.screenKill = false;
    star.additive = true;
    rt.particles().newType("benchStar", star);
    s.newEmitter({}, "benchStars", {160, 240, 0, false, 1});
    rt.particles().attach("benchStars", "benchStar", 40, 0, 0);
    rt.particles().start("benchStars", StartMode::OneShot);
    rt.particles().setUpdating(true);
}

// Returns the mean over one round: 100 ms for the 50 frames gives 2 ms per frame. The steady clock
// does not jump when the system time changes.
double msPerFrame(const std::function<void()>& frame) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerRound; ++i) frame();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / kFramesPerRound;
}

}  // namespace

int main() {
    Log log;
    SdlSession session(log, false, false);
    const std::filesystem::path assets = makeAssets();
    RuntimeConfig config;
    config.documents = assets / "documents";
    config.assets = assets;
    Runtime rt(config);

    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    // The software renderer draws into target without owning it, so target is declared first and
    // destroyed after it.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ImageLibrary images(renderer.get(), assets, log);
    FontCache fonts(FontLocator(assets / "fonts", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), log);
    SceneRenderer scene(renderer.get(), images, fonts);
    // Set before buildFloor creates any text. Measuring uses the same font cache that the scene is
    // given for drawing.
    rt.display().setTextMeasurer(
        [&fonts](const std::string& f, double size, const std::string& t) { return fonts.measure(f, size, t); });
    scene.setSheets([&rt](int id) { return rt.sprites().sheet(id); });
    scene.setParticles([&rt](int id, const std::function<void(const ParticleView&)>& visit) {
        rt.particles().forEachParticle(id, visit);
    });
    rt.display().setPhysicalSize(kWidth, kHeight);
    const Letterbox box = Letterbox::fromScreen(rt.display().screen());

    Scope scope(rt, "bench");
    buildFloor(rt, scope);
    for (int i = 0; i < 5; ++i) rt.advanceFrame();
    rt.particles().setUpdating(false);  // the same scene every frame

    SDL_Renderer* r = renderer.get();
    const auto clear = [r] {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    };
    const auto hostFrame = [&] {
        clear();
        scene.draw(rt.display(), box);
        scene.endPass();
        // Presenting flushes any draw calls SDL still has queued, so their cost falls inside the
        // timed frame.
        SDL_RenderPresent(r);
    };

    // The quads the host sends, recorded once and replayed one call each.
    std::vector<RecordedQuad> quads;
    scene.batch().record(&quads);
    hostFrame();
    // Recording ends here, so later host frames do not add to the list that the raw side replays.
    scene.batch().record(nullptr);
    // Two triangles share the diagonal from corner 0 to corner 2, making a quad from four
    // vertices.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const auto rawFrame = [&] {
        clear();
        for (const RecordedQuad& q : quads) {
            // SDL_RenderGeometry takes its blend mode from the texture when there is one, and from
            // the renderer's draw state otherwise. It is set for every quad because one texture
            // can be drawn with different modes.
            if (q.texture)
                SDL_SetTextureBlendMode(q.texture, q.mode);
            else
                SDL_SetRenderDrawBlendMode(r, q.mode);
            SDL_RenderGeometry(r, q.texture, q.vertices, 4, indices, 6);
        }
        SDL_RenderPresent(r);
    };

    int objects = 0;
    rt.display().frontToBack([&](DisplayObject&) { ++objects; });
    std::printf("busy floor: %d display objects, %d particles, %zu quads, %d x %d software renderer\n", objects,
                rt.particles().particleCount(), quads.size(), kWidth, kHeight);

    for (int i = 0; i < 20; ++i) {
        hostFrame();
        rawFrame();
    }
    std::vector<double> host, raw;
    for (int round = 0; round < kRounds; ++round) {
        host.push_back(msPerFrame(hostFrame));
        raw.push_back(msPerFrame(rawFrame));
    }
    // Other work on the machine only ever adds time, so the fastest of many
    // short interleaved rounds is the fairest reading of each side.
    const double h = *std::min_element(host.begin(), host.end());
    const double w = *std::min_element(raw.begin(), raw.end());
    std::printf("host %.3f ms/frame, raw SDL2 %.3f ms/frame (best of %d interleaved rounds of %d frames)\n", h, w,
                kRounds, kFramesPerRound);
    // With 2.4 ms for the host and 2.0 ms raw the ratio is 1.2, within the goal. The figure is
    // only printed: the exit status is 0 either way.
    std::printf("ratio host/raw: %.3f (goal: at most 1.25)\n", h / w);
    std::filesystem::remove_all(assets);
    return 0;
}
