#pragma once
// The particle layers of every screen and the effects in them. Of the
// effects only the skill speed lines and the ice fog are built yet; asking
// for another leaves its layer empty.
#include "engine/Scope.h"

namespace zandrel {

class Game;

class ParticlesController {
public:
    explicit ParticlesController(Game& game);

    // The kind of the skill cut-in's layer.
    static constexpr int kSkillLayer = 3;

    // A new particle layer on top of everything shown: 2 the second layer,
    // kSkillLayer the skill layer, anything else the first.
    engine::Handle<engine::Group> createParticleGroup(int kind);
    engine::Handle<engine::Group> particleGroup(int kind) const {
        return kind == 2 ? group2_ : (kind == kSkillLayer ? skillGroup_ : group1_);
    }
    void setParticleGroupAlpha(int kind, double alpha);
    // Stops the particle updating and deletes every effect; the layers stay.
    void removeAllEmitters();

    void displayAchievementBGRays(bool menu);
    void playAchievementBGRays();
    // The cut-in's speed lines, in the current skill layer.
    void displaySkillBGLineRays();
    void playSkillBGLineRays();
    // The ice wall's snow and fog, in the current first layer.
    void displayIceFog();
    void playIceFog();

private:
    engine::Handle<engine::Group>& layer(int kind) {
        return kind == 2 ? group2_ : (kind == kSkillLayer ? skillGroup_ : group1_);
    }

    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> group1_, group2_, skillGroup_;
};

}  // namespace zandrel
