#pragma once
// Character, mode and stage select: the state, listeners and hand-overs of
// the screens that lead into a run. The character ring turns by drag or by
// its arrows, coasts after a quick release and snaps a card to the centre;
// the select button hands an unlocked character to the run and opens the
// mode board, whose choice uncovers the stage list; a stage starts the run.
#include <string>
#include <variant>
#include <vector>

#include "engine/Scope.h"
#include "framing/CharacterDisplayController.h"
#include "framing/CharacterRing.h"

namespace zandrel {

class Game;

class CharacterController {
public:
    explicit CharacterController(Game& game);
    ~CharacterController();
    CharacterController(const CharacterController&) = delete;
    CharacterController& operator=(const CharacterController&) = delete;

    // Character select.
    // Applies the unlock rules and saves the record, selects CHAR_NAME2 and
    // builds the screen; the ring's intro spin starts 200 ms later. From the
    // stage list the screen slides down from above.
    void characterScreen(bool fromStageList = false);
    // Arms the screen: drag, select, home, arrows, skill buttons, icon pulse.
    void setupCharacterScreen();
    // Detaches all that and ends every ring loop.
    void removeCharacterListeners();
    void onSelectBtnClicked();
    void onBackToMenuClicked();
    void onLeftBtnClicked();
    void onRightBtnClicked();
    // The character now selected; empty after resetAllCharSelectVars until
    // the next characterScreen.
    const std::string& returnCharSelected() const { return selected_; }

    // Mode board and stage list.
    void modeSelectScreen();
    void setupModeSelectScreen();
    void removeModeSelectListerners();
    void stageSelectScreen();
    void setupStageSelectScreen();
    void removeStageSelectListerners();
    // Forgets the screen record and the ring's state, the selected character
    // included, and stops every ring motion until the next characterScreen.
    void resetAllCharSelectVars();

private:
    struct StageRowsRecord {
        std::vector<engine::Handle<engine::Rect>> rows;
    };

    CharSelectScreen* charScreen() { return std::get_if<CharSelectScreen>(&screen_); }

    engine::Result onDrag(const engine::TouchEvent& e);
    void beginDrag(const engine::TouchEvent& e);
    engine::Result onSkillBtnTouch(int skillNo, const engine::TouchEvent& e);
    engine::Result onModeTouch(engine::Handle<engine::Button> button, const engine::TouchEvent& e);
    engine::Result onStageTouch(engine::Handle<engine::DisplayObject> target, const engine::TouchEvent& e);
    engine::Result onStageBackTouch(const engine::TouchEvent& e);
    bool touchBeganOn(engine::Handle<engine::DisplayObject> button) const;

    void moveCards(double step);
    void markFrontCard();
    void updateFrontInfo();
    void startCoast();
    void startSort();
    void startSnap();
    void endLoops();
    void coastFrame();
    void sortFrame();
    void snapFrame();
    void pulseFrame();

    Game& game_;
    engine::Scope scope_;
    engine::TimerSlot introSpin_;

    std::variant<std::monostate, CharSelectScreen, ModeBoard, StageRowsRecord> screen_;
    std::vector<engine::Handle<engine::DisplayObject>> stageButtons_;
    engine::Handle<engine::Button> stageBackBtn_;

    RingMotion motion_;
    double dragStartX_ = 0;
    double dragStartTime_ = 0;
    double lastTouchX_ = 0;
    // Where the touch now dragging the ring began, to tell its events from
    // those of a touch that began elsewhere and slid onto the drag area.
    bool dragTouchOpen_ = false;
    double touchOriginX_ = 0, touchOriginY_ = 0;
    bool motionPermit_ = false;
    bool armed_ = false;
    double pulseStep_ = 0.008;
    std::string selected_;
};

}  // namespace zandrel
