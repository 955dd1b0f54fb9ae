#pragma once
// The options page's record: the objects whose touches and taps the options
// logic handles. The page builder makes them; OptionsController keeps the
// record while the page exists.
#include "engine/DisplayObject.h"

namespace zandrel {

// A switch's two state images, exactly one of them visible.
struct SwitchImages {
    engine::Handle<engine::Image> on;
    engine::Handle<engine::Image> off;
};

// A switch's two invisible tap areas: on over its right half, off over its left.
struct SwitchAreas {
    engine::Handle<engine::Rect> on;
    engine::Handle<engine::Rect> off;
};

struct OptionsView {
    // A bar is one point wide, anchored at its left end and stretched by the
    // slider's value; its knob's left edge sits at the bar's x plus the value.
    engine::Handle<engine::Image> musicBar;
    engine::Handle<engine::Image> musicBtn;
    // Both sliders' drag area, beneath every other object of the page.
    engine::Handle<engine::Rect> hitarea;
    engine::Handle<engine::Image> soundBar;
    engine::Handle<engine::Image> soundBtn;
    SwitchImages tutBtnState;
    SwitchAreas tutBtn;
    SwitchImages vibBtnState;
    SwitchAreas vibBtn;
};

}  // namespace zandrel
