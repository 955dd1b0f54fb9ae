#pragma once
// The records the lift ride and the pause board hand to the run driver.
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

}  // namespace zandrel
