#pragma once
// What the level scene asks of the modules around it: the enemy board's
// spawn points and records, the enemy sprites and their sheets, the clan
// skills' per-point records and the combo multiplier. The game's modules
// answer (game/SceneNeighboursOfGame.h); tests may put their own in.
#include <string>

#include "engine/DisplayObject.h"
#include "engine/Geometry.h"

namespace zandrel {

// The fields of a spawn point's enemy record that the scene reads.
struct SlotEnemy {
    std::string enemyImg;   // the look
    std::string enemyType;  // the kind
    std::string facing;     // the facing he was made with: "back" or "front"
    int health = 1;
};

// A new standing sprite, with the offsets of its look from the spawn point.
struct FlipSprite {
    engine::Handle<engine::Sprite> sprite;
    double dx = 0, dy = 0;
};

class SceneNeighbours {
public:
    virtual ~SceneNeighbours() = default;

    // The enemy board.
    virtual std::string returnCurrSpecialEnemy() const = 0;  // "normal" or a clan's character id
    virtual int returnTotalSpawnPts() const = 0;
    virtual engine::Point returnSpawnPtPosition(int spawnPt) const = 0;  // posX, posY
    virtual double returnPopOutPos(int spawnPt) const = 0;
    virtual double specialEnemyHpBarPos() const = 0;
    virtual SlotEnemy returnEnemyData(int spawnPt) const = 0;

    // The enemy sprites. The sprites come unplaced; making a body sprite
    // disposes of the spawn point's previous one.
    virtual FlipSprite createEnemyFlip(const std::string& enemyImg, const std::string& enemyType, int spawnPt) = 0;
    virtual engine::Handle<engine::Sprite> createSpecialEnemyHPBar() = 0;
    virtual void removeAllEnemySpriteSheets() = 0;
    virtual bool hasEnemyEffectSpriteSheet(int spawnPt) const = 0;
    virtual void removeEnemyEffectSpriteSheet(int spawnPt) = 0;

    // The clan skills.
    virtual void removeEnemySkillData(int spawnPt) = 0;
    virtual void cancelEnemySkills() = 0;

    // The combo.
    virtual int returnComboBonus() const = 0;
};

}  // namespace zandrel
