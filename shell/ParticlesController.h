#pragma once
// The particle layers of every screen. The effects themselves (rays, star
// bursts, explosions) are not built yet: until they are, asking for one
// leaves its layer empty.
#include "engine/Scope.h"

namespace zandrel {

class Game;

class ParticlesController {
public:
    explicit ParticlesController(Game& game);

    // A new particle layer on top of everything shown: 2 the second layer,
    // anything else the first.
    engine::Handle<engine::Group> createParticleGroup(int kind);
    engine::Handle<engine::Group> particleGroup(int kind) const { return kind == 2 ? group2_ : group1_; }
    void setParticleGroupAlpha(int kind, double alpha);
    // Stops the particle updating and deletes every effect; the layers stay.
    void removeAllEmitters();

    void displayAchievementBGRays(bool menu);
    void playAchievementBGRays();

private:
    engine::Handle<engine::Group>& layer(int kind) { return kind == 2 ? group2_ : group1_; }

    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> group1_, group2_;
};

}  // namespace zandrel
