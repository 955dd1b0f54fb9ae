#include "shell/ParticlesController.h"

#include "shell/Game.h"

namespace zandrel {

ParticlesController::ParticlesController(Game& game) : game_(game), scope_(game.rt(), "ParticlesController") {}

engine::Handle<engine::Group>& ParticlesController::layer(int kind) {
    return kind == 2 ? group2_ : (kind == kSkillLayer ? skillGroup_ : group1_);
}

engine::Handle<engine::Group> ParticlesController::particleGroup(int kind) const {
    return kind == 2 ? group2_ : (kind == kSkillLayer ? skillGroup_ : group1_);
}

engine::Handle<engine::Group> ParticlesController::createParticleGroup(int kind) {
    engine::Handle<engine::Group>& g = layer(kind);
    // A layer made afresh replaces the last one of its kind once that one
    // holds nothing any more; one still showing an effect stays where it is.
    if (g.exists() && g->numChildren() == 0) g->removeSelf();
    g = scope_.newGroup();
    g->name = kind == 2 ? "particles2" : (kind == kSkillLayer ? "particlesSkill" : "particles1");
    return g;
}

void ParticlesController::particleGroupToFront(int kind) { layer(kind)->toFront(); }

void ParticlesController::setParticleGroupAlpha(double alpha) { group2_->setAlpha(alpha); }

void ParticlesController::removeAllEmitters() {
    // A star burst still to come would start an emitter that is gone and pop
    // a star on a board that has left.
    starTimers_.cancel();
    scope_.rt().particles().cleanUp();
}

engine::Particles& ParticlesController::building() {
    engine::Particles& particles = scope_.rt().particles();
    particles.setUpdating(true);
    return particles;
}

void ParticlesController::placeEmitter(int kind, const std::string& name, const engine::EmitterSpec& spec) {
    engine::Handle<engine::Group>& into = layer(kind);
    if (!into.exists()) {
        scope_.log().line("particles: no layer for \"" + name + "\", a new one is made");
        createParticleGroup(kind);
    }
    scope_.newEmitter(into, name, spec);
}

}  // namespace zandrel
