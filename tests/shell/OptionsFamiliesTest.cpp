// Sound families and boss sets: each loads and releases exactly its own
// sounds, a shared sound lives as long as one holder needs it, and the boss
// loops never reach channels that carry other sounds.
#include <functional>

#include "OptionsTestSupport.h"

namespace {

using zandrel::OptionsController;
using zandrel::testing::mp3;
using zandrel::testing::OptionsFixture;
using zandrel::testing::sorted;
using zandrel::testing::withExtension;

// Checks which sounds the options controller loads and releases, and which channels its stops
// reach, by reading the recorder's call log. A test takes mark() before an action and hands it to
// loadedSince() or releasedSince(), which return the sorted paths logged from there on;
// ownSounds() then confirms how many sounds are still held. BossLoops builds on this with a
// running Shadow fight, whose looping sounds must stop together and whose loop list must be empty
// after a wholesale stop.
struct Families : OptionsFixture {
    // A path released twice is listed twice, so comparing with the expected list catches double
    // releases as well as missing ones.
    std::vector<std::string> releasedSince(std::size_t from) const {
        std::vector<std::string> out;
        const auto& all = rec.calls();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].op == "release") out.push_back(all[i].path);
        return sorted(out);
    }
    std::vector<std::string> loadedSince(std::size_t from) const {
        std::vector<std::string> out;
        const auto& all = rec.calls();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].op == "load") out.push_back(all[i].path);
        return sorted(out);
    }
    // An index into the log, valid only until rec.clearCalls() empties it.
    std::size_t mark() const { return rec.calls().size(); }
};

TEST_F(Families, EachFamilyLoadsAndReleasesExactlyItsOwnSounds) {
    const auto menu = sorted(withExtension(zandrel::menuFamilySounds()));
    const auto inGame = sorted(withExtension(zandrel::inGameFamilySounds()));
    // The expected lists come from the program itself, so fixed counts catch an entry dropped from
    // or added to them.
    ASSERT_EQ(menu.size(), 17u);
    ASSERT_EQ(inGame.size(), 45u);
    EXPECT_EQ(std::adjacent_find(inGame.begin(), inGame.end()), inGame.end()) << "a sound listed twice";

    auto m = mark();
    oc.loadMainMenuSFX();
    EXPECT_EQ(loadedSince(m), menu);
    for (const auto& c : rec.callsOf("load")) EXPECT_EQ(c.value, 0) << c.path << " is loaded whole";
    oc.loadMainMenuSFX();  // already held: nothing more
    // m still stands before the first load, so an unchanged list proves that the second load added
    // nothing.
    EXPECT_EQ(loadedSince(m), menu);

    m = mark();
    oc.removeMainMenuSFX();
    EXPECT_EQ(releasedSince(m), menu);
    EXPECT_EQ(ownSounds(), 0);

    m = mark();
    oc.loadInGameSFX();
    EXPECT_EQ(loadedSince(m), inGame);
    m = mark();
    oc.removeInGameSFX();
    EXPECT_EQ(releasedSince(m), inGame);
    EXPECT_EQ(ownSounds(), 0);
}

TEST_F(Families, AFamilyReleaseStopsEveryChannel) {
    for (bool menu : {true, false}) {
        oc.playMenuBGMusic();
        if (menu) {
            oc.loadMainMenuSFX();
            oc.playTabsBtnSFX();
        } else {
            oc.loadInGameSFX();
            oc.playPopSFX();
        }
        // Effects start at channel 3. Without a sound there the loop below could pass with only
        // the music stopped.
        ASSERT_TRUE(audio.isBusy(3));
        if (menu)
            oc.removeMainMenuSFX();
        else
            oc.removeInGameSFX();
        for (int ch = 1; ch <= engine::kAudioChannels; ++ch) EXPECT_FALSE(audio.isBusy(ch)) << ch;
    }
}

TEST_F(Families, ABossSetLoadsOnlyWhatTheFamilyLacksAndReleasesOnlyThat) {
    struct Case {
        std::string_view boss;
        std::vector<std::string> added;
    };
    const std::vector<Case> cases{
        {C.CHAR_NAME1, {"sfx/switchShell"}},
        {C.CHAR_NAME2, {"sfx/shadowBossBomb", "sfx/shadowBossBombExplode", "sfx/shadowBossMove"}},
        // Its switch sound is the family's lights cue, already loaded.
        {C.CHAR_NAME3, {"sfx/twoFaceBossTick"}},
        {C.CHAR_NAME4, {}},
        {C.CHAR_NAME5,
         {"sfx/bimboBossFire", "sfx/bimboBossKiss", "sfx/bimboBossReload", "sfx/shadowBossBombExplode"}},
        {C.CHAR_NAME6, {}},
        {C.CHAR_NAME7, {}},
    };
    oc.loadInGameSFX();
    const int family = ownSounds();
    for (const Case& c : cases) {
        auto m = mark();
        oc.loadBossSFX(c.boss);
        EXPECT_EQ(loadedSince(m), sorted(withExtension(c.added))) << c.boss;
        // For the Shadow this is family + 3, for Two-Face only family + 1, since his switch sound
        // is held already and isn't loaded again.
        EXPECT_EQ(ownSounds(), family + static_cast<int>(c.added.size())) << c.boss;
        m = mark();
        oc.removeBossSFX();
        EXPECT_EQ(releasedSince(m), sorted(withExtension(c.added))) << c.boss;
        EXPECT_EQ(ownSounds(), family) << c.boss;
    }
}

TEST_F(Families, ASoundSharedWithTheFamilyOutlivesTheBossSetAndIsReleasedOnce) {
    // Win the Two-Face fight, lose later in the run.
    oc.loadInGameSFX();
    oc.loadBossSFX(C.CHAR_NAME3);
    oc.playTwoFaceBossSFX("switch");
    oc.removeBossSFX();
    // Cleared after the boss set is gone, so the releases counted below are those of the family's
    // removal alone.
    rec.clearCalls();
    oc.playLightsOnOffSFX();
    EXPECT_EQ(paths("play"), (std::vector<std::string>{mp3("sfx/offOnSwitch")}));
    oc.removeInGameSFX();
    const auto released = sorted(paths("release"));
    EXPECT_EQ(std::count(released.begin(), released.end(), mp3("sfx/offOnSwitch")), 1);
    EXPECT_EQ(std::adjacent_find(released.begin(), released.end()), released.end()) << "a sound released twice";
    // With no duplicates, the matching size shows that the shared sound stayed with the family and
    // nothing of the boss set was left to release.
    EXPECT_EQ(released.size(), zandrel::inGameFamilySounds().size());
}

TEST_F(Families, ABossSetLeftUnfinishedGoesWithTheFamilyOrTheNextFight) {
    oc.loadInGameSFX();
    const int family = ownSounds();
    oc.loadBossSFX(C.CHAR_NAME2);
    // The next fight replaces the set: one boss set at a time.
    oc.loadBossSFX(C.CHAR_NAME1);
    // The Shadow's three sounds are gone and the first boss's shell switch has come: family + 3 -
    // 3 + 1.
    EXPECT_EQ(ownSounds(), family + 1);
    EXPECT_EQ(heldByPath().count(mp3("sfx/shadowBossMove")), 0u);
    // A fight left from the pause board never reaches its finish.
    oc.removeInGameSFX();
    EXPECT_EQ(ownSounds(), 0);
    EXPECT_TRUE(heldByPath().empty());
}

struct BossLoops : Families {
    void startShadowFight() {
        oc.loadInGameSFX();
        oc.inGameBGMusic();
        oc.loadBossSFX(C.CHAR_NAME2);
    }
    // Returns the lowest channel carrying the sound, or 0 for none; channels count from 1, so the
    // result works as a truth value.
    int channelOf(const std::string& path) {
        for (int ch = 1; ch <= engine::kAudioChannels; ++ch)
            if (rec.playing(ch) == mp3(path)) return ch;
        return 0;
    }
};

TEST_F(BossLoops, OneStopEndsBothShadowLoopsAndNothingElse) {
    startShadowFight();
    // The glass must outlast the 2000 ms pause, or it could end by itself and fail the checks that
    // it still plays.
    rec.setLength(mp3("sfx/inGameGlassBreak"), 60000);
    oc.playShadowBossSFX("fuse");
    // Started between the two loops so that its channel lies between theirs: a stop of a whole
    // range of channels would hit it.
    oc.playGlassBreakSFX();
    oc.playShadowBossSFX("move");
    const int fuse = channelOf("sfx/shadowBossBomb");
    const int glass = channelOf("sfx/inGameGlassBreak");
    const int move = channelOf("sfx/shadowBossMove");
    ASSERT_TRUE(fuse && glass && move);

    oc.pauseBossSFX();
    EXPECT_TRUE(audio.isPaused(fuse));
    EXPECT_TRUE(audio.isPaused(move));
    EXPECT_TRUE(audio.isPlaying(glass));
    h.advanceMs(2000);
    oc.resumeBossSFX();
    EXPECT_TRUE(audio.isPlaying(fuse));
    EXPECT_TRUE(audio.isPlaying(move));

    oc.stopBossSFX();
    EXPECT_FALSE(audio.isBusy(fuse));
    EXPECT_FALSE(audio.isBusy(move));
    EXPECT_TRUE(audio.isPlaying(glass));
    EXPECT_TRUE(audio.isPlaying(OptionsController::kMusicChannel));
    // The list is empty now: a second stop touches no channel.
    rec.clearCalls();
    oc.stopBossSFX();
    EXPECT_TRUE(rec.callsOf("stop").empty());
}

// A stop that doesn't empty the loop list leaves stale channel numbers in it, and the next
// pauseBossSFX() or stopBossSFX() would then silence whatever plays there.
TEST_F(BossLoops, AfterAWholesaleStopTheLoopListNeverReachesAChannelsNewSound) {
    using Step = std::function<void(OptionsController&)>;
    // Each step ends with the floor music playing, because the last check needs it; finishing the
    // fight doesn't stop it.
    const std::vector<std::pair<const char*, Step>> wholesale{
        {"home from the pause board, then the next run",
         [](auto& o) {
             o.changeGameToMenuMusicSFX();
             o.removeMenuBGMusic();
             o.removeMainMenuSFX();
             o.loadInGameSFX();
             o.inGameBGMusic();
         }},
        {"in-game music removed",
         [](auto& o) {
             o.removeInGameMusic();
             o.inGameBGMusic();
         }},
        {"in-game family removed",
         [](auto& o) {
             o.removeInGameSFX();
             o.loadInGameSFX();
             o.inGameBGMusic();
         }},
        {"fight finished", [](auto& o) { o.removeBossSFX(); }},
    };
    for (const auto& [name, stopEverything] : wholesale) {
        // A new harness per case, so the loops land on channels 3 and 4 each time and no list
        // carries over.
        zandrel::testing::GameHarness fresh;
        auto& o = fresh.game().optionsController();
        auto& r = *fresh.rt().audio().recorder();
        auto& a = fresh.rt().audio();
        fresh.game().loadDataController().loadDataFile();
        o.setAudioFormat(".mp3");
        o.loadInGameSFX();
        o.inGameBGMusic();
        o.loadBossSFX(C.CHAR_NAME2);
        o.playShadowBossSFX("fuse");
        o.playShadowBossSFX("move");
        ASSERT_TRUE(a.isBusy(3) && a.isBusy(4)) << name;
        stopEverything(o);
        // The next sounds take the channels the loops had.
        r.setLength(mp3("sfx/inGameCounter"), 60000);
        o.playPtsCountSFX(false);
        o.playPtsCountSFX(false);
        // Both channels must have changed hands, or the pause and stop below would have no new
        // sound to hit.
        ASSERT_EQ(r.playing(3), mp3("sfx/inGameCounter")) << name;
        ASSERT_EQ(r.playing(4), mp3("sfx/inGameCounter")) << name;
        // The Shadow pause and the game-over board reach for the boss loops.
        o.pauseBossSFX();
        o.stopBossSFX();
        EXPECT_TRUE(a.isPlaying(3)) << name;
        EXPECT_TRUE(a.isPlaying(4)) << name;
        EXPECT_TRUE(a.isPlaying(OptionsController::kMusicChannel)) << name;
    }
}

}  // namespace
