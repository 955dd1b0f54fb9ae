// Music and jingles on the reserved channels, their volumes and the
// softening under overlays.
#include <functional>

#include "OptionsTestSupport.h"

namespace {

using zandrel::OptionsController;
using zandrel::testing::mp3;
using zandrel::testing::OptionsFixture;

constexpr int kMusic = OptionsController::kMusicChannel;
constexpr int kJingle = OptionsController::kJingleChannel;

struct Music : OptionsFixture {
    // A run in progress: the menu left, the floor music playing.
    void startRun() {
        oc.playMenuBGMusic();
        oc.loadMainMenuSFX();
        oc.removeMenuBGMusic();
        oc.removeMainMenuSFX();
        oc.loadInGameSFX();
        oc.inGameBGMusic();
    }
    int streamsHeld(const std::string& path) {
        auto held = heldByPath();
        auto it = held.find(mp3(path));
        return it == held.end() ? 0 : it->second;
    }
};

TEST_F(Music, EachTuneStreamsOnItsReservedChannel) {
    struct Case {
        const char* name;
        std::function<void(OptionsController&)> op;
        int channel;
        const char* stream;
        int plays;  // 0: for ever
    } cases[] = {
        {"menu", [](auto& o) { o.playMenuBGMusic(); }, kMusic, "music/menuMusic", 0},
        {"floor", [](auto& o) { o.inGameBGMusic(); }, kMusic, "music/inGameMusic", 0},
        {"floor again", [](auto& o) { o.restartInGameMusic(); }, kMusic, "music/inGameMusic", 0},
        {"boss", [](auto& o) { o.inGameBossBGMusic(); }, kMusic, "music/bossInGameMusic", 0},
        {"win", [](auto& o) { o.playGameWinMusic(); }, kJingle, "music/gameWin", 1},
        {"lose", [](auto& o) { o.playGameLoseMusic(); }, kJingle, "music/gameOver", 1},
    };
    startRun();
    for (const Case& c : cases) {
        rec.clearCalls();
        c.op(oc);
        const auto loads = rec.callsOf("load");
        ASSERT_EQ(loads.size(), 1u) << c.name;
        EXPECT_EQ(loads[0].path, mp3(c.stream)) << c.name;
        EXPECT_EQ(loads[0].value, 1) << c.name << " is streamed";
        const auto played = rec.callsOf("play");
        ASSERT_EQ(played.size(), 1u) << c.name;
        EXPECT_EQ(played[0].channel, c.channel) << c.name;
        EXPECT_EQ(played[0].path, mp3(c.stream)) << c.name;
        EXPECT_EQ(played[0].plays, c.plays) << c.name;
    }
}

TEST_F(Music, TheMenuMusicSetsBothReservedChannelsAndLaterStreamsKeepThem) {
    data().MUSIC_VOL = 60;
    oc.playMenuBGMusic();
    EXPECT_DOUBLE_EQ(audio.volume(kMusic), 0.3);
    EXPECT_DOUBLE_EQ(audio.volume(kJingle), 0.3);
    rec.clearCalls();
    oc.removeMenuBGMusic();
    oc.loadInGameSFX();
    oc.inGameBGMusic();
    oc.inGameBossBGMusic();
    oc.restartInGameMusic();
    oc.playGameWinMusic();
    // The floor, boss and jingle streams are never given a volume of their own.
    EXPECT_TRUE(volumesOn(kMusic).empty());
    EXPECT_TRUE(volumesOn(kJingle).empty());
    EXPECT_DOUBLE_EQ(audio.volume(kJingle), 0.3);
}

TEST_F(Music, ReplacingTheFloorMusicReleasesTheStreamItReplaces) {
    startRun();
    oc.inGameBossBGMusic();
    EXPECT_EQ(streamsHeld("music/inGameMusic"), 0);
    EXPECT_EQ(streamsHeld("music/bossInGameMusic"), 1);
    oc.restartInGameMusic();
    oc.restartInGameMusic();
    EXPECT_EQ(streamsHeld("music/bossInGameMusic"), 0);
    EXPECT_EQ(streamsHeld("music/inGameMusic"), 1);
    EXPECT_EQ(rec.playing(kMusic), mp3("music/inGameMusic"));
    oc.removeInGameMusic();
    oc.removeInGameMusic();  // nothing held: skipped
    EXPECT_EQ(streamsHeld("music/inGameMusic"), 0);
    EXPECT_FALSE(audio.isBusy(kMusic));
}

TEST_F(Music, SofteningOnlyLowersBelowThePlayersVolumeAndRestoreSetsItBack) {
    struct Case {
        double musicVol;  // of MAX_VOLUME 200
        std::vector<std::optional<double>> levels;  // none: restore
        double channel1;
    } cases[] = {
        {100, {0.1}, 0.1},
        {100, {0.0}, 0.0},
        {100, {0.1, std::nullopt}, 0.5},
        {100, {0.0, std::nullopt}, 0.5},
        // Measured against the player's volume, not the channel's: a pop-up
        // during the lift's silence brings the music up to 0.1.
        {100, {0.0, 0.1}, 0.1},
        // At or below a tenth the pop-up level leaves the music alone; the lift still silences it.
        {20, {0.1}, 0.1},
        {10, {0.1}, 0.05},
        {10, {0.0}, 0.0},
        {0, {0.1}, 0.0},
        {0, {0.0}, 0.0},
        {0, {std::nullopt}, 0.0},
        {200, {1.0}, 1.0},
        // A volume outside the scale still gives a level within [0, 1].
        {400, {std::nullopt}, 1.0},
        {-5, {std::nullopt}, 0.0},
    };
    for (const auto& c : cases) {
        zandrel::testing::GameHarness fresh;
        auto& o = fresh.game().optionsController();
        fresh.game().loadDataController().loadDataFile();
        fresh.game().loadDataController().data().MUSIC_VOL = c.musicVol;
        o.playMenuBGMusic();
        for (const auto& level : c.levels) {
            if (level)
                o.softenInGameMusic(*level);
            else
                o.softenInGameMusic(std::nullopt, true);
        }
        EXPECT_DOUBLE_EQ(fresh.rt().audio().volume(kMusic), c.channel1) << c.musicVol << " then " << c.levels.size();
    }
}

TEST_F(Music, JinglesAreNotSoftenedWithTheMusic) {
    data().MUSIC_VOL = 100;
    oc.playMenuBGMusic();
    oc.removeMenuBGMusic();
    oc.loadInGameSFX();
    oc.inGameBGMusic();
    oc.softenInGameMusic(0.1);
    oc.playGameWinMusic();
    EXPECT_DOUBLE_EQ(audio.volume(kMusic), 0.1);
    EXPECT_DOUBLE_EQ(audio.volume(kJingle), 0.5);
    EXPECT_EQ(rec.playing(kMusic), mp3("music/inGameMusic"));
    oc.removeGameWinMusic();
    EXPECT_FALSE(audio.isBusy(kJingle));
    EXPECT_EQ(streamsHeld("music/gameWin"), 0);
    // The floor music goes on under the board.
    EXPECT_TRUE(audio.isPlaying(kMusic));
}

TEST_F(Music, TheWayBackToTheMenuSwapsEverySoundAndUndoesTheSoftening) {
    data().MUSIC_VOL = 100;
    startRun();
    oc.loadBossSFX(C.CHAR_NAME2);
    oc.playShadowBossSFX("move");
    oc.softenInGameMusic(0.0);
    oc.playGameLoseMusic();
    oc.changeGameToMenuMusicSFX();
    EXPECT_DOUBLE_EQ(audio.volume(kMusic), 0.5);
    EXPECT_EQ(rec.playing(kMusic), mp3("music/menuMusic"));
    for (int ch = 2; ch <= engine::kAudioChannels; ++ch) EXPECT_FALSE(audio.isBusy(ch)) << ch;
    // What is held now: the menu family and the menu music, nothing of the game.
    auto held = heldByPath();
    EXPECT_EQ(held.size(), zandrel::menuFamilySounds().size() + 1);
    EXPECT_EQ(ownSounds(), static_cast<int>(zandrel::menuFamilySounds().size()) + 1);
    EXPECT_EQ(streamsHeld("music/menuMusic"), 1);
}

TEST_F(Music, TwoFinishedRunsHoldAtMostOneJingle) {
    for (int run = 0; run < 2; ++run) {
        startRun();
        // The ending story plays the win jingle and no board releases it.
        oc.playGameWinMusic();
        EXPECT_EQ(streamsHeld("music/gameWin"), 1);
        oc.changeGameToMenuMusicSFX();
        EXPECT_EQ(streamsHeld("music/gameWin"), 0);
    }
    // A jingle nobody released gives way to the next one.
    startRun();
    oc.playGameWinMusic();
    oc.playGameLoseMusic();
    EXPECT_EQ(streamsHeld("music/gameWin"), 0);
    EXPECT_EQ(streamsHeld("music/gameOver"), 1);
    EXPECT_EQ(rec.playing(kJingle), mp3("music/gameOver"));
}

TEST_F(Music, TheProfilesExtensionEndsEveryPath) {
    oc.setAudioFormat(".caf");
    oc.playMenuBGMusic();
    oc.loadMainMenuSFX();
    const auto loads = paths("load");
    ASSERT_EQ(loads.size(), zandrel::menuFamilySounds().size() + 1);
    for (const std::string& p : loads) EXPECT_TRUE(p.ends_with(".caf")) << p;
    EXPECT_EQ(loads.front(), "music/menuMusic.caf");
}

}  // namespace
