// The Bimbo's heart: the finger held on the shooting area once the heart is
// out, and lifted on the frame whose arrow will strike the sliding heart (or,
// to lose, miss it). The try is judged when the arrow is gone again: struck
// home, or off the top. Everything is read off the screen: where the heart,
// the crossbow and the arrow are, and how far the heart slid a frame.
#include <algorithm>
#include <cmath>
#include <optional>

#include "support/BossFrontMoves.h"
#include "support/moves/ScreenReading.h"

namespace zandrel::testing {
namespace {

// Whether an arrow loosed by a release now (it rises as the next frame
// begins) strikes the heart at (heartX, heartY), sliding heartStep a frame
// and wrapping at the screen's edges, from the crossbow at (bowX, bowY).
bool shotStrikes(double heartX, double heartY, double heartStep, double bowX, double bowY) {
    const double arrowX = bowX + 1;
    double arrowY = bowY - 17;
    while (arrowY > 0) {
        arrowY -= 8;
        heartX += heartStep;
        if (heartX <= -20)
            heartX = 319;
        else if (heartX >= 347)
            heartX = 1;
        // The arrow's tip, a square of 20, against the heart's circle of 30.
        const double dx = std::max({arrowX - 10 - heartX, 0.0, heartX - (arrowX + 10)});
        const double dy = std::max({arrowY - 40 - heartY, 0.0, heartY - (arrowY - 20)});
        if (dx * dx + dy * dy <= 30 * 30) return true;
    }
    return false;
}

bool shown(const engine::DisplayObject* o) { return o && o->isVisible && o->alpha() > 0; }

}  // namespace

bool playBimboTry(Game&, BossHands& hands, bool win, int maxFrames) {
    const engine::Display& display = hands.rt.display();
    const engine::Point onArea{160, 300};
    std::optional<double> lastHeartX;
    double step = 0;
    bool held = false;
    for (int frames = 0; frames < maxFrames; ++frames) {
        const auto* area = shownObject(display, "hitarea");
        const auto* heart = shownObject(display, "HEART");
        const auto* bow = shownObject(display, "crossbow");
        const bool out = area && heart && heart->alpha() == 1 && bow;
        if (out && lastHeartX) {
            const double slid = heart->x - *lastHeartX;
            if (slid != 0 && std::abs(slid) < 100) step = slid;
        }
        lastHeartX = heart ? std::optional<double>(heart->x) : std::nullopt;
        if (!out) {
            step = 0;
        } else if (!held) {
            hands.down(onArea);
            held = true;
        } else if (step != 0 && shotStrikes(heart->x, heart->y, step, bow->x, bow->y) == win) {
            hands.up(onArea);
            held = false;
            hands.frame();
            // A press the area did not take looses nothing: press again.
            if (!shown(shownObject(display, "ARROW"))) continue;
            // The arrow flies until it strikes or leaves the top: about 55
            // frames, allowed whatever is left of maxFrames.
            for (int flight = 0; flight < 30 * 5; ++flight) {
                if (!shown(shownObject(display, "ARROW"))) return true;
                hands.frame();
            }
            return false;
        }
        hands.frame();
    }
    if (held) hands.up({160, 40});
    return false;
}

}  // namespace zandrel::testing
