#pragma once
// A 5 x 7 pixel font for placeholder labels: capitals, digits and a few signs.
// Lower-case letters draw as capitals; anything else draws as a blank.
#include <array>
#include <string_view>

namespace sheetgen {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = kGlyphWidth + 1;

// Row bits of one glyph, the top row first, bit 4 the leftmost pixel.
std::array<unsigned char, kGlyphHeight> glyphRows(char c);

inline int textWidth(std::string_view text, int scale) {
    return text.empty() ? 0 : (static_cast<int>(text.size()) * kGlyphAdvance - 1) * scale;
}

}  // namespace sheetgen
