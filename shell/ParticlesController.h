#pragma once
// The particle layers of every screen and the nine effects the game shows in
// them: the award and menu rays, the Shadow boss's bomb explosion, the Bimbo
// boss's heart bursts, the star-rating bursts, the lose burst and the win
// shower, the boss finish-phase rays, the skill speed lines and the ice fog.
// Each effect has a display operation, which makes its emitters and types
// (nothing shows yet), and a start operation. Names are unique across the
// running effects, so a second build under a name changes nothing but the
// emitter's layer; removeAllEmitters ends every effect of every screen.
#include <string>
#include <vector>

#include "engine/Particles.h"
#include "engine/Scope.h"
#include "framing/StarPosition.h"

namespace zandrel {

class Game;

class ParticlesController {
public:
    explicit ParticlesController(Game& game);

    // The layer kinds: 2 the second layer, kSkillLayer the skill cut-in's
    // layer, any other value the default layer.
    static constexpr int kDefaultLayer = 1;
    static constexpr int kSkillLayer = 3;

    // A new layer of the kind on top of everything shown, at content (0, 0);
    // it becomes the current one of its kind.
    engine::Handle<engine::Group> createParticleGroup(int kind = kDefaultLayer);
    engine::Handle<engine::Group> particleGroup(int kind) const;
    void particleGroupToFront(int kind);
    // The alpha of the current second layer.
    void setParticleGroupAlpha(double alpha);
    // Stops the particle updating, deletes every particle, type and emitter
    // and cancels the pending star bursts; the layers stay.
    void removeAllEmitters();

    // Rays turning about a point: for the menu (onMenu) behind its logo in
    // the second layer, 4 a burst; else at the screen centre in the default
    // layer, 1 a burst. A burst every 40 ms once played.
    void displayAchievementBGRays(bool onMenu = false);
    void playAchievementBGRays();

    // The Shadow boss's bomb explosion, in a second layer of its own; each
    // start moves it to the bomb and fires it afresh.
    void displayShadowBossExplodeParticles();
    void startShadowBossExplodeParticles(double x, double y);

    // The Bimbo boss's heart bursts, in a second layer of its own: which 1
    // the boss's heart hitting the player, any other value a heart shot down.
    void displayBimboBossHeartParticles();
    void startBimboBossHeartParticles(double x, double y, int which);

    // The star board's bursts, one emitter per awarded star.
    void displayStarRatingParticles(const std::vector<StarPosition>& positions);
    // Bursts star i at 100, 1000 and 2000 ms, each showing its star with its
    // award and explosion sounds; a new call drops the pending ones.
    void startStarRatingParticles(int n);
    // Despite its name it only cancels the pending bursts (the board's skip).
    void startStarRatingParticlesTimers();
    // Every burst at once, with one explosion sound and no award sound.
    void startAllStarRatingParticles(int n);

    // The lost floor's burst and the won floor's shower, in the current
    // second layer, with the clan's particle picture.
    void displayLoseEnemyParticles(const std::string& clan);
    void startLoseEnemyParticles();
    void displayWinEnemyParticles(const std::string& clan);
    void startWinEnemyParticles();

    // The boss finish phase's rays from the bottom edge, 4 every frame.
    void displayFinishHimBGRays();
    void playFinishHimBGRays();

    // The cut-in's speed lines, in the current skill layer.
    void displaySkillBGLineRays();
    void playSkillBGLineRays();
    // The ice wall's snow and fog, in the current default layer.
    void displayIceFog();
    void playIceFog();

private:
    engine::Handle<engine::Group>& layer(int kind);
    // Turns the updating on for an effect being built.
    engine::Particles& building();
    // The emitter in the current layer of the kind (a fresh layer when that
    // one is gone); an existing name only moves into it.
    void placeEmitter(int kind, const std::string& name, const engine::EmitterSpec& spec);
    void burstStar(int star);

    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> group1_, group2_, skillGroup_;
    engine::TimerList starTimers_{scope_};
};

}  // namespace zandrel
