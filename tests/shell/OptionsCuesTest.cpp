// Effect cues: which file each plays, on which channel, how often, at what volume.
#include <functional>
#include <set>

#include "OptionsTestSupport.h"

namespace {

using zandrel::Constants;
using zandrel::OptionsController;
using zandrel::testing::mp3;
using zandrel::testing::OptionsFixture;

// Fires effect cues of the options controller against an audio recorder and checks the calls they
// leave behind. effectCues() is a table of cue, family and expected file; the Cues fixture loads a
// family, and expectPlaysOnce() reads the recorded play and volume calls. The table tests keep one
// order: load the sounds, clear the record, fire the cue, inspect, then stop all channels so that
// the next cue finds a free one. Further tests cover the randomly drawn cry, arguments that match
// nothing, a full set of channels and a file that is missing.
enum class Family { Menu, InGame, Both };

struct Cue {
    const char* name;
    // The controller and constants come in as parameters because the table is static while
    // googletest builds a new fixture for each test; a captured fixture would dangle in the next
    // one.
    std::function<void(OptionsController&, const Constants&)> play;
    // Both marks a cue that must sound with either family loaded, so its row is checked twice.
    Family family;
    const char* sound;
};

// Built on the first call and shared afterwards. A new cue needs one row here, with the family
// whose load makes it audible. The same file may stand in two rows: sfx/offOnSwitch is the menu's
// switch click and the game's lights cue. countNoArgument pins the default of playPtsCountSFX(),
// which gives the end sound, not the tick.
const std::vector<Cue>& effectCues() {
    static const std::vector<Cue> cues{
        {"subMenu", [](auto& o, auto&) { o.playSubMenuSFX(); }, Family::Both, "sfx/subMenu"},
        {"subMenuBtn", [](auto& o, auto&) { o.playSubMenuBtnSFX(); }, Family::Both, "sfx/subMenuBtn"},
        {"dropMenu", [](auto& o, auto&) { o.playDropMenuSFX(); }, Family::Both, "sfx/dropMenu"},
        {"menuGong", [](auto& o, auto&) { o.playMenuGongSFX(); }, Family::Both, "sfx/menuGong"},
        {"unlock", [](auto& o, auto&) { o.playUnlockAchievementSFX(); }, Family::Both, "sfx/unlockPrize"},
        {"tabs", [](auto& o, auto&) { o.playTabsBtnSFX(); }, Family::Menu, "sfx/menuTabBtn"},
        {"paper", [](auto& o, auto&) { o.playPaperBtnSFX(); }, Family::Menu, "sfx/menuPaperBtn"},
        {"pageFlip", [](auto& o, auto&) { o.playPageFlipSFX(); }, Family::Menu, "sfx/menuPageFlip"},
        {"switch", [](auto& o, auto&) { o.playSwitchClickSFX(); }, Family::Menu, "sfx/offOnSwitch"},
        {"back", [](auto& o, auto&) { o.playBackBtnSFX(); }, Family::Menu, "sfx/backBtn"},
        {"charMove", [](auto& o, auto&) { o.playCharMoveTickSFX(); }, Family::Menu, "sfx/charSelectCharMove"},
        {"cry1", [](auto& o, auto& C) { o.playCharKungFuSFX(C.CHAR_NAME1); }, Family::Menu, "sfx/charSelectOldBird"},
        {"cry2", [](auto& o, auto& C) { o.playCharKungFuSFX(C.CHAR_NAME2); }, Family::Menu, "sfx/charSelectShadow"},
        {"cry3", [](auto& o, auto& C) { o.playCharKungFuSFX(C.CHAR_NAME3); }, Family::Menu, "sfx/charSelectTwoFace"},
        {"cry4", [](auto& o, auto& C) { o.playCharKungFuSFX(C.CHAR_NAME4); }, Family::Menu,
         "sfx/charSelectPretender"},
        {"cry5", [](auto& o, auto& C) { o.playCharKungFuSFX(C.CHAR_NAME5); }, Family::Menu, "sfx/charSelectBimbo"},
        {"cry6", [](auto& o, auto& C) { o.playCharKungFuSFX(C.CHAR_NAME6); }, Family::Menu,
         "sfx/charSelectHypocrite"},
        {"stabOldBirds", [](auto& o, auto&) { o.playStabsSFX("oldBirds"); }, Family::InGame,
         "sfx/inGameOuchOldBirds"},
        {"stabShadow", [](auto& o, auto&) { o.playStabsSFX("shadowSotongs"); }, Family::InGame,
         "sfx/inGameOuchShadow"},
        {"stabTwoFace", [](auto& o, auto&) { o.playStabsSFX("twoFace"); }, Family::InGame, "sfx/inGameOuchTwoFace"},
        {"stabPretender", [](auto& o, auto&) { o.playStabsSFX("pretenders"); }, Family::InGame,
         "sfx/inGameOuchPretender"},
        {"stabBimbo", [](auto& o, auto&) { o.playStabsSFX("officeBimbos"); }, Family::InGame, "sfx/inGameOuchBimbo"},
        {"stabHypocrite", [](auto& o, auto&) { o.playStabsSFX("hypocrytes"); }, Family::InGame,
         "sfx/inGameOuchHypocrite"},
        {"pop", [](auto& o, auto&) { o.playPopSFX(); }, Family::InGame, "sfx/inGamePop1"},
        {"swipe", [](auto& o, auto&) { o.playSwipeSFX(); }, Family::InGame, "sfx/inGameFlip"},
        {"gameGong", [](auto& o, auto&) { o.playGameGongSFX(); }, Family::InGame, "sfx/inGameSkillGong"},
        {"charge", [](auto& o, auto&) { o.playSkillSFX("charge"); }, Family::InGame, "sfx/charging"},
        {"aura", [](auto& o, auto&) { o.playSkillSFX("aura"); }, Family::InGame, "sfx/skillAuraFinish"},
        {"iceAppear", [](auto& o, auto&) { o.playIceWallSFX("appear"); }, Family::InGame, "sfx/iceWall"},
        {"iceCrack", [](auto& o, auto&) { o.playIceWallSFX("crack"); }, Family::InGame, "sfx/iceCrack"},
        {"iceBreak", [](auto& o, auto&) { o.playIceWallSFX("break"); }, Family::InGame, "sfx/iceBreak"},
        {"liftDoor", [](auto& o, auto&) { o.playLiftSFX("door"); }, Family::InGame, "sfx/inGameLiftDoor"},
        {"liftBell", [](auto& o, auto&) { o.playLiftSFX("bell"); }, Family::InGame, "sfx/inGameLiftBell"},
        {"glass", [](auto& o, auto&) { o.playGlassBreakSFX(); }, Family::InGame, "sfx/inGameGlassBreak"},
        {"flash", [](auto& o, auto&) { o.playFlashTransitSFX(); }, Family::InGame, "sfx/flashTransit"},
        {"bossHit", [](auto& o, auto&) { o.playBossSFX("hit"); }, Family::InGame, "sfx/hitSFX"},
        {"bossRight", [](auto& o, auto&) { o.playBossSFX("right"); }, Family::InGame, "sfx/right"},
        {"bossWrong", [](auto& o, auto&) { o.playBossSFX("wrong"); }, Family::InGame, "sfx/wrong"},
        {"bossReady", [](auto& o, auto&) { o.playBossSFX("ready"); }, Family::InGame, "sfx/ready"},
        {"bossFight", [](auto& o, auto&) { o.playBossSFX("fight"); }, Family::InGame, "sfx/fight"},
        {"death1", [](auto& o, auto& C) { o.playBossDeathSFX(C.CHAR_NAME1); }, Family::InGame, "sfx/bossOldBirdEcho"},
        {"death2", [](auto& o, auto& C) { o.playBossDeathSFX(C.CHAR_NAME2); }, Family::InGame, "sfx/bossShadowEcho"},
        {"death3", [](auto& o, auto& C) { o.playBossDeathSFX(C.CHAR_NAME3); }, Family::InGame, "sfx/bossTwoFaceEcho"},
        {"death4", [](auto& o, auto& C) { o.playBossDeathSFX(C.CHAR_NAME4); }, Family::InGame,
         "sfx/bossPretenderEcho"},
        {"death5", [](auto& o, auto& C) { o.playBossDeathSFX(C.CHAR_NAME5); }, Family::InGame, "sfx/bossBimboEcho"},
        {"death6", [](auto& o, auto& C) { o.playBossDeathSFX(C.CHAR_NAME6); }, Family::InGame,
         "sfx/bossHypocriteEcho"},
        {"starExplode", [](auto& o, auto&) { o.playStarExplodeSFX(); }, Family::InGame, "sfx/starExplode"},
        {"star1", [](auto& o, auto&) { o.playStarAwardSFX(1); }, Family::InGame, "sfx/inGameStarAward1"},
        {"star2", [](auto& o, auto&) { o.playStarAwardSFX(2); }, Family::InGame, "sfx/inGameStarAward2"},
        {"star3", [](auto& o, auto&) { o.playStarAwardSFX(3); }, Family::InGame, "sfx/inGameStarAward3"},
        {"countTick", [](auto& o, auto&) { o.playPtsCountSFX(false); }, Family::InGame, "sfx/inGameCounter"},
        {"countEnd", [](auto& o, auto&) { o.playPtsCountSFX(true); }, Family::InGame, "sfx/inGameCounterEnd"},
        {"countNoArgument", [](auto& o, auto&) { o.playPtsCountSFX(); }, Family::InGame, "sfx/inGameCounterEnd"},
        {"lights", [](auto& o, auto&) { o.playLightsOnOffSFX(); }, Family::InGame, "sfx/offOnSwitch"},
        {"gameOver", [](auto& o, auto&) { o.playGameOverSFX(); }, Family::InGame, "sfx/gameOverTune"},
    };
    return cues;
}

struct Cues : OptionsFixture {
    // Loads one family and leaves the other as it is, so a caller that switches families removes
    // the first itself.
    void loadFamily(bool menu) {
        if (menu)
            oc.loadMainMenuSFX();
        else
            oc.loadInGameSFX();
    }
    // The cue plays its sound once on one free channel, then sets that
    // channel, and only that one, to the effects volume.
    void expectPlaysOnce(const std::string& sound, int plays, const std::string& label) {
        // Reads every play since the last rec.clearCalls(), so the caller clears the record just
        // before the cue; plays of earlier cues would otherwise spoil the count.
        const auto played = rec.callsOf("play");
        // A failed ASSERT leaves only this helper, not the test: it guards the played[0] reads
        // below, and the caller's loop goes on with the next cue.
        ASSERT_EQ(played.size(), 1u) << label;
        EXPECT_EQ(played[0].path, mp3(sound)) << label;
        EXPECT_EQ(played[0].plays, plays) << label;
        // Channels up to the jingle channel are reserved, so an effect that landed there would cut
        // into the music or a jingle.
        EXPECT_GT(played[0].channel, OptionsController::kJingleChannel) << label;
        const auto volumes = rec.callsOf("volume");
        ASSERT_EQ(volumes.size(), 1u) << label;
        EXPECT_EQ(volumes[0].channel, played[0].channel) << label;
        // Tied to the SOUND_VOL of 150 that callers set first: 150 on the scale of 200 is 0.75.
        EXPECT_DOUBLE_EQ(volumes[0].value, 0.75) << label;
    }
};

TEST_F(Cues, EveryEffectCuePlaysItsFileOnceAtTheEffectsVolumeInItsFamilies) {
    data().SOUND_VOL = 150;
    for (bool menu : {true, false}) {
        loadFamily(menu);
        for (const Cue& cue : effectCues()) {
            // Skips a cue whose family isn't the loaded one. An InGame row in the menu pass gives
            // false != true and is skipped; in the game pass false != false lets it through. Both
            // never reaches the second test.
            if (cue.family != Family::Both && (cue.family == Family::Menu) != menu) continue;
            rec.clearCalls();
            cue.play(oc, C);
            expectPlaysOnce(cue.sound, 1, std::string(cue.name) + (menu ? " in the menu" : " in a game"));
            // Frees the channel for the next cue. Otherwise sounds could pile up until a cue found
            // no free channel and played nothing.
            audio.stopAll();
        }
        // With the menu family gone, the second pass holds only the in-game sounds, so a Both cue
        // can't borrow one that the menu loaded.
        if (menu) oc.removeMainMenuSFX();
    }
}

// The last column separates one-shots from loops: the Shadow's move and fuse and Two-Face's tick
// repeat until stopped, the rest play once.
TEST_F(Cues, BossSetCuesPlayOnceOrLoopUntilStopped) {
    struct Case {
        std::string_view boss;
        std::function<void(OptionsController&)> play;
        const char* sound;
        int plays;  // 0: for ever
    };
    const std::vector<Case> cases{
        {C.CHAR_NAME1, [](auto& o) { o.playOldBirdBossSFX(); }, "sfx/switchShell", 1},
        {C.CHAR_NAME2, [](auto& o) { o.playShadowBossSFX("move"); }, "sfx/shadowBossMove", 0},
        {C.CHAR_NAME2, [](auto& o) { o.playShadowBossSFX("fuse"); }, "sfx/shadowBossBomb", 0},
        {C.CHAR_NAME2, [](auto& o) { o.playShadowBossSFX("explode"); }, "sfx/shadowBossBombExplode", 1},
        {C.CHAR_NAME3, [](auto& o) { o.playTwoFaceBossSFX("tick"); }, "sfx/twoFaceBossTick", 0},
        {C.CHAR_NAME3, [](auto& o) { o.playTwoFaceBossSFX("switch"); }, "sfx/offOnSwitch", 1},
        {C.CHAR_NAME5, [](auto& o) { o.playBimboBossSFX("reload"); }, "sfx/bimboBossReload", 1},
        {C.CHAR_NAME5, [](auto& o) { o.playBimboBossSFX("kiss"); }, "sfx/bimboBossKiss", 1},
        {C.CHAR_NAME5, [](auto& o) { o.playBimboBossSFX("fire"); }, "sfx/bimboBossFire", 1},
        {C.CHAR_NAME5, [](auto& o) { o.playBimboBossSFX("explode"); }, "sfx/shadowBossBombExplode", 1},
    };
    data().SOUND_VOL = 150;
    oc.loadInGameSFX();
    for (const Case& c : cases) {
        oc.loadBossSFX(c.boss);
        rec.clearCalls();
        c.play(oc);
        expectPlaysOnce(c.sound, c.plays, c.sound);
        // The loops end before their sounds are released, and stopAll() then clears whatever
        // one-shot is still on a channel.
        oc.stopBossSFX();
        oc.removeBossSFX();
        audio.stopAll();
    }
}

// The cry is drawn at random, so the test repeats it. With even, independent draws the chance that
// 60 calls miss one of three cries is about 3 * (2/3)^60, less than one in a billion, so a failure
// points to a cry that is out of reach.
TEST_F(Cues, ANormalStabDrawsEachOfTheThreeCries) {
    oc.loadInGameSFX();
    rec.clearCalls();
    for (int i = 0; i < 60; ++i) {
        oc.playStabsSFX("normal");
        audio.stopAll();
    }
    const auto played = paths("play");
    ASSERT_EQ(played.size(), 60u);
    const std::set<std::string> heard(played.begin(), played.end());
    EXPECT_EQ(heard, (std::set<std::string>{mp3("sfx/inGameOuchNormal1"), mp3("sfx/inGameOuchNormal2"),
                                            mp3("sfx/inGameOuchNormal3")}));
}

TEST_F(Cues, AnArgumentThatMatchesNoSoundPlaysNothingAndSetsNoVolume) {
    // The lambdas capture the fixture by reference and run only in the loop below, after the
    // in-game family is loaded. Several arguments are valid elsewhere: tick belongs to Two-Face,
    // move and fuse to the Shadow. Stars run from 1 to 3, so 0 and 4 test both ends.
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"stab of a boss kind", [&] { oc.playStabsSFX("boss"); }},
        {"stab of a look", [&] { oc.playStabsSFX("enemy1"); }},
        {"cry of the seventh", [&] { oc.playCharKungFuSFX(C.CHAR_NAME7); }},
        {"cry of no one", [&] { oc.playCharKungFuSFX(""); }},
        {"death of the seventh", [&] { oc.playBossDeathSFX(C.CHAR_NAME7); }},
        {"star 0", [&] { oc.playStarAwardSFX(0); }},
        {"star 4", [&] { oc.playStarAwardSFX(4); }},
        {"skill", [&] { oc.playSkillSFX("cast"); }},
        {"ice wall", [&] { oc.playIceWallSFX("melt"); }},
        {"lift", [&] { oc.playLiftSFX("floor"); }},
        {"boss cue", [&] { oc.playBossSFX("win"); }},
        {"shadow", [&] { oc.playShadowBossSFX("tick"); }},
        {"two-face", [&] { oc.playTwoFaceBossSFX("move"); }},
        {"bimbo", [&] { oc.playBimboBossSFX("fuse"); }},
        // A cue of the family that is not loaded.
        {"menu cue in a game", [&] { oc.playTabsBtnSFX(); }},
        {"boss set not loaded", [&] { oc.playOldBirdBossSFX(); }},
    };
    oc.loadInGameSFX();
    for (const auto& [name, cue] : cases) {
        rec.clearCalls();
        cue();
        EXPECT_TRUE(rec.callsOf("play").empty()) << name;
        EXPECT_TRUE(rec.callsOf("volume").empty()) << name;
    }
}

// When no channel is free a cue is dropped, not queued, and it doesn't take a channel from a sound
// that is playing.
TEST_F(Cues, WithEveryFreeChannelBusyACueActsOnNoChannelAtAll) {
    oc.loadInGameSFX();
    oc.loadBossSFX(C.CHAR_NAME2);
    // A long length keeps every counter sounding to the end of the test; if one ran out, its
    // channel would be free and the cues below would play.
    rec.setLength(mp3("sfx/inGameCounter"), 60000);
    for (int ch = 3; ch <= engine::kAudioChannels; ++ch) oc.playPtsCountSFX(false);
    // Shows that the fill reached the last channel; otherwise the silence checked below could have
    // another cause.
    ASSERT_TRUE(audio.isBusy(engine::kAudioChannels));
    rec.clearCalls();
    oc.playGlassBreakSFX();
    oc.playShadowBossSFX("move");
    // With nullopt, both setters must leave every channel's volume alone.
    oc.setSoundVol(std::nullopt);
    oc.setMusicVol(std::nullopt);
    EXPECT_TRUE(rec.callsOf("play").empty());
    EXPECT_TRUE(rec.callsOf("volume").empty());
    // The loop that found no channel never joined the list: stopping the
    // loops leaves the counters playing.
    oc.stopBossSFX();
    EXPECT_TRUE(rec.callsOf("stop").empty());
    for (int ch = 3; ch <= engine::kAudioChannels; ++ch) EXPECT_TRUE(audio.isPlaying(ch)) << ch;
}

// A missing file costs only its own cue: the swipe leaves no play call, the pop after it still
// sounds, and the log names the file.
TEST_F(Cues, AMissingFilePlaysSilentAndTheGameGoesOn) {
    rec.setMissing(mp3("sfx/inGameFlip"));
    oc.loadInGameSFX();
    rec.clearCalls();
    oc.playSwipeSFX();
    oc.playPopSFX();
    EXPECT_EQ(paths("play"), (std::vector<std::string>{mp3("sfx/inGamePop1")}));
    EXPECT_TRUE(std::any_of(h.logLines().begin(), h.logLines().end(),
                            [](const std::string& l) { return l.find("sfx/inGameFlip") != std::string::npos; }));
}

}  // namespace
