#pragma once
// The burst that the star board and the Bimbo boss's hearts share: pictures
// thrown out all round, slowing, turning and spinning as they go, fading in
// from nothing and growing fast before they shrink and fade away. Each
// caller sets its own timings, fall and life on top.
#include "engine/Particles.h"

namespace zandrel {

inline engine::ParticleType popBurst(const char* image, double size) {
    engine::ParticleType t;
    t.image = image;
    t.width = t.height = size;
    t.spread = 330;
    t.speed = 200;
    t.speedVariation = 80;
    t.speedChange = -1.5;
    t.rotationVariation = 360;
    t.spin = 180;
    t.ignoreEmitterDirection = true;
    t.alpha = 0;
    t.alphaVariation = 1;
    t.fadeIn = 2;
    t.fadeOut = -0.75;
    t.scale = 0.1;
    t.scaleVariation = 0.2;
    t.scaleIn = 0.7;
    t.scaleOut = -0.01;
    return t;
}

}  // namespace zandrel
