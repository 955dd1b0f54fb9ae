#pragma once
// Draws stand-in art for a sheet: each frame's kept image becomes a coloured block
// labelled with the sheet and the frame number, so a frame is known on sight. Also
// the stand-ins of the pictures an award is posted with.
#include <string_view>

#include "Layout.h"
#include "Manifest.h"
#include "Png.h"

namespace sheetgen {

Image drawSheet(const SheetSpec& sheet, const SheetLayout& layout);

// The frames as the game places them: each kept image cut out of the sheet image and
// put at its colour offset in a box of its own, boxes side by side on a grey ground
// with the box edge drawn. For looking at a sheet, not for the game.
Image previewFrames(const SheetLayout& layout, const Image& sheetImage);

// A tinted card labelled with the picture's file name in words ("social/oldBirdGold.jpg"
// reads OLD BIRD GOLD), so a post shows on sight which picture it carries.
Image drawSocialPicture(std::string_view path, int width, int height);

}  // namespace sheetgen
