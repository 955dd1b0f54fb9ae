#pragma once
// The sheet list that the generator works from: names, folders, frames and the
// few rectangles that are given rather than decided here.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SpriteSheetData.h"

namespace sheetgen {

struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Loader { SpriteController, HUDSpriteController, SpriteGameUIController, BossSpriteController };

struct FrameSpec {
    std::string name;
    engine::SheetSize box;
    bool untrimmed = false;
    std::optional<int> bottomGap;  // kept image ends this far above the box's bottom edge
    int overhangBottom = 0;        // units past the bottom edge (0 to 2)
    int overhangRight = 0;         // units past the right edge (0 to 2)
    std::optional<engine::SheetRect> fixedColor;
    std::optional<engine::SheetRect> fixedTexture;
    int sameColorAs = 0;           // 1-based frame of this sheet, 0 for none
    std::string copyColorFrom;     // another sheet whose same-numbered frame gives the colour rect
};

struct SheetSpec {
    std::string name;
    std::string folder;  // "" for the assets root, else ends in '/'
    std::vector<Loader> loaders;
    std::vector<FrameSpec> frames;
    std::vector<std::vector<int>> rows;  // empty: packed in frame order, rows chosen by width
    bool turnGlyph = false;
    int line = 0;  // where the sheet starts in the manifest, for messages

    std::string imagePath() const { return folder + name + ".png"; }
};

std::string_view loaderName(Loader loader);

// Throws ManifestError naming the line for anything it cannot read.
std::vector<SheetSpec> parseManifest(std::string_view text);

}  // namespace sheetgen
