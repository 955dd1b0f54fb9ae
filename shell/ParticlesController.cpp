#include "shell/ParticlesController.h"

#include "engine/Particles.h"
#include "shell/Game.h"

namespace zandrel {

ParticlesController::ParticlesController(Game& game) : game_(game), scope_(game.rt(), "ParticlesController") {}

engine::Handle<engine::Group> ParticlesController::createParticleGroup(int kind) {
    engine::Handle<engine::Group>& g = layer(kind);
    // A layer made afresh replaces the last one of its kind once that one
    // holds nothing any more.
    if (g.exists() && g->numChildren() == 0) g->removeSelf();
    g = scope_.newGroup();
    g->name = kind == 2 ? "particles2" : (kind == kSkillLayer ? "particlesSkill" : "particles1");
    return g;
}

void ParticlesController::setParticleGroupAlpha(int kind, double alpha) { layer(kind)->setAlpha(alpha); }

void ParticlesController::removeAllEmitters() { game_.rt().particles().cleanUp(); }

void ParticlesController::displayAchievementBGRays(bool) {}

void ParticlesController::playAchievementBGRays() {}

namespace {
constexpr const char* kSkillLines = "skillBGLineEmitter";
constexpr const char* kIceFog = "iceFogEmitter";
}  // namespace

// Lines shoot rightwards from a 90-point strip on the left edge and cross
// the screen in about a third of a second.
void ParticlesController::displaySkillBGLineRays() {
    engine::Particles& particles = game_.rt().particles();
    particles.setUpdating(true);
    engine::ParticleType line;
    line.image = "particles/rayParticle.png";
    line.width = 128;
    line.height = 32;
    line.ignoreEmitterDirection = true;
    line.speed = 1000;
    line.speedVariation = 100;
    line.scale = 0.4;
    line.scaleVariation = 0.4;
    line.shape = engine::BirthShape::Line;
    line.radius = 45;
    line.life = 3000;
    line.additive = true;
    particles.newType("skillBGLineParticles", line);
    scope_.newEmitter(skillGroup_, kSkillLines, {.x = 0, .y = 240, .direction = 90, .loop = true});
    particles.attach(kSkillLines, "skillBGLineParticles", 30, 99999, 0);
}

void ParticlesController::playSkillBGLineRays() {
    game_.rt().particles().start(kSkillLines, engine::StartMode::Continuous);
}

// Snow drifting down across the whole width, with slow fog in the middle.
void ParticlesController::displayIceFog() {
    engine::Particles& particles = game_.rt().particles();
    particles.setUpdating(true);
    engine::ParticleType snow;
    snow.image = "particles/snowParticle.png";
    snow.width = snow.height = 64;
    snow.spread = 45;
    snow.speed = 75;
    snow.speedVariation = 100;
    snow.spin = 30;
    snow.ignoreEmitterDirection = true;
    snow.fadeOut = -1;
    snow.fadeOutDelay = 3000;
    snow.scale = 0.25;
    snow.scaleVariation = 1;
    snow.scaleIn = 0.25;
    snow.gravity = 0.02;
    snow.shape = engine::BirthShape::Line;
    snow.radius = 160;
    snow.life = 4000;
    snow.additive = true;
    particles.newType("iceParticles", snow);
    engine::ParticleType fog;
    fog.image = "particles/smokeParticle.png";
    fog.width = fog.height = 256;
    fog.rotationVariation = 360;
    fog.spin = 10;
    fog.alpha = 0;
    fog.fadeIn = 0.2;
    fog.fadeOut = -0.5;
    fog.fadeOutDelay = 2000;
    fog.scale = 1;
    fog.scaleVariation = 1.5;
    fog.gravity = 0.02;
    fog.shape = engine::BirthShape::Line;
    fog.radius = 100;
    fog.life = 4000;
    fog.screenKill = false;
    fog.additive = true;
    particles.newType("fogParticles", fog);
    scope_.newEmitter(group1_, kIceFog, {.x = 160, .y = 100, .direction = 180, .loop = true});
    particles.attach(kIceFog, "iceParticles", 15, 99999, 0);
    particles.attach(kIceFog, "fogParticles", 2, 99999, 0);
}

void ParticlesController::playIceFog() { game_.rt().particles().start(kIceFog, engine::StartMode::Continuous); }

}  // namespace zandrel
