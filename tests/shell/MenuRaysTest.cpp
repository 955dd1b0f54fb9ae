// The main menu's rays: behind the logo between the menu's background and
// foreground at alpha 0.6, running once the menu is wired, gone when the menu
// folds away or slides up, and back when it is wired again.
#include <gtest/gtest.h>

#include "engine/Particles.h"
#include "shell/MenuController.h"
#include "support/GameHarness.h"

using zandrel::testing::GameHarness;

namespace {

constexpr double kTabY = 450;
constexpr double kHomeX = 40, kCreditX = 280;

// menu and particles are references into h, so h must stay the first member.
struct MenuRays : ::testing::Test {
    GameHarness h;
    zandrel::MenuController& menu = h.game().menuController();
    engine::Particles& particles = h.rt().particles();

    void startToMenu() {
        h.game().start();
        ASSERT_TRUE(h.runUntil([&] { return menu.mainMenuView().has_value(); }, 400));
    }
    void settle() {
        ASSERT_TRUE(h.runUntil(
            [&] { return !menu.pageAnimBusy() && h.rt().tweens().count("DisplayController") == 0; }, 60));
    }
    // Places count from 1, back to front. The 0 for an object that is not a direct child of the
    // stage can never be a real place.
    int stagePlace(engine::Handle<engine::DisplayObject> object) {
        auto stage = h.rt().display().stage();
        for (int i = 1; i <= stage->numChildren(); ++i)
            if (stage->child(i) == object) return i;
        return 0;
    }
    // The rays run in their own layer between the menu's background and foreground.
    void expectRaysBehindTheLogo() {
        auto rays = particles.emitter("rayEmitter");
        ASSERT_TRUE(rays.exists());
        auto layer = h.find("particles2");
        EXPECT_EQ(rays->parent(), layer);
        EXPECT_EQ(h.findAll("particles2").size(), 1u) << "the last visit's emptied layer has gone";
        EXPECT_DOUBLE_EQ(layer->alpha(), 0.6);
        EXPECT_LT(stagePlace(h.find("mainBG")), stagePlace(layer));
        EXPECT_LT(stagePlace(layer), stagePlace(h.find("mainMenu")));
        EXPECT_EQ(rays->x, 160);
        EXPECT_EQ(rays->y, 95);
        EXPECT_TRUE(particles.running("rayEmitter"));
        // Only the growth is measured, since the rays may already have been running for a while.
        // In 400 ms there are ten bursts of 4, hence 40, provided that no particle of the count
        // expires within that time.
        const int before = particles.particleCount("rayEmitter");
        h.advanceMs(400);
        EXPECT_EQ(particles.particleCount("rayEmitter") - before, 40) << "4 a burst, a burst every 40 ms";
    }
};

TEST_F(MenuRays, RunBehindTheLogoGoAtTheFoldAndComeBackAtTheNextWiring) {
    startToMenu();
    expectRaysBehindTheLogo();

    h.tap(kCreditX, kTabY);
    EXPECT_FALSE(particles.emitter("rayEmitter").exists()) << "gone as the fold begins";
    EXPECT_EQ(particles.particleCount(), 0);
    settle();
    // The extra wait would show a burst started by anything left running after the fold.
    h.advanceMs(500);
    EXPECT_EQ(particles.particleCount(), 0);

    h.tap(kHomeX, kTabY);
    settle();
    // The second call also checks that the first visit's layer has not stayed beside the new one.
    expectRaysBehindTheLogo();
}

TEST_F(MenuRays, GoWithTheSlideUpToCharacterSelect) {
    startToMenu();
    h.advanceMs(200);
    // Without rays in the air here, the zero after the slide would prove nothing.
    ASSERT_GT(particles.particleCount("rayEmitter"), 0);
    h.tap(160, 205);
    EXPECT_FALSE(particles.emitter("rayEmitter").exists());
    h.advanceMs(1000);
    EXPECT_EQ(particles.particleCount(), 0);
    // Besides the particles, their update must have stopped too, so no work is left for each
    // frame.
    EXPECT_FALSE(particles.updating());
}

}  // namespace
