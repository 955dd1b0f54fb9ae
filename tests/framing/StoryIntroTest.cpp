// The clan intro after the lift of a clan stage's first floor: the band and
// the clan's name plate under the speed lines, the HUD above them and the
// clan's figure above all, growing in from small; the floor music starts
// again at the player's volume; no touch moves it on, and the floor's
// tutorial gate opens by itself about 1800 ms after it began, with nothing
// of the intro left.
#include <gtest/gtest.h>

#include <string>

#include "StoryFixture.h"
#include "shell/ParticlesController.h"

namespace zandrel::testing {
namespace {

constexpr const char* kTutorialGateEnd = "KillsController: startKillsCheck(4)";

class ClanIntroStory : public StoryTest {
protected:
    int musicStops() {
        int n = 0;
        for (const auto& c : audio().callsOf("stop")) n += c.channel == OptionsController::kMusicChannel;
        return n;
    }
};

TEST_F(ClanIntroStory, ShowsTheClanUnderItsFigureWithTheMusicBackAndEndsByItself) {
    record().MUSIC_VOL = 60;
    prepare();
    const auto from = mark();
    run().startGameScreen(4);  // easy, Shadow: stage 2 is the Old Bird clan's
    ASSERT_TRUE(h.runUntil([&] { return liftShown(); }, 5));
    EXPECT_FALSE(introShown());
    EXPECT_EQ(musicVolume(), 0) << "the lift silences the music";
    const int stopsBefore = musicStops();
    const int playsBefore = plays("music/inGameMusic");

    ASSERT_TRUE(h.runUntil([&] { return introShown(); }, 30 * 5));
    const double start = h.now();
    EXPECT_FALSE(liftShown());
    EXPECT_EQ(h.find("introNamePlate").as<engine::Image>()->path, "story/introNameOldBird.png");
    const auto figure = screen().clanChar;
    ASSERT_TRUE(figure.exists());
    const auto rays = game().particlesController().particleGroup(ParticlesController::kSkillLayer);
    EXPECT_TRUE(h.rt().particles().emitter("skillBGLineEmitter").exists());
    // Bottom to top.
    EXPECT_LT(drawnAt("introBand"), drawnAt("introNamePlate"));
    EXPECT_LT(drawnAt("introNamePlate"), drawnAt(rays));
    EXPECT_LT(drawnAt(rays), drawnAt("hudBottom"));
    EXPECT_LT(drawnAt("hudBottom"), drawnAt("hudTop"));
    EXPECT_LT(drawnAt("hudTop"), drawnAt(figure));

    EXPECT_EQ(musicStops() - stopsBefore, 1);
    EXPECT_EQ(plays("music/inGameMusic") - playsBefore, 1) << "the floor music from its start";
    EXPECT_DOUBLE_EQ(musicVolume(), playerMusic());

    EXPECT_EQ(figure->xScale, 0.1);
    h.advanceMs(400);
    EXPECT_EQ(figure->xScale, screen().originScale) << "grown in and settled";
    EXPECT_GT(screen().originScale, 0.1);

    h.tap(160, 240);  // no input
    h.tap(figure->x, figure->y);
    EXPECT_EQ(countSince(from, kTutorialGateEnd), 0);
    ASSERT_TRUE(h.runUntil([&] { return countSince(from, kTutorialGateEnd) > 0; }, 30 * 3));
    EXPECT_NEAR(h.now() - start, 1800, kFrameMs);
    EXPECT_FALSE(introShown());
    EXPECT_FALSE(h.rt().particles().emitter("skillBGLineEmitter").exists());
    EXPECT_EQ(h.live("StoryDisplayController").total(), 0);
    EXPECT_EQ(h.live("SpriteGameUIController").total(), 0);
    EXPECT_EQ(h.live("StoryController").total(), 0);
    ASSERT_TRUE(untilRunning());
    EXPECT_EQ(countSince(from, kTutorialGateEnd), 1);
    EXPECT_EQ(musicStops() - stopsBefore, 1) << "the lead-in leaves the music the intro started";
}

}  // namespace
}  // namespace zandrel::testing
