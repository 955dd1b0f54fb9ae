#include "Placeholder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "BitmapFont.h"

namespace sheetgen {
namespace {

using engine::SheetRect;

struct Rgba {
    std::uint8_t r, g, b, a;
};

// Writes only inside `clip`, so a frame never paints over its neighbour's rectangle.
class Canvas {
public:
    // Holds a reference, so the image must outlive the canvas.
    Canvas(Image& image, SheetRect clip) : image_(image), clip_(clip) {}

    void pixel(int x, int y, Rgba c) {
        if (x < clip_.x || y < clip_.y || x >= clip_.x + clip_.width || y >= clip_.y + clip_.height) return;
        // The clip may reach past the image, so the buffer needs its own bounds test.
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
        auto* p = &image_.rgba[(static_cast<std::size_t>(y) * image_.width + x) * 4];
        // Overwrites all four bytes without blending, so the last call to touch a pixel wins.
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
    void fill(SheetRect r, Rgba c) {
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) pixel(x, y, c);
    }
    void outline(SheetRect r, Rgba c) {
        for (int x = r.x; x < r.x + r.width; ++x) pixel(x, r.y, c), pixel(x, r.y + r.height - 1, c);
        for (int y = r.y; y < r.y + r.height; ++y) pixel(r.x, y, c), pixel(r.x + r.width - 1, y, c);
    }
    void text(std::string_view s, int x, int y, int scale, Rgba c) {
        for (char ch : s) {
            // Bit 4 of a row is its leftmost column, so 0b10000 lights column 0. Each lit bit
            // becomes a block of scale by scale pixels.
            const auto rows = glyphRows(ch);
            for (int row = 0; row < kGlyphHeight; ++row)
                for (int col = 0; col < kGlyphWidth; ++col)
                    if (rows[static_cast<std::size_t>(row)] & (1u << (4 - col)))
                        fill({x + col * scale, y + row * scale, scale, scale}, c);
            x += kGlyphAdvance * scale;
        }
    }
    void thickLine(double x0, double y0, double x1, double y1, double radius, Rgba c) {
        const double length = std::hypot(x1 - x0, y1 - y0);
        // Stamps a disc about every half pixel so that they merge into a solid line. At least one
        // step keeps the division below valid when both ends coincide.
        const int steps = std::max(1, static_cast<int>(length * 2));
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const double cx = x0 + (x1 - x0) * t, cy = y0 + (y1 - y0) * t;
            // Rounded up so that the square covers a fractional radius: 1.5 scans -2 to 2, and the
            // circle test keeps (1, 1) but drops (2, 0).
            const int r = static_cast<int>(std::ceil(radius));
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (dx * dx + dy * dy <= radius * radius)
                        pixel(static_cast<int>(std::lround(cx)) + dx, static_cast<int>(std::lround(cy)) + dy, c);
        }
    }

private:
    Image& image_;
    SheetRect clip_;
};

// 32-bit FNV-1a. Unlike std::hash, its result is fixed, and unsigned char keeps bytes above 127
// alike on all platforms.
std::uint32_t hashOf(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Takes hue in degrees from 0 up, sat and val from 0 to 1. Hue 120, sat 0.5, val 0.8 gives c =
// 0.4, x = 0 and m = 0.4, so the bytes are 102, 204, 102.
Rgba fromHsv(double hue, double sat, double val) {
    const double c = val * sat;
    const double hp = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1 - std::abs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1) r = c, g = x;
    else if (hp < 2) r = x, g = c;
    else if (hp < 3) g = c, b = x;
    else if (hp < 4) g = x, b = c;
    else if (hp < 5) r = x, b = c;
    else r = c, b = x;
    const double m = val - c;
    auto byte = [&](double v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255)); };
    return {byte(r), byte(g), byte(b), 255};
}

// "pretenderBossFrontAttack" -> PRETENDER, BOSS, FRONT, ATTACK; digits start a word too.
std::vector<std::string> wordsOf(std::string_view name) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool upper = c >= 'A' && c <= 'Z';
        const bool digit = c >= '0' && c <= '9';
        const bool prevDigit = i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9';
        // Each capital starts a word, so "HUDBar" splits into H, U, D, Bar, while a run of digits
        // stays together. Testing for an empty list makes out.back() valid for a lower-case start.
        if (out.empty() || upper || (digit && !prevDigit)) out.emplace_back();
        out.back() += c;
    }
    return out;
}

// Greedy filling, measured at scale 1. A word wider than the limit gets its own line uncut, so
// callers must allow for lines that are too wide.
std::vector<std::string> wrap(const std::vector<std::string>& words, int width) {
    std::vector<std::string> lines;
    for (const auto& w : words) {
        if (!lines.empty() && textWidth(lines.back() + " " + w, 1) <= width) lines.back() += " " + w;
        else lines.push_back(w);
    }
    return lines;
}

// Facing for turn frames: frame 1 looks at the player (down), frame 6 away (up),
// frame 7 a step past the back.
double facingDegrees(int frame) { return 90.0 + (frame - 1) * 36.0; }

void drawFrame(Image& image, const SheetSpec& sheet, const engine::SpriteFrame& frame, int number) {
    const SheetRect& t = frame.textureRect;
    Canvas canvas(image, t);
    const double hue = hashOf(sheet.name) % 360;
    // Brightness cycles through 0.72, 0.82 and 0.92, so frames with consecutive numbers differ.
    const Rgba fill = fromHsv(hue, 0.40, 0.72 + 0.20 * ((number - 1) % 3) / 2.0);
    const Rgba ink{25, 25, 35, 255};
    canvas.fill(t, fill);
    canvas.outline(t, fromHsv(hue, 0.6, 0.35));

    const int pad = 3;
    const std::string numberText = std::to_string(number);
    const auto lines = wrap(wordsOf(sheet.name), t.width - 2 * pad);
    const int linesHeight = static_cast<int>(lines.size()) * (kGlyphHeight + 2);
    int scale = 0;
    // Takes the largest scale at which the number fits the width, and the name lines, the number
    // and three pads fit the height.
    for (int s = 4; s >= 1; --s)
        if (textWidth(numberText, s) <= t.width - 2 * pad && linesHeight + kGlyphHeight * s + 3 * pad <= t.height) {
            scale = s;
            break;
        }
    if (scale == 0) {  // too small for the stacked label: one line, clipped
        canvas.text(sheet.name + " " + numberText, t.x + pad, t.y + std::max(0, (t.height - kGlyphHeight) / 2), 1, ink);
        return;
    }
    int y = t.y + pad;
    for (const auto& line : lines) {
        canvas.text(line, t.x + pad, y, 1, ink);
        y += kGlyphHeight + 2;
    }
    y += pad;
    canvas.text(numberText, t.x + (t.width - textWidth(numberText, scale)) / 2, y, scale, ink);
    y += kGlyphHeight * scale + pad;

    // Side of the square left under the number. It can be negative, which the test for 12 also
    // catches.
    const int room = std::min(t.width - 2 * pad, t.y + t.height - pad - y);
    if (!sheet.turnGlyph || room < 12) return;
    const double cx = t.x + t.width / 2.0, cy = y + room / 2.0;
    const double reach = room / 2.0 - 2;
    // Image y grows downwards, so angles turn clockwise on screen: frame 3 has 162 degrees, left
    // and a little down.
    const double a = facingDegrees(number) * std::numbers::pi / 180.0;
    const double tipX = cx + std::cos(a) * reach, tipY = cy + std::sin(a) * reach;
    const double thick = std::max(1.0, reach / 8);
    canvas.thickLine(cx - std::cos(a) * reach, cy - std::sin(a) * reach, tipX, tipY, thick, ink);
    for (double side : {-1.0, 1.0}) {
        // Each barb starts at the tip and runs backwards, 0.6 radians (about 34 degrees) to either
        // side of the shaft.
        const double b = a + std::numbers::pi + side * 0.6;
        canvas.thickLine(tipX, tipY, tipX + std::cos(b) * reach * 0.6, tipY + std::sin(b) * reach * 0.6, thick, ink);
    }
}

}  // namespace

Image drawSheet(const SheetSpec& sheet, const SheetLayout& layout) {
    Image image(layout.extent.width, layout.extent.height);
    for (std::size_t i = 0; i < layout.table.frames.size(); ++i)
        drawFrame(image, sheet, layout.table.frames[i], static_cast<int>(i + 1));
    return image;
}

Image previewFrames(const SheetLayout& layout, const Image& sheetImage) {
    constexpr int gap = 8;
    int width = gap, height = 0;
    for (const auto& f : layout.table.frames) {
        // Leaves room for an overhang, so art past the right edge does not reach the next box. Two
        // frames 32 wide need 8 + 2 * (32 + 2 + 8) = 92.
        width += f.spriteSourceSize.width + kMaxOverhang + gap;
        height = std::max(height, f.spriteSourceSize.height + kMaxOverhang);
    }
    Image out(width, height + 2 * gap);
    Canvas all(out, {0, 0, out.width, out.height});
    all.fill({0, 0, out.width, out.height}, {90, 90, 90, 255});
    int left = gap;
    for (const auto& f : layout.table.frames) {
        const SheetRect box{left, gap, f.spriteSourceSize.width, f.spriteSourceSize.height};
        all.fill(box, {150, 150, 150, 255});
        const auto& c = f.spriteColorRect;
        const auto& t = f.textureRect;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x) {
                // Read without a bounds test, so sheetImage must be the image that belongs to this
                // layout.
                const auto* p = &sheetImage.rgba[(static_cast<std::size_t>(t.y + y) * sheetImage.width + t.x + x) * 4];
                // Skips fully transparent pixels so that the grey box shows through.
                if (p[3]) all.pixel(box.x + c.x + x, box.y + c.y + y, {p[0], p[1], p[2], p[3]});
            }
        // Lies one pixel outside the box and is drawn last: it hides nothing inside, but covers
        // the first row or column of an overhang.
        all.outline({box.x - 1, box.y - 1, box.width + 2, box.height + 2}, {255, 255, 0, 255});
        left += f.spriteSourceSize.width + kMaxOverhang + gap;
    }
    return out;
}

Image drawSocialPicture(std::string_view path, int width, int height) {
    Image image(width, height);
    Canvas canvas(image, {0, 0, width, height});
    const double hue = hashOf(path) % 360;
    canvas.fill({0, 0, width, height}, fromHsv(hue, 0.35, 0.85));
    for (int inset = 0; inset < 6; ++inset)
        canvas.outline({inset, inset, width - 2 * inset, height - 2 * inset}, fromHsv(hue, 0.6, 0.4));

    std::string_view stem = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
    // Cuts at the first dot; a name without one is kept whole.
    stem = stem.substr(0, stem.find('.'));
    const int pad = 16;
    int scale = 4;
    std::vector<std::string> lines;
    for (; scale >= 1; --scale) {
        // Wrapping measures at scale 1, so the width is divided by the scale, and each smaller
        // scale wraps anew.
        lines = wrap(wordsOf(stem), (width - 2 * pad) / scale);
        const int linesHeight = static_cast<int>(lines.size()) * (kGlyphHeight + 3) * scale;
        bool fits = linesHeight <= height - 2 * pad;
        // Needed because wrap lets one long word exceed the width.
        for (const auto& line : lines) fits = fits && textWidth(line, scale) <= width - 2 * pad;
        if (fits) break;
    }
    // If nothing fitted, the loop ends at 0 with the lines wrapped for scale 1; they are drawn at
    // that size and clipped.
    scale = std::max(scale, 1);
    const Rgba ink{25, 25, 35, 255};
    int y = (height - static_cast<int>(lines.size()) * (kGlyphHeight + 3) * scale) / 2;
    for (const auto& line : lines) {
        canvas.text(line, (width - textWidth(line, scale)) / 2, y, scale, ink);
        y += (kGlyphHeight + 3) * scale;
    }
    return image;
}

}  // namespace sheetgen
