// The Old Bird clan's ice wall: its layer and parts, its four pictures and
// what an unknown state does, its removal with the fog, and the guard that
// keeps touches meant for an overlay from cracking it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EffectsFixture.h"
#include "engine/Particles.h"
#include "game/SkillsController.h"
#include "shell/ParticlesController.h"

namespace zandrel::testing {
namespace {

// Puts up the ice wall on floor 1 and checks its parts, its pictures, its removal and when it
// takes touches. displayOldBirdIceWall returns handles to the parts; changeIceWallState removes
// the picture it is given and returns the new one, which the caller must keep for the next change.
// The fog is a separate emitter in a layer above the wall: it is prepared with the wall, started
// on its own, and can go before it. The guard tests ask iceWallTakesTouch first on the bare floor
// and again once something covers it.
class EffectsIceWall : public EffectsTest {};

TEST_F(EffectsIceWall, TheWallStandsOverTheBoardWithTheHudAboveItAndTheFogReady) {
    playFloor(1);
    const IceWallDisplay wall = display().displayOldBirdIceWall();
    auto layer = h.find("iceWall");
    ASSERT_TRUE(layer.exists());
    // Three levels from the bottom up: the wall, the particles, then both HUD bars.
    EXPECT_LT(stagePlace(layer), stagePlace(h.find("particles1")));
    EXPECT_LT(stagePlace(h.find("particles1")), stagePlace(h.find("hudTop"))) << "the HUD stays usable";
    EXPECT_LT(stagePlace(h.find("particles1")), stagePlace(h.find("hudBottom")));

    // The returned handle must be the very object in the layer, not another of the same look.
    EXPECT_EQ(childrenNamed(layer, "iceWallReflect").front(), wall.reflect);
    EXPECT_EQ(wall.reflect->width(), 600);
    EXPECT_EQ(wall.reflect->height(), 50);
    EXPECT_EQ(wall.reflect->rotation, 300);
    EXPECT_NEAR(wall.reflect->alpha(), 0.9, 1e-9);
    EXPECT_EQ(wall.reflect->x, -30);
    EXPECT_EQ(wall.reflect->y, 100);
    EXPECT_EQ(wall.hitEfx->alpha(), 0);
    EXPECT_EQ(wall.hitEfx->width(), 320);
    EXPECT_EQ(wall.hitEfx->height(), 480);
    EXPECT_EQ(wall.hitarea->width(), 320);
    // Lower than the hit effect's 480, so the area that takes touches does not span the height the
    // effect covers.
    EXPECT_EQ(wall.hitarea->height(), 280);
    EXPECT_EQ(wall.hitarea->y, 240);
    EXPECT_EQ(wall.iceWall->path, "inGame/oldBirdIceWallVFX.png");
    // The state is kept in two places, on the picture and in the returned record, and both start
    // at 0.
    EXPECT_EQ(wall.iceWall->intValue("wallState"), 0);
    EXPECT_EQ(wall.wallState, 0);
    EXPECT_EQ(wall.iceWall->x, 160);
    EXPECT_EQ(wall.iceWall->y, 285);
    EXPECT_NEAR(wall.iceWall->alpha(), 0.7, 1e-9);
    auto group = layer.as<engine::Group>();
    EXPECT_EQ(group->child(group->numChildren()), wall.iceWall) << "the picture on top";

    auto fog = h.rt().particles().emitter("iceFogEmitter");
    ASSERT_TRUE(fog.exists());
    EXPECT_EQ(fog->parent(), h.find("particles1"));
    // An emitter that exists but stands still: putting up the wall must not start the fog.
    EXPECT_FALSE(h.rt().particles().running("iceFogEmitter")) << "the clan skill starts it";
    game().particlesController().playIceFog();
    h.advanceMs(500);
    EXPECT_GT(h.rt().particles().particleCount("iceFogEmitter"), 0);
}

TEST_F(EffectsIceWall, EachStateHasItsPictureAndAnyOtherOnlyRemovesTheOldOne) {
    playFloor(1);
    const IceWallDisplay wall = display().displayOldBirdIceWall();
    auto layer = h.find("iceWall").as<engine::Group>();
    const std::vector<std::string> paths{"inGame/oldBirdIceWallVFX.png", "inGame/oldBirdIceWallVFX2.png",
                                         "inGame/oldBirdIceWallVFX3.png", "inGame/oldBirdIceWallVFX4.png"};
    engine::Handle<engine::Image> shown = wall.iceWall;
    // Climbs through the states, falls back to the first and then skips one, so a change is not
    // tied to the state before it. The state is the index into paths: state 3 shows the picture
    // ending in VFX4.
    for (int state : {1, 2, 3, 0, 2}) {
        const auto from = mark();
        auto next = display().changeIceWallState(shown, state);
        // The old handle is dead after the change, so using it again would address nothing.
        EXPECT_FALSE(shown.exists()) << state;
        ASSERT_TRUE(next.exists()) << state;
        EXPECT_EQ(next->path, paths[static_cast<std::size_t>(state)]);
        EXPECT_EQ(next->intValue("wallState"), state);
        EXPECT_EQ(next->x, 160);
        EXPECT_EQ(next->y, 285);
        EXPECT_NEAR(next->alpha(), 0.7, 1e-9);
        // The new picture is put back on top of the other parts, where the first one was.
        EXPECT_EQ(layer->child(layer->numChildren()), next);
        EXPECT_EQ(childrenNamed(layer, "iceWallPicture").size(), 1u);
        EXPECT_EQ(h.logLines().size(), from + 1) << "the state goes to the console";
        shown = next;
    }
    // The nearest values on either side of the valid states 0 to 3.
    for (int state : {-1, 4}) {
        auto none = display().changeIceWallState(shown, state);
        EXPECT_FALSE(none.exists()) << state;
        EXPECT_FALSE(shown.exists()) << state;
        // The old picture goes even though no new one takes its place, so the layer is left
        // without a picture.
        EXPECT_TRUE(childrenNamed(layer, "iceWallPicture").empty());
        // Starts from an empty handle, as a caller would after an unknown state. It also gives the
        // next round a picture to remove.
        shown = display().changeIceWallState({}, 1);
        ASSERT_TRUE(shown.exists()) << "a missing picture is no fault";
    }

    game().particlesController().playIceFog();
    display().removeEnemySkillDisplay();
    // The second call finds neither wall nor fog and must pass quietly.
    display().removeEnemySkillDisplay();
    EXPECT_FALSE(layer.exists());
    EXPECT_FALSE(h.rt().particles().emitter("iceFogEmitter").exists());
    EXPECT_FALSE(display().changeIceWallState(shown, 2).exists()) << "no picture once the wall has gone";
}

TEST_F(EffectsIceWall, ACutInsEndTakesTheFogWithItButLeavesTheWallStanding) {
    playFloor(1);
    game().skillsController().setupCharSkill("Shadow");
    display().displayOldBirdIceWall();
    game().particlesController().playIceFog();
    display().displayCharSkills(1, false);
    // Past the 700 ms at which the first skill's cut-in ends.
    h.advanceMs(800);
    EXPECT_FALSE(h.find("cutInUpper").exists());
    EXPECT_FALSE(h.rt().particles().emitter("iceFogEmitter").exists()) << "every effect goes with the cut-in";
    EXPECT_TRUE(h.find("iceWall").exists());
    // The cut-in blocks touches only while it is shown; after it the wall can be cracked again.
    EXPECT_TRUE(display().iceWallTakesTouch());
}

// Touches on the wall count only while the floor is played bare.
struct OverlayCase {
    // Also the suffix of the test's name.
    const char* what;
    // Must leave the floor covered, or the wall gone, when it returns, because the guard is asked
    // directly afterwards.
    std::function<void(EffectsTest&)> cover;
};

class IceWallGuard : public EffectsTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(IceWallGuard, TheWallTakesNoTouchUnderAnOverlay) {
    playFloor(1);
    game().skillsController().setupCharSkill("Shadow");
    display().displayOldBirdIceWall();
    // Without this, the refusal below could come from a wall that never took touches at all.
    ASSERT_TRUE(display().iceWallTakesTouch()) << "a bare floor";
    GetParam().cover(*this);
    EXPECT_FALSE(display().iceWallTakesTouch());
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, IceWallGuard,
    ::testing::Values(
        OverlayCase{"pauseBoard", [](EffectsTest& t) { t.run().pauseRound(); }},
        OverlayCase{"pauseBoardLeaving",
                    [](EffectsTest& t) {
                        t.run().pauseRound();
                        t.h.advanceMs(1100);
                        t.h.tap(276, 416);
                        t.h.advanceMs(600);
                        // The pause is already off while the board is still leaving, so the guard
                        // cannot go by the pause flag alone.
                        ASSERT_FALSE(t.run().returnPaused());
                    }},
        OverlayCase{"awardPopup", [](EffectsTest& t) { t.run().holdFloor(FloorHold::Reason::Award); }},
        OverlayCase{"comboTutorial", [](EffectsTest& t) { t.run().holdFloor(FloorHold::Reason::ComboTutorial); }},
        OverlayCase{"skillHold", [](EffectsTest& t) { t.run().holdFloor(FloorHold::Reason::SkillCast); }},
        OverlayCase{"skillCutIn", [](EffectsTest& t) { t.display().displayCharSkills(1, false); }},
        OverlayCase{"lift", [](EffectsTest& t) { t.display().displayLiftTransit(1); }},
        OverlayCase{"floorWon", [](EffectsTest& t) { t.run().floorEnded(); }},
        OverlayCase{"runLost", [](EffectsTest& t) { t.run().endGame(); }},
        OverlayCase{"wallGone", [](EffectsTest& t) { t.display().removeEnemySkillDisplay(); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EffectsIceWall, TheWallTakesTouchesAgainOnceThePauseBoardHasGone) {
    playFloor(1);
    display().displayOldBirdIceWall();
    run().pauseRound();
    h.advanceMs(1100);
    h.tap(276, 416);
    // The same tap as in the case of the leaving board, but here the test waits until the floor
    // runs again, which is when touches count once more.
    ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running(); }, 30 * 3));
    EXPECT_TRUE(display().iceWallTakesTouch()) << "the wall outlives the pause";
}

}  // namespace
}  // namespace zandrel::testing
