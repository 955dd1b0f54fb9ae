// How many particles each effect gives birth to, and when, on the virtual
// clock: bursts at their period, continuous effects at their rate, delayed
// parts only after their delay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ParticlesFixture.h"

namespace zandrel::testing {
namespace {

// One row of the table: how to start an effect and which live counts to expect. The samples must
// be in rising time order, because the test only moves the clock forward and reads the count where
// it stops.
struct BirthCase {
    const char* what;
    std::function<void(ParticlesController&)> start;
    const char* emitter;
    // One emitter can show several pictures at once, as the explosion does, so the count is
    // narrowed to this one. An empty name would count them all.
    const char* image;
    // Live particles of that picture at these moments (ms after the start).
    std::vector<std::pair<double, int>> samples;
    // Bursts: every frame gives 0 or this many; with everyFrame, exactly this many.
    int burst = 0;
    // Has an effect only when burst is above 0.
    bool everyFrame = false;
};

class EffectBirths : public ParticlesTest, public ::testing::WithParamInterface<BirthCase> {};

// The clock is marked right after the start, with no frame between, so the sample times count from
// the start itself.
TEST_P(EffectBirths, FollowTheirRatesOnTheVirtualClock) {
    const BirthCase& c = GetParam();
    c.start(pc);
    startClock();
    int before = 0;
    for (const auto& [ms, expected] : c.samples) {
        // Time moves in whole frames, so a sample is read at the first frame end at or after its
        // moment. The small margin keeps rounding in the clock from costing an extra frame.
        while (sinceStart() < ms - 1e-6) {
            h.advanceFrames(1);
            const int now = count(c.emitter, c.image);
            // Growth of the live count equals births only while nothing dies, so a row with a
            // burst must end its samples before its first particle goes.
            if (c.burst > 0 && c.everyFrame) {
                EXPECT_EQ(now - before, c.burst) << "at " << sinceStart() << " ms";
            } else if (c.burst > 0) {
                // With a burst of 4, a frame that adds 0 or 4 passes, while 8, two bursts in one
                // frame, fails.
                EXPECT_TRUE(now == before || now - before == c.burst) << now - before << " at " << sinceStart();
            }
            before = now;
        }
        EXPECT_EQ(count(c.emitter, c.image), expected) << "at " << ms << " ms";
    }
}

void menuRays(ParticlesController& pc) {
    pc.createParticleGroup(2);
    pc.displayAchievementBGRays(true);
    pc.playAchievementBGRays();
}
void popUpRays(ParticlesController& pc) {
    pc.createParticleGroup();
    pc.displayAchievementBGRays(false);
    pc.playAchievementBGRays();
}
// Unlike the rays, the explosion is built here without a createParticleGroup call before it.
void explosion(ParticlesController& pc) {
    pc.displayShadowBossExplodeParticles();
    pc.startShadowBossExplodeParticles(160, 200);
}
// Both stars burst at once, without the star timers. The row reads only the second star's emitter,
// so its 10 is one star's burst and not the total.
void stars(ParticlesController& pc) {
    pc.displayStarRatingParticles({{115, 306}, {160, 306}});
    pc.startAllStarRatingParticles(2);
}

constexpr const char* kExplosion = "shadowExplodeEmitter";

// In one second, 1000 / 40 = 25 bursts make 25 * 4 = 100 menu rays but only 25 pop-up rays. The
// finish rays give 4 in every frame: 4 after the first, 20 after the fifth. Rows without a burst
// skip the frame check and rely on their samples alone.
INSTANTIATE_TEST_SUITE_P(
    Effects, EffectBirths,
    ::testing::Values(
        // A burst every 40 ms: 25 in the first second.
        BirthCase{"menuRays", menuRays, "rayEmitter", "particles/rayParticle.png", {{33.3, 0}, {1000, 100}}, 4},
        BirthCase{"popUpRays", popUpRays, "rayEmitter", "particles/rayParticle.png", {{33.3, 0}, {1000, 25}}, 1},
        BirthCase{"explosionFlashes", explosion, kExplosion, "particles/flareParticle.png", {{100, 5}, {400, 5}}},
        BirthCase{"slowFireballs", explosion, kExplosion, "particles/fireballMediumParticle.png",
                  {{200, 4}, {400, 8}, {600, 8}}},
        BirthCase{"brightFireballs", explosion, kExplosion, "particles/fireballBrightParticle.png",
                  {{200, 4}, {400, 8}}},
        BirthCase{"explosionSmoke", explosion, kExplosion, "particles/smokeDarkParticle.png",
                  {{750, 0}, {1000, 3}, {1300, 7}, {2000, 7}}},
        BirthCase{"heartHitsThePlayer",
                  [](ParticlesController& pc) {
                      pc.displayBimboBossHeartParticles();
                      // The last argument picks the emitter: 1 fires heartExplodeEmitter, and 2 in
                      // the next row fires heartExplodeEmitter2.
                      pc.startBimboBossHeartParticles(100, 300, 1);
                  },
                  "heartExplodeEmitter", "particles/bimboLoseParticle.png", {{500, 15}, {1000, 15}}},
        BirthCase{"heartShotDown",
                  [](ParticlesController& pc) {
                      pc.displayBimboBossHeartParticles();
                      pc.startBimboBossHeartParticles(100, 300, 2);
                  },
                  "heartExplodeEmitter2", "particles/bimboWinParticle.png", {{500, 15}, {1000, 15}}},
        BirthCase{"starBurst", stars, "starEmitter2", "particles/star.png", {{200, 10}, {500, 10}}},
        BirthCase{"loseBurst",
                  [](ParticlesController& pc) {
                      pc.createParticleGroup(2);
                      // The clan decides the picture, so the row's image has to be this clan's or
                      // the count would stay at 0.
                      pc.displayLoseEnemyParticles("Bimbo");
                      pc.startLoseEnemyParticles();
                  },
                  "loseEnemyEmitter", "particles/bimboLoseParticle.png", {{500, 5}, {1000, 10}}},
        BirthCase{"winShower",
                  [](ParticlesController& pc) {
                      pc.createParticleGroup(2);
                      pc.displayWinEnemyParticles("Bimbo");
                      pc.startWinEnemyParticles();
                  },
                  "winEnemyEmitter", "particles/bimboWinParticle.png", {{500, 5}, {1000, 10}}},
        BirthCase{"finishRays",
                  [](ParticlesController& pc) {
                      pc.createParticleGroup();
                      pc.displayFinishHimBGRays();
                      pc.playFinishHimBGRays();
                  },
                  "finishHimEmitter", "particles/rayParticle2.png", {{33.3, 4}, {166.6, 20}}, 4, true}),
    [](const auto& info) { return std::string(info.param.what); });

// Nothing shows before the start, and a start of an effect never built does nothing.
class EffectStarts : public ParticlesTest {};

TEST_F(EffectStarts, ABuiltEffectShowsNothingUntilItsStartAndAStartAloneBuildsNothing) {
    pc.playAchievementBGRays();
    pc.startShadowBossExplodeParticles(100, 100);
    pc.startBimboBossHeartParticles(100, 100, 1);
    pc.startLoseEnemyParticles();
    pc.startWinEnemyParticles();
    pc.playFinishHimBGRays();
    // Waits past the first births of most effects in the table, so a start that had built
    // something would show up here.
    h.advanceMs(500);
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_FALSE(particles.updating());

    pc.createParticleGroup(2);
    pc.displayAchievementBGRays(true);
    pc.displayShadowBossExplodeParticles();
    pc.displayBimboBossHeartParticles();
    pc.displayLoseEnemyParticles("Shadow");
    pc.displayWinEnemyParticles("Shadow");
    pc.createParticleGroup();
    pc.displayFinishHimBGRays();
    pc.displayStarRatingParticles({{115, 306}});
    // Building is enough to set the engine updating, so the zero count below comes from emitters
    // that run but were not started.
    EXPECT_TRUE(particles.updating());
    h.advanceMs(1000);
    EXPECT_EQ(particles.particleCount(), 0);
    // Rules out an empty screen caused by a failed build. Only starEmitter1 is listed for the
    // stars because one position was given.
    for (const char* name : {"rayEmitter", "shadowExplodeEmitter", "heartExplodeEmitter", "heartExplodeEmitter2",
                             "loseEnemyEmitter", "winEnemyEmitter", "finishHimEmitter", "starEmitter1"})
        EXPECT_TRUE(particles.emitter(name).exists()) << name;
}

}  // namespace
}  // namespace zandrel::testing
