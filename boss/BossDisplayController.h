#pragma once
// The boss scene and its HUD. Each boss floor is drawn above the game
// round's room background in four layers of this module's own, bottom to
// top: the boss, the mini-game's objects, the overlay and the boss HUD,
// with the first particle layer between the objects and the overlay. Six
// builders make a boss's layers, its objects and the common boss HUD; during
// the fight this module makes the captions, the boss sprite in its forms,
// the messages, the thrown objects and the floating points; the teardown
// removes the scene with the boss sprites' sheets.
//
// Thrown objects, their glass cracks and the points pop-ups fly on the stage
// above everything and end by their own timers, after a teardown too; an
// object landing once the fight is gone or lost only disappears.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "boss/BossSceneRecords.h"
#include "engine/Scope.h"

namespace zandrel {

class Game;

class BossDisplayController {
public:
    explicit BossDisplayController(Game& game);
    ~BossDisplayController();
    BossDisplayController(const BossDisplayController&) = delete;
    BossDisplayController& operator=(const BossDisplayController&) = delete;

    // The common HUD, then the boss's own objects. A scene still standing is
    // torn down first.
    using BossBuild = std::pair<BossHud, BossScene>;
    BossBuild displayOldBirdBoss(const std::string& bossType);
    BossBuild displayShadowBoss(const std::string& bossType);
    // numOfItems is the run's mode's room key.
    BossBuild displayTwoFaceBoss(const std::string& bossType, int numOfItems);
    BossBuild displayPretenderBoss(const std::string& bossType);
    BossBuild displayBimboBoss(const std::string& bossType);
    BossBuild displayHypocriteBoss(const std::string& bossType);

    // Removes the current caption and makes the kind's ("ready", "fight",
    // "finishHim") in the boss HUD at scale 0.1 and alpha 0, for the fight to
    // pop in; any other kind makes nothing.
    engine::Handle<engine::Image> updateBossStateText(const std::string& kind,
                                                      engine::Handle<engine::Image> current = {});
    // The floor's boss in a new form: "idle" and "attack" at the back of the
    // boss layer ("attack" where the reference stood, if one is given),
    // "hitAndDeath" in the overlay layer at (160, 840). The sprite it
    // replaces goes with its sheet.
    engine::Handle<engine::Sprite> displayBossSprite(const std::string& form,
                                                     engine::Handle<engine::DisplayObject> reference = {});
    engine::Handle<engine::Image> displayFinishHimBG();

    // Each removes the images given and makes the numbered one, if it knows
    // the number; else it returns nothing.
    engine::Handle<engine::Image> displayOldBirdMsg(engine::Handle<engine::Image> current,
                                                    std::optional<int> number);
    engine::Handle<engine::Image> displayTwoFaceMsg(engine::Handle<engine::Image> current,
                                                    std::optional<int> number);
    // A message (1, 2) or, without one, a state badge (1 to 3).
    engine::Handle<engine::Image> displayPretenderMsg(engine::Handle<engine::Image> currentMsg,
                                                      std::optional<int> msgNumber,
                                                      engine::Handle<engine::Image> currentState,
                                                      std::optional<int> stateNumber);
    // Puts the object layer in ascending order of x, equal x keeping its order.
    void sortOldBirdObj();

    // An object thrown at the player by the Old Bird, Two-Face or Pretender.
    void spawnBossAtkObjs(const std::string& bossType, double x, double y);
    // Points flying off (x, y), to the left and the right by turns.
    void spawnBossPts(const std::string& points, double x, double y);

    // The boss layer; empty when no scene stands.
    engine::Handle<engine::Group> returnBossDisplayGroup() const { return bossLayer_; }
    // The boss sprite, its sheet, every object sheet and the four layers.
    // Nothing else: the particle layers stay the catalogue's.
    void removeBossLvl();

private:
    // The layers, a second particle layer where the boss has one, and the
    // game round's HUD raised above them.
    enum class SecondParticles { None, ShadowExplosion, BimboHearts };
    void buildLayers(SecondParticles second);
    BossHud buildCommonHud(const std::string& bossType);
    BossBuild finish(BossHud hud, BossScene scene);

    engine::Handle<engine::Image> image(engine::Handle<engine::Group> layer, const std::string& path, double w,
                                        double h, double x, double y, const char* name);
    engine::Handle<engine::Rect> area(engine::Handle<engine::Group> layer, double x, double y, double w, double h,
                                      const char* name);
    engine::Handle<engine::Rect> fullScreen(engine::Handle<engine::Group> layer, int r, int g, int b,
                                            int fillAlpha, const char* name);
    static void put(engine::Handle<engine::Sprite> sprite, engine::Handle<engine::Group> layer, double x, double y,
                    const char* name);
    engine::Handle<engine::Sprite> makeBossForm(const std::string& form, const std::string& bossType);
    static void removeImages(std::initializer_list<engine::Handle<engine::Image>> images);
    // Nothing, logged, once the scene is gone.
    engine::Handle<engine::Image> makeInScene(engine::Handle<engine::Group> layer, std::string_view path, double w,
                                              double h, double x, double y, const char* name);
    void land(engine::Handle<engine::Image> object, engine::Handle<engine::Group> thrownInto);
    std::string font1() const;

    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> bossLayer_, objectLayer_, overlayLayer_, hudLayer_;
    engine::Handle<engine::Sprite> bossSprite_;
    // Where the next points pop-up flies; left at first, never reset.
    bool pointsFlyRight_ = false;
};

}  // namespace zandrel
