// The star board's bursts: one emitter per awarded star, fired one by one on
// timers of their own, or all at once when the player skips.
#include <algorithm>
#include <array>

#include "framing/GameUIController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"
#include "shell/ParticleBursts.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

// One type serves every star emitter, so it is made once and attached to each.
constexpr const char* kStarType = "starParticles";
// When each star bursts, from the end of the board's count-up.
constexpr std::array<double, 3> kStarDelays{100, 1000, 2000};
// Taken from the delay table, so an index below this cap always has a delay.
constexpr int kMaxStars = static_cast<int>(kStarDelays.size());

// Stars count from 1: star 1 has "starEmitter1".
std::string starEmitter(int star) { return "starEmitter" + std::to_string(star); }

engine::ParticleType star() {
    engine::ParticleType t = popBurst("particles/star.png", 80);
    t.fadeOutDelay = 300;
    t.scaleOutDelay = 100;
    t.gravity = 0.1;
    // Fading waits until 300, which leaves 600 of the life for it.
    t.life = 900;
    return t;
}

}  // namespace

void ParticlesController::displayStarRatingParticles(const std::vector<StarPosition>& positions) {
    engine::Particles& particles = building();
    createParticleGroup(kDefaultLayer);
    particles.newType(kStarType, star());
    // With no positions n is 0: the layer and the type are made, but no emitter.
    const int n = std::min(static_cast<int>(positions.size()), kMaxStars);
    for (int i = 1; i <= n; ++i) {
        // Stars count from 1 and positions from 0.
        const StarPosition& at = positions[static_cast<std::size_t>(i - 1)];
        placeEmitter(kDefaultLayer, starEmitter(i), {.x = at.posX, .y = at.posY, .direction = 0, .loop = false});
        particles.attach(starEmitter(i), kStarType, 50, 200, 0);
    }
}

// Shared by the timed and the all-at-once start, so a star appears together with its burst either
// way.
void ParticlesController::burstStar(int star) {
    scope_.rt().particles().start(starEmitter(star), engine::StartMode::Continuous);
    game_.gameUIController().showStarsAwarded(star);
}

void ParticlesController::startStarRatingParticles(int n) {
    // Without this a second call would leave the earlier timers running and burst the same stars
    // twice.
    starTimers_.cancel();
    const int stars = std::min(n, kMaxStars);
    for (int i = 1; i <= stars; ++i)
        starTimers_.add(scope_.after(kStarDelays[static_cast<std::size_t>(i - 1)], [this, i] {
            // The timer holds its own copy of i, so each one bursts its own star.
            burstStar(i);
            OptionsController& sounds = game_.optionsController();
            sounds.playStarAwardSFX(i);
            sounds.playStarExplodeSFX();
        }));
}

void ParticlesController::startStarRatingParticlesTimers() { starTimers_.cancel(); }

// Leaves pending timers alone, so a skip has to call startStarRatingParticlesTimers too, or the
// stars still waiting would burst again.
void ParticlesController::startAllStarRatingParticles(int n) {
    const int stars = std::min(n, kMaxStars);
    for (int i = 1; i <= stars; ++i) burstStar(i);
    game_.optionsController().playStarExplodeSFX();
}

}  // namespace zandrel
