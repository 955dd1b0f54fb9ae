// The ray effects: the award and menu sunburst, the boss finish phase's rays
// and the skill cut-in's speed lines.
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

constexpr const char* kRays = "rayEmitter";
constexpr const char* kRayType = "rayParticles";
constexpr const char* kFinishRays = "finishHimEmitter";
constexpr const char* kFinishType = "finishHimParticles";
constexpr const char* kSkillLines = "skillBGLineEmitter";
constexpr const char* kSkillLineType = "skillBGLineParticles";
// Long enough to run for as long as the screen shows.
constexpr double kForEver = 99999;

// Turning about their left end, so a burst fans out as a sunburst; removed at
// the end of their fade-in's plateau, before the fade-out would show.
engine::ParticleType sunRay() {
    engine::ParticleType t;
    t.image = "particles/rayParticle.png";
    t.width = 128;
    t.height = 32;
    t.pivotX = -64;
    t.rotationVariation = 360;
    t.spin = 10;
    t.alpha = 0;
    t.fadeIn = 1;
    t.fadeOut = -1;
    t.fadeOutDelay = 2500;
    t.scale = 0.75;
    t.scaleVariation = 1.25;
    t.scaleOut = -0.01;
    t.life = 2500;
    t.additive = true;
    return t;
}

// Shooting up from the bottom edge in a half circle, growing as they go.
engine::ParticleType finishRay() {
    engine::ParticleType t;
    t.image = "particles/rayParticle2.png";
    t.width = 32;
    t.height = 256;
    t.pivotY = 64;
    t.spread = 180;
    t.speed = 1000;
    t.autoOrientation = true;
    t.alpha = 0.5;
    t.scale = 0.6;
    t.scaleIn = 8;
    t.life = 300;
    t.screenKill = false;
    t.additive = true;
    return t;
}

// Lying along their motion; they cross the screen in about a third of a second.
engine::ParticleType speedLine() {
    engine::ParticleType t;
    t.image = "particles/rayParticle.png";
    t.width = 128;
    t.height = 32;
    t.ignoreEmitterDirection = true;
    t.speed = 1000;
    t.speedVariation = 100;
    t.scale = 0.4;
    t.scaleVariation = 0.4;
    t.shape = engine::BirthShape::Line;
    t.radius = 45;
    t.life = 3000;
    t.additive = true;
    return t;
}

}  // namespace

void ParticlesController::displayAchievementBGRays(bool onMenu) {
    engine::Particles& particles = building();
    particles.newType(kRayType, sunRay());
    if (onMenu)
        placeEmitter(2, kRays, {.x = 160, .y = 95, .direction = 0, .loop = true});
    else
        placeEmitter(kDefaultLayer, kRays, {.x = 160, .y = 240, .direction = 0, .loop = true});
    particles.attach(kRays, kRayType, onMenu ? 4 : 1, kForEver, 40);
}

void ParticlesController::playAchievementBGRays() {
    scope_.rt().particles().start(kRays, engine::StartMode::OneShot);
}

void ParticlesController::displayFinishHimBGRays() {
    engine::Particles& particles = building();
    particles.newType(kFinishType, finishRay());
    placeEmitter(kDefaultLayer, kFinishRays, {.x = 160, .y = 480, .direction = 0, .loop = true});
    particles.attach(kFinishRays, kFinishType, 4, kForEver, 0);
}

void ParticlesController::playFinishHimBGRays() {
    scope_.rt().particles().start(kFinishRays, engine::StartMode::OneShot);
}

// From a 90-point strip on the left edge, centred on the screen's middle.
void ParticlesController::displaySkillBGLineRays() {
    engine::Particles& particles = building();
    particles.newType(kSkillLineType, speedLine());
    placeEmitter(kSkillLayer, kSkillLines, {.x = 0, .y = 240, .direction = 90, .loop = true});
    particles.attach(kSkillLines, kSkillLineType, 30, kForEver, 0);
}

void ParticlesController::playSkillBGLineRays() {
    scope_.rt().particles().start(kSkillLines, engine::StartMode::Continuous);
}

}  // namespace zandrel
