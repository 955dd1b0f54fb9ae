#pragma once
// The display of character, mode and stage select: builds their layers,
// answers which card of the ring is in front, runs the slides between the
// screens, and shows a skill's description board.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Scope.h"
#include "engine/Sprites.h"
#include "framing/SkillDemos.h"

namespace zandrel {

class Game;

struct CharacterCard {
    engine::Handle<engine::Image> selected;    // large: shown only on the front card
    engine::Handle<engine::Image> unselected;  // small: shown on every other card
    std::string name;                          // the character id
    bool lockState = false;                    // locked when the screen was built
};

struct CharSelectScreen {
    std::vector<CharacterCard> characters;  // ring order, left to right as built
    engine::Handle<engine::Image> charDesc;
    engine::Handle<engine::Button> selectBtn, homeBtn, leftBtn, rightBtn, skill1Btn, skill2Btn;
    engine::Handle<engine::Rect> hitarea;
    engine::Handle<engine::Image> gridOverlay;
    engine::Handle<engine::Image> infoText2;
    engine::Handle<engine::Image> lockDescBoard;
    engine::Handle<engine::Image> lockDesc;
    engine::Handle<engine::Image> skill1, skill2;
    engine::Handle<engine::Rect> blackOverlay;  // the open skill description's touch area
};

// Each button carries its mode id in strings["modeName"].
struct ModeBoard {
    engine::Handle<engine::Button> easyBtn, normalBtn, hardBtn, insaneBtn;
};

// Rows and buttons carry the first floor of their stage, or "locked", as name.
struct StageList {
    std::vector<engine::Handle<engine::Rect>> rows;              // the row touch areas
    std::vector<engine::Handle<engine::DisplayObject>> buttons;  // play buttons or lock images
    engine::Handle<engine::Button> backBtn;
};

struct SkillIcons {
    engine::Handle<engine::Image> skill1, skill2;
};

class CharacterDisplayController {
public:
    explicit CharacterDisplayController(Game& game);
    ~CharacterDisplayController();
    CharacterDisplayController(const CharacterDisplayController&) = delete;
    CharacterDisplayController& operator=(const CharacterDisplayController&) = delete;

    // Character select. From the menu the new screen waits hidden beneath
    // the menu's page and tab bar.
    CharSelectScreen displayCharacterScreen(bool fromStageList = false);
    engine::Handle<engine::Image> displayCharDesc(const std::string& character, engine::Handle<engine::Image> oldImage);
    SkillIcons updateCharSkills(engine::Handle<engine::Image> oldIcon1, engine::Handle<engine::Image> oldIcon2,
                                const std::string& character);
    engine::Handle<engine::Image> displayLockDesc(const std::string& character, engine::Handle<engine::Image> oldImage);
    // Orders the ring by scale, largest on top, with the grid beneath the
    // front card's two pictures. True when there is no ring left to sort.
    bool sortCharGroup(engine::Handle<engine::Image> gridOverlay);
    engine::Handle<engine::DisplayObject> returnFrontChar() const;
    void removeSelectChars();
    // Removes the screen, ring and info layers; an open skill description stays.
    void removeCharacterScreen();
    // Slides the screen away upwards, then has the level screen built under
    // the stage list and arms the list.
    void animCharScreenUp();
    // Slides the screen in from above, then removes the stage list beneath
    // and arms the screen.
    void animCharScreenDown();

    // Mode board and stage list.
    ModeBoard displayModeSelectScreen();
    void removeModeSelectScreen();
    // The list for the character in the run's mode, beneath the character screen.
    StageList displayStageScreen(const std::string& character);
    void animStageScreenUp();
    // Raises a stage list that still exists above everything; otherwise nothing.
    void StageScreenBringFront();

    // Opens a skill's description board and returns its full-screen touch
    // area; inGame builds it in a layer of its own on top, 84 points higher.
    // Between the boards the skill's demo loops until the board closes.
    engine::Handle<engine::Rect> displaySkillDesc(int skillNo, const std::string& character, bool inGame = false);
    // Closes the board and stops its demo at once, whatever step it is in;
    // the demo's figures and hand go with their sheets.
    void displaySkillDesc();

private:
    // The actors of one demo; each is empty where the demo has none.
    struct SkillDemoActors {
        engine::Handle<engine::Sprite> sprite1, sprite2, hand;
        engine::Handle<engine::Image> icon1, icon2;
    };
    // The demo's timers and tweens, one slot per role; a new handle for a
    // role cancels the one before it.
    enum DemoTween { IconPop, IconSettle, Icon2Pop, Icon2Settle, Sprite1Move, Sprite2Move, HandMove, DemoTweenCount };

    // Makes the actors of the character's skill in the demo layer.
    SkillDemoActors createSkillDemo(int skillNo, const std::string& character);
    // One cycle: lead-in, one or two stages, the hold and the reset, after
    // which the next cycle starts with the same actors.
    void animSkillDemo(int skillNo, const std::string& character, const SkillDemoActors& actors);
    void cancelSkillDemo();
    void runDemoMoves(const std::vector<DemoStep>& moves, const SkillDemoActors& actors);
    void setDemoTween(DemoTween role, engine::TweenId id);
    void popIcon(engine::Handle<engine::Image> icon, DemoTween pop, DemoTween settle);
    void jump(engine::Handle<engine::Sprite> sprite);
    void flicker(engine::Handle<engine::Sprite> sprite);

    void slideLayers(double fromY, double toY, std::function<void()> done);
    void removeLayer(engine::Handle<engine::Group>& layer);
    std::string clanId(std::size_t clan) const;

    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> screenLayer_, ringLayer_, infoLayer_, demoLayer_;
    engine::Handle<engine::Group> modeLayer_, stageLayer_;
    engine::TimerSlot demoLeadIn_, demoFirstStage_, demoSecondStageOrHold_, demoTwoStageHold_;
    engine::TimerSlot demoFlicker_, demoFlickerRestore_;
    std::array<engine::TweenId, DemoTweenCount> demoTweens_{};
    SkillDemoActors demoActors_;
    // Set while no board is open; the flicker looks at it before every change.
    bool demoStopped_ = true;
};

}  // namespace zandrel
