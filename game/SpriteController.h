#pragma once
// The animated sprites of the employees and clan enemies at the ten spawn
// points: standing and turning, a clan enemy's hold-blink, attack and
// transit pose, the death with its hit effect, the throw, the charmed pose,
// the smoke bomb and the HP bars. Each sprite has a sheet of its own, held
// in the spawn point's body or effect slot; all HP bars share one sheet.
// The play operations attach the hooks that carry the enemy on through the
// board, the scene and the clan skills (`SpriteNeighbours`).
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/Scope.h"
#include "engine/Sprites.h"
#include "engine/Timers.h"
#include "game/SceneNeighbours.h"
#include "game/SpriteNeighbours.h"

namespace zandrel {

class Game;
struct SheetPick;

// A death or throw sprite with the y offset its caller hands to the placing code.
struct ShiftedSprite {
    engine::Handle<engine::Sprite> sprite;
    double dy = 0;
};

class SpriteController {
public:
    explicit SpriteController(Game& game);
    ~SpriteController();
    SpriteController(const SpriteController&) = delete;
    SpriteController& operator=(const SpriteController&) = delete;

    // Replaces the modules the hooks call back (tests).
    void useNeighbours(std::unique_ptr<SpriteNeighbours> neighbours);

    // Every create operation returns an empty sprite for a look or kind it
    // has no sheet for. A body sprite replaces the point's previous one.
    FlipSprite createEnemyFlip(const std::string& enemyImg, const std::string& enemyType, int spawnPt);
    void animEnemyFlip(engine::Handle<engine::Sprite> sprite, bool toFront);
    engine::Handle<engine::Sprite> createEnemyHoldBlink(const std::string& enemyType, int spawnPt);
    void animEnemyHoldBlink(const std::string& enemyType, engine::Handle<engine::Sprite> sprite);
    engine::Handle<engine::Sprite> createEnemyAttack(const std::string& enemyType, int spawnPt);
    void animEnemyAttack(const std::string& enemyType, engine::Handle<engine::Sprite> sprite);
    engine::Handle<engine::Sprite> createEnemyTransitToPose(const std::string& enemyType, int spawnPt);
    void animEnemyTransitToPose(const std::string& enemyType, engine::Handle<engine::Sprite> sprite);
    ShiftedSprite createEnemyDeath(const std::string& enemyImg, const std::string& enemyType, int spawnPt);
    void animEnemyDeath(engine::Handle<engine::Sprite> sprite, int spawnPt, bool noRespawn);
    ShiftedSprite createEnemyThrow(const std::string& enemyImg, const std::string& enemyType, int spawnPt);
    void animEnemyThrow(engine::Handle<engine::Sprite> sprite, int spawnPt);
    engine::Handle<engine::Sprite> createEnemyCharmed(const std::string& enemyImg, int spawnPt,
                                                      const std::string& facing);
    void animEnemyHeart(const std::string& enemyType, engine::Handle<engine::Sprite> sprite);
    engine::Handle<engine::Sprite> createEnemyEffect(const std::string& enemyType, int spawnPt);
    void animEnemyEffect(const std::string& enemyType, engine::Handle<engine::Sprite> sprite, int spawnPt);
    engine::Handle<engine::Sprite> createSpecialEnemyHPBar();

    bool returnSpriteState(int spawnPt) const;
    engine::SheetId returnEnemyEffectSpriteSheet(int spawnPt) const;
    // Cancels the point's pending hand-off to the next stage of the attack chain.
    void resetEnemySpriteVar(int spawnPt);
    void removeEnemySpriteSheet(int spawnPt);
    void removeEnemyEffectSpriteSheet(int spawnPt);
    // Every body sheet and the shared HP-bar sheet; effects finish on their own.
    void removeAllEnemySpriteSheets();

private:
    struct Point {
        engine::SheetId body, effect;
        bool turning = false;
        engine::TimerId handOff;  // serial 0: none
    };

    Point* point(int spawnPt);
    const Point* point(int spawnPt) const;
    engine::Handle<engine::Sprite> makeSprite(const SheetPick& pick, engine::SheetId& slot, bool body, int spawnPt);
    engine::Handle<engine::Sprite> makeBody(const std::optional<SheetPick>& pick, int spawnPt);
    void play(engine::Handle<engine::Sprite> sprite, const std::string& sequence);
    void handOff(int spawnPt, double ms, std::function<void()> next);
    // The attack chain's steps for point p.
    void attackEnded(const std::string& enemyType, int spawnPt);
    void transitEnded(const std::string& enemyType, int spawnPt);
    void standAndLeave(int spawnPt, double leaveAfter);
    void disposeEffect(int spawnPt, engine::SheetId sheet);

    Game& game_;
    engine::Scope scope_;
    std::unique_ptr<SpriteNeighbours> neighbours_;
    std::array<Point, 10> points_{};
    engine::SheetId hpBarSheet_;
};

}  // namespace zandrel
