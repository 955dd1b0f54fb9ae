// The Old Bird clan's ice wall: snow drifting down across the whole width,
// with slow fog in the middle.
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

constexpr const char* kIceFog = "iceFogEmitter";
// Passed to attach for the snow and the fog alike, so neither stops before the other.
constexpr double kForEver = 99999;

engine::ParticleType snow() {
    engine::ParticleType t;
    t.image = "particles/snowParticle.png";
    t.width = t.height = 64;
    t.spread = 45;
    t.speed = 75;
    t.speedVariation = 100;
    t.spin = 30;
    t.ignoreEmitterDirection = true;
    t.fadeOut = -1;
    t.fadeOutDelay = 3000;
    t.scale = 0.25;
    t.scaleVariation = 1;
    t.scaleIn = 0.25;
    t.gravity = 0.02;
    t.shape = engine::BirthShape::Line;
    // A line reaches its radius to both sides: around the emitter's x of 160 the snow is born from
    // 0 to 320.
    t.radius = 160;
    t.life = 4000;
    t.additive = true;
    return t;
}

engine::ParticleType fog() {
    engine::ParticleType t;
    t.image = "particles/smokeParticle.png";
    t.width = t.height = 256;
    t.rotationVariation = 360;
    t.spin = 10;
    // The fog starts invisible and comes up slowly through fadeIn.
    t.alpha = 0;
    t.fadeIn = 0.2;
    t.fadeOut = -0.5;
    t.fadeOutDelay = 2000;
    t.scale = 1;
    t.scaleVariation = 1.5;
    t.gravity = 0.02;
    t.shape = engine::BirthShape::Line;
    // Born from x 60 to 260, which keeps the fog to the middle.
    t.radius = 100;
    t.life = 4000;
    // The pictures overhang the screen: at scale 1 one born at x 60 reaches 128 points left, to
    // -68.
    t.screenKill = false;
    t.additive = true;
    return t;
}

}  // namespace

void ParticlesController::displayIceFog() {
    engine::Particles& particles = building();
    particles.newType("iceParticles", snow());
    particles.newType("fogParticles", fog());
    // No createParticleGroup call comes first, so the emitter joins the default layer already
    // showing; placeEmitter makes one only when that is gone.
    placeEmitter(kDefaultLayer, kIceFog, {.x = 160, .y = 100, .direction = 180, .loop = true});
    particles.attach(kIceFog, "iceParticles", 15, kForEver, 0);
    particles.attach(kIceFog, "fogParticles", 2, kForEver, 0);
}

void ParticlesController::playIceFog() { scope_.rt().particles().start(kIceFog, engine::StartMode::Continuous); }

}  // namespace zandrel
