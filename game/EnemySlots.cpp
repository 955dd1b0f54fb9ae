/*
 * Looks up the layout of a spawn point in a constant table that stands in spawn-point order, and
 * wraps swipe handlers so that the touch passes on. One helper per row fills in the values its
 * slots share.
 */
#include "game/EnemySlots.h"

#include <array>

namespace zandrel {
namespace {

constexpr SlotGeometry front(double above, double w, double h) { return {1, 1.0, 5, above, w, h, -130, 0}; }
constexpr SlotGeometry second(double above, double w, double h) { return {2, 0.8, 4, above, w, h, -105, 5}; }
constexpr SlotGeometry third(double above, double w, double h) { return {3, 0.7, 3, above, w, h, -92, 10}; }
constexpr SlotGeometry back(double above, double w, double h) { return {4, 0.65, 2, above, w, h, -85, 11}; }

// Entry 0 is spawn point 1, so point 4 reads kSlots[3]: row 2, scale 0.8, tap width 62 and swipe
// width 186.
constexpr std::array<SlotGeometry, kEnemySlots> kSlots{
    front(160, 74, 110), front(162, 74, 115), front(152, 74, 115),
    second(142, 62, 74), second(125, 64, 83),
    third(115, 54, 72),  third(115, 54, 72),  third(115, 54, 72),
    back(108, 54, 56),   back(114, 54, 66),
};

}  // namespace

const SlotGeometry& slotGeometry(int spawnPt) {
    if (spawnPt < 1 || spawnPt > kEnemySlots) return kSlots[0];
    return kSlots[static_cast<std::size_t>(spawnPt - 1)];
}

engine::TouchHandler swipeAreaHandler(std::function<void(const engine::TouchEvent&)> fn) {
    return [fn = std::move(fn)](const engine::TouchEvent& e) {
        fn(e);
        return engine::Result::Pass;
    };
}

}  // namespace zandrel
