#pragma once
// The records the level scene hands out: an enemy's display slot, the
// right-anchored bar and the outlined text.
#include "engine/DisplayObject.h"

namespace zandrel {

// The display slot of one spawn point. Every object in it carries the spawn
// point in ints["spawnPt"].
struct DisplayedEnemy {
    engine::Handle<engine::Sprite> enemySprite;  // bottom-centred, scaled by its row
    engine::Handle<engine::Rect> hitarea;        // the tap area
    engine::Handle<engine::Rect> hitarea2;       // the swipe area: three times as wide, same centre
    engine::Handle<engine::DisplayObject> effect;  // the last object put over the enemy, empty at first
    engine::Handle<engine::Sprite> health;         // the HP bar
    // Where the sprite last stood, for a replacement that arrives after the
    // sprite module has already disposed of the sprite being replaced.
    double spriteX = 0, spriteY = 0;
};

// A bar anchored at its right end: `center` is 1 point wide, stretched by its
// horizontal scale to the covered length w; `left` is a 5-point cap whose
// right end sits at center's x - w.
struct StaminaBar {
    engine::Handle<engine::Image> left;
    engine::Handle<engine::Image> center;
};

// A coloured text on top of four white copies d points below (`right`),
// above (`left`), to the right (`down`) and to the left (`up`) of it.
struct OutlineText {
    engine::Handle<engine::Text> main;
    engine::Handle<engine::Text> right;
    engine::Handle<engine::Text> left;
    engine::Handle<engine::Text> down;
    engine::Handle<engine::Text> up;
};

}  // namespace zandrel
