#pragma once
// The display module of the level screen. Its scene half builds each floor
// as layered art with the four enemy rows slotted between the layers, keeps
// one display slot per spawn point for the enemy board, owns the scene's
// flash, lights and damage overlays, and builds the bars, outlined texts,
// floating points and confusion spin that other modules share.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Scope.h"
#include "game/EffectsRecords.h"
#include "game/EnemySkillRecord.h"
#include "game/HudDisplay.h"
#include "game/SceneNeighbours.h"
#include "game/SceneRecords.h"

namespace zandrel {

class Game;

// An enemy row's group and the scale of the enemies in it.
struct EnemyRow {
    engine::Handle<engine::Group> group;
    double scale = 1;
};

class GameDisplayController {
public:
    explicit GameDisplayController(Game& game);
    ~GameDisplayController();
    GameDisplayController(const GameDisplayController&) = delete;
    GameDisplayController& operator=(const GameDisplayController&) = delete;

    // The scene. Both builders go behind everything on screen and return
    // `lights`; each build makes new overlays.
    engine::Handle<engine::Rect> displayGameBG();
    // Drops the scene's layers (a boss scene with them) and every slot left
    // in them, then ends a clan skill still on show. Nothing left: nothing happens.
    void removeGameBG();
    engine::Handle<engine::Rect> displayBossGameBG(const std::string& boss);
    void removeBossGameBG();
    engine::Handle<engine::Rect> returnFlashEffect() const { return flashEffect_; }
    engine::Handle<engine::Rect> returnDmgEffect() const { return dmgEffect_; }
    engine::Handle<engine::Rect> returnLights() const { return lights_; }

    // The enemy slots, entry n for spawn point n.
    void displayEnemies();
    void checkEnemySpawnPoint(int spawnPt, bool respawn = false);
    EnemyRow checkEnemyDisplayGroup(int spawnPt) const;
    void replaceNewSprites(int spawnPt, engine::Handle<engine::Sprite> sprite, double shift = 0);
    std::optional<DisplayedEnemy> returnDisplayedEnemy(int spawnPt) const;
    const std::vector<DisplayedEnemy>& returnEnemiesGroup() const { return slots_; }
    void removeEnemyHitarea(int spawnPt);
    void removeAllEnemyDisplayed();
    void insertEffect(int spawnPt, engine::Handle<engine::DisplayObject> effect, bool visible, bool place,
                      double shift = 0);
    double checkEffectSpawnPt(int spawnPt, engine::Handle<engine::DisplayObject> effect, double shift);
    void removeEnemyEffect(int spawnPt, bool keepSkillData = false);
    // The sprite module calls this right before it disposes of a slot's
    // sprite, so that the replacement still finds where it stood.
    void keepSpritePlace(int spawnPt);

    // Builders other modules share.
    StaminaBar createStaminaBar(engine::Handle<engine::Group> group, double rightX, double y, double width,
                                bool boss = false);
    OutlineText createOutlineText(engine::Handle<engine::Group> group, const std::string& text, engine::Rgb colour,
                                  double size, const std::string& font, double x, double y, double d);
    // The points of a kill times the combo multiplier, rising and fading
    // above (x, y - lift).
    void displayPointsEarned(long long points, double scale, double x, double y, double lift);

    // The confusion pictures spinning over the skill buttons for 90 frames.
    void displayConfusionVFX();
    void pauseConfusionVFX();
    void resumeConfusionVFX();
    void stopConfusionVFX();
    bool returnConfuseState() const { return confused_; }

    // Replaces the modules the scene leans on (tests put their own in).
    void useSceneNeighbours(std::unique_ptr<SceneNeighbours> neighbours);

    // HUD half
    // Builds the five HUD layers above everything on screen, back to front:
    // the bottom bar, the two charge bars, the combo counter and the top bar.
    HudDisplay displayHUD();
    // Drops the portrait's sheet and the five layers with all they hold.
    void removeHUD();
    // The full-screen black overlay at the front of the HUD, alpha 0 during play.
    engine::Handle<engine::Rect> returnBlackOverlay() const { return blackOverlay_; }
    void bringHUDToFront();
    // Shows or hides every HUD layer but the top bar.
    void hideUnhideBottomHUD(bool visible);
    // Redraws each text given (nullptr: left alone) keeping its right edge;
    // the done text gets its "%".
    void updateHUDText(HudText* done, HudText* score, const std::string& doneText, const std::string& scoreText);
    // Half the shown width of one digit of the text, at its creation size.
    double calFontSpaceOffset(engine::Handle<engine::Text> text);
    void updateComboText(const OutlineText& text, const std::string& shown);
    // When the count shows a badge: removes the current one and makes the
    // count's badge at the back of the bottom bar; else nothing.
    engine::Handle<engine::Image> updateComboDisplay(engine::Handle<engine::Image> current, int count);

    // Lift, pause board and effects half
    // Removes the lift screen. Every teardown of the level screen comes
    // through here, so it also ends whatever else of this half is still on
    // show over the level (pause board, thrown objects, mark icons, banner,
    // cut-in) with its timers; the ice wall goes with the clan skills.
    void removeLiftTransit();
    // The lift screen over the floor just finished.
    LiftTransitDisplay displayLiftTransit(int finishedFloor);
    // The lift's entrance; at its end the run driver's setupLiftTransit.
    void animLiftStart(engine::Handle<engine::Image> liftBG, engine::Handle<engine::Rect> overlay);
    void animLiftStart2(engine::Handle<engine::Image> liftBG, engine::Handle<engine::Rect> overlay);
    // The lift's exit; at its end the lift goes and the floor's story gate opens.
    void animLiftEnd(engine::Handle<engine::Image> liftBG, engine::Handle<engine::Rect> overlay);
    // The pause board for a floor's boss type (empty off boss floors).
    PauseBoard displayPauseScreen(const std::string& bossType);
    void animPauseScreenIn();
    // "continue" or "home": done when the board has left.
    void animPauseScreenOut(const std::string& action);
    void showBonusRoundText();
    // An object thrown by an enemy of that kind from (x, y): straight up by
    // 60 points, or by (dx, dy) with the given stamina change on landing.
    void spawnEnemyAtkObjs(const std::string& enemyType, double x, double y,
                           std::optional<engine::Point> offset = std::nullopt,
                           std::optional<double> staminaChange = std::nullopt);
    // A player skill's mark icon over an enemy; it becomes the record's negIcon.
    void setupClanLogoEffect(const std::string& path, double x, double y, int spawnPt, EnemySkillRecord& record);
    // The skill cut-in of skill n (1 or 2) of the character played.
    void displayCharSkills(int n, bool tutorial);
    void displayCharAura(engine::Handle<engine::Sprite> castSprite);
    void removeCharSkills();
    // The Old Bird clan's ice wall over the board.
    IceWallDisplay displayOldBirdIceWall();
    // Replaces the wall picture by that of the state (0 to 3); another state
    // only removes it.
    engine::Handle<engine::Image> changeIceWallState(engine::Handle<engine::Image> wall, int state);
    void removeEnemySkillDisplay();
    // Whether a touch on the ice wall may count: only while the floor is
    // played with nothing holding it and no lift, pause board or cut-in is
    // on show. A touch meant for an overlay must never crack the wall.
    bool iceWallTakesTouch() const;

private:
    std::string font1() const;
    // The HUD's bottom bar layer, over which the confusion pictures spin.
    engine::Handle<engine::Group> confusionLayer() const;
    // Spawn point n's slot, or nullptr.
    DisplayedEnemy* slot(int spawnPt);
    void placeSlotSprite(int spawnPt, engine::Handle<engine::Sprite> sprite, double x, double y);
    void addOverlays(engine::Handle<engine::Group> layer);
    void dropScene();
    void spinConfusion();
    void endConfusion();

    Game& game_;
    engine::Scope scope_;
    std::unique_ptr<SceneNeighbours> neighbours_;

    // Scene layers 1 (back) to 5 (front), the boss scene in place of layer 5,
    // and the enemy rows 1 (front) to 4 (back) between them.
    std::array<engine::Handle<engine::Group>, 5> layers_;
    std::array<engine::Handle<engine::Group>, 4> rows_;
    engine::Handle<engine::Group> bossScene_;
    engine::Handle<engine::Rect> flashEffect_, lights_, dmgEffect_;
    std::vector<DisplayedEnemy> slots_;
    std::vector<engine::Handle<engine::Group>> pointsTexts_;

    bool confused_ = false;
    int confusionFrames_ = 0;
    std::array<engine::Handle<engine::Image>, 2> confusionImages_;

    // HUD half
    HudText makeHudText(engine::Handle<engine::Group> layer, const std::string& text, double size, double rightX,
                        double y, int digits);
    // The bottom bar layer (the confusion spins there) and the other four.
    engine::Handle<engine::Group> hudLayer_;
    std::array<engine::Handle<engine::Group>, 4> hudUpperLayers_;
    engine::Handle<engine::Rect> blackOverlay_;

    // Lift, pause board and effects half
    void growLiftPicture(engine::Handle<engine::Image> liftBG);
    void dropLiftPanel(double at);
    LiftPanel makeLiftPanel(engine::Handle<engine::Group> layer, int floor, bool coming);
    // Removes every object of this half left on the stage and cancels its timers.
    void removeEffects();
    void afterMs(double ms, std::function<void()> fn);
    // Notes an object put on the stage, so that the teardown finds it.
    void keepOnStage(engine::Handle<engine::DisplayObject> object);
    bool cutInShown() const;

    // The lift picture with its overlay, the coming floor's panel and the
    // finished stage's: three layers, so that the panels moving in front of
    // the picture never shift the point the lift turns about.
    engine::Handle<engine::Group> liftLayer_, liftPanelLayer_, liftPanelLayer2_;
    engine::Handle<engine::Group> pauseLayer_;
    engine::Handle<engine::Group> cutInLower_, cutInUpper_;
    engine::Handle<engine::Group> iceWallLayer_;
    // Thrown objects, glass, mark icons and the banner: all on the stage.
    std::vector<engine::Handle<engine::DisplayObject>> stageEffects_;
    // Every timer of this half; the teardown cancels them.
    engine::TimerList effectTimers_{scope_};
};

}  // namespace zandrel
