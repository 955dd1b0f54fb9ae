#pragma once
// The record of the award pop-up on screen: its two close areas, the award
// picture and the share button. The pop-up module builds it; the award
// service wires it and keeps it while the pop-up exists.
#include "engine/DisplayObject.h"

namespace zandrel {

struct AwardPopup {
    // Everything above y 430: the main close area.
    engine::Handle<engine::Rect> hitarea;
    // The bottom-right corner under the continue sign.
    engine::Handle<engine::Rect> hitarea2;
    // The award picture; only the one of the pop-up's kind is set. `char`
    // is a keyword, so the unlocked character's picture is `character`.
    engine::Handle<engine::Image> cert;
    engine::Handle<engine::Image> trophy;
    engine::Handle<engine::Image> egg;
    engine::Handle<engine::Image> character;
    engine::Handle<engine::Button> socialBtn;
};

}  // namespace zandrel
