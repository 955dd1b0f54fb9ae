/*
 * Works out where an alert's panel, text and buttons go, and which button a point hits.
 * layoutAlert() stacks title, message and button row downwards from the panel's own corner,
 * breaking text with wrapText(), and moves everything into content coordinates once the height is
 * known. buttonAt() tests points against those final boxes, so it needs a finished layout. All
 * text sizes come from the caller's measurer.
 */
#include "engine/sdl/AlertLayout.h"

#include <algorithm>

namespace engine::sdl {

namespace {

constexpr double kPad = 14;
constexpr double kGap = 8;
constexpr double kTitleSize = 17;
constexpr double kMessageSize = 14;
constexpr double kButtonSize = 15;
constexpr double kButtonHeight = 40;

// Edges count as inside.
bool inside(const Bounds& b, Point p) { return p.x >= b.xMin && p.x <= b.xMax && p.y >= b.yMin && p.y <= b.yMax; }

Bounds box(double x, double y, double w, double h) {
    Bounds b;
    b.add(Point{x, y});
    b.add(Point{x + w, y + h});
    return b;
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, double maxWidth, const std::string& font, double size,
                                  const TextMeasurer& measure) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The <= lets an empty text give one empty line, and a trailing newline one more: "a\n"
    // becomes "a" and "".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t i = 0;
        while (i < paragraph.size()) {
            const std::size_t blank = paragraph.find(' ', i);
            const std::size_t stop = blank == std::string::npos ? paragraph.size() : blank;
            const std::string word = paragraph.substr(i, stop - i);
            i = stop + 1;
            // Runs of blanks yield empty words; skipping them leaves single spaces and drops
            // blanks at either end.
            if (word.empty()) continue;
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A word wider than maxWidth is not split but gets a line to itself. Without the test
            // for an empty line, a blank line would be pushed ahead of it.
            if (!line.empty() && measure(font, size, candidate).width > maxWidth) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Pushed even when empty, so blank lines in the text keep their height.
        out.push_back(line);
        start = end + 1;
    }
    return out;
}

AlertLayout layoutAlert(const Alert& alert, const TextMeasurer& measure) {
    AlertLayout L;
    const double inner = kAlertWidth - 2 * kPad;
    double y = kPad;
    const auto addLines = [&](const std::string& text, const std::string& font, double size, double maxBottom) {
        const std::vector<std::string> wrapped = wrapText(text, inner, font, size, measure);
        for (std::size_t k = 0; k < wrapped.size(); ++k) {
            const TextSize s = measure(font, size, wrapped[k]);
            if (y + s.height > maxBottom) {
                // Too long for the screen: the rest is cut, and the cut shown.
                if (!L.lines.empty()) L.lines.back().text += " ...";
                // Leaves only this block of text; the layout goes on below it.
                return;
            }
            L.lines.push_back({wrapped[k], font, size, (kAlertWidth - s.width) / 2, y, s.width, s.height});
            y += s.height;
        }
    };
    // Reserves a pad, the button row and the bottom pad under the text: 14 + 40 + 14, or 68 in
    // all.
    const double textBottom = kAlertMaxHeight - kPad - kButtonHeight - kPad;
    if (!alert.title.empty()) {
        addLines(alert.title, kSystemBold, kTitleSize, textBottom);
        y += kGap;
    }
    if (!alert.message.empty()) addLines(alert.message, kAlertFont, kMessageSize, textBottom);
    y += kPad;

    // At least 1, to avoid dividing by zero; an alert without buttons still keeps the row's
    // height.
    const double n = static_cast<double>(std::max<std::size_t>(1, alert.buttons.size()));
    // Buttons and gaps together fill the inner width: if that were 260, two buttons would get (260
    // - 8) / 2 = 126 each.
    const double bw = (inner - (n - 1) * kGap) / n;
    for (std::size_t k = 0; k < alert.buttons.size(); ++k) {
        const double bx = kPad + static_cast<double>(k) * (bw + kGap);
        L.buttons.push_back(box(bx, y, bw, kButtonHeight));
        const TextSize s = measure(kSystemBold, kButtonSize, alert.buttons[k]);
        // A label that is too wide has its box narrowed to leave 2 points on each side; its text
        // stays whole.
        const double lw = std::min(s.width, bw - 4);
        L.labels.push_back({alert.buttons[k], kSystemBold, kButtonSize, bx + (bw - lw) / 2,
                            y + (kButtonHeight - s.height) / 2, lw, s.height});
    }
    const double height = y + kButtonHeight + kPad;

    // Everything so far is relative to the panel's corner; centre it on the content.
    const double px = (320 - kAlertWidth) / 2, py = (480 - height) / 2;
    L.panel = box(px, py, kAlertWidth, height);
    for (auto& t : L.lines) { t.x += px; t.y += py; }
    for (auto& t : L.labels) { t.x += px; t.y += py; }
    for (auto& b : L.buttons) b = box(b.xMin + px, b.yMin + py, b.width(), b.height());
    return L;
}

// Numbering starts at 1, which leaves 0 to mean that no button was hit.
int buttonAt(const AlertLayout& layout, Point content) {
    for (std::size_t k = 0; k < layout.buttons.size(); ++k)
        if (inside(layout.buttons[k], content)) return static_cast<int>(k) + 1;
    return 0;
}

}  // namespace engine::sdl
