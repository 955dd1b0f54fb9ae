#pragma once
// What the enemy sprites' hooks call back: the enemy board's records and
// moves, the level scene's slots, the thrown objects and the clan skills.
// `GameSpriteNeighbours` answers from the game's modules; tests record.
#include <optional>
#include <string>

#include "engine/DisplayObject.h"
#include "engine/Geometry.h"
#include "game/SceneRecords.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

// The fields of a spawn point's enemy record that the sprites read.
struct SpriteEnemy {
    std::string enemyImg;
    std::string enemyType;
    std::string currFacing;  // "back" or "front"
};

class SpriteNeighbours {
public:
    virtual ~SpriteNeighbours() = default;

    // The enemy board.
    virtual SpriteEnemy returnEnemyData(int spawnPt) const = 0;
    virtual engine::Point returnSpawnPtPosition(int spawnPt) const = 0;
    virtual DelaySet returnEnemiesDelaySet() const = 0;
    virtual std::string returnCurrSpecialEnemy() const = 0;
    virtual void onOffHealthDisplay(int spawnPt, int on) = 0;
    virtual void setEnemyMoveDown(int spawnPt, double delay, double y, bool noTest) = 0;
    virtual void respawnEnemy(int spawnPt) = 0;

    // The level scene.
    virtual void replaceNewSprites(int spawnPt, engine::Handle<engine::Sprite> sprite, double shift) = 0;
    virtual void removeEnemyEffect(int spawnPt) = 0;
    virtual std::optional<DisplayedEnemy> returnDisplayedEnemy(int spawnPt) const = 0;
    virtual void keepSpritePlace(int spawnPt) = 0;

    // The thrown objects: one object of that kind from (x, y).
    virtual void spawnEnemyAtkObjs(const std::string& enemyType, double x, double y) = 0;

    // The clan skills: the point's skill record's mark and mark icon.
    virtual std::string returnNegEffect(int spawnPt) const = 0;
    virtual engine::Handle<engine::DisplayObject> returnNegIcon(int spawnPt) const = 0;
    virtual void checkSkillData(int spawnPt) = 0;
    virtual void initHypoThrow(int spawnPt) = 0;
};

// The game's modules; the marks come from the clan skills' records.
class GameSpriteNeighbours : public SpriteNeighbours {
public:
    explicit GameSpriteNeighbours(Game& game) : game_(game) {}

    SpriteEnemy returnEnemyData(int spawnPt) const override;
    engine::Point returnSpawnPtPosition(int spawnPt) const override;
    DelaySet returnEnemiesDelaySet() const override;
    std::string returnCurrSpecialEnemy() const override;
    void onOffHealthDisplay(int spawnPt, int on) override;
    void setEnemyMoveDown(int spawnPt, double delay, double y, bool noTest) override;
    void respawnEnemy(int spawnPt) override;

    void replaceNewSprites(int spawnPt, engine::Handle<engine::Sprite> sprite, double shift) override;
    void removeEnemyEffect(int spawnPt) override;
    std::optional<DisplayedEnemy> returnDisplayedEnemy(int spawnPt) const override;
    void keepSpritePlace(int spawnPt) override;

    void spawnEnemyAtkObjs(const std::string& enemyType, double x, double y) override;

    std::string returnNegEffect(int spawnPt) const override;
    engine::Handle<engine::DisplayObject> returnNegIcon(int spawnPt) const override;
    void checkSkillData(int spawnPt) override;
    void initHypoThrow(int spawnPt) override;

private:
    Game& game_;
};

}  // namespace zandrel
