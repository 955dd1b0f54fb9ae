#pragma once
// The HUD's display record: what the display module builds for the HUD and
// the HUD module drives for the life of the level screen.
#include <array>

#include "engine/DisplayObject.h"
#include "game/SceneRecords.h"
#include "shell/DisplayController.h"

namespace zandrel {

// A shadowed text that keeps its right edge as its length changes: `offset`
// is half the shown width of one digit, measured once when it is built.
struct HudText {
    engine::Handle<engine::Text> main;
    engine::Handle<engine::Text> shadow;
    double offset = 0;
};

struct HudSkillIcons {
    engine::Handle<engine::Image> skill1;
    engine::Handle<engine::Image> skill2;
};

struct HudDisplay {
    // The five layers, back to front.
    engine::Handle<engine::Group> bottomGroup;
    engine::Handle<engine::Group> charge1Group;
    engine::Handle<engine::Group> charge2Group;
    engine::Handle<engine::Group> comboGroup;
    engine::Handle<engine::Group> topGroup;

    engine::Handle<engine::Button> pauseBtn;
    HudText score;
    HudText done;
    StaminaBar stamina;
    // The full-screen swipe tracker; it never claims a touch.
    engine::Handle<engine::Rect> hitarea;
    // The combo badge on show, transparent once its pulse is over.
    engine::Handle<engine::Image> combo;
    // A skill button is enabled while its touch area is visible.
    engine::Handle<engine::Rect> skill1Btn;
    engine::Handle<engine::Rect> skill2Btn;
    // Segment 1 lowest; a lit segment has alpha 1.
    std::array<engine::Handle<engine::Image>, 5> skillBar1;
    std::array<engine::Handle<engine::Image>, 5> skillBar2;
    ShadowText bonus;
    // The character's portrait: a sprite, or nothing for a character without one.
    engine::Handle<engine::Sprite> portrait;
    OutlineText comboText;
    // A skill counts as charged while its icon is fully shown (alpha 1).
    HudSkillIcons skillIcons;
    engine::Handle<engine::Image> timerBG;
    // The lit looks of the two skill buttons.
    engine::Handle<engine::Image> skill1;
    engine::Handle<engine::Image> skill2;
};

}  // namespace zandrel
