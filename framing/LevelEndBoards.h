#pragma once
// What the level-end display builds and hands to its controller: the named
// objects of the won and lost boards, the star board and the game-over
// screen, which the controller wires and counts up.
#include <vector>

#include "engine/DisplayObject.h"
#include "shell/DisplayController.h"

namespace zandrel {

// The won board has both buttons, the lost board only Next.
struct ResultBoard {
    engine::Handle<engine::Button> homeBtn;
    engine::Handle<engine::Button> nextBtn;
};

struct StarBoard {
    engine::Handle<engine::Button> homeBtn;
    engine::Handle<engine::Button> nextBtn;
    // The awarded stars, in star order, hidden until each one pops.
    std::vector<engine::Handle<engine::Image>> stars;
    // Each redraw of a number replaces its text.
    ShadowText staminaScore;
    ShadowText timeBonusScore;
    ShadowText playerScore;
    // The board image; a tap on it skips the count-up.
    engine::Handle<engine::Image> page;
    engine::Handle<engine::Image> stampChop;
};

struct GameOverBoard {
    engine::Handle<engine::Rect> hitarea;
    ShadowText playerScore;
    // The character's second picture, which blinks at the touch.
    engine::Handle<engine::Image> gameOverBG;
    engine::Handle<engine::Image> stampChop;
};

}  // namespace zandrel
