#pragma once
// The fixed geometry of the ten enemy slots: which row each spawn point sits
// in, how its row is scaled, where its tap and swipe areas go, and where its
// HP bar and effects sit.
#include <functional>

#include "engine/Touch.h"

namespace zandrel {

inline constexpr int kEnemySlots = 10;
// The areas sit this far right of the spawn point's x.
inline constexpr double kAreaShiftX = 2;

struct SlotGeometry {
    int row = 1;             // 1 front (points 1-3) to 4 back (points 9, 10)
    double rowScale = 1;     // the enemies' scale in that row
    int layerInFront = 5;    // the scene layer just in front of the row, 2 to 5
    double areaAbove = 0;    // centre of the areas above the sprite's bottom as first placed
    double tapWidth = 0, tapHeight = 0;
    double hpBarOffset = 0;  // the HP bar's y from the risen position
    double effectDrop = 0;   // a placed effect sits this much below the sprite's foot
    double swipeWidth() const { return 3 * tapWidth; }
};

// Spawn points 1 to 10; anything else gets the front row's first slot.
const SlotGeometry& slotGeometry(int spawnPt);

// The swipe areas overlap their neighbours', so each must see every touch:
// this wraps a swipe handler so that it never claims the touch.
engine::TouchHandler swipeAreaHandler(std::function<void(const engine::TouchEvent&)> fn);

}  // namespace zandrel
