#pragma once
// Which sheet each screen figure is made from, with the figure's frame
// count, scale and placement offsets. Constant tables only; the figure
// module loads what they name.
#include <optional>
#include <string_view>

#include "shell/Constants.h"

namespace zandrel {

struct FigurePick {
    std::string_view descriptor;  // the sheet, named after its image
    int frames = 0;               // the set and its one sequence run over frames 1..frames
    double scale = 1;
    double xOffset = 0, yOffset = 0;
};

// A figure kind is "normal" (the office stage's employee) or a clan's
// character id, CHAR_NAME1 to CHAR_NAME6. Nothing for anything else.
//
// The won board shows the kind's defeated pose of the floor's enemy set (1 or 2).
std::optional<FigurePick> winFigure(const Constants& C, std::string_view kind, int set);
// The lost board shows the kind's victorious pose, whatever the floor.
std::optional<FigurePick> loseFigure(const Constants& C, std::string_view kind);
// A clan stage's intro shows its clan; there is none for "normal".
std::optional<FigurePick> introFigure(const Constants& C, std::string_view clan);
// The skill previews "intro1" to "intro5".
std::optional<FigurePick> previewFigure(std::string_view name);

}  // namespace zandrel
