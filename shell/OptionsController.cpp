/*
 * Loads, plays and disposes of the music, jingles and effects, and turns touches on the options
 * page into player settings. Streams live in three slots, for the menu music, the floor or boss
 * music and the jingle, and a slot is emptied before it is filled again. Effects work differently:
 * a family has to be acquired first, because a cue merely looks its path up in the sound table and
 * stays silent when it finds nothing. On the page, optionsScreen builds the view,
 * setupOptionsScreen wires it and removeOptionsListeners unwires it. A drag writes the new volume
 * into the player data, and the channel levels are worked out from there.
 */
#include "shell/OptionsController.h"

#include <algorithm>
#include <cmath>

#include "shell/Constants.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"

namespace zandrel {

namespace {

// Holders in the sound table.
constexpr const char* kMenuFamily = "menu";
constexpr const char* kInGameFamily = "inGame";
// A holder of its own, so a boss set can be released while the in-game family stays loaded.
constexpr const char* kBossSet = "boss";

// Listener names on the page's objects.
constexpr const char* kMusicKnob = "musicBtn";
constexpr const char* kSoundKnob = "soundBtn";
constexpr const char* kDragArea = "hitarea";
constexpr const char* kTutOn = "tutBtn.on";
constexpr const char* kTutOff = "tutBtn.off";
constexpr const char* kVibOn = "vibBtn.on";
constexpr const char* kVibOff = "vibBtn.off";
constexpr const char* kTouchEnds = "sliderRelease";

}  // namespace

// Members initialise in the order they are declared, so scope_ and ext_ already exist when sounds_
// receives them.
OptionsController::OptionsController(Game& game)
    : game_(game), scope_(game.rt(), "OptionsController"), sounds_(scope_, ext_) {
    // Reserving up to the higher of the two numbers covers channels 1 and 2, so an effect that
    // names no channel cannot land on the music or the jingle.
    game_.rt().audio().reserveChannels(kJingleChannel);
}

OptionsController::~OptionsController() = default;

PlayerData& OptionsController::data() { return game_.loadDataController().data(); }

// Turns a stored volume into the 0 to 1 scale the audio channels take: with a maximum of 200, a
// stored 50 gives 0.25 and a stored 300 is held at 1.
double OptionsController::level(double volume) const {
    const double v = volume / game_.constants().MAX_VOLUME;
    // The NaN test has to come first, since clamp would hand a NaN (from 0 divided by 0) straight
    // through.
    return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}

// ---- Set-up and volume ----

void OptionsController::setAudioFormat(const std::string& ext) {
    // The extension is held twice: ext_ serves the streams loaded here, the table's own serves the
    // effects. Both must change together, and before the first load, because loadStream appends
    // whatever ext_ holds at that moment.
    ext_ = ext;
    sounds_.setExtension(ext);
}

void OptionsController::setMusicVol(std::optional<int> channel) {
    if (channel) game_.rt().audio().setVolume(level(data().MUSIC_VOL), *channel);
}

void OptionsController::setSoundVol(std::optional<int> channel) {
    if (channel) game_.rt().audio().setVolume(level(data().SOUND_VOL), *channel);
}

// The soft level is on the 0 to 1 scale and is compared with the player's setting, not with what
// the channel plays at now. With the player at 0.25, a request for 0.4 changes nothing, so
// softening can't make the music louder. With restore set, softLevel is ignored.
void OptionsController::softenInGameMusic(std::optional<double> softLevel, bool restore) {
    if (restore) {
        setMusicVol(kMusicChannel);
        return;
    }
    if (softLevel && *softLevel < level(data().MUSIC_VOL))
        game_.rt().audio().setVolume(*softLevel, kMusicChannel);
}

// ---- Streams ----

engine::SoundId OptionsController::loadStream(std::string_view path) {
    return scope_.loadStream(std::string(path) + ext_);
}

// Clears the caller's own handle after disposing of it, so releasing the same slot twice does
// nothing the second time.
void OptionsController::release(engine::SoundId& stream) {
    if (stream.isNull()) return;
    scope_.dispose(stream);
    stream = {};
}

void OptionsController::stopEveryChannel() {
    game_.rt().audio().stopAll();
    // The channels are free for any sound now; none of them is a boss loop any more.
    bossLoops_.clear();
}

// Both channels get their level before anything plays, so the music starts at the player's volume.
// The jingle channel is set here because playJingle sets no volume itself.
void OptionsController::playMenuBGMusic() {
    setMusicVol(kMusicChannel);
    setMusicVol(kJingleChannel);
    release(menuMusic_);
    menuMusic_ = loadStream("music/menuMusic");
    game_.rt().audio().play(menuMusic_, {kMusicChannel, engine::Loops::forever()});
}

// Stops all sound, effects included, not just the menu music; the stream is disposed of only once
// its channel is silent.
void OptionsController::removeMenuBGMusic() {
    stopEveryChannel();
    release(menuMusic_);
}

// Floor and boss music share one slot, so loading either disposes of the other. No volume is set
// here: a channel lowered by softenInGameMusic needs its restore call to come back up.
void OptionsController::playFloorMusic(std::string_view path) {
    release(floorMusic_);
    floorMusic_ = loadStream(path);
    game_.rt().audio().play(floorMusic_, {kMusicChannel, engine::Loops::forever()});
}

void OptionsController::inGameBGMusic() { playFloorMusic("music/inGameMusic"); }

void OptionsController::restartInGameMusic() {
    // Stopped first because playFloorMusic disposes of the old stream before it loads the new one.
    game_.rt().audio().stop(kMusicChannel);
    playFloorMusic("music/inGameMusic");
}

void OptionsController::inGameBossBGMusic() {
    game_.rt().audio().stop(kMusicChannel);
    playFloorMusic("music/bossInGameMusic");
}

void OptionsController::removeInGameMusic() {
    stopEveryChannel();
    release(floorMusic_);
}

void OptionsController::playJingle(std::string_view path) {
    // A jingle nobody removed (the ending's) must not leak under the new one.
    release(jingle_);
    jingle_ = loadStream(path);
    game_.rt().audio().play(jingle_, {kJingleChannel, engine::Loops::once()});
}

void OptionsController::playGameWinMusic() { playJingle("music/gameWin"); }

void OptionsController::playGameLoseMusic() { playJingle("music/gameOver"); }

// Win and lose jingles share the slot and the channel, so this one routine ends either of them.
void OptionsController::removeGameWinMusic() {
    game_.rt().audio().stop(kJingleChannel);
    release(jingle_);
}

void OptionsController::removeGameLoseMusic() { removeGameWinMusic(); }

// The removals must come before the menu sounds start: both stop every channel and would silence
// the menu music if they ran after it.
void OptionsController::changeGameToMenuMusicSFX() {
    removeInGameSFX();
    removeInGameMusic();
    // The ending's jingle has stopped with every channel; nothing plays it again.
    release(jingle_);
    playMenuBGMusic();
    loadMainMenuSFX();
}

// ---- Sound families and the boss set ----

void OptionsController::loadMainMenuSFX() { sounds_.acquire(kMenuFamily, menuFamilySounds()); }

// The menu music falls silent too, because every channel is stopped before the family is released.
// Its stream stays loaded until removeMenuBGMusic or the next playMenuBGMusic.
void OptionsController::removeMainMenuSFX() {
    stopEveryChannel();
    sounds_.release(kMenuFamily);
}

void OptionsController::loadInGameSFX() { sounds_.acquire(kInGameFamily, inGameFamilySounds()); }

// Stopping the channels also empties the boss loop list, so removeBossSFX finds no loop left to
// prune.
void OptionsController::removeInGameSFX() {
    stopEveryChannel();
    removeBossSFX();
    sounds_.release(kInGameFamily);
}

// The former set goes first, so at most one boss's sounds are held under the boss holder.
void OptionsController::loadBossSFX(std::string_view bossType) {
    removeBossSFX();
    bossType_ = std::string(bossType);
    sounds_.acquire(kBossSet, bossSetSounds(game_.constants(), bossType));
}

void OptionsController::removeBossSFX() {
    sounds_.release(kBossSet);
    bossType_.clear();
    pruneBossLoops();
}

// A channel number alone does not prove that a loop is still running, as the channel may have been
// handed to another sound. If a loop was noted on channel 5 and a stab now plays there, the sounds
// differ and the entry is dropped, so stopping or pausing the boss leaves the stab alone.
void OptionsController::pruneBossLoops() {
    engine::Audio& audio = game_.rt().audio();
    std::erase_if(bossLoops_, [&](const BossLoop& loop) { return !(audio.soundOn(loop.channel) == loop.sound); });
}

void OptionsController::stopBossSFX() {
    pruneBossLoops();
    for (const BossLoop& loop : bossLoops_) game_.rt().audio().stop(loop.channel);
    bossLoops_.clear();
}

// Keeps the list, unlike stopBossSFX, so that resumeBossSFX can find the same channels again.
void OptionsController::pauseBossSFX() {
    pruneBossLoops();
    for (const BossLoop& loop : bossLoops_) game_.rt().audio().pause(loop.channel);
}

void OptionsController::resumeBossSFX() {
    pruneBossLoops();
    for (const BossLoop& loop : bossLoops_) game_.rt().audio().resume(loop.channel);
}

// ---- Cues ----

void OptionsController::playEffect(std::optional<std::string_view> path) {
    if (!path) return;
    const engine::SoundId sound = sounds_.find(*path);
    if (sound.isNull()) {
        scope_.log().line("audio: " + std::string(*path) + " is not loaded; the cue is silent");
        return;
    }
    // The channel is known only once play has picked it, so the effects volume is applied
    // afterwards; with no channel returned, setSoundVol does nothing.
    setSoundVol(game_.rt().audio().play(sound));
}

// Works like playEffect but repeats without end, so the channel is noted together with its sound
// for the boss calls to stop, pause or resume. If no channel was given, nothing is noted.
void OptionsController::playLoop(std::string_view path) {
    const engine::SoundId sound = sounds_.find(path);
    if (sound.isNull()) {
        scope_.log().line("audio: " + std::string(path) + " is not loaded; the cue is silent");
        return;
    }
    const std::optional<int> channel = game_.rt().audio().play(sound, {std::nullopt, engine::Loops::forever()});
    setSoundVol(channel);
    if (channel) bossLoops_.push_back({*channel, sound});
}

// The effect itself says whether it loops. Only looping ones enter bossLoops_, so one-shot boss
// sounds are not reached by stopBossSFX or pauseBossSFX.
void OptionsController::playBossEffect(const std::optional<BossEffect>& effect) {
    if (!effect) return;
    if (effect->loops)
        playLoop(effect->sound);
    else
        playEffect(effect->sound);
}

void OptionsController::playSubMenuSFX() { playEffect("sfx/subMenu"); }
void OptionsController::playSubMenuBtnSFX() { playEffect("sfx/subMenuBtn"); }
void OptionsController::playDropMenuSFX() { playEffect("sfx/dropMenu"); }
void OptionsController::playMenuGongSFX() { playEffect("sfx/menuGong"); }
void OptionsController::playUnlockAchievementSFX() { playEffect("sfx/unlockPrize"); }

void OptionsController::playTabsBtnSFX() { playEffect("sfx/menuTabBtn"); }
void OptionsController::playPaperBtnSFX() { playEffect("sfx/menuPaperBtn"); }
void OptionsController::playPageFlipSFX() { playEffect("sfx/menuPageFlip"); }
void OptionsController::playSwitchClickSFX() { playEffect("sfx/offOnSwitch"); }
void OptionsController::playBackBtnSFX() { playEffect("sfx/backBtn"); }
void OptionsController::playCharMoveTickSFX() { playEffect("sfx/charSelectCharMove"); }
void OptionsController::playCharKungFuSFX(std::string_view character) {
    playEffect(characterCrySound(game_.constants(), character));
}

void OptionsController::playStabsSFX(std::string_view kind) {
    // Only a "normal" stab draws, so other kinds leave the generator alone.
    const int cry = kind == "normal" ? game_.rt().random().integer(1, 3) : 0;
    playEffect(stabSound(kind, cry));
}
void OptionsController::playPopSFX() { playEffect("sfx/inGamePop1"); }
void OptionsController::playSwipeSFX() { playEffect("sfx/inGameFlip"); }
void OptionsController::playGameGongSFX() { playEffect("sfx/inGameSkillGong"); }
void OptionsController::playSkillSFX(std::string_view kind) { playEffect(skillSound(kind)); }
void OptionsController::playIceWallSFX(std::string_view kind) { playEffect(iceWallSound(kind)); }
void OptionsController::playLiftSFX(std::string_view kind) { playEffect(liftSound(kind)); }
void OptionsController::playGlassBreakSFX() { playEffect("sfx/inGameGlassBreak"); }
void OptionsController::playFlashTransitSFX() { playEffect("sfx/flashTransit"); }
void OptionsController::playBossSFX(std::string_view kind) { playEffect(bossCueSound(kind)); }
void OptionsController::playBossDeathSFX(std::string_view bossType) {
    playEffect(bossDeathSound(game_.constants(), bossType));
}
void OptionsController::playStarExplodeSFX() { playEffect("sfx/starExplode"); }
void OptionsController::playStarAwardSFX(int n) { playEffect(starAwardSound(n)); }
void OptionsController::playPtsCountSFX(std::optional<bool> isEnd) {
    // An empty optional compares unequal to false, so a missing argument picks the end sound;
    // writing !isEnd would instead test for emptiness.
    playEffect(isEnd == false ? "sfx/inGameCounter" : "sfx/inGameCounterEnd");
}
void OptionsController::playLightsOnOffSFX() { playEffect("sfx/offOnSwitch"); }
void OptionsController::playGameOverSFX() { playEffect("sfx/gameOverTune"); }

void OptionsController::playOldBirdBossSFX() { playEffect("sfx/switchShell"); }
void OptionsController::playShadowBossSFX(std::string_view kind) { playBossEffect(shadowBossEffect(kind)); }
void OptionsController::playTwoFaceBossSFX(std::string_view kind) { playBossEffect(twoFaceBossEffect(kind)); }
void OptionsController::playBimboBossSFX(std::string_view kind) { playBossEffect(bimboBossEffect(kind)); }

// ---- Options page ----

void OptionsController::optionsScreen() {
    // The old listeners must go while view_ still holds the old objects, since removal needs those
    // handles.
    if (armed_) removeOptionsListeners();
    view_ = game_.displayController().displayOptionsScreen();
}

// Call after optionsScreen, which supplies the view; without one, this logs a line and wires
// nothing. Knob and drag area work as a pair: the knob's listener only picks the slider, and the
// drag area's listener then moves it.
void OptionsController::setupOptionsScreen() {
    selected_.reset();
    if (!view_) {
        scope_.log().line("options: no page to wire");
        return;
    }
    const OptionsView& v = *view_;
    scope_.onTouch(v.musicBtn, kMusicKnob, [this](const engine::TouchEvent&) { return onKnobTouch(Slider::Music); });
    scope_.onTouch(v.soundBtn, kSoundKnob, [this](const engine::TouchEvent&) { return onKnobTouch(Slider::Sound); });
    scope_.onTouch(v.hitarea, kDragArea, [this](const engine::TouchEvent& e) { return onPageTouch(e); });
    scope_.onTap(v.tutBtn.on, kTutOn, [this](const engine::TapEvent&) { return onTutorialTap(true); });
    scope_.onTap(v.tutBtn.off, kTutOff, [this](const engine::TapEvent&) { return onTutorialTap(false); });
    scope_.onTap(v.vibBtn.on, kVibOn, [this](const engine::TapEvent&) { return onVibrationTap(true); });
    scope_.onTap(v.vibBtn.off, kVibOff, [this](const engine::TapEvent&) { return onVibrationTap(false); });
    // A drag may end anywhere (over the tab bar, off the window, cancelled);
    // wherever it ends, the slider lets go.
    scope_.onScreenTouch(kTouchEnds, [this](const engine::TouchEvent& e) { onScreenTouch(e); });
    armed_ = true;
}

// The selection, the flag and the screen listener are cleared before the view is checked, so they
// go even when there is no page.
void OptionsController::removeOptionsListeners() {
    selected_.reset();
    armed_ = false;
    scope_.removeScreenTouch(kTouchEnds);
    if (!view_) return;
    const OptionsView& v = *view_;
    scope_.removeTouch(v.musicBtn, kMusicKnob);
    scope_.removeTouch(v.soundBtn, kSoundKnob);
    scope_.removeTouch(v.hitarea, kDragArea);
    scope_.removeTap(v.tutBtn.on, kTutOn);
    scope_.removeTap(v.tutBtn.off, kTutOff);
    scope_.removeTap(v.vibBtn.on, kVibOn);
    scope_.removeTap(v.vibBtn.off, kVibOff);
}

engine::Result OptionsController::onKnobTouch(Slider slider) {
    selected_ = slider;
    // The same touch goes on to the drag area beneath.
    return engine::Result::Pass;
}

// A touch that did not start on a knob leaves selected_ empty and passes through, so dragging
// across bare page moves nothing. Once a slider is held, the touch is consumed here.
engine::Result OptionsController::onPageTouch(const engine::TouchEvent& e) {
    if (!selected_ || !view_) return engine::Result::Pass;
    if (e.phase == "moved") {
        if (*selected_ == Slider::Music) {
            moveSlider(view_->musicBar, view_->musicBtn, e.x);
            // The bar's horizontal scale is the volume itself, as the bar is one point wide; the
            // new level is heard at once on the music channel.
            data().MUSIC_VOL = view_->musicBar->xScale;
            setMusicVol(kMusicChannel);
        } else {
            moveSlider(view_->soundBar, view_->soundBtn, e.x);
            // No channel is updated, because each effect reads SOUND_VOL when it is played.
            data().SOUND_VOL = view_->soundBar->xScale;
        }
    } else if (e.phase == "ended" || e.phase == "cancelled") {
        selected_.reset();
    }
    return engine::Result::Stop;
}

void OptionsController::onScreenTouch(const engine::TouchEvent& e) {
    if (e.phase == "ended" || e.phase == "cancelled") selected_.reset();
}

// Keeps the knob's x equal to the bar's x plus the value, within the maximum. Take a bar at 50
// with value 100, so the knob is at 150. A finger at 120 gives d = 30, value 70 and knob 120. A
// finger at 40 gives d = 110, more than the value, so the slider stops at value 1 and knob 51.
// With a maximum of 200, a finger at 300 gives d = -150, and as 250 exceeds the maximum, the value
// becomes 200 and the knob 250.
void OptionsController::moveSlider(engine::Handle<engine::Image> bar, engine::Handle<engine::Image> knob,
                                   double finger) {
    const double maxVolume = game_.constants().MAX_VOLUME;
    const double d = knob->x - finger;
    double v = bar->xScale;
    if (d > 0) {
        if (d <= v) {
            v -= d;
            knob->x = finger;
        } else {
            // Left of the bar's start the slider keeps one point.
            v = 1;
            knob->x = bar->x + 1;
        }
    } else if (v - d <= maxVolume) {
        v -= d;
        knob->x = finger;
    } else {
        v = maxVolume;
        knob->x = bar->x + maxVolume;
    }
    bar->xScale = v;
}

// FLAGTUT has its own scale, 1 while the tutorial is pending and 3 once it is over; the other
// flags take 0 or 1. Switching the tutorial on therefore marks all the hints set here as unseen
// again, and switching it off marks them as seen.
void OptionsController::setTutorialFlags(bool pending) {
    PlayerData& d = data();
    const std::int64_t seen = pending ? 0 : 1;
    d.FLAGTUT = pending ? 1 : 3;
    d.FLAGTUTSTAMINA = seen;
    d.FLAGTUTSTABFRONT = seen;
    d.FLAGTUTDONE = seen;
    d.FLAGTUTCOMBOSKILL = seen;
    for (std::size_t clan = 0; clan < kClanKeys.size(); ++clan) d.FLAGCLANTUT.at(clan) = seen;
    d.FLAGBOSSTUT = {seen, seen, seen, seen, seen, seen, seen, seen, seen};
}

// The visible image is the switch's state, so tapping the half that already applies gives no click
// and no save. view_ is read without a check because the tap is wired only when a view exists.
engine::Result OptionsController::onTutorialTap(bool on) {
    const SwitchImages& state = view_->tutBtnState;
    if (state.on->isVisible == on) return engine::Result::Pass;
    playSwitchClickSFX();
    state.on->isVisible = on;
    state.off->isVisible = !on;
    data().TUTSTATE = on ? 1 : 0;
    setTutorialFlags(on);
    // Saved last, so that the new switch state and the reset flags are stored together.
    game_.loadDataController().saveData();
    return engine::Result::Stop;
}

// Follows the same pattern as the tutorial switch: the visible image decides whether the tap
// changes anything.
engine::Result OptionsController::onVibrationTap(bool on) {
    const SwitchImages& state = view_->vibBtnState;
    if (state.on->isVisible == on) return engine::Result::Pass;
    playSwitchClickSFX();
    state.on->isVisible = on;
    state.off->isVisible = !on;
    data().VIBRATION = on ? 1 : 0;
    return engine::Result::Stop;
}

}  // namespace zandrel
