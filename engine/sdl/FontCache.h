#pragma once
// Open TTF fonts by file and pixel size, real text metrics for the display
// list, and white text surfaces for drawing (coloured later by the vertices).
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlPtr.h"

namespace engine::sdl {

class FontCache {
public:
    FontCache(FontLocator locator, Log& log);

    // The font for a name at a whole pixel size, or null when no file opens.
    TTF_Font* font(const std::string& name, int pixelSize);

    // Width and line height of a single-line text at `size` points. Without
    // any usable font the fixed headless width model stands in.
    TextSize measure(const std::string& font, double size, const std::string& text);

    // The text in white at a pixel size; null for an empty text or no font.
    SurfacePtr render(const std::string& font, int pixelSize, const std::string& text);
    // Wrapped to a width in pixels (for placeholder labels).
    SurfacePtr renderWrapped(const std::string& font, int pixelSize, const std::string& text, int wrapWidth);

private:
    using Key = std::tuple<std::string, bool, int>;
    TTF_Font* open(const FontFile& file, int pixelSize);

    FontLocator locator_;
    Log& log_;
    std::map<Key, FontPtr> fonts_;
    std::set<std::string> failed_;  // files that would not open, logged once
};

}  // namespace engine::sdl
