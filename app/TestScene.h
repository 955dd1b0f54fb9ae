#pragma once
// A scene with every kind of display object, for screenshots and the smoke
// test: solid and translucent rectangles, a group with alpha, turned and
// scaled objects, a thick line, texts in a named and the bold font, a
// missing image, a present image, a button, hidden and transparent objects,
// covering art reaching into the top band, sprites and particles. The probe
// points below say what must be seen where (content coordinates).
#include <memory>

#include "engine/Runtime.h"
#include "engine/Scope.h"

namespace zandrel::app {

struct Probe {
    double x, y;     // content point
    int r, g, b;     // the colour expected there
};

namespace probes {
inline constexpr Probe kBackground{300, 460, 40, 40, 48};
inline constexpr Probe kSolidRect{60, 45, 220, 40, 40};          // also under a hidden and an alpha-0 rect
inline constexpr Probe kHalfWhite{170, 45, 148, 148, 152};      // white at alpha 0.5 in a group of alpha 1
inline constexpr Probe kFillAlpha{250, 45, 20, 20, 152};        // blue with fill alpha 128
inline constexpr Probe kTurnedCentre{60, 150, 240, 200, 30};    // a square turned 45 degrees
inline constexpr Probe kTurnedCorner{43, 133, 40, 40, 48};      // its unturned corner stays background
inline constexpr Probe kScaledFar{195, 165, 30, 190, 210};      // a 20-point square scaled 3x from its top-left
inline constexpr Probe kLine{260, 130, 250, 250, 250};          // the middle of a 6-point line
inline constexpr Probe kTopCover{160, -30, 20, 160, 60};        // art above the content, shown in a top band
}  // namespace probes

// The sprite of the test scene shows frame 1 of this sheet, its box's
// top-left corner at (kSpriteLeft, kSpriteTop), at half size.
inline constexpr const char* kSpriteSheet = "enemyHitVFX.png";
inline constexpr double kSpriteLeft = 200, kSpriteTop = 300, kSpriteScale = 0.5;

class TestScene {
public:
    explicit TestScene(engine::Runtime& rt);
    void start();

private:
    engine::Runtime& rt_;
    engine::Scope scope_;
};

}  // namespace zandrel::app
