#pragma once
// The arithmetic of the character ring: where a card wraps, how large it is
// drawn at each x, and how a released ring coasts to a stop. Seven cards
// stand 30 points apart on a loop of 210 points; the one at x 160 is in front.
#include <string>

namespace zandrel {

inline constexpr double kRingLeft = 55;
inline constexpr double kRingRight = 265;
inline constexpr double kRingLoop = 210;
inline constexpr double kRingCentre = 160;
inline constexpr double kCardSpacing = 30;

// Releases faster than this (points per ms, either way) coast; slower ones snap.
inline constexpr double kCoastReleaseSpeed = 0.7;
inline constexpr double kCoastStopSpeed = 0.01;
inline constexpr double kCoastFriction = 0.9;
inline constexpr double kCoastMaxStep = 20;

// Brings x back onto the loop, 55 to 265, however far a single move went.
double wrapRingX(double x);
// The scale of both pictures of a card standing at x (on the loop).
double ringScale(double x);

// A release's speed: the whole drag's travel over its duration. A release
// in the same instant as its press has no speed, so it snaps instead of
// coasting for ever.
double releaseSpeed(double travel, double duration);
bool releaseCoasts(double speed);

struct RingMotion {
    double speed = 0;       // points per ms, positive to the right
    double step = 0;        // points every card moves this frame
    std::string direction;  // "right" or "left": the way the snap goes
    double lastFrameTime = 0;
};

// One frame of the coast at clock reading now. Returns false when the coast
// stops this frame (speed and last frame time 0, nothing moves); otherwise
// motion.step is this frame's move, a whole number of points. The first
// frame after a stop takes the clock's whole reading as its elapsed time.
bool coastFrame(RingMotion& motion, double now);

}  // namespace zandrel
