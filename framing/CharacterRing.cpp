/*
 * Pure arithmetic on positions and speeds: the caller moves the cards by each frame's step, wraps
 * them and scales them, and the only state kept between frames is the RingMotion passed in.
 */
#include "framing/CharacterRing.h"

#include <algorithm>
#include <cmath>

namespace zandrel {

// Takes off as many whole loops as needed: 500 is 235 past the right end, so two loops go and it
// lands on 80. Both ends, 55 and 265, stay as they are.
double wrapRingX(double x) {
    if (x > kRingRight) x -= kRingLoop * std::ceil((x - kRingRight) / kRingLoop);
    if (x < kRingLeft) x += kRingLoop * std::ceil((kRingLeft - x) / kRingLoop);
    return x;
}

double ringScale(double x) {
    if (x == kRingCentre) return 1;
    if (x >= 130 && x < 160) return 0.9 + 0.1 * (x - 130) / 30;
    if (x > 160 && x <= 190) return 0.9 + 0.1 * (190 - x) / 30;
    // Both outer slopes give 0.6 at the ends (x 55 and 265), so a card does not change size as it
    // wraps.
    if (x >= 55 && x < 70) return 0.3 + 0.6 * (x - 40) / 30;
    if (x > 250 && x <= 265) return 0.3 + 0.6 * (280 - x) / 30;
    return 0.9;
}

double releaseSpeed(double travel, double duration) { return duration > 0 ? travel / duration : 0; }

bool releaseCoasts(double speed) { return speed > kCoastReleaseSpeed || speed < -kCoastReleaseSpeed; }

bool coastFrame(RingMotion& m, double now) {
    const double elapsed = now - m.lastFrameTime;
    m.lastFrameTime = now;
    if (m.speed > 0) m.direction = "right";
    if (m.speed < 0) m.direction = "left";
    // The step tested is the previous frame's, so a coast has to start with a nonzero step or it
    // stops at once.
    if (std::abs(m.speed) < kCoastStopSpeed || m.step == 0) {
        m.speed = 0;
        m.lastFrameTime = 0;
        return false;
    }
    m.speed *= kCoastFriction;
    m.step = std::clamp(std::floor(m.speed * elapsed), -kCoastMaxStep, kCoastMaxStep);
    return true;
}

}  // namespace zandrel
