// The particle layers and the names of the effects: a new layer on top at
// the content origin, a second build under a name that only moves the
// emitter, a restarted explosion that leaves its first particles flying, the
// clan pictures of the level-end effects, and the clean-up that ends every
// effect of every screen but keeps the layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParticlesFixture.h"

namespace zandrel::testing {
namespace {

// Adds readers of the display tree to the particle fixture, so tests can check where a layer
// stands and what the controller has left behind.
class ParticleLayers : public ParticlesTest {
public:
    // The place of a top-level object on the stage, 1 at the bottom; 0 if absent.
    int stagePlace(engine::Handle<engine::DisplayObject> object) {
        // Children are numbered from 1, so the top object's place equals stageSize() and 0 is free
        // to mean absent.
        auto stage = h.rt().display().stage();
        for (int i = 1; i <= stage->numChildren(); ++i)
            if (stage->child(i) == object) return i;
        return 0;
    }
    int stageSize() { return h.rt().display().stage()->numChildren(); }
    // Every object in the tree that the owner made.
    std::vector<engine::Handle<engine::DisplayObject>> madeBy(const std::string& owner) {
        // Walks the tree with a stack of groups still to open. The result is in no useful order,
        // and the stage itself is not tested for its owner.
        std::vector<engine::Handle<engine::DisplayObject>> out;
        std::vector<engine::Handle<engine::Group>> open{h.rt().display().stage()};
        while (!open.empty()) {
            auto g = open.back();
            open.pop_back();
            for (int i = 1; i <= g->numChildren(); ++i) {
                auto child = g->child(i);
                if (child->owner() == owner) out.push_back(child);
                // Groups are opened whoever owns them, since an object of this owner may sit
                // inside a group made by another. For a child that is not a group the cast gives a
                // handle that does not exist.
                if (auto inner = child.as<engine::Group>(); inner.exists()) open.push_back(inner);
            }
        }
        return out;
    }
};

// Layers are made in the order 2, skill, default, so they must stand in that order from below,
// each new one on top.
TEST_F(ParticleLayers, ANewLayerGoesOnTopAtTheOriginAndCanBeRaisedAgain) {
    auto layer2 = pc.createParticleGroup(2);
    auto skill = pc.createParticleGroup(ParticlesController::kSkillLayer);
    auto first = pc.createParticleGroup();
    // Places are measured down from the top, so the test does not depend on how many other objects
    // the stage holds.
    EXPECT_EQ(stagePlace(first), stageSize());
    EXPECT_EQ(stagePlace(skill), stageSize() - 1);
    EXPECT_EQ(stagePlace(layer2), stageSize() - 2);
    for (auto layer : {layer2, skill, first}) {
        EXPECT_EQ(layer->x, 0);
        EXPECT_EQ(layer->y, 0);
    }
    EXPECT_EQ(pc.particleGroup(2), layer2);
    EXPECT_EQ(pc.particleGroup(7), first) << "an unknown kind is the default layer";

    pc.particleGroupToFront(2);
    EXPECT_EQ(stagePlace(layer2), stageSize());
    // The call names no layer: it fades layer 2 and leaves the default layer opaque.
    pc.setParticleGroupAlpha(0.6);
    EXPECT_DOUBLE_EQ(layer2->alpha(), 0.6);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);

    // A layer still showing an effect stays when its kind is made afresh; an empty one goes.
    pc.displayAchievementBGRays(true);
    // The old layer 2 now holds the ray emitter, so it survives while next2 takes over its kind.
    // The clean-up then empties both without removing them, and the next creation finds next2
    // empty and drops it.
    auto next2 = pc.createParticleGroup(2);
    EXPECT_TRUE(layer2.exists());
    pc.removeAllEmitters();
    EXPECT_TRUE(layer2.exists()) << "a clean-up keeps the layers";
    EXPECT_TRUE(next2.exists());
    pc.createParticleGroup(2);
    EXPECT_FALSE(next2.exists());
}

// An effect's name is its identity: while rayEmitter exists, a second display call moves it and
// keeps its old settings, even when the flag differs.
TEST_F(ParticleLayers, PopUpRaysOverTheMenusOnlyMoveTheMenuRaysUntilACleanUp) {
    pc.createParticleGroup(2);
    pc.displayAchievementBGRays(true);
    pc.playAchievementBGRays();
    h.advanceMs(100);

    // A pop-up's rays without the clean-up first.
    auto popUp = pc.createParticleGroup();
    // The flag asks for pop-up rays, which would burst 1 at a time, but the existing emitter keeps
    // the menu's 4.
    pc.displayAchievementBGRays(false);
    pc.playAchievementBGRays();
    auto rays = particles.emitter("rayEmitter");
    EXPECT_EQ(rays->parent(), popUp) << "the menu's emitter moves into the pop-up's layer";
    EXPECT_EQ(rays->x, 160);
    EXPECT_EQ(rays->y, 95);
    // The name must still belong to a single object, so the display call added no second emitter.
    EXPECT_EQ(h.findAll("rayEmitter").size(), 1u);
    startClock();
    // Rays from the first 100 ms are still alive, so they are subtracted. The next 400 ms hold 400
    // / 40 = 10 bursts of 4, which makes 40; a ray dying in that time would lower the figure.
    const int before = count("rayEmitter");
    at(400);
    EXPECT_EQ(count("rayEmitter") - before, 40) << "still 4 a burst";

    // With the clean-up, the pop-up's own rays.
    pc.removeAllEmitters();
    // The clean-up freed the name, so this builds a new emitter with the pop-up's own rate: 10
    // bursts of 1 in 400 ms. No new layer is made, because the pop-up's layer outlived the
    // clean-up.
    pc.displayAchievementBGRays(false);
    pc.playAchievementBGRays();
    startClock();
    at(400);
    EXPECT_EQ(count("rayEmitter"), 10) << "1 a burst";
    // The tight radius shows that the rays' centres stay put, at y 240 and not at the 95 of the
    // moved emitter.
    EXPECT_EQ(countNear("rayEmitter", 160, 240, 0.5), 10) << "turning about the screen centre";
    EXPECT_EQ(particles.emitter("rayEmitter")->parent(), popUp);
}

// One emitter serves every bomb. A restart moves it and begins its delays again, while particles
// already born stay where they were.
TEST_F(ParticleLayers, ASecondBombMovesTheExplosionAndLeavesTheFirstOneFlying) {
    pc.displayShadowBossExplodeParticles();
    EXPECT_EQ(particles.emitter("shadowExplodeEmitter")->parent(), pc.particleGroup(2));
    const std::string flare = "particles/flareParticle.png";
    pc.startShadowBossExplodeParticles(100, 120);
    startClock();
    at(100);
    ASSERT_EQ(count("shadowExplodeEmitter", flare), 5);
    // Taken just before the second bomb, so any later growth is fire born after this moment.
    const int firstFire = count("shadowExplodeEmitter", "particles/fireballMediumParticle.png");

    pc.startShadowBossExplodeParticles(250, 300);
    auto emitter = particles.emitter("shadowExplodeEmitter");
    EXPECT_EQ(emitter->x, 250);
    EXPECT_EQ(emitter->y, 300);
    // This is 150 ms after the second bomb, when both sets of flashes are alive.
    at(250);
    // Flashes never move: five where each bomb was.
    EXPECT_EQ(countNear("shadowExplodeEmitter", 100, 120, 0.5), 5);
    // countNear does not filter by picture, so the exact 5 also requires that fire from either
    // bomb has already left this half-unit circle.
    EXPECT_EQ(countNear("shadowExplodeEmitter", 250, 300, 0.5), 5);
    EXPECT_GT(count("shadowExplodeEmitter", "particles/fireballMediumParticle.png"), firstFire)
        << "the second explosion's fire joins the first's";
    // Smoke starts more than 750 ms after a bomb, and the restart came at 100 ms. Had the first
    // bomb's smoke survived, its 7 would add to the second's 7 and give 14.
    at(1400);  // 1300 ms after the second bomb
    EXPECT_EQ(count("shadowExplodeEmitter", "particles/smokeDarkParticle.png"), 7)
        << "the smoke of the second explosion only; the first's was never due";
}

// Both emitters are built by one display call and share layer 2, but a start moves and fires just
// one of them.
TEST_F(ParticleLayers, EachHeartBurstFiresOnlyItsOwnEmitterWhereAsked) {
    pc.displayBimboBossHeartParticles();
    auto layer = pc.particleGroup(2);
    EXPECT_EQ(particles.emitter("heartExplodeEmitter")->parent(), layer);
    EXPECT_EQ(particles.emitter("heartExplodeEmitter2")->parent(), layer);
    // Only 1 selects the first emitter. 2, 0 and 5 all fall to the second, so an unknown number
    // still gives a burst.
    for (int which : {1, 2, 0, 5}) {
        SCOPED_TRACE(which);
        const std::string fired = which == 1 ? "heartExplodeEmitter" : "heartExplodeEmitter2";
        const std::string other = which == 1 ? "heartExplodeEmitter2" : "heartExplodeEmitter";
        pc.startBimboBossHeartParticles(40, 400, which);
        EXPECT_EQ(particles.emitter(fired)->x, 40);
        EXPECT_EQ(particles.emitter(fired)->y, 400);
        // After a single frame the first heart has hardly moved, so a radius of 10 is enough to
        // tie it to the requested point.
        h.advanceFrames(1);
        EXPECT_EQ(countNear(fired, 40, 400, 10), 1) << "the first heart where the hit was";
        h.advanceMs(600);
        EXPECT_EQ(count(fired), 15);
        EXPECT_EQ(count(other), 0);
        // The second emitter is used for three passes in a row, so hearts left over from one would
        // spoil the exact counts of the next.
        h.advanceMs(2000);  // every heart gone
        ASSERT_EQ(particles.particleCount(), 0);
    }
}

// What the two board effects show for one clan. One number per effect is enough for the size
// because the pictures are square.
struct ClanCase {
    const char* clan;
    const char* loseImage;
    double loseSize;
    const char* winImage;
    double winSize;
};

class ClanPictures : public ParticleLayers, public ::testing::WithParamInterface<ClanCase> {};

// Each row runs in a fresh game, which matters because the effects keep the clan they were first
// built with.
TEST_P(ClanPictures, TheBoardsEffectsShowTheClansPictureAtItsSize) {
    const ClanCase& c = GetParam();
    auto board = pc.createParticleGroup(2);
    pc.displayLoseEnemyParticles(c.clan);
    pc.displayWinEnemyParticles(c.clan);
    EXPECT_EQ(particles.emitter("loseEnemyEmitter")->parent(), board);
    EXPECT_EQ(particles.emitter("winEnemyEmitter")->parent(), board);
    pc.startLoseEnemyParticles();
    pc.startWinEnemyParticles();
    h.advanceMs(500);
    const auto lose = views("loseEnemyEmitter");
    const auto win = views("winEnemyEmitter");
    // The loops below would pass without checking anything if no particle were alive, so both
    // effects must have some first.
    ASSERT_FALSE(lose.empty());
    ASSERT_FALSE(win.empty());
    for (const auto& v : lose) {
        EXPECT_EQ(*v.image, c.loseImage);
        EXPECT_EQ(v.width, c.loseSize);
        EXPECT_EQ(v.height, c.loseSize);
    }
    for (const auto& v : win) {
        EXPECT_EQ(*v.image, c.winImage);
        EXPECT_EQ(v.width, c.winSize);
        EXPECT_EQ(v.height, c.winSize);
    }
}

// The last three rows cover names without pictures of their own, including the empty one. They get
// the Hypocrite lose picture at 30 and the Pretender win picture at 35, although Pretender's own
// row shows that win picture at 30. Size therefore depends on the clan and not on the picture.
INSTANTIATE_TEST_SUITE_P(
    Clans, ClanPictures,
    ::testing::Values(
        ClanCase{"Old Bird", "particles/oldBirdLoseParticle.png", 50, "particles/oldBirdWinParticle.png", 50},
        ClanCase{"Shadow", "particles/shadowLoseParticle.png", 50, "particles/shadowWinParticle.png", 40},
        ClanCase{"Two-Face", "particles/TwoFaceLoseParticle.png", 50, "particles/TwoFaceWinParticle.png", 40},
        ClanCase{"Pretender", "particles/pretenderLoseParticle.png", 30, "particles/pretenderWinParticle.png", 30},
        ClanCase{"Bimbo", "particles/bimboLoseParticle.png", 30, "particles/bimboWinParticle.png", 30},
        ClanCase{"Hypocrite", "particles/hypocriteLoseParticle.png", 30, "particles/hypocriteWinParticle.png", 35},
        ClanCase{"normal", "particles/hypocriteLoseParticle.png", 30, "particles/pretenderWinParticle.png", 35},
        ClanCase{"Infected", "particles/hypocriteLoseParticle.png", 30, "particles/pretenderWinParticle.png", 35},
        ClanCase{"", "particles/hypocriteLoseParticle.png", 30, "particles/pretenderWinParticle.png", 35}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "Two-Face" becomes TwoFace.
        // The empty clan needs a word of its own, as a test name cannot be empty.
        std::string name;
        for (char ch : std::string(info.param.clan))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name.empty() ? std::string("empty") : name;
    });

TEST_F(ParticleLayers, ABoardsEffectKeepsItsFirstClanUntilACleanUp) {
    pc.createParticleGroup(2);
    pc.displayWinEnemyParticles("Shadow");
    // The emitter already exists under its name, so this call does not change its picture to the
    // new clan's.
    pc.displayWinEnemyParticles("Bimbo");
    pc.startWinEnemyParticles();
    h.advanceMs(500);
    for (const auto& v : views("winEnemyEmitter")) EXPECT_EQ(*v.image, "particles/shadowWinParticle.png");

    // Removing the emitter frees its name, and the next display call can then take the clan it is
    // given.
    pc.removeAllEmitters();
    pc.createParticleGroup(2);
    pc.displayWinEnemyParticles("Bimbo");
    pc.startWinEnemyParticles();
    h.advanceMs(500);
    ASSERT_FALSE(views("winEnemyEmitter").empty());
    for (const auto& v : views("winEnemyEmitter")) EXPECT_EQ(*v.image, "particles/bimboWinParticle.png");
}

// Starts effects on all three layers before one clean-up, then checks emitters, particles, timers
// and particle types separately, since each could outlive the others.
TEST_F(ParticleLayers, TheCleanUpEndsEveryEffectOfEveryScreenAndTheNamesCanBeBuiltAfresh) {
    pc.createParticleGroup(2);
    pc.displayAchievementBGRays(true);
    pc.playAchievementBGRays();
    pc.displayLoseEnemyParticles("Shadow");
    pc.startLoseEnemyParticles();
    pc.displayShadowBossExplodeParticles();
    pc.startShadowBossExplodeParticles(160, 240);
    pc.displayBimboBossHeartParticles();
    pc.startBimboBossHeartParticles(160, 240, 1);
    pc.createParticleGroup();
    pc.displayFinishHimBGRays();
    pc.playFinishHimBGRays();
    pc.displayIceFog();
    pc.playIceFog();
    pc.createParticleGroup(ParticlesController::kSkillLayer);
    pc.displaySkillBGLineRays();
    pc.playSkillBGLineRays();
    pc.displayStarRatingParticles({{115, 306}, {160, 306}});
    // At 500 ms the first star has burst and the second is still waiting for 1000 ms, so the
    // clean-up meets a pending timer as well as live particles.
    pc.startStarRatingParticles(2);
    h.advanceMs(500);
    ASSERT_GT(particles.particleCount(), 0);
    // The handles are taken before the clean-up, so the later check is about these very layers and
    // not about replacements.
    const std::vector<engine::Handle<engine::Group>> layers{pc.particleGroup(1), pc.particleGroup(2),
                                                            pc.particleGroup(ParticlesController::kSkillLayer)};

    pc.removeAllEmitters();
    EXPECT_FALSE(particles.updating());
    EXPECT_EQ(particles.particleCount(), 0);
    const engine::LiveCounts live = h.live("ParticlesController");
    EXPECT_EQ(live.timers, 0);
    // Counts the controller's groups in the tree. If its live object count is higher, something
    // other than a layer was left, even if it is no longer on the stage.
    int groups = 0;
    for (const auto& object : madeBy("ParticlesController")) {
        EXPECT_NE(object->kind(), engine::Kind::Emitter);
        groups += object->kind() == engine::Kind::Group;
    }
    EXPECT_EQ(live.objects, groups) << "only layers are left";
    for (const auto& layer : layers) EXPECT_TRUE(layer.exists());
    for (const char* type : {"rayParticles", "starParticles", "iceParticles", "loseEnemyParticles"})
        EXPECT_FALSE(particles.hasType(type)) << type;
    // Long enough for the second star's timer and the delayed explosion smoke to have come due.
    h.advanceMs(3000);
    EXPECT_EQ(particles.particleCount(), 0) << "and nothing comes later";

    pc.createParticleGroup(2);
    pc.displayAchievementBGRays(true);
    pc.playAchievementBGRays();
    EXPECT_TRUE(particles.updating());
    h.advanceMs(100);
    // Bursts at 40 and 80 ms give 2 * 4 = 8, the full menu rate from a new emitter.
    EXPECT_EQ(count("rayEmitter"), 8) << "built afresh under the same name";
}

}  // namespace
}  // namespace zandrel::testing
