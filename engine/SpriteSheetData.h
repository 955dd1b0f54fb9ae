#pragma once
// The frame table of one sprite-sheet image. Frame numbers are 1-based list
// positions; names are informational and never used for lookup.
#include <string>
#include <vector>

namespace engine {

struct SheetRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const SheetRect&) const = default;
};

struct SheetSize {
    int width = 0;
    int height = 0;
    bool operator==(const SheetSize&) const = default;
};

struct SpriteFrame {
    std::string name;
    SheetRect spriteColorRect;   // where the kept image sits inside the frame box
    SheetRect textureRect;       // the rectangle cut out of the sheet image
    SheetSize spriteSourceSize;  // the frame box: the sprite's logical size
    bool spriteTrimmed = false;
    bool textureRotated = false;
    bool operator==(const SpriteFrame&) const = default;
};

struct SpriteSheetData {
    std::vector<SpriteFrame> frames;
    bool operator==(const SpriteSheetData&) const = default;
};

}  // namespace engine
