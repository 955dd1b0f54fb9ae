/*
 * Counts two kinds of tap and opens the cheat editor when both counts match their settings at the
 * same moment. The editor's taps change switches_ and redraw the four texts from it; other code
 * can read the switches through checkCheatItems. Closing the editor decides whether cheats count
 * as active, clears the counts and hands the tab bar back. Reset and unlock bypass the switches:
 * they change the player record and save it at once.
 */
#include "shell/CheatController.h"

#include <charconv>

#include "engine/Settings.h"
#include "shell/CheatEditorOverlay.h"
#include "shell/DeviceController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"

namespace zandrel {

namespace {

// Settings from 1 to this number are accepted, both ends included.
constexpr int kMaxAccessCount = 1000;
constexpr double kTextScale = 0.5;
constexpr double kPressedScale = 0.3;

const char* yesNo(bool on) { return on ? "YES" : "NO"; }
// A jump of 0 stands for no jump, which is why onJumpLvlTap can use 0 as the step after the last
// floor.
std::string jumpText(int floor) { return floor == 0 ? "NO" : std::to_string(floor); }

}  // namespace

// The defaults are declared as text because accessCount parses the setting back into a number.
CheatController::CheatController(Game& game) : game_(game), scope_(game.rt(), "CheatController") {
    engine::Settings& settings = game_.rt().settings();
    // The counts open a hidden editor, so they are kept out of every log.
    settings.declare(kAccessCount1Setting, std::to_string(kAccessCount1Default), true);
    settings.declare(kAccessCount2Setting, std::to_string(kAccessCount2Default), true);
}

// ---- Queries --------------------------------------------------------------------

std::optional<bool> CheatController::returnCheatState() const {
    // Gives true or nothing, never false. The flag is settled in onCloseTap, so a switch changed
    // in the open editor does not count here until the editor closes.
    if (cheatActive_) return true;
    return std::nullopt;
}

std::optional<std::string> CheatController::checkCheatItems(std::string_view item) const {
    // Reads the switches as they are now, even while the editor is open, and in the same words the
    // editor shows. An unknown item gives nothing.
    if (item == "levelJumps") return jumpText(switches_.levelJump);
    if (item == "stopStamina") return yesNo(switches_.stopStamina);
    if (item == "godMode") return yesNo(switches_.godMode);
    if (item == "stabMore") return yesNo(switches_.stabMore);
    return std::nullopt;
}

// ---- Access -----------------------------------------------------------------------

void CheatController::addCount1() {
    ++count1_;
    checkAccess();
}

void CheatController::addCount2() {
    ++count2_;
    checkAccess();
}

// A value that is no tap count falls back to the default; the log names
// the key only.
int CheatController::accessCount(const char* key, int fallback) const {
    // The number must fill the whole text and fit an int: from_chars takes no leading space or
    // plus sign, so " 12", "+12" and "12a" all fall back, as do 0 and 1001.
    const std::string text = game_.rt().settings().get(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= 1 && value <= kMaxAccessCount)
        return value;
    scope_.log().line(std::string("CheatController: the setting ") + key + " is not a tap count; its default is used");
    return fallback;
}

// Counters only grow until the editor closes, so one that has passed its
// number keeps the editor shut.
void CheatController::checkAccess() {
    if (editorOpen_) return;
    // Read at the first check and kept, so a later change of the settings has no effect on this
    // object, and a bad setting is not logged again at every tap.
    if (!access_) access_ = {accessCount(kAccessCount1Setting, kAccessCount1Default),
                             accessCount(kAccessCount2Setting, kAccessCount2Default)};
    // Both must match exactly, in whatever order the taps came. With numbers 3 and 5, the counts 3
    // and 4 do nothing and one more addCount2 opens the editor; 4 and 5 do not open it.
    if (count1_ != access_->first || count2_ != access_->second) return;
    // Taken off here and wired again at the end of onCloseTap; the two must stay paired, or the
    // tab bar would remain dead after the editor closes.
    game_.menuController().removeTabsMenuListeners();
    startCheatEditor();
}

// ---- The editor -----------------------------------------------------------------------

int CheatController::maxJump() const {
    // Stages times floors per stage: 4 stages of 5 floors would let the jump go from 19 to 20 and
    // then back to "NO".
    const Constants& C = game_.constants();
    return C.INSANE_MODE_SET.STAGES * C.STAGE_LVLS;
}

void CheatController::startCheatEditor() {
    // A second build would replace view_ while the first overlay was still on screen, leaving its
    // layer without an owner to remove it.
    if (editorOpen_) return;
    // The device value may be absent or hold another type, so it is tested before std::get, which
    // throws on the wrong type.
    const auto font = game_.deviceController().returnSpecsVar("font1");
    view_ = buildCheatEditorOverlay(
        scope_, font && std::holds_alternative<std::string>(*font) ? std::get<std::string>(*font) : "goodDog",
        {jumpText(switches_.levelJump), yesNo(switches_.stopStamina), yesNo(switches_.godMode),
         yesNo(switches_.stabMore)});
    const CheatEditorView& v = *view_;
    // Wires one area to one member function and stops the tap there. The inner lambda copies
    // handler because it is called long after this function has returned.
    auto onTap = [this](engine::Handle<engine::DisplayObject> target,
                        void (CheatController::*handler)(const engine::TapEvent&)) {
        scope_.onTap(target, "cheat", [this, handler](const engine::TapEvent& e) {
            (this->*handler)(e);
            return engine::Result::Stop;
        });
    };
    onTap(v.jumpHitarea, &CheatController::onJumpLvlTap);
    onTap(v.stopStaminaHitarea, &CheatController::onStopStaminaTap);
    onTap(v.godModeHitarea, &CheatController::onGodModeTap);
    onTap(v.stabMoreHitarea, &CheatController::onStabMoreTap);
    onTap(v.defaults, &CheatController::onDefaultTap);
    onTap(v.close, &CheatController::onCloseTap);
    // These two listen for touches, not taps, because their text shrinks at the press and acts at
    // the release.
    scope_.onTouch(v.resetGameHitarea, "cheat", [this](const engine::TouchEvent& e) { return onResetGameTouch(e); });
    scope_.onTouch(v.unlockCharHitarea, "cheat",
                   [this](const engine::TouchEvent& e) { return onUnlockCharTouch(e); });
    // The page beneath stays wired; the dark screen keeps every touch and
    // tap of the overlay from reaching it.
    scope_.onTouch(v.background, "cheat", [](const engine::TouchEvent&) { return engine::Result::Stop; });
    scope_.onTap(v.background, "cheat", [](const engine::TapEvent&) { return engine::Result::Stop; });
    editorOpen_ = true;
}

// Redraws all four texts from switches_, so a handler only has to change its switch and call this.
// Without an open editor it does nothing.
void CheatController::showSwitches() {
    if (!view_) return;
    view_->jumpLvl->setText(jumpText(switches_.levelJump));
    view_->stopStamina->setText(yesNo(switches_.stopStamina));
    view_->godMode->setText(yesNo(switches_.godMode));
    view_->stabMore->setText(yesNo(switches_.stabMore));
}

// 1, 2, ... up to the most floors a run has, then "NO" again.
void CheatController::onJumpLvlTap(const engine::TapEvent&) {
    int& jump = switches_.levelJump;
    // Going from 0 to 1 does not ask maxJump; from there on the limit is tested before each step.
    jump = jump == 0 ? 1 : (jump < maxJump() ? jump + 1 : 0);
    showSwitches();
}

void CheatController::onStopStaminaTap(const engine::TapEvent&) {
    switches_.stopStamina = !switches_.stopStamina;
    showSwitches();
}

void CheatController::onGodModeTap(const engine::TapEvent&) {
    switches_.godMode = !switches_.godMode;
    showSwitches();
}

void CheatController::onStabMoreTap(const engine::TapEvent&) {
    switches_.stabMore = !switches_.stabMore;
    showSwitches();
}

void CheatController::onDefaultTap(const engine::TapEvent&) {
    // Back to the values a new CheatSwitches has. Whether cheats are active is still decided at
    // the close.
    switches_ = {};
    showSwitches();
}

void CheatController::onCloseTap(const engine::TapEvent&) {
    // The view is gone once the editor has closed, so a repeated close does nothing and cannot
    // wire the tab bar twice.
    if (!view_) return;
    const CheatSwitches& s = switches_;
    // One switch is enough. Closing with all of them off clears the flag again, and
    // returnCheatState then gives nothing.
    cheatActive_ = s.levelJump != 0 || s.godMode || s.stopStamina || s.stabMore;
    const CheatEditorView& v = *view_;
    for (auto area : {v.jumpHitarea, v.stopStaminaHitarea, v.godModeHitarea, v.stabMoreHitarea})
        scope_.removeTap(area, "cheat");
    scope_.removeTap(v.defaults, "cheat");
    scope_.removeTap(v.close, "cheat");
    scope_.removeTouch(v.resetGameHitarea, "cheat");
    scope_.removeTouch(v.unlockCharHitarea, "cheat");
    editorOpen_ = false;
    // Both go back to 0 together, so the next opening needs the full number of both taps. Taps
    // counted while the editor was open are dropped too.
    count1_ = count2_ = 0;
    // The layer is made afresh for every opening, so it goes with its objects.
    auto layer = v.layer;
    // From here v refers to a destroyed view, which is why the layer's handle was copied out first
    // and the listeners were removed above.
    view_.reset();
    game_.displayController().removeDisplayed(layer);
    layer->removeSelf();
    game_.menuController().setupTabsMenu();
}

// ---- Reset and unlock --------------------------------------------------------------------

engine::Result CheatController::onResetGameTouch(const engine::TouchEvent& event) {
    if (!view_) return engine::Result::Stop;
    if (event.phase == "began") {
        view_->resetGame->xScale = view_->resetGame->yScale = kPressedScale;
    } else if (event.phase == "ended") {
        // The scale is restored before the action, and the action runs at the release, not at the
        // press.
        view_->resetGame->xScale = view_->resetGame->yScale = kTextScale;
        resetGame();
    }
    return engine::Result::Stop;
}

engine::Result CheatController::onUnlockCharTouch(const engine::TouchEvent& event) {
    if (!view_) return engine::Result::Stop;
    if (event.phase == "began") {
        view_->unlockChar->xScale = view_->unlockChar->yScale = kPressedScale;
    } else if (event.phase == "ended") {
        view_->unlockChar->xScale = view_->unlockChar->yScale = kTextScale;
        unlockChar();
    }
    return engine::Result::Stop;
}

// Progress goes; the volumes, the vibration switch and the two easter-egg
// triggers stay. Unlike a fresh record, Old Bird stays playable too.
void CheatController::resetGame() {
    LoadDataController& data = game_.loadDataController();
    PlayerData& r = data.data();
    r.HIGHSCORE = r.STABS = r.MISSES = 0;
    r.FLAGTUT = 1;
    r.FLAGTUTSTAMINA = r.FLAGTUTSTABFRONT = r.FLAGTUTDONE = r.FLAGTUTCOMBOSKILL = 0;
    r.TUTSTATE = 1;
    r.APP_REVIEWED = r.APP_OPENED = 0;
    // Clans not named here take ClanRecord's defaults, so earlier unlocks are lost.
    r.CHARLOCKSTATE = ClanRecord{.OLDBIRD = 1, .SHADOW = 1};
    r.FLAGCLANTUT = {};
    r.FLAGBOSSTUT = {};
    r.CLANKILLS = {};
    r.CLANKILLTROPHY = {};
    r.TITLE = "A Nobody";
    r.KILLTROPHY = r.BOSSKILLTROPHY = 0;
    r.EASTEREGG = {};
    r.STARAWARDS = {};
    // One save after the last field, so that no half-reset record is written by this function.
    data.saveData();
}

// The six playable characters; Infected is never unlocked.
void CheatController::unlockChar() {
    LoadDataController& data = game_.loadDataController();
    // A reference into the live record: the assignments change it directly, and the save below
    // writes them out. Doing this twice changes nothing more.
    ClanRecord& locks = data.data().CHARLOCKSTATE;
    locks.OLDBIRD = locks.SHADOW = locks.TWOFACE = locks.PRETENDER = locks.BIMBO = locks.HYPOCRITE = 1;
    data.saveData();
}

}  // namespace zandrel
