#pragma once
// The credits page's record: the logo button that opens the maker's portal
// and the two top-corner areas, which nothing listens on.
#include "engine/DisplayObject.h"

namespace zandrel {

struct CheatAreas {
    engine::Handle<engine::Rect> cheatArea1;  // top left
    engine::Handle<engine::Rect> cheatArea2;  // top right
};

struct CreditsView {
    CheatAreas cheatAreas;
    engine::Handle<engine::Button> logoBtn;
};

}  // namespace zandrel
