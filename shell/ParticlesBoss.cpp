// The boss fights' effects: the Shadow boss's bomb explosion and the Bimbo
// boss's heart bursts, each in a second layer of its own over the boss scene.
#include "shell/ParticleBursts.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

// The display method passes this name to placeEmitter and attach, and the start method finds the
// emitter by it again through fireAt, so both sides must use the one constant.
constexpr const char* kExplosion = "shadowExplodeEmitter";
// Two emitters, not one, so that each kind of heart burst keeps its own picture and position when
// both are fired close together.
constexpr const char* kHearts1 = "heartExplodeEmitter";
constexpr const char* kHearts2 = "heartExplodeEmitter2";

// The parts of an explosion turn on their own, whatever the emitter's direction.
engine::ParticleType burstPart(const char* image, double size) {
    // The base of the four explosion parts. Each builder calls it first and then sets only what
    // differs, so a change here reaches all four.
    engine::ParticleType t;
    t.image = image;
    t.width = t.height = size;
    t.spread = 360;
    t.rotationVariation = 360;
    t.ignoreEmitterDirection = true;
    t.screenKill = false;
    return t;
}

// Dark smoke that rises out of a ring once the fire has flared.
engine::ParticleType smoke() {
    engine::ParticleType t = burstPart("particles/smokeDarkParticle.png", 64);
    t.speedVariation = 50;
    t.spin = 30;
    // Born invisible: fadeIn has to raise the alpha before any smoke shows.
    t.alpha = 0;
    t.fadeIn = 1.5;
    t.fadeOut = -0.5;
    t.fadeOutDelay = 500;
    t.scale = 0.5;
    t.scaleVariation = 0.5;
    t.scaleIn = 1;
    // Positive here, while both fireballs have a negative scaleOut, so the smoke does not shrink
    // as the fire does.
    t.scaleOut = 0.01;
    t.scaleOutDelay = 500;
    t.shape = engine::BirthShape::Ring;
    t.radius = 30;
    t.life = 3000;
    return t;
}

engine::ParticleType slowFireball() {
    engine::ParticleType t = burstPart("particles/fireballMediumParticle.png", 64);
    t.speed = 50;
    t.speedVariation = 25;
    t.speedChange = -2;
    t.spin = 20;
    t.alphaVariation = 0.25;
    t.alpha = 0;
    t.fadeIn = 2;
    t.fadeOut = -0.75;
    t.fadeOutDelay = 500;
    t.scale = 0.1;
    t.scaleVariation = 0.2;
    t.scaleIn = 2;
    t.scaleOut = -0.01;
    t.scaleOutDelay = 1000;
    t.shape = engine::BirthShape::Ring;
    // A much tighter ring than the 30 of the bright fireballs and the smoke.
    t.radius = 5;
    t.life = 2000;
    t.additive = true;
    return t;
}

engine::ParticleType brightFireball() {
    engine::ParticleType t = burstPart("particles/fireballBrightParticle.png", 64);
    t.speed = 75;
    t.speedVariation = 15;
    t.speedChange = -2;
    // Turns against the slow fireballs, whose spin is 20.
    t.spin = -20;
    t.fadeIn = 2;
    t.fadeOut = -3;
    // Fading starts at 300, before the 500 of the slow fireballs, so the bright ones go first.
    t.fadeOutDelay = 300;
    t.scale = 0.1;
    t.scaleVariation = 0.2;
    t.scaleIn = 3;
    t.scaleOut = -0.01;
    t.scaleOutDelay = 500;
    t.shape = engine::BirthShape::Ring;
    t.radius = 30;
    t.life = 2000;
    t.additive = true;
    return t;
}

// A big flare that shrinks and fades from its first frame.
engine::ParticleType flash() {
    engine::ParticleType t = burstPart("particles/flareParticle.png", 128);
    t.fadeOut = -1;
    // 128 points at scale 2 make 256, and the emitter's scale of 0.5 brings the flare down to 128.
    t.scale = 2;
    t.scaleOut = -1;
    t.life = 1000;
    t.additive = true;
    return t;
}

engine::ParticleType heart(const char* image) {
    // popBurst returns a whole type, so the settings below must come after it.
    engine::ParticleType t = popBurst(image, 60);
    t.fadeOutDelay = 500;
    t.scaleOutDelay = 200;
    t.gravity = 0.2;
    t.life = 2000;
    t.screenKill = false;
    return t;
}

// Moving an emitter leaves its flying particles where they are.
void fireAt(engine::Particles& particles, const char* name, double x, double y) {
    engine::Handle<engine::Emitter> emitter = particles.emitter(name);
    // The lookup is by name on every call, so a start before the display method has run, or after
    // removeAllEmitters, does nothing.
    if (!emitter.exists()) return;
    // Set before the start, so that the first new particle already comes from the new place.
    emitter->x = x;
    emitter->y = y;
    particles.start(name, engine::StartMode::Continuous);
}

}  // namespace

// Half size, half speed: the emitter's scale halves every part.
void ParticlesController::displayShadowBossExplodeParticles() {
    engine::Particles& particles = building();
    // Comes before placeEmitter, which uses whatever layer is current for kind 2.
    createParticleGroup(2);
    particles.newType("shadowExplosionSmoke", smoke());
    particles.newType("shadowFireballSlow", slowFireball());
    particles.newType("shadowFireballBright", brightFireball());
    particles.newType("shadowExplosionFlash", flash());
    // This position holds only until fireAt moves the emitter to the bomb.
    placeEmitter(2, kExplosion, {.x = 160, .y = 240, .direction = 0, .loop = false, .scale = 0.5});
    // The 750 holds the smoke back until the fire has flared; the other three parts have 0 there.
    particles.attach(kExplosion, "shadowExplosionSmoke", 15, 500, 750);
    particles.attach(kExplosion, "shadowFireballSlow", 20, 400, 0);
    particles.attach(kExplosion, "shadowFireballBright", 20, 400, 0);
    particles.attach(kExplosion, "shadowExplosionFlash", 50, 100, 0);
}

void ParticlesController::startShadowBossExplodeParticles(double x, double y) {
    // Relies on the updating that building() switched on in the display method; nothing here turns
    // it on again.
    fireAt(scope_.rt().particles(), kExplosion, x, y);
}

void ParticlesController::displayBimboBossHeartParticles() {
    engine::Particles& particles = building();
    // Called once, so both heart emitters share one layer.
    createParticleGroup(2);
    particles.newType("heartExplodeParticles", heart("particles/bimboLoseParticle.png"));
    particles.newType("heartExplodeParticles2", heart("particles/bimboWinParticle.png"));
    placeEmitter(2, kHearts1, {.x = 160, .y = 240, .direction = 0, .loop = false});
    placeEmitter(2, kHearts2, {.x = 160, .y = 240, .direction = 0, .loop = false});
    particles.attach(kHearts1, "heartExplodeParticles", 30, 500, 0);
    particles.attach(kHearts2, "heartExplodeParticles2", 30, 500, 0);
}

void ParticlesController::startBimboBossHeartParticles(double x, double y, int which) {
    // A which of 1 fires the bimboLoseParticle hearts, any other value the bimboWinParticle ones.
    fireAt(scope_.rt().particles(), which == 1 ? kHearts1 : kHearts2, x, y);
}

}  // namespace zandrel
