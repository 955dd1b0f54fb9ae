#pragma once
// The records the lift ride, the pause board and the clan ice wall hand to
// the modules that drive them.
#include <optional>

#include "engine/DisplayObject.h"

namespace zandrel {

// The floor lights A, B and BOSS of one lift panel; B and BOSS are missing
// (null handles) on some panels.
struct LiftPanel {
    engine::Handle<engine::Image> lvlDisplay1;
    engine::Handle<engine::Image> lvlDisplay2;
    engine::Handle<engine::Image> lvlDisplay3;
};

struct LiftTransitDisplay {
    engine::Handle<engine::Image> liftBG;   // the full-screen lift picture
    engine::Handle<engine::Rect> overlay;   // black, starting transparent
    LiftPanel liftCtrls;                    // the coming floor's panel
    std::optional<LiftPanel> liftCtrls2;    // the finished stage's, after a stage's last floor
};

// The pause board's buttons; the skill buttons exist only off boss floors.
struct PauseBoard {
    engine::Handle<engine::Button> homeBtn;
    engine::Handle<engine::Button> playBtn;
    engine::Handle<engine::Button> skill1;
    engine::Handle<engine::Button> skill2;
};

// The Old Bird clan's ice wall: the wall picture (its state 0 whole, 1 and 2
// cracked, 3 broken), the reflection bar, the white hit flash and the wall's
// touch area.
struct IceWallDisplay {
    engine::Handle<engine::Image> iceWall;
    int wallState = 0;
    engine::Handle<engine::Rect> reflect;
    engine::Handle<engine::Rect> hitEfx;
    engine::Handle<engine::Rect> hitarea;
};

}  // namespace zandrel
