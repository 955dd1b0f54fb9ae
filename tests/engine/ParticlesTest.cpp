// Particles: births at alpha 0, deaths by scale, alpha, life and screen,
// one-shot and continuous timing, looping, names, emitter scale, motion,
// updating and clean-up, determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Scope.h"
#include "engine/headless/Harness.h"

using namespace engine;

namespace {

// A particle that stays where it is born for a long time.
ParticleType still() {
    // The base for most tests, which then set just the values they are about. The long life and
    // the switched-off screen check keep those two causes of death out of the way.
    ParticleType t;
    t.image = "particles/dot.png";
    t.life = 100000;
    t.screenKill = false;
    return t;
}

// Each test works with one type "t" on one emitter "e" in a layer group; helpers and tests refer
// to them by these names.
struct ParticleFixture : ::testing::Test {
    Harness h{10000, 1};
    Scope scope{h.rt(), "fx"};
    Particles& particles = h.rt().particles();
    Handle<Group> layer = scope.newGroup();

    // Particles do not move or get born while updating is off, and cleanUp turns it off again.
    // That is why the loops over cases switch it back on after each clean-up.
    ParticleFixture() { particles.setUpdating(true); }

    Handle<Emitter> emitterWith(const ParticleType& type, double rate, double duration, double delay,
                                EmitterSpec spec = {160, 240, 0, false, 1}) {
        // The order matters: attaching to an emitter that does not exist is ignored, so it is made
        // first. An existing type or emitter name keeps its old settings, so a second call in one
        // test needs a cleanUp before it.
        particles.newType("t", type);
        auto e = scope.newEmitter(layer, "e", spec);
        particles.attach("e", "t", rate, duration, delay);
        return e;
    }
    std::vector<ParticleView> views() const {
        std::vector<ParticleView> out;
        const Emitter* e = particles.emitter("e").get();
        // The emitter may have been removed with its group; the result is then an empty list.
        if (e) particles.forEachParticle(*e, [&](const ParticleView& v) { out.push_back(v); });
        return out;
    }
    // New particles per frame over n frames.
    std::vector<int> birthsPerFrame(int frames) {
        // Takes the difference in the particle count from frame to frame, which equals the births
        // only while nothing dies.
        std::vector<int> out;
        int before = particles.particleCount("e");
        for (int i = 0; i < frames; ++i) {
            h.advanceFrames(1);
            const int now = particles.particleCount("e");
            out.push_back(now - before);
            before = now;
        }
        return out;
    }
};

// ---- birth and death --------------------------------------------------------

TEST_F(ParticleFixture, AlphaZeroAtBirthLivesOnlyBelowZeroDies) {
    // Rates are per second, so three updates apply a tenth of them: 0.05 - 0.3 x 0.1 = 0.02 lives,
    // 0.05 - 1.6 x 0.1 = -0.11 does not. An alpha of exactly 0 is no reason to die, otherwise
    // nothing could fade in from nothing.
    const struct {
        const char* what;
        double alpha, fadeIn, fadeOut, fadeOutDelay;
        int aliveAfter3Frames;
    } cases[] = {
        {"born at 0, fading in", 0, 1, -1, 2500, 4},
        {"born at 0, never fading", 0, 0, 0, 0, 4},
        {"born at 0, fading out at once", 0, 0, -1, 0, 0},
        {"born at 0.05, fading out slowly", 0.05, 0, -0.3, 0, 4},
        {"born at 0.05, gone within three frames", 0.05, 0, -1.6, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleType t = still();
        t.alpha = c.alpha;
        t.fadeIn = c.fadeIn;
        t.fadeOut = c.fadeOut;
        t.fadeOutDelay = c.fadeOutDelay;
        emitterWith(t, 4, 99999, 0);
        particles.start("e", StartMode::OneShot);
        // The frame of birth applies no fading yet, so the start value can be read here unchanged.
        h.advanceFrames(1);
        ASSERT_EQ(particles.particleCount("e"), 4);  // born this frame at their start alpha
        for (const ParticleView& v : views()) EXPECT_DOUBLE_EQ(v.alpha, c.alpha);
        h.advanceFrames(3);
        EXPECT_EQ(particles.particleCount("e"), c.aliveAfter3Frames);
        // Removes the type and the emitter too, without which the next row would keep this row's
        // settings.
        particles.cleanUp();
        particles.setUpdating(true);
    }
}

TEST_F(ParticleFixture, FadeInIsCappedAtOne) {
    ParticleType t = still();
    t.alpha = 0.9;
    t.fadeIn = 3;
    // Puts the fade-out far beyond the test, so that the fade-in stays in force.
    t.fadeOutDelay = 100000;
    emitterWith(t, 1, 0, 0);
    particles.start("e", StartMode::OneShot);
    // One frame for the birth and four updates of 3 / 30 would give 0.9 + 0.4 = 1.3 without the
    // cap.
    h.advanceFrames(5);
    ASSERT_EQ(views().size(), 1u);
    EXPECT_DOUBLE_EQ(views()[0].alpha, 1);
}

TEST_F(ParticleFixture, ScaleBelowAThousandthDies) {
    // One update applies a thirtieth of the rate: 0.0015 - 0.03 / 30 = 0.0005 falls below the
    // limit, while 0.001 itself is still alive. A scale-out of 0 does not replace the scale-in
    // even once its delay is over, so the third row shrinks as well. In the last row the scale-in
    // still counts, giving 0.0115.
    const struct {
        const char* what;
        double scale, scaleIn, scaleOut, scaleOutDelay;
        bool aliveAfterOneFrame;
    } cases[] = {
        {"shrinks to 0.0005", 0.0015, 0, -0.03, 0, false},
        {"rests at exactly 0.001", 0.001, 0, 0, 0, true},
        {"scale-out 0 keeps the scale-in", 0.0015, -0.03, 0, 0, false},
        {"scale-in until the delay", 0.0015, 0.3, -0.03, 1000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleType t = still();
        t.scale = c.scale;
        t.scaleIn = c.scaleIn;
        t.scaleOut = c.scaleOut;
        t.scaleOutDelay = c.scaleOutDelay;
        emitterWith(t, 1, 0, 0);
        particles.start("e", StartMode::OneShot);
        h.advanceFrames(2);  // born, then one update
        EXPECT_EQ(particles.particleCount("e"), c.aliveAfterOneFrame ? 1 : 0);
        particles.cleanUp();
        particles.setUpdating(true);
    }
}

TEST_F(ParticleFixture, LifeAndScreenKillEndParticles) {
    ParticleType t = still();
    t.life = 300;  // nine frames
    emitterWith(t, 1, 0, 0);
    particles.start("e", StartMode::OneShot);
    // The particle is born in the first frame, so it is eight frames old here, about 267 ms. The
    // next frame brings it to 300 ms and ends it.
    h.advanceFrames(9);
    EXPECT_EQ(particles.particleCount("e"), 1);
    h.advanceFrames(1);
    EXPECT_EQ(particles.particleCount("e"), 0);

    // Moving right at 30 points a frame from x 290 leaves the content area
    // (in content space: the layer is shifted) after two frames.
    particles.cleanUp();
    particles.setUpdating(true);
    layer->x = 10;
    ParticleType fast = still();
    fast.speed = 900;
    // Switched on again because still() turns it off.
    fast.screenKill = true;
    emitterWith(fast, 1, 0, 0, {280, 100, 90, false, 1});
    particles.start("e", StartMode::OneShot);
    h.advanceFrames(2);  // born at content 290, then 320: still on the edge
    EXPECT_EQ(particles.particleCount("e"), 1);
    h.advanceFrames(1);  // 350
    EXPECT_EQ(particles.particleCount("e"), 0);
}

// ---- timing -----------------------------------------------------------------

TEST_F(ParticleFixture, OneShotBurstsInTheFirstFrameAtOrAfterItsDelay) {
    emitterWith(still(), 4, 99999, 40);
    // For a one-shot the rate of 4 is the size of the burst, not a number per second.
    particles.start("e", StartMode::OneShot);
    EXPECT_EQ(birthsPerFrame(4), (std::vector<int>{0, 4, 0, 0}));  // 40 ms: frame 2 (66.7 ms)
    // Without looping the emitter stops by itself after its burst.
    EXPECT_FALSE(particles.running("e"));
}

TEST_F(ParticleFixture, LoopingOneShotKeepsItsAveragePeriodAndNeverBurstsTwiceInAFrame) {
    const struct {
        double delay;
        std::vector<int> firstFrames;  // bursts of 4 per frame
        int burstsInOneSecond;
    } cases[] = {
        // Nominal bursts at 40, 80, 120 ... ms: frames at 33.3 ms steps see
        // one at most, and 25 in a second.
        {40, {0, 4, 4, 4, 4, 4, 0, 4, 4, 4}, 25},
        {0, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        emitterWith(still(), 4, 99999, c.delay, {160, 95, 0, true, 1});
        particles.start("e", StartMode::OneShot);
        const std::vector<int> births = birthsPerFrame(30);
        // With a delay of 40 the seventh frame, at 233.3 ms, falls between the bursts due at 200
        // and 240 and stays empty. Each burst is timed from the last nominal one: counting from
        // the frame it appeared in would stretch the period to two frames and give 15 a second
        // instead of 25.
        EXPECT_EQ(std::vector<int>(births.begin(), births.begin() + 10), c.firstFrames);
        int total = 0;
        for (int b : births) {
            EXPECT_LE(b, 4);
            total += b;
        }
        EXPECT_EQ(total, 4 * c.burstsInOneSecond);
        EXPECT_TRUE(particles.running("e"));
        particles.cleanUp();
        particles.setUpdating(true);
    }
}

TEST_F(ParticleFixture, ContinuousEmissionCountsExactly) {
    // The count is the rate times the emitting time, rounded down. After a delay of 500 ms, 30
    // frames leave 500 ms of emission, so 10 a second gives 5; 15 frames end just as the delay
    // does, and give none.
    const struct {
        double rate, duration, delay;
        int frames, expected;
    } cases[] = {
        {10, 1000, 0, 30, 10},   // exactly 10 in one second
        {10, 1000, 0, 90, 10},   // and no more after it
        {50, 100, 0, 10, 5},     // 5 flashes
        {15, 500, 750, 60, 7},   // 7.5 owed: 7 whole ones
        {10, 1000, 500, 15, 0},  // nothing before the delay
        {10, 1000, 500, 30, 5},
        {30, 99999, 0, 300, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rate << "/s for " << c.duration << " after " << c.delay);
        emitterWith(still(), c.rate, c.duration, c.delay);
        particles.start("e", StartMode::Continuous);
        // Births are compared over the whole run, since a rate such as 10 a second gives no whole
        // number per frame.
        h.advanceFrames(c.frames);
        EXPECT_EQ(particles.particleCount("e"), c.expected);
        particles.cleanUp();
        particles.setUpdating(true);
    }
}

TEST_F(ParticleFixture, StartingARunningEmitterRestartsIt) {
    emitterWith(still(), 10, 1000, 0);
    particles.start("e", StartMode::Continuous);
    h.advanceFrames(15);
    EXPECT_EQ(particles.particleCount("e"), 5);
    particles.start("e", StartMode::Continuous);
    // These 1500 ms cover the full second run of 1000 ms, which adds 10 to the 5 already there.
    // Had the first run merely gone on, the total would stop at 10.
    h.advanceFrames(45);
    EXPECT_EQ(particles.particleCount("e"), 15);  // the first run's particles stay
}

TEST_F(ParticleFixture, ALoopingContinuousEmitterRunsOnFromItsNominalEnd) {
    emitterWith(still(), 10, 500, 0, {160, 240, 0, true, 1});
    particles.start("e", StartMode::Continuous);
    h.advanceFrames(60);  // four cycles of 500 ms
    // Each cycle gives 10 x 0.5 = 5. Time lost between two cycles would make the total fall short
    // of 20.
    EXPECT_EQ(particles.particleCount("e"), 20);
}

// ---- names, groups, emitter properties ----------------------------------------

TEST_F(ParticleFixture, ExistingNamesAreKeptAndTheEmitterMovesIntoTheNewGroup) {
    ParticleType first = still();
    first.image = "particles/first.png";
    auto e = emitterWith(first, 1, 0, 0, {10, 20, 0, false, 1});
    ParticleType second = still();
    second.image = "particles/second.png";
    particles.newType("t", second);                  // ignored
    particles.attach("e", "t", 50, 0, 0);            // already attached: ignored
    particles.attach("nobody", "t", 1, 0, 0);        // no emitter: ignored
    particles.start("nobody", StartMode::OneShot);   // nothing
    auto top = scope.newGroup();
    scope.newRect(top, 0, 0, 5, 5);
    // The name is taken, so the existing emitter comes back with its own position, direction, loop
    // flag and scale. Its parent is what changes.
    auto again = scope.newEmitter(top, "e", {300, 300, 90, true, 2});
    EXPECT_EQ(again, e);
    EXPECT_EQ(e->parent(), top);
    EXPECT_EQ(top->child(top->numChildren()), e);  // on top of the group
    EXPECT_DOUBLE_EQ(e->x, 10);
    particles.start("e", StartMode::OneShot);
    h.advanceFrames(1);
    // A single particle shows that the first rate of 1 still holds, not the 50 of the repeated
    // attach.
    ASSERT_EQ(views().size(), 1u);
    EXPECT_EQ(*views()[0].image, "particles/first.png");
    EXPECT_FALSE(particles.running("e"));  // the loop flag of the first creation
}

TEST_F(ParticleFixture, ParticlesLiveInTheGroupAndStayWhenTheEmitterMoves) {
    layer->x = 50;
    ParticleType t = still();
    t.speed = 300;  // 10 points a frame, rightwards
    auto e = emitterWith(t, 1, 0, 0, {20, 30, 90, false, 1});
    particles.start("e", StartMode::OneShot);
    h.advanceFrames(1);
    // The particle is already born at 20, so moving its emitter must not drag it along.
    e->x = 200;
    h.advanceFrames(1);
    ASSERT_EQ(views().size(), 1u);
    // The layer's own shift of 50 is left out of the view's coordinates: 20 + 10 = 30, not 80.
    EXPECT_NEAR(views()[0].x, 30, 1e-9);  // group coordinates, moved on by 10
    EXPECT_NEAR(views()[0].y, 30, 1e-9);
    particles.start("e", StartMode::OneShot);
    h.advanceFrames(1);
    // Views come oldest first, so the new particle has index 1.
    EXPECT_NEAR(views()[1].x, 200, 1e-9);  // the new one from the new place
}

TEST_F(ParticleFixture, EmitterScaleShrinksSizeSpeedAndBirthRadius) {
    ParticleType t = still();
    t.width = 64;
    t.height = 32;
    t.pivotX = -16;
    t.speed = 300;
    t.shape = BirthShape::Ring;
    t.radius = 30;
    // The last value, 0.5, is the emitter's scale, which halves the picture's size and pivot as
    // well as distances.
    emitterWith(t, 1, 0, 0, {160, 240, 90, false, 0.5});
    particles.start("e", StartMode::OneShot);
    h.advanceFrames(1);
    ASSERT_EQ(views().size(), 1u);
    const ParticleView born = views()[0];
    EXPECT_DOUBLE_EQ(born.width, 32);
    EXPECT_DOUBLE_EQ(born.height, 16);
    EXPECT_DOUBLE_EQ(born.pivotX, -8);
    // A ring puts births on its edge, not inside it, so the distance is exactly 30 x 0.5 whatever
    // angle was drawn.
    EXPECT_NEAR(std::hypot(born.x - 160, born.y - 240), 15, 1e-9);
    h.advanceFrames(1);
    EXPECT_NEAR(views()[0].x - born.x, 5, 1e-9);  // half of 10 points a frame
}

TEST_F(ParticleFixture, LinesLieAcrossTheDirection) {
    ParticleType t = still();
    t.shape = BirthShape::Line;
    t.radius = 100;
    // Direction 180 points down, so the line lies level: y stays at 100 and x runs from 160 - 100
    // to 160 + 100. The burst of 40 is there to make the spread measurable.
    emitterWith(t, 40, 0, 0, {160, 100, 180, false, 1});
    particles.start("e", StartMode::OneShot);
    h.advanceFrames(1);
    double lo = 1e9, hi = -1e9;
    for (const ParticleView& v : views()) {
        EXPECT_NEAR(v.y, 100, 1e-9);
        lo = std::min(lo, v.x);
        hi = std::max(hi, v.x);
    }
    EXPECT_GE(lo, 60);
    EXPECT_LE(hi, 260);
    EXPECT_GT(hi - lo, 100);  // spread over the line, not at one point
}

TEST_F(ParticleFixture, MotionFollowsDirectionSpeedChangeAndGravity) {
    // Direction 0 is up and angles grow clockwise, with y pointing down. Speeds are per second, so
    // 300 moves 10 a frame. The speed changes before the move: at -3 it loses a tenth per update,
    // giving 9 and then 8.1. Gravity 1 adds 980 / 900 points a frame in each update, so two
    // updates move 1 + 2 = 3 times that.
    const struct {
        const char* what;
        double direction, speed, speedChange, gravity;
        double dx, dy;  // after the second update
    } cases[] = {
        {"up", 0, 300, 0, 0, 0, -20},
        {"right", 90, 300, 0, 0, 20, 0},
        {"down, slowing", 180, 300, -3, 0, 0, 9 + 8.1},
        {"falling from rest", 0, 0, 0, 1, 0, 980.0 / 900 * 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleType t = still();
        t.speed = c.speed;
        t.speedChange = c.speedChange;
        t.gravity = c.gravity;
        emitterWith(t, 1, 0, 0, {100, 100, c.direction, false, 1});
        particles.start("e", StartMode::OneShot);
        // One frame for the birth and two updates.
        h.advanceFrames(3);
        ASSERT_EQ(views().size(), 1u);
        EXPECT_NEAR(views()[0].x - 100, c.dx, 1e-9);
        EXPECT_NEAR(views()[0].y - 100, c.dy, 1e-9);
        particles.cleanUp();
        particles.setUpdating(true);
    }
}

TEST_F(ParticleFixture, RotationStartsFromTheEmitterDirectionThenSpinsOrFollowsTheMotion) {
    // A spin of 30 degrees a second turns by 1 in the single update, starting from the emitter's
    // direction or from 0 when that is ignored. With auto orientation the motion alone decides and
    // the spin has no effect.
    const struct {
        const char* what;
        bool ignore, autoOrientation;
        double spin, direction, expected;  // after one update
    } cases[] = {
        {"follows the emitter", false, false, 30, 90, 91},
        {"ignores the emitter", true, false, 30, 90, 1},
        {"points along its motion", false, true, 30, 180, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleType t = still();
        t.speed = 100;
        t.spin = c.spin;
        t.ignoreEmitterDirection = c.ignore;
        t.autoOrientation = c.autoOrientation;
        emitterWith(t, 1, 0, 0, {100, 100, c.direction, false, 1});
        particles.start("e", StartMode::OneShot);
        h.advanceFrames(2);
        ASSERT_EQ(views().size(), 1u);
        EXPECT_NEAR(views()[0].rotation, c.expected, 1e-9);
        particles.cleanUp();
        particles.setUpdating(true);
    }
}

TEST_F(ParticleFixture, RandomDrawsComeFromTheRuntimeGenerator) {
    ParticleType t = still();
    t.speed = 50;
    t.speedVariation = 25;
    t.spread = 360;
    t.rotationVariation = 360;
    t.scaleVariation = 0.5;
    t.alphaVariation = 0.5;
    t.alpha = 0.25;
    // Builds a whole separate runtime for each seed and flattens what the particles show into
    // numbers, so that two runs can be compared at once.
    auto run = [&](std::uint64_t seed) {
        Harness other{10000, seed};
        Scope s{other.rt(), "fx"};
        Particles& p = other.rt().particles();
        p.setUpdating(true);
        p.newType("t", t);
        auto e = s.newEmitter({}, "e", {160, 240, 0, false, 1});
        p.attach("e", "t", 5, 0, 0);
        p.start("e", StartMode::OneShot);
        other.advanceFrames(3);
        std::vector<double> out;
        p.forEachParticle(*e, [&](const ParticleView& v) {
            for (double x : {v.x, v.y, v.rotation, v.scale, v.alpha}) out.push_back(x);
        });
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    // Guards against the first check passing simply because nothing random happens at all.
    EXPECT_NE(run(7), run(8));

    // A scripted draw decides the direction: 0.75 of a 360 spread is +90.
    t.spread = 360;
    // With the other variations at zero, the spread alone can change the outcome. A draw of 0.5
    // would mean straight ahead, so 0.75 turns by (0.75 - 0.5) x 360 = 90 degrees, from up to the
    // right.
    t.speedVariation = 0;
    t.rotationVariation = 0;
    t.scaleVariation = 0;
    t.alphaVariation = 0;
    emitterWith(t, 1, 0, 0, {100, 100, 0, false, 1});
    h.rt().random().script({0.75});
    particles.start("e", StartMode::OneShot);
    h.advanceFrames(2);
    ASSERT_EQ(views().size(), 1u);
    // One update at 50 points a second, entirely along x.
    EXPECT_NEAR(views()[0].x - 100, 50.0 / 30, 1e-9);
    EXPECT_NEAR(views()[0].y - 100, 0, 1e-9);
}

// ---- updating and clean-up ----------------------------------------------------

TEST_F(ParticleFixture, UpdatingOffFreezesAndCleanUpDeletesEverything) {
    ParticleType t = still();
    t.speed = 300;
    auto e = emitterWith(t, 10, 1000, 0);
    particles.start("e", StartMode::Continuous);
    h.advanceFrames(6);
    // 10 a second over 200 ms. The run has 800 ms to go, so the frozen second below would
    // otherwise bring more births.
    ASSERT_EQ(particles.particleCount("e"), 2);
    const double y = views()[0].y;
    particles.setUpdating(false);
    h.advanceFrames(30);
    EXPECT_EQ(particles.particleCount("e"), 2);
    EXPECT_DOUBLE_EQ(views()[0].y, y);

    particles.cleanUp();
    // Clean-up leaves updating off, so it has to be switched on again before anything new can
    // play.
    EXPECT_FALSE(particles.updating());
    EXPECT_FALSE(e.exists());
    EXPECT_FALSE(particles.hasType("t"));
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_TRUE(layer.exists());  // the groups stay
    // The names can be built afresh.
    particles.setUpdating(true);
    auto fresh = emitterWith(still(), 1, 0, 0, {1, 2, 0, false, 1});
    EXPECT_TRUE(fresh.exists());
    // The new position shows that this is a fresh emitter and not the old one handed back under
    // its name.
    EXPECT_DOUBLE_EQ(fresh->x, 1);
}

TEST_F(ParticleFixture, RemovingTheEmitterDropsItsParticlesAndName) {
    emitterWith(still(), 3, 0, 0);
    particles.start("e", StartMode::OneShot);
    h.advanceFrames(1);
    ASSERT_EQ(particles.particleCount(), 3);
    // Removing the layer is enough: the emitter goes with its group, and its particles and its
    // name go with the emitter.
    layer->removeSelf();
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_FALSE(particles.emitter("e").exists());
    // Starting a name that no longer exists is accepted and has no effect, even after the next
    // frame.
    particles.start("e", StartMode::OneShot);  // gone: nothing
    h.advanceFrames(1);
    EXPECT_EQ(particles.particleCount(), 0);
}

}  // namespace
