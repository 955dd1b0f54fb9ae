#include "framing/FigureSheets.h"

#include <array>
#include <cstddef>

#include "framing/CharacterIds.h"

namespace zandrel {
namespace {

// Rows by figure: the office employee first, then the six clans in clan order.
constexpr std::size_t kFigures = 7;
using FigureRows = std::array<FigurePick, kFigures>;

// A result sheet is named from the figure's side: its Lose sheets show on
// the player's won board, its Win sheet on the player's lost board.
constexpr FigureRows kWonSet1{{
    {"normalLose1", 2, 0.7, -5, 0},
    {"oldbirdLose1", 2, 0.7, 6, -15},
    {"shadowLose1", 5, 0.75, 0, 0},
    {"twoFaceLose1", 2, 0.65, -10, 4},
    {"pretenderLose1", 2, 0.6, 6, -3},
    {"bimboLose1", 2, 0.7, 7, -7},
    {"hypocriteLose1", 2, 0.6, -10, -3},
}};

constexpr FigureRows kWonSet2{{
    {"normalLose2", 2, 0.7, 0, -5},
    {"oldbirdLose2", 2, 0.7, 0, -20},
    {"shadowLose2", 2, 0.7, 0, -20},
    {"twoFaceLose2", 2, 0.72, 0, -18},
    {"pretenderLose2", 2, 0.8, 0, -24},
    {"bimboLose2", 2, 0.85, 6, 0},
    {"hypocriteLose2", 2, 0.75, -5, -50},
}};

constexpr FigureRows kLost{{
    {"normalWin", 2, 0.7, 2, -8},
    {"oldbirdWin", 2, 0.65, 2, -10},
    {"shadowWin", 2, 0.7, -5, -10},
    {"twoFaceWin", 2, 0.62, -3, -8},
    {"pretenderWin", 2, 0.65, 5, -10},
    {"bimboWin", 2, 0.6, 8, -8},
    {"hypocriteWin", 2, 0.6, -10, 0},
}};

// The Bimbo's intro sheet holds a sixth frame that her figure never shows.
constexpr std::array<FigurePick, 6> kIntro{{
    {"introOldBird", 5, 0.7, 0, -5},
    {"introShadow", 4, 0.7, 0, -5},
    {"introTwoFace", 5, 0.6, 0, 5},
    {"introPretender", 4, 0.6, -5, 5},
    {"introBimbo", 5, 0.65, 0, 2},
    {"introHypocrite", 5, 0.6, 0, 5},
}};

struct PreviewRow {
    std::string_view name;
    FigurePick pick;
};

constexpr std::array<PreviewRow, 5> kPreviews{{
    {"intro1", {"skillIntro1", 9, 0.75, 0, 0}},
    {"intro2", {"skillIntro2", 6, 0.75, 0, 0}},
    {"intro3", {"skillIntro3", 9, 0.75, 0, 0}},
    {"intro4", {"skillIntro4", 3, 0.75, 0, 0}},
    {"intro5", {"skillIntro5", 2, 0.75, 0, 0}},
}};

// 0 for "normal", 1 to 6 for the clans; nothing for the seventh character,
// who has no stage of his own, or for any other name.
std::optional<std::size_t> figureIndex(const Constants& C, std::string_view kind) {
    if (kind == "normal") return 0;
    const auto clan = clanIndexOf(C, kind);
    if (!clan || *clan + 1 >= kFigures) return std::nullopt;
    return *clan + 1;
}

}  // namespace

std::optional<FigurePick> winFigure(const Constants& C, std::string_view kind, int set) {
    const auto i = figureIndex(C, kind);
    if (!i || (set != 1 && set != 2)) return std::nullopt;
    return set == 1 ? kWonSet1[*i] : kWonSet2[*i];
}

std::optional<FigurePick> loseFigure(const Constants& C, std::string_view kind) {
    const auto i = figureIndex(C, kind);
    if (!i) return std::nullopt;
    return kLost[*i];
}

std::optional<FigurePick> introFigure(const Constants& C, std::string_view clan) {
    const auto i = figureIndex(C, clan);
    if (!i || *i == 0) return std::nullopt;
    return kIntro[*i - 1];
}

std::optional<FigurePick> previewFigure(std::string_view name) {
    for (const PreviewRow& row : kPreviews)
        if (row.name == name) return row.pick;
    return std::nullopt;
}

}  // namespace zandrel
