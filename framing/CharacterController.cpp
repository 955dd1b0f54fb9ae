/*
 * Runs the select screens as a chain whose current record sits in one variant, screen_: the
 * character ring, the mode board, then the stage rows. Handlers detach a screen's listeners before
 * the next record replaces it, because the remove methods take their handles from screen_. Ring
 * motion is split over frame loops: sort marks the front card during a drag, coast moves the ring
 * after a quick release, and snap centres the front card. Each of the three stops itself when
 * motionPermit_ is false. While the ring turns, selected_ keeps its old value; it is updated on a
 * slow release, on settling or on a confirmed choice.
 */
#include "framing/CharacterController.h"

#include <charconv>
#include <cmath>

#include "engine/Analytics.h"
#include "framing/CharacterIds.h"
#include "framing/UnlockRules.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/SkillsController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {

constexpr double kIntroSpinDelayMs = 200;
constexpr double kIntroSpinSpeed = 0.75;
constexpr double kArrowSpeed = 0.01;
constexpr double kPulseMin = 1;
constexpr double kPulseMax = 1.15;

// Each frame loop is started and removed under one of these names, so one can end without touching
// the others.
const std::string kCoastLoop = "coast";
const std::string kSortLoop = "sort";
const std::string kSnapLoop = "snap";
const std::string kPulseLoop = "pulse";

}  // namespace

// Members are built in the order the class declares them, so scope_ must stay declared ahead of
// introSpin_, which is built from it.
CharacterController::CharacterController(Game& game)
    : game_(game), scope_(game.rt(), "CharacterController"), introSpin_(scope_) {}

CharacterController::~CharacterController() = default;

// ---- Character select -------------------------------------------------------

void CharacterController::characterScreen(bool fromStageList) {
    // The unlock rules run and are saved before the display builds the cards, also on the way back
    // from the stage list.
    LoadDataController& record = game_.loadDataController();
    applyUnlockRules(record.data());
    record.saveData();
    // updateFrontInfo skips the card named in selected_, so the information for CHAR_NAME2 is not
    // rebuilt until another card has been selected.
    selected_ = std::string(game_.constants().CHAR_NAME2);
    CharacterDisplayController& display = game_.characterDisplayController();
    screen_ = display.displayCharacterScreen(fromStageList);
    if (fromStageList) display.animCharScreenDown();
    // The timer sits in a slot so that leaving within the delay can cancel it. Choosing a
    // character does not cancel it, but motionPermit_ is false by then, so a coast started late
    // removes itself on its first frame.
    introSpin_.set(scope_.after(kIntroSpinDelayMs, [this] {
        motion_.step = 1;
        motion_.speed = kIntroSpinSpeed;
        startCoast();
    }));
    motionPermit_ = true;
}

// Does nothing unless screen_ holds the character ring. It runs again when a skill description
// closes, so it has to restore everything that removeCharacterListeners takes away.
void CharacterController::setupCharacterScreen() {
    CharSelectScreen* s = charScreen();
    if (!s) return;
    scope_.onTouch(s->hitarea, "drag", [this](const engine::TouchEvent& e) { return onDrag(e); });
    // Turns a member function into a tap handler. The inner lambda copies both this and the member
    // pointer, so it does not depend on this local helper after the method returns.
    auto tap = [this](void (CharacterController::*handler)()) {
        return [this, handler](const engine::TapEvent&) {
            (this->*handler)();
            return engine::Result::Stop;
        };
    };
    scope_.onTap(s->selectBtn, "select", tap(&CharacterController::onSelectBtnClicked));
    scope_.onTap(s->homeBtn, "home", tap(&CharacterController::onBackToMenuClicked));
    scope_.onTap(s->leftBtn, "left", tap(&CharacterController::onLeftBtnClicked));
    scope_.onTap(s->rightBtn, "right", tap(&CharacterController::onRightBtnClicked));
    scope_.onTouch(s->skill1Btn, "skill", [this](const engine::TouchEvent& e) { return onSkillBtnTouch(1, e); });
    scope_.onTouch(s->skill2Btn, "skill", [this](const engine::TouchEvent& e) { return onSkillBtnTouch(2, e); });
    scope_.onFrame(kPulseLoop, [this] { pulseFrame(); });
    armed_ = true;
}

// Mirrors setupCharacterScreen: a listener is removed with the same object and tag it was added
// with, so both lists must change together. Call it while screen_ still holds the ring; afterwards
// only the loops can be ended. The intro timer is not cancelled here.
void CharacterController::removeCharacterListeners() {
    if (CharSelectScreen* s = charScreen()) {
        scope_.removeTouch(s->hitarea, "drag");
        scope_.removeTap(s->selectBtn, "select");
        scope_.removeTap(s->homeBtn, "home");
        scope_.removeTap(s->leftBtn, "left");
        scope_.removeTap(s->rightBtn, "right");
        scope_.removeTouch(s->skill1Btn, "skill");
        scope_.removeTouch(s->skill2Btn, "skill");
    }
    endLoops();
    scope_.removeFrame(kPulseLoop);
    armed_ = false;
}

void CharacterController::onSelectBtnClicked() {
    CharSelectScreen* s = charScreen();
    if (!s) return;
    motionPermit_ = false;
    // The choice goes by the large picture now visible, not by selected_, which can lag behind
    // while the ring is still turning. With no visible card the tap is treated like one on a
    // locked card.
    const CharacterCard* front = nullptr;
    for (const CharacterCard& card : s->characters)
        if (card.selected->isVisible) front = &card;
    if (!front || front->lockState) {
        // A locked card is not chosen: the ring goes on and keeps showing
        // what the settled card showed.
        motionPermit_ = true;
        return;
    }
    // The name is copied out here because front points into screen_, which modeSelectScreen
    // overwrites below.
    selected_ = front->name;
    game_.skillsController().setupCharSkill(selected_);
    game_.optionsController().playCharKungFuSFX(selected_);
    removeCharacterListeners();
    game_.rt().analytics().logEvent("Character Played: " + selected_);
    modeSelectScreen();
}

void CharacterController::onBackToMenuClicked() {
    removeCharacterListeners();
    // motionPermit_ stays true on this path, so a late intro spin would not stop itself; it has to
    // be cancelled.
    introSpin_.cancel();
    game_.characterDisplayController().removeSelectChars();
    game_.menuController().tabsMenu();
    game_.menuController().mainMenu();
    game_.displayController().animTabsAndMainMenuDown(true);
}

// The arrows differ only in the sign of the speed, 0.01 for left and -0.01 for right. The coast
// they start ends in a snap, like one after a drag.
void CharacterController::onLeftBtnClicked() {
    game_.optionsController().playCharMoveTickSFX();
    motion_.step = 1;
    motion_.speed = kArrowSpeed;
    startCoast();
}

void CharacterController::onRightBtnClicked() {
    game_.optionsController().playCharMoveTickSFX();
    motion_.step = 1;
    motion_.speed = -kArrowSpeed;
    startCoast();
}

// ---- The drag ---------------------------------------------------------------

void CharacterController::beginDrag(const engine::TouchEvent& e) {
    dragTouchOpen_ = true;
    touchOriginX_ = e.xStart;
    touchOriginY_ = e.yStart;
    // Distance and time count from where the touch reached the ring, which for a touch that slid
    // on is not where it began.
    dragStartX_ = lastTouchX_ = std::round(e.x);
    dragStartTime_ = e.time;
    // Ending the coast and the snap leaves the finger as the only thing that moves the ring. The
    // sort loop runs meanwhile to keep the front card marked as cards pass.
    motion_.speed = 0;
    motion_.lastFrameTime = 0;
    scope_.removeFrame(kCoastLoop);
    scope_.removeFrame(kSnapLoop);
    if (motionPermit_) startSort();
}

engine::Result CharacterController::onDrag(const engine::TouchEvent& e) {
    const double x = std::round(e.x);
    if (e.phase == "began") {
        beginDrag(e);
        return engine::Result::Stop;
    }
    // The drag area holds no focus, so a touch that began elsewhere can slide
    // onto it: its first event here starts the drag, from where it arrived.
    if (!dragTouchOpen_ || e.xStart != touchOriginX_ || e.yStart != touchOriginY_) beginDrag(e);
    if (e.phase == "moved") {
        // Each move is relative to the previous event. Touches at x 100.4, 107.2 and 104.6 round
        // to 100, 107 and 105, so the ring shifts by 7 and then by -2.
        motion_.step = x - lastTouchX_;
        lastTouchX_ = x;
        moveCards(motion_.step);
        motion_.step = 0;
        return engine::Result::Stop;
    }
    // A cancelled touch is released like an ended one, so the ring still goes on to coast or snap.
    if (e.phase == "ended" || e.phase == "cancelled") {
        dragTouchOpen_ = false;
        // The speed comes from the whole drag, its total offset and total time, not from the last
        // move.
        motion_.speed = releaseSpeed(x - dragStartX_, e.time - dragStartTime_);
        motion_.step = 1;
        if (releaseCoasts(motion_.speed)) {
            startCoast();
        } else {
            // A slow release shows the front card's information at once, before the snap has
            // centred it. After a coast the information waits until the snap is done.
            updateFrontInfo();
            startSnap();
        }
    }
    return engine::Result::Stop;
}

// ---- The ring ---------------------------------------------------------------

void CharacterController::moveCards(double step) {
    // Both pictures of a card share one position and scale, so markFrontCard can swap them in
    // place. The large picture's x stands for the card, even while it is hidden.
    CharSelectScreen* s = charScreen();
    if (!s) return;
    for (CharacterCard& card : s->characters) {
        const double x = wrapRingX(card.selected->x + step);
        const double scale = ringScale(x);
        for (auto pic : {card.selected, card.unselected}) {
            pic->x = x;
            pic->xScale = pic->yScale = scale;
        }
    }
}

void CharacterController::markFrontCard() {
    CharSelectScreen* s = charScreen();
    if (!s) return;
    // The front object may be either picture of a card, so both are compared. A null front leaves
    // every card showing its small picture, and the select button then finds nothing to choose.
    const auto front = game_.characterDisplayController().returnFrontChar();
    for (CharacterCard& card : s->characters) {
        const bool inFront = !front.isNull() && (card.selected == front || card.unselected == front);
        card.selected->isVisible = inFront;
        card.unselected->isVisible = !inFront;
    }
}

void CharacterController::updateFrontInfo() {
    CharSelectScreen* s = charScreen();
    if (!s) return;
    CharacterDisplayController& display = game_.characterDisplayController();
    for (const CharacterCard& card : s->characters) {
        // selected_ also names the card whose information is on show, so settling on the same card
        // again rebuilds nothing. Visibility must already be current, which is the work of
        // markFrontCard.
        if (!card.selected->isVisible || card.name == selected_) continue;
        selected_ = card.name;
        // The old handle goes in and the returned one replaces it; later calls must use the stored
        // result.
        s->charDesc = display.displayCharDesc(card.name, s->charDesc);
        if (card.lockState) {
            s->infoText2->setAlpha(0);
            s->lockDescBoard->setAlpha(1);
            s->lockDesc = display.displayLockDesc(card.name, s->lockDesc);
            s->skill1Btn->isVisible = s->skill2Btn->isVisible = false;
        } else {
            s->infoText2->setAlpha(1);
            s->lockDescBoard->setAlpha(0);
            s->lockDesc->setAlpha(0);
            s->skill1Btn->isVisible = s->skill2Btn->isVisible = true;
            // For CHAR_NAME7 the icon handles stay as they were, and pulseFrame goes on using
            // them.
            if (card.name != game_.constants().CHAR_NAME7) {
                const SkillIcons icons = display.updateCharSkills(s->skill1, s->skill2, card.name);
                s->skill1 = icons.skill1;
                s->skill2 = icons.skill2;
            }
        }
    }
}

void CharacterController::startCoast() {
    scope_.onFrame(kCoastLoop, [this] { coastFrame(); });
}
void CharacterController::startSort() {
    scope_.onFrame(kSortLoop, [this] { sortFrame(); });
}
void CharacterController::startSnap() {
    scope_.onFrame(kSnapLoop, [this] { snapFrame(); });
}

// Ends ring motion only. The icon pulse belongs to the armed screen and is removed separately by
// the callers.
void CharacterController::endLoops() {
    scope_.removeFrame(kCoastLoop);
    scope_.removeFrame(kSortLoop);
    scope_.removeFrame(kSnapLoop);
}

void CharacterController::coastFrame() {
    if (!motionPermit_) {
        scope_.removeFrame(kCoastLoop);
        return;
    }
    // The qualifier is needed: inside this class plain coastFrame names the member, which takes no
    // arguments. While the free function returns true, motion_.step holds the distance to move
    // this frame.
    if (zandrel::coastFrame(motion_, scope_.now())) {
        moveCards(motion_.step);
        return;
    }
    scope_.removeFrame(kCoastLoop);
    // The snap sorts and marks the cards itself after each step, so the separate sort loop can end
    // here.
    scope_.removeFrame(kSortLoop);
    startSnap();
}

void CharacterController::sortFrame() {
    CharSelectScreen* s = charScreen();
    // The sort is done inside the condition, and only with permission and a screen. A true result
    // ends the loop without marking; otherwise the new order is used to mark the front card.
    if (!motionPermit_ || !s || game_.characterDisplayController().sortCharGroup(s->gridOverlay)) {
        scope_.removeFrame(kSortLoop);
        return;
    }
    markFrontCard();
}

void CharacterController::snapFrame() {
    CharSelectScreen* s = charScreen();
    if (!motionPermit_ || !s) {
        scope_.removeFrame(kSnapLoop);
        return;
    }
    CharacterDisplayController& display = game_.characterDisplayController();
    const auto front = display.returnFrontChar();
    // The front object is matched back to its card, because the snap needs the position of that
    // card. Without a match there is nothing to centre and the loop ends.
    const CharacterCard* card = nullptr;
    for (const CharacterCard& c : s->characters)
        if (!front.isNull() && (c.selected == front || c.unselected == front)) card = &c;
    if (!card) {
        scope_.removeFrame(kSnapLoop);
        return;
    }
    // The comparison is exact and the snap moves by 1 unit a frame, so the card must lie a whole
    // number of units from the centre. From 3 units away, moving towards it, three frames move the
    // card and the fourth settles it.
    if (card->selected->x == kRingCentre) {
        updateFrontInfo();
        scope_.removeFrame(kSnapLoop);
        return;
    }
    motion_.step = motion_.direction == "left" ? -1 : 1;
    moveCards(motion_.step);
    motion_.step = 0;
    display.sortCharGroup(s->gridOverlay);
    markFrontCard();
}

void CharacterController::pulseFrame() {
    CharSelectScreen* s = charScreen();
    if (!armed_ || !s) {
        scope_.removeFrame(kPulseLoop);
        return;
    }
    // The scale is read back from skill1 and given to both icons, which keeps them in step. With a
    // step of 0.008 it climbs from 1.008 to 1.152, is clamped to 1.15 and turns back to 1.142;
    // falling to 0.998, it is clamped to 1 and goes on to 1.008.
    double scale = s->skill1->xScale;
    if (scale <= kPulseMin) {
        pulseStep_ = -pulseStep_;
        scale = kPulseMin;
    } else if (scale >= kPulseMax) {
        pulseStep_ = -pulseStep_;
        scale = kPulseMax;
    }
    scale += pulseStep_;
    for (auto icon : {s->skill1, s->skill2}) icon->xScale = icon->yScale = scale;
}

// ---- The skill buttons ------------------------------------------------------

engine::Result CharacterController::onSkillBtnTouch(int skillNo, const engine::TouchEvent& e) {
    CharSelectScreen* s = charScreen();
    if (!s) return engine::Result::Stop;
    // Any phase stops the pulse and returns the icons to normal size, but only the end of a touch
    // opens the description. The pulse starts again when setupCharacterScreen rearms the screen.
    scope_.removeFrame(kPulseLoop);
    for (auto icon : {s->skill1, s->skill2}) icon->xScale = icon->yScale = 1;
    if (e.phase != "ended") return engine::Result::Stop;
    // The ring screen stays detached while its description is open; closing the overlay attaches
    // it again.
    removeCharacterListeners();
    game_.rt().analytics().logEvent("Skill Button Intro");
    game_.optionsController().playSubMenuSFX();
    s->blackOverlay = game_.characterDisplayController().displaySkillDesc(skillNo, selected_);
    auto overlay = s->blackOverlay;
    // The handler holds its own copy of the overlay handle. It does not check the phase, so the
    // first event closes the description, and removing the listener first keeps later phases from
    // running it again.
    scope_.onTouch(overlay, "closeSkill", [this, overlay](const engine::TouchEvent&) {
        scope_.removeTouch(overlay, "closeSkill");
        game_.characterDisplayController().displaySkillDesc();
        // The screen beneath is armed again; the rest of this touch must not
        // press what lies under the finger.
        scope_.swallowCurrentTouch();
        setupCharacterScreen();
        return engine::Result::Stop;
    });
    return engine::Result::Stop;
}

// ---- Mode board -------------------------------------------------------------

void CharacterController::modeSelectScreen() {
    // This overwrites the ring's record, so the ring's listeners must already be gone.
    screen_ = game_.characterDisplayController().displayModeSelectScreen();
    setupModeSelectScreen();
}

void CharacterController::setupModeSelectScreen() {
    const ModeBoard* board = std::get_if<ModeBoard>(&screen_);
    if (!board) return;
    // Each handler carries its own button, which is how onModeTouch knows whose modeName to read.
    for (auto button : {board->easyBtn, board->normalBtn, board->hardBtn, board->insaneBtn})
        scope_.onTouch(button, "mode", [this, button](const engine::TouchEvent& e) { return onModeTouch(button, e); });
}

void CharacterController::removeModeSelectListerners() {
    const ModeBoard* board = std::get_if<ModeBoard>(&screen_);
    if (!board) return;
    for (auto button : {board->easyBtn, board->normalBtn, board->hardBtn, board->insaneBtn})
        scope_.removeTouch(button, "mode");
}

bool CharacterController::touchBeganOn(engine::Handle<engine::DisplayObject> button) const {
    // A press button holds the touch from its start, so only a touch begun on
    // it ends there with the focus.
    return game_.rt().touch().focus() == button;
}

engine::Result CharacterController::onModeTouch(engine::Handle<engine::Button> button, const engine::TouchEvent& e) {
    if (e.phase != "ended" || !touchBeganOn(button)) return engine::Result::Stop;
    // The mode name is copied because it is still needed after the board has been removed. The
    // listeners go first, since stageSelectScreen replaces the record that holds the four buttons.
    const std::string mode = button->strings["modeName"];
    game_.optionsController().playSubMenuBtnSFX();
    removeModeSelectListerners();
    game_.characterDisplayController().removeModeSelectScreen();
    game_.gameController().setupGameDifficulty(mode);
    stageSelectScreen();
    game_.characterDisplayController().animCharScreenUp();
    game_.rt().analytics().logEvent(mode + " mode played");
    return engine::Result::Stop;
}

// ---- Stage list -------------------------------------------------------------

void CharacterController::stageSelectScreen() {
    // The list is split up: the rows go into screen_, while the buttons and the back button are
    // kept in members of their own. No listeners are attached here; that is left to
    // setupStageSelectScreen.
    StageList list = game_.characterDisplayController().displayStageScreen(selected_);
    screen_ = StageRowsRecord{list.rows};
    stageButtons_ = list.buttons;
    stageBackBtn_ = list.backBtn;
}

void CharacterController::setupStageSelectScreen() {
    const StageRowsRecord* record = std::get_if<StageRowsRecord>(&screen_);
    if (!record) return;
    // Rows and buttons are gathered under their common base type so that one handler serves both;
    // either kind must carry its floor in its name.
    std::vector<engine::Handle<engine::DisplayObject>> targets(record->rows.begin(), record->rows.end());
    targets.insert(targets.end(), stageButtons_.begin(), stageButtons_.end());
    for (auto target : targets)
        scope_.onTouch(target, "stage",
                       [this, target](const engine::TouchEvent& e) { return onStageTouch(target, e); });
    scope_.onTouch(stageBackBtn_, "stageBack", [this](const engine::TouchEvent& e) { return onStageBackTouch(e); });
}

void CharacterController::removeStageSelectListerners() {
    if (const StageRowsRecord* record = std::get_if<StageRowsRecord>(&screen_))
        for (auto row : record->rows) scope_.removeTouch(row, "stage");
    // These handles live outside screen_, so they are detached even when it holds no rows.
    for (auto button : stageButtons_) scope_.removeTouch(button, "stage");
    scope_.removeTouch(stageBackBtn_, "stageBack");
}

engine::Result CharacterController::onStageTouch(engine::Handle<engine::DisplayObject> target,
                                                 const engine::TouchEvent& e) {
    if (e.phase != "ended") return engine::Result::Stop;
    // A locked row carries no floor.
    const std::string name = target->name;
    // A name of "12" gives floor 12. A name that does not start with a number fails to parse, and
    // 0 or a negative number is below 1; in those cases the list stays armed and no run starts.
    int floor = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), floor).ec != std::errc{} || floor < 1)
        return engine::Result::Stop;
    // Detaching comes before the run starts, so another touch on the list cannot start a second
    // one.
    removeStageSelectListerners();
    game_.optionsController().removeMenuBGMusic();
    game_.optionsController().removeMainMenuSFX();
    game_.characterDisplayController().animStageScreenUp();
    game_.gameController().startGameScreen(floor);
    return engine::Result::Stop;
}

engine::Result CharacterController::onStageBackTouch(const engine::TouchEvent& e) {
    if (e.phase != "ended" || !touchBeganOn(stageBackBtn_)) return engine::Result::Stop;
    // The rows must still be in screen_ here, because resetAllCharSelectVars below clears it.
    removeStageSelectListerners();
    GameDisplayController& level = game_.gameDisplayController();
    level.removeLiftTransit();
    level.removeHUD();
    level.removeGameBG();
    game_.enemyController().resetDifficulty();
    resetAllCharSelectVars();
    game_.gameController().resetAllGameVars();
    game_.optionsController().playBackBtnSFX();
    // This has to follow the reset, which would otherwise wipe the selected character, the motion
    // permit and the new screen record.
    characterScreen(true);
    return engine::Result::Stop;
}

void CharacterController::resetAllCharSelectVars() {
    // This comes first because it needs the ring's handles, which are lost once screen_ is emptied
    // below.
    if (armed_) removeCharacterListeners();
    // Repeated for a screen that was not armed, where the call above is skipped but the intro spin
    // may already have started a loop.
    endLoops();
    scope_.removeFrame(kPulseLoop);
    introSpin_.cancel();
    screen_ = std::monostate{};
    dragStartX_ = lastTouchX_ = dragStartTime_ = 0;
    dragTouchOpen_ = false;
    motion_ = RingMotion{};
    selected_.clear();
    motionPermit_ = false;
    armed_ = false;
}

}  // namespace zandrel
