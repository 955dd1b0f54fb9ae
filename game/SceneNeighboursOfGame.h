#pragma once
// What the level scene leans on, answered by the game's modules: the enemy
// board's spawn points and records (an office worker with his back turned
// where the board holds nobody), the sprite module's sprites and sheets,
// the clan skills' records and the end of a clan skill still on show, and
// the combo's multiplier.
#include "game/SceneNeighbours.h"

namespace zandrel {

class Game;

class GameSceneNeighbours : public SceneNeighbours {
public:
    explicit GameSceneNeighbours(Game& game);

    std::string returnCurrSpecialEnemy() const override;
    int returnTotalSpawnPts() const override;
    engine::Point returnSpawnPtPosition(int spawnPt) const override;
    double returnPopOutPos(int spawnPt) const override;
    double specialEnemyHpBarPos() const override;
    SlotEnemy returnEnemyData(int spawnPt) const override;

    FlipSprite createEnemyFlip(const std::string& enemyImg, const std::string& enemyType, int spawnPt) override;
    engine::Handle<engine::Sprite> createSpecialEnemyHPBar() override;
    void removeAllEnemySpriteSheets() override;
    bool hasEnemyEffectSpriteSheet(int spawnPt) const override;
    void removeEnemyEffectSpriteSheet(int spawnPt) override;

    void removeEnemySkillData(int spawnPt) override;
    void cancelEnemySkills() override;

    int returnComboBonus() const override;

private:
    Game& game_;
};

}  // namespace zandrel
