/*
 * Opens fonts on demand and uses them to measure text and to render it in white. Requests go
 * through font, where the locator picks a file, and on to open, which keeps one font for each
 * path, bold flag and pixel size. Nothing is evicted, so a returned font pointer stays valid as
 * long as the cache lives. Without a usable font measure falls back to the headless width model,
 * while the render methods return null.
 */
#include "engine/sdl/FontCache.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
constexpr int kMaxPixelSize = 512;
}

FontCache::FontCache(FontLocator locator, Log& log) : locator_(std::move(locator)), log_(log) {}

TTF_Font* FontCache::open(const FontFile& file, int pixelSize) {
    if (file.path.empty()) {
        // insert tells whether the entry is new, so the line is logged once although later texts
        // ask again.
        if (failed_.insert("").second) log_.line("host: no font file found, texts keep the plain width model");
        return nullptr;
    }
    // Clamped before the key is built, so requests for 600 and 900 pixels share one font opened at
    // 512.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const Key key{file.path.string(), file.syntheticBold, pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const std::string path = file.path.string();
    // Failures are kept by path without the size, so a file that would not open is not tried again
    // at another size.
    if (failed_.count(path)) return nullptr;
    FontPtr f(TTF_OpenFont(path.c_str(), pixelSize));
    if (!f) {
        failed_.insert(path);
        log_.line("host: cannot open font " + file.path.filename().string() + ": " + TTF_GetError());
        return nullptr;
    }
    // The style belongs to the open font, which is why the bold flag is part of the key: otherwise
    // regular text from the same file would turn bold too.
    if (file.syntheticBold) TTF_SetFontStyle(f.get(), TTF_STYLE_BOLD);
    TTF_Font* raw = f.get();
    fonts_.emplace(key, std::move(f));
    return raw;
}

TTF_Font* FontCache::font(const std::string& name, int pixelSize) { return open(locator_.locate(name), pixelSize); }

TextSize FontCache::measure(const std::string& fontName, double size, const std::string& text) {
    // The negated comparison catches NaN along with zero and negative sizes.
    if (!(size > 0)) return {0, 0};
    // Fonts open at whole sizes; a fractional size measures at the nearest
    // one and scales, so metrics stay continuous in the size.
    const int whole = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* f = font(fontName, whole);
    if (!f) return headlessTextSize(fontName, size, text);
    int w = 0, h = 0;
    if (text.empty()) {
        h = TTF_FontHeight(f);
    } else if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) {
        return headlessTextSize(fontName, size, text);
    }
    // Size 12.4 is measured at 12 and scaled by 12.4 / 12, so a width of 60 becomes 62. Size 0.3
    // rounds to 0, is raised to 1 and scales by 0.3.
    const double k = size / whole;
    return {w * k, h * k};
}

SurfacePtr FontCache::render(const std::string& fontName, int pixelSize, const std::string& text) {
    if (text.empty() || pixelSize < 1) return nullptr;
    TTF_Font* f = font(fontName, pixelSize);
    if (!f) return nullptr;
    return SurfacePtr(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
}

SurfacePtr FontCache::renderWrapped(const std::string& fontName, int pixelSize, const std::string& text,
                                    int wrapWidth) {
    if (text.empty() || pixelSize < 1 || wrapWidth < 1) return nullptr;
    TTF_Font* f = font(fontName, pixelSize);
    if (!f) return nullptr;
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                     static_cast<Uint32>(wrapWidth)));
}

}  // namespace engine::sdl
