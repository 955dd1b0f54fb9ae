// The timing bar played as a player does: wait for the target and the
// running arrow, foresee where the arrow will stand when a tap pressed now
// is released a frame later, and tap as that place falls inside the band
// (or, to lose on purpose, outside it).
#include <cmath>

#include "support/BossFrontMoves.h"
#include "support/moves/ShellAndBarView.h"

namespace zandrel::testing {

bool playHypocriteTry(Game&, BossHands& hands, bool win, int maxFrames) {
    constexpr double kBandTop = 300, kBandBottom = 340, kTop = 196, kBottom = 444;
    double last = NAN;
    for (int i = 0; i < maxFrames; ++i) {
        auto target = moves::target(hands.rt);
        auto arrow = moves::arrow(hands.rt);
        if (!target.exists() || !arrow.exists()) {
            last = NAN;
            hands.frame();
            continue;
        }
        const double y = arrow->y;
        const double step = y - last;
        last = y;
        if (std::isnan(step) || step == 0) {
            hands.frame();
            continue;
        }
        // The arrow turns at or past the bar's ends.
        const double speed = std::abs(step);
        const double next = y >= kBottom ? y - speed : y <= kTop ? y + speed : y + step;
        const bool inBand = next >= kBandTop && next <= kBandBottom;
        if (inBand == win) {
            hands.tap({target->x, target->y});
            return true;
        }
        hands.frame();
    }
    return false;
}

}  // namespace zandrel::testing
