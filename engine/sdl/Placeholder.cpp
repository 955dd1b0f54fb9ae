#include "engine/sdl/Placeholder.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr int kMaxSide = 2048;
constexpr double kLabelPoints = 10;  // readable at 1x

// FNV-1a in 32 bits, relying on unsigned wrap-around. std::hash promises no equal value in another
// run, which a lasting tint needs.
std::uint32_t fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Light colours from a hue, so dark labels stay readable on every tint.
SDL_Color fromHue(double hue) {
    // Hue 120 gives c = 0.414, x = 0 and m = 0.506, so the colour is (129, 235, 129).
    const double s = 0.45, v = 0.92;
    const double c = v * s, hp = hue / 60.0;
    const double x = c * (1 - std::abs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1) { r = c; g = x; }
    else if (hp < 2) { r = x; g = c; }
    else if (hp < 3) { g = c; b = x; }
    else if (hp < 4) { g = x; b = c; }
    else if (hp < 5) { r = x; b = c; }
    else { r = c; b = x; }
    const double m = v - c;
    const auto byte = [m](double u) { return static_cast<Uint8>(std::lround((u + m) * 255)); };
    return {byte(r), byte(g), byte(b), 255};
}

void fill(SDL_Surface* s, int x, int y, int w, int h, SDL_Color c) {
    const SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

}  // namespace

SDL_Color placeholderTint(std::string_view name) { return fromHue(fnv1a(name) % 360); }

SurfacePtr drawPlaceholder(int pixelW, int pixelH, const std::string& label, int border, int labelPixels,
                           FontCache& fonts) {
    pixelW = std::clamp(pixelW, 1, kMaxSide);
    pixelH = std::clamp(pixelH, 1, kMaxSide);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, pixelW, pixelH, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return s;
    const SDL_Color tint = placeholderTint(label);
    const SDL_Color frame{static_cast<Uint8>(tint.r * 0.55), static_cast<Uint8>(tint.g * 0.55),
                          static_cast<Uint8>(tint.b * 0.55), 255};
    // SDL_FillRect overwrites instead of blending, so the frame strips that follow stay fully
    // opaque.
    fill(s.get(), 0, 0, pixelW, pixelH, SDL_Color{tint.r, tint.g, tint.b, 170});
    // At most half the shorter side: a 5 x 40 surface allows 2. For a side of 1 the half is 0, and
    // the inner max lifts it to 1, since std::clamp needs its low bound not above its high one.
    border = std::clamp(border, 1, std::max(1, std::min(pixelW, pixelH) / 2));
    fill(s.get(), 0, 0, pixelW, border, frame);
    fill(s.get(), 0, pixelH - border, pixelW, border, frame);
    fill(s.get(), 0, 0, border, pixelH, frame);
    fill(s.get(), pixelW - border, 0, border, pixelH, frame);

    // Border 2 and label size 20 give a margin of 6, so a surface 100 wide wraps its label at 88.
    const int margin = border + std::max(1, labelPixels / 5);
    SurfacePtr text = fonts.renderWrapped(kSystemBold, labelPixels, label, std::max(1, pixelW - 2 * margin));
    if (text) {
        SDL_SetSurfaceColorMod(text.get(), 25, 25, 25);
        SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{margin, margin, text->w, text->h};
        SDL_BlitSurface(text.get(), nullptr, s.get(), &at);
    }
    return s;
}

const TextureEntry& PlaceholderCache::get(const std::string& label, double w, double h, double scale) {
    // Clamped before the lookup, so the key holds the size really drawn: 3000 points at scale 1 is
    // keyed as 2048.
    const int pw = std::clamp(static_cast<int>(std::lround(w * scale)), 1, kMaxSide);
    const int ph = std::clamp(static_cast<int>(std::lround(h * scale)), 1, kMaxSide);
    return cache_.get({label, pw, ph}, [&] {
        const int border = std::max(1, static_cast<int>(std::lround(scale)));
        const int labelPixels = std::max(6, static_cast<int>(std::lround(kLabelPoints * scale)));
        SurfacePtr s = drawPlaceholder(pw, ph, label, border, labelPixels, fonts_);
        return uploadSurface(renderer_, s.get());
    });
}

}  // namespace engine::sdl
