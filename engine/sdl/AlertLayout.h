#pragma once
// Where the parts of an alert panel go, in content points: a centred panel
// with the title, the message wrapped to the panel, and a row of buttons.
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Geometry.h"
#include "engine/System.h"

namespace engine::sdl {

struct AlertText {
    std::string text;
    std::string font;
    double size = 0;
    double x = 0, y = 0, width = 0, height = 0;
};

struct AlertLayout {
    Bounds panel;
    std::vector<AlertText> lines;  // title lines, then message lines
    std::vector<Bounds> buttons;   // in button order
    std::vector<AlertText> labels;
};

inline constexpr double kAlertWidth = 270;
inline constexpr double kAlertMaxHeight = 440;
inline const std::string kAlertFont;  // the fallback font

// Splits at line breaks and then between words so that no line is wider
// than maxWidth (a single word wider than that gets a line of its own).
std::vector<std::string> wrapText(const std::string& text, double maxWidth, const std::string& font, double size,
                                  const TextMeasurer& measure);

AlertLayout layoutAlert(const Alert& alert, const TextMeasurer& measure);

// The 1-based button under a content point, or 0.
int buttonAt(const AlertLayout& layout, Point content);

}  // namespace engine::sdl
