#pragma once
// The least stand-in for the modules the level scene leans on, until the
// enemy board, the clan skills and the combo are built: the ten spawn points
// with an office worker with his back turned at each, no skills and a combo
// multiplier of 1. The enemy sprites come from the sprite module.
#include "game/SceneNeighbours.h"

namespace zandrel {

class Game;

class StandInSceneNeighbours : public SceneNeighbours {
public:
    explicit StandInSceneNeighbours(Game& game);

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

    void removeEnemySkillData(int) override {}
    void cancelEnemySkills() override {}

    int returnComboBonus() const override { return 1; }

private:
    Game& game_;
};

}  // namespace zandrel
