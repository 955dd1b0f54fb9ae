#pragma once
// The records a boss scene's builders hand out: the HUD every boss shares,
// which the fight flow keeps, and the boss's own objects, which its
// mini-game keeps. A transparent area still takes touches while shown.
#include <array>
#include <vector>

#include "engine/DisplayObject.h"
#include "game/SceneRecords.h"
#include "shell/DisplayController.h"

namespace zandrel {

struct BossHud {
    engine::Handle<engine::Image> timerBG;  // the finish countdown's plate, alpha 0
    StaminaBar health;                      // the boss's health: the lost part, 1 point at first
    engine::Handle<engine::Rect> bgLights;  // dims the scene and its bars, alpha 1 at first
    engine::Handle<engine::Rect> blackBGOverlay;  // the overlay layer's dark veil, alpha 0
    engine::Handle<engine::Sprite> handTap;       // the hand-tap hint, alpha 0
    std::array<engine::Handle<engine::Sprite>, 3> stabsEfx;  // alpha 0 until a stab shows one
    ShadowText deathTimer;  // "00:00", both texts alpha 0

    // Filled by the fight flow; the builders leave them empty.
    engine::Handle<engine::Image> stateText;
    engine::Handle<engine::Sprite> bossBackSprite;
    engine::Handle<engine::Image> finishBG;
};

// One record for every boss; each builder fills the fields of its boss.
struct BossScene {
    // Every boss: the idle sprite, or the Two-Face's front sprite.
    engine::Handle<engine::Sprite> bossSprite;

    // Old Bird: the three shells, left to right; the middle one is "correct".
    std::array<engine::Handle<engine::Sprite>, 3> shells;

    // Shadow.
    engine::Handle<engine::Rect> bossHitarea;  // larger than the boss
    std::array<engine::Handle<engine::Image>, 5> bombs;
    std::array<engine::Handle<engine::Rect>, 5> bombsHitarea;  // ints["number"] 1 to 5
    engine::Handle<engine::Rect> stageHitarea;
    engine::Handle<engine::Sprite> hitNoneVFX;  // the miss effect, alpha 0

    // Two-Face (the room), Pretender and Bimbo (the tap or shooting area).
    engine::Handle<engine::Rect> hitarea;
    // Two-Face: the room's items in item order, named item1 to itemN.
    std::vector<engine::Handle<engine::Image>> items;
    engine::Handle<engine::Rect> itemHitarea;
    // Two-Face and Pretender: the right and wrong marks, alpha 0.
    engine::Handle<engine::Image> circle;
    engine::Handle<engine::Image> cross;
    engine::Handle<engine::Rect> blackOut;  // alpha 0
    engine::Handle<engine::Image> clockHand;  // turns about its bottom centre

    // Pretender.
    engine::Handle<engine::Text> timeDisplay;
    engine::Handle<engine::Rect> flashEffect;  // white, alpha 0

    // Bimbo; `arrow` is also the Hypocrite's.
    engine::Handle<engine::Sprite> crossbow;
    engine::Handle<engine::Image> arrow;
    engine::Handle<engine::Sprite> heart;

    // Hypocrite: hidden until the mini-game places it.
    engine::Handle<engine::Button> target;
};

}  // namespace zandrel
