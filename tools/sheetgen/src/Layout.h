#pragma once
// Decides where each frame's kept image sits in its box and packs the kept images
// into the sheet image, giving each sheet its frame table.
#include <stdexcept>
#include <string>
#include <vector>

#include "Manifest.h"
#include "engine/SpriteSheetData.h"

namespace sheetgen {

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr int kMaxImageSide = 1024;
inline constexpr int kMaxOverhang = 2;

struct SheetLayout {
    engine::SpriteSheetData table;
    engine::SheetSize extent;  // largest right and bottom edges: the image's size
};

// One layout per sheet, in manifest order. Throws LayoutError when the manifest asks
// for something that cannot be packed or breaks a table property.
std::vector<SheetLayout> layoutSheets(const std::vector<SheetSpec>& sheets);

// Shelf packing: rows from the top, each left to right without gaps, a row starting
// at the bottom of the tallest rectangle of the one above. Rows hold 1-based frame
// numbers; the result is indexed by frame.
std::vector<engine::SheetRect> packRows(const std::vector<std::vector<int>>& rows,
                                        const std::vector<engine::SheetSize>& sizes);

// Rows in frame order, as wide as keeps the packed image closest to square.
std::vector<std::vector<int>> chooseRows(const std::vector<engine::SheetSize>& sizes);

engine::SheetSize extentOf(const std::vector<engine::SheetRect>& rects);

// Every property that a finished table must have; empty when it has all.
std::vector<std::string> tableFaults(const engine::SpriteSheetData& table);

}  // namespace sheetgen
