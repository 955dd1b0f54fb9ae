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
    g->name = kind == 2 ? "particles2" : "particles1";
    return g;
}

void ParticlesController::setParticleGroupAlpha(int kind, double alpha) { layer(kind)->setAlpha(alpha); }

void ParticlesController::removeAllEmitters() { game_.rt().particles().cleanUp(); }

void ParticlesController::displayAchievementBGRays(bool) {}

void ParticlesController::playAchievementBGRays() {}

}  // namespace zandrel
