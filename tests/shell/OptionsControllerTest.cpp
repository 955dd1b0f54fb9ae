// The options page's logic through real touches: the two volume sliders,
// the tutorial and vibration switches, and what each one saves.
#include "OptionsTestSupport.h"
#include "engine/Files.h"
#include "shell/MenuController.h"

namespace {

using zandrel::OptionsController;
using zandrel::PlayerData;
using zandrel::testing::mp3;
using zandrel::testing::OptionsFixture;

// The heights of the three rows of controls; the two switches share the last one.
constexpr double kMusicRow = 151;
constexpr double kSoundRow = 247;
constexpr double kSwitchRow = 358;

// The two volumes differ, so a slider that wrote to the wrong field would show. They are saved at
// once, which gives reloaded() a known file to compare with the record in memory.
struct OptionsPage : OptionsFixture {
    OptionsPage() {
        data().MUSIC_VOL = 100;
        data().SOUND_VOL = 120;
        game.loadDataController().saveData();
    }
    // The page has to be built by optionsScreen() before setupOptionsScreen() can wire its knobs
    // and switches. The music and effects are made ready by hand, because these tests do not go
    // through the game's start.
    void openPage() {
        oc.playMenuBGMusic();
        oc.loadMainMenuSFX();
        oc.optionsScreen();
        oc.setupOptionsScreen();
        h.advanceFrames(1);
    }
    // A point on the knob of a slider with the given value.
    static double onKnob(double value) { return 50 + value + 8; }
    // A separate reader loads the file into its own record, so the one in the running game is left
    // as it is and unsaved changes stay visible as a difference.
    PlayerData reloaded() {
        zandrel::LoadDataController reader(game);
        reader.loadDataFile();
        return reader.data();
    }
    int clicks() const {
        int n = 0;
        for (const auto& c : rec.callsOf("play")) n += c.path == mp3("sfx/offOnSwitch");
        return n;
    }
};

// The value is the finger's x less 50, held to 200 at the right: 230 gives 180, and 310 would give
// 260 but stops at 200. To the left of 50 it becomes 1, not 0, and only a finger exactly on 50
// gives 0. The y of the finger plays no part once the knob is held.
TEST_F(OptionsPage, DraggingAKnobSetsItsVolumeFromTheFingersDistanceToTheBarsStart) {
    struct Case {
        bool music;
        double toX, toY;
        double value;  // the slider's value after the drag
    } cases[] = {
        {true, 100, kMusicRow, 50},
        {true, 230, kMusicRow, 180},
        {true, 50, kMusicRow, 0},     // exactly at the start
        {true, 20, kMusicRow, 1},     // left past the start keeps one point
        {true, 250, kMusicRow, 200},  // the right end
        {true, 310, kMusicRow, 200},  // past it
        {true, 130, 300, 80},         // anywhere on the page, not only on its row
        {false, 80, kSoundRow, 30},
        {false, 0, kSoundRow, 1},
        {false, 300, 40, 200},
    };
    for (const Case& c : cases) {
        // A new game for each case, so a volume set by one drag is not the starting point of the
        // next. The fixture's own game stays idle here.
        zandrel::testing::GameHarness fresh;
        auto& o = fresh.game().optionsController();
        auto& loader = fresh.game().loadDataController();
        loader.loadDataFile();
        loader.data().MUSIC_VOL = 100;
        loader.data().SOUND_VOL = 120;
        o.setAudioFormat(".mp3");
        // Starting the music now, at a stored volume of 100, sets the channel to 100 / 200 = 0.5,
        // the figure that the sound slider's cases must leave alone.
        o.playMenuBGMusic();
        o.optionsScreen();
        o.setupOptionsScreen();
        const double start = c.music ? 100 : 120;
        fresh.drag(onKnob(start), c.music ? kMusicRow : kSoundRow, c.toX, c.toY);

        const auto& view = *o.optionsView();
        const auto bar = c.music ? view.musicBar : view.soundBar;
        const auto knob = c.music ? view.musicBtn : view.soundBtn;
        const double stored = c.music ? loader.data().MUSIC_VOL : loader.data().SOUND_VOL;
        EXPECT_DOUBLE_EQ(stored, c.value) << c.toX;
        // The bar's scale is the value itself, and the knob sits at its far end, so record, bar
        // and knob must all agree after the drag.
        EXPECT_DOUBLE_EQ(bar->xScale, c.value) << c.toX;
        EXPECT_DOUBLE_EQ(knob->x, 50 + c.value) << c.toX;
        // The playing music follows the music slider at once; the effects
        // volume waits for the next effect.
        const double music = c.music ? c.value / 200 : 0.5;
        EXPECT_DOUBLE_EQ(fresh.rt().audio().volume(OptionsController::kMusicChannel), music) << c.toX;
        EXPECT_GE(fresh.rt().audio().volume(OptionsController::kMusicChannel), 0.0);
        EXPECT_LE(fresh.rt().audio().volume(OptionsController::kMusicChannel), 1.0);
        // The jingle channel keeps the volume of the last menu music start.
        EXPECT_DOUBLE_EQ(fresh.rt().audio().volume(OptionsController::kJingleChannel), 0.5) << c.toX;
    }
}

TEST_F(OptionsPage, TheNewEffectsVolumeTakesEffectFromTheNextEffectAndIsSavedWithTheRecord) {
    openPage();
    h.drag(onKnob(120), kSoundRow, 200, kSoundRow);
    ASSERT_DOUBLE_EQ(data().SOUND_VOL, 150);
    // Nothing is written until the page's fold saves.
    EXPECT_DOUBLE_EQ(reloaded().SOUND_VOL, 120);
    // Cleared so that the single volume call counted below can only come from the effect played
    // next.
    rec.clearCalls();
    oc.playTabsBtnSFX();
    ASSERT_EQ(rec.callsOf("volume").size(), 1u);
    // The finger ended at 200, which is a value of 150, and 150 / 200 is 0.75.
    EXPECT_DOUBLE_EQ(rec.callsOf("volume")[0].value, 0.75);
    game.loadDataController().saveData();
    EXPECT_DOUBLE_EQ(reloaded().SOUND_VOL, 150);
}

// The finger is released over the tab bar or outside the window, or the touch is cancelled. In
// each case the slider must be let go, or the next touch anywhere on the page would go on moving
// it.
TEST_F(OptionsPage, ADragThatEndsOffThePageLetsTheSliderGo) {
    struct Case {
        const char* phase;
        double x, y;
    } cases[] = {
        {"ended", 120, 450},    // over the tab bar
        {"ended", 120, 700},    // off the window
        {"cancelled", 120, 450},
        {"cancelled", 120, 200},
    };
    for (const Case& c : cases) {
        zandrel::testing::GameHarness fresh;
        auto& o = fresh.game().optionsController();
        auto& loader = fresh.game().loadDataController();
        loader.loadDataFile();
        // Only the music volume is set here; the sound volume keeps its default of 200, which the
        // last check relies on.
        loader.data().MUSIC_VOL = 100;
        o.optionsScreen();
        o.setupOptionsScreen();
        fresh.touch("began", onKnob(100), kMusicRow);
        fresh.advanceFrames(1);
        // This is the last move that counts: 130 - 50 = 80.
        fresh.touch("moved", 130, 300);
        fresh.advanceFrames(1);
        // This move is already too low to reach the page. Had it counted, the value would be 120 -
        // 50 = 70.
        fresh.touch("moved", 120, 440);
        fresh.advanceFrames(1);
        fresh.touch(c.phase, c.x, c.y);
        fresh.advanceFrames(1);
        // Still 80, even for the touch cancelled at (120, 200), so the closing phase does not set
        // a value of 70 there either.
        ASSERT_DOUBLE_EQ(loader.data().MUSIC_VOL, 80) << c.phase << " " << c.y;
        // A later drag that starts away from both knobs moves nothing.
        fresh.drag(200, 100, 60, 100);
        fresh.drag(310, 100, 280, 200);
        EXPECT_DOUBLE_EQ(loader.data().MUSIC_VOL, 80) << c.phase << " " << c.y;
        EXPECT_DOUBLE_EQ(loader.data().SOUND_VOL, 200) << c.phase << " " << c.y;
    }
}

// The selected slider is kept apart from the page's objects, so a page left in the middle of a
// drag could hand its selection on to the next visit.
TEST_F(OptionsPage, WiringAndUnwiringThePageClearTheSelection) {
    openPage();
    h.touch("began", onKnob(100), kMusicRow);
    h.advanceFrames(1);
    // The tab bar switches pages while the finger is still down.
    oc.removeOptionsListeners();
    oc.optionsScreen();
    oc.setupOptionsScreen();
    // With the old selection still in force, this move would set the music volume to 70 - 50 = 20.
    h.touch("moved", 70, 100);
    h.advanceFrames(1);
    h.touch("ended", 70, 100);
    h.advanceFrames(1);
    EXPECT_DOUBLE_EQ(data().MUSIC_VOL, 100);
    // With the listeners gone, the knobs and switches are dead.
    oc.removeOptionsListeners();
    h.drag(onKnob(100), kMusicRow, 70, kMusicRow);
    // On a wired page this tap would turn the tutorial off; TUTSTATE staying 1 shows that the
    // switch no longer listens.
    h.tap(51, kSwitchRow);
    EXPECT_DOUBLE_EQ(data().MUSIC_VOL, 100);
    EXPECT_EQ(data().TUTSTATE, 1);
    EXPECT_DOUBLE_EQ(audio.volume(OptionsController::kMusicChannel), 0.5);
}

// Each switch has an off side and an on side, at x = 51 and 113 for the tutorial and at 203 and
// 265 for vibration. A tap on the side already chosen must not click, save or change anything.
TEST_F(OptionsPage, ASwitchActsOnlyWhenTheTapChangesIt) {
    struct Case {
        const char* name;
        bool tutorial;
        bool startsOn;
        double tapX;
        bool changes;
    } cases[] = {
        {"tutorial off", true, true, 51, true},     {"tutorial on", true, false, 113, true},
        {"tutorial on again", true, true, 113, false}, {"tutorial off again", true, false, 51, false},
        {"vibration off", false, true, 203, true},  {"vibration on", false, false, 265, true},
        {"vibration on again", false, true, 265, false}, {"vibration off again", false, false, 203, false},
    };
    for (const Case& c : cases) {
        zandrel::testing::GameHarness fresh;
        auto& o = fresh.game().optionsController();
        auto& loader = fresh.game().loadDataController();
        loader.loadDataFile();
        o.setAudioFormat(".mp3");
        o.loadMainMenuSFX();
        PlayerData& d = loader.data();
        (c.tutorial ? d.TUTSTATE : d.VIBRATION) = c.startsOn ? 1 : 0;
        // Puts the starting state into the file while HIGHSCORE is still 0, so that the file and
        // the memory differ only by the 777 set next.
        loader.saveData();
        // Unsaved in memory: a save by the tap would write it.
        d.HIGHSCORE = 777;
        o.optionsScreen();
        o.setupOptionsScreen();
        auto& r = *fresh.rt().audio().recorder();
        // Cleared after the page is up, so the plays counted below come from the tap alone.
        r.clearCalls();
        fresh.tap(c.tapX, kSwitchRow);

        // The switch ends in the other state only if the tap changes it: on with a change gives
        // off, off without a change stays off.
        const bool nowOn = c.startsOn != c.changes;
        const auto& view = *o.optionsView();
        const auto& state = c.tutorial ? view.tutBtnState : view.vibBtnState;
        EXPECT_EQ(state.on->isVisible, nowOn) << c.name;
        EXPECT_EQ(state.off->isVisible, !nowOn) << c.name;
        EXPECT_EQ(c.tutorial ? d.TUTSTATE : d.VIBRATION, nowOn ? 1 : 0) << c.name;
        EXPECT_EQ(r.callsOf("play").size(), c.changes ? 1u : 0u) << c.name;
        if (c.changes) {
            EXPECT_EQ(r.callsOf("play")[0].path, mp3("sfx/offOnSwitch")) << c.name;
        }
        // Only the tutorial switch saves.
        zandrel::LoadDataController reader(fresh.game());
        reader.loadDataFile();
        // The high score serves as a marker for a save: 777 can reach the file only if the tap
        // wrote the whole record, and 0 means the file is still the one from before the tap.
        EXPECT_EQ(reader.data().HIGHSCORE, c.tutorial && c.changes ? 777 : 0) << c.name;
        // The other switch is untouched.
        EXPECT_EQ(c.tutorial ? d.VIBRATION : d.TUTSTATE, 1) << c.name;
    }
}

TEST_F(OptionsPage, TheTutorialSwitchSetsEveryTutorialFlagPendingOrSeen) {
    const PlayerData defaults = game.loadDataController().setDefaultData();
    // Flattens the flags into one list in a fixed order, so that a single comparison covers them
    // all and a flag the switch missed shows up. FLAGTUT has to stay first, because the expected
    // list below treats index 0 differently.
    auto flagsOf = [](const PlayerData& d) {
        std::vector<std::int64_t> f{d.FLAGTUT, d.FLAGTUTSTAMINA, d.FLAGTUTSTABFRONT, d.FLAGTUTDONE,
                                    d.FLAGTUTCOMBOSKILL};
        for (std::size_t clan = 0; clan < zandrel::kClanKeys.size(); ++clan) f.push_back(d.FLAGCLANTUT.at(clan));
        const auto& b = d.FLAGBOSSTUT;
        f.insert(f.end(), {b.BONUS, b.OLDBIRD, b.SHADOW, b.TWOFACE, b.PRETENDER, b.BIMBO, b.HYPOCRITE, b.INFECTED,
                           b.LASTBOSS});
        return f;
    };
    // A player part-way through the tutorials.
    data().FLAGTUT = 2;
    data().FLAGTUTCOMBOSKILL = 1;
    data().FLAGCLANTUT.TWOFACE = 1;
    data().FLAGBOSSTUT.BONUS = 1;
    openPage();
    h.tap(51, kSwitchRow);
    // Switching the tutorial off marks each flag in the list as seen with 1, except FLAGTUT, whose
    // finished value is 3.
    std::vector<std::int64_t> seen(flagsOf(defaults).size(), 1);
    seen[0] = 3;
    EXPECT_EQ(flagsOf(data()), seen);
    EXPECT_EQ(flagsOf(reloaded()), seen);
    EXPECT_EQ(reloaded().TUTSTATE, 0);

    // Switching it on again goes back to the defaults, not to the half-played values from before,
    // so the player meets every tutorial in the list again.
    h.tap(113, kSwitchRow);
    EXPECT_EQ(flagsOf(data()), flagsOf(defaults));
    EXPECT_EQ(flagsOf(reloaded()), flagsOf(defaults));
    EXPECT_EQ(reloaded().TUTSTATE, 1);
    EXPECT_EQ(clicks(), 2);
}

}  // namespace

namespace {

// Here the page is opened, wired, saved and unwired by the menu itself, where the tests above call
// those steps by hand.
TEST(OptionsThroughTheMenu, TheOptionsTabWiresThePageAfterItsFoldAndLeavingItUnwiresIt) {
    zandrel::testing::GameHarness h;
    auto& menu = h.game().menuController();
    auto& oc = h.game().optionsController();
    h.game().start();
    ASSERT_TRUE(h.runUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
    auto& data = h.game().loadDataController().data();
    // The drags below start at x = 158, which is on the knob only while the default music volume
    // is 100.
    ASSERT_DOUBLE_EQ(data.MUSIC_VOL, 100);
    EXPECT_TRUE(h.rt().audio().recorder()->playing(OptionsController::kMusicChannel).starts_with("music/menuMusic"));

    h.tap(160, 450);  // the options tab
    ASSERT_TRUE(oc.optionsView().has_value());
    // Until the old page has folded away the knobs take nothing.
    h.drag(158, kMusicRow, 100, kMusicRow, 2);
    EXPECT_DOUBLE_EQ(data.MUSIC_VOL, 100);
    ASSERT_TRUE(h.runUntil([&] { return !menu.pageAnimBusy(); }, 60));
    h.drag(158, kMusicRow, 100, kMusicRow);
    EXPECT_DOUBLE_EQ(data.MUSIC_VOL, 50);
    EXPECT_DOUBLE_EQ(h.rt().audio().volume(OptionsController::kMusicChannel), 0.25);

    h.tap(40, 450);  // home: the page folds away whole, its knobs with it
    ASSERT_TRUE(h.runUntil([&] { return !menu.pageAnimBusy(); }, 60));
    // The view still holds a value after the page has gone, so the button's own handle has to be
    // asked.
    EXPECT_FALSE(oc.optionsView()->musicBtn.exists());
    // Leaving the page saved the new volume.
    const auto saved = h.rt().files().readLines("data.txt");
    ASSERT_FALSE(saved.lines.empty());
    EXPECT_EQ(saved.lines[0], "50, 200");
    // With the value at 50 the knob stood at x = 100, so 108 would still be on it. A live knob
    // would end at 200 - 50 = 150.
    h.drag(108, kMusicRow, 200, kMusicRow);
    EXPECT_DOUBLE_EQ(data.MUSIC_VOL, 50);
}

}  // namespace
