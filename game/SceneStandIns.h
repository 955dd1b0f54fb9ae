#pragma once
// The least stand-in for the modules the level scene leans on, until the
// enemy board, the enemy sprites, the clan skills and the combo are built:
// the ten spawn points, an office worker with his back turned at each, his
// standing sprite and HP bar from their sheets, no effects, no skills and a
// combo multiplier of 1.
#include <array>

#include "engine/Scope.h"
#include "engine/Sprites.h"
#include "game/SceneNeighbours.h"

namespace zandrel {

class Game;
class GameDisplayController;

class StandInSceneNeighbours : public SceneNeighbours {
public:
    StandInSceneNeighbours(Game& game, GameDisplayController& scene);

    std::string returnCurrSpecialEnemy() const override;
    int returnTotalSpawnPts() const override;
    engine::Point returnSpawnPtPosition(int spawnPt) const override;
    double returnPopOutPos(int spawnPt) const override;
    double specialEnemyHpBarPos() const override;
    SlotEnemy returnEnemyData(int spawnPt) const override;

    FlipSprite createEnemyFlip(const std::string& enemyImg, const std::string& enemyType, int spawnPt) override;
    engine::Handle<engine::Sprite> createSpecialEnemyHPBar() override;
    void removeAllEnemySpriteSheets() override;
    bool hasEnemyEffectSpriteSheet(int) const override { return false; }
    void removeEnemyEffectSpriteSheet(int) override {}

    void removeEnemySkillData(int) override {}
    void cancelEnemySkills() override {}

    int returnComboBonus() const override { return 1; }

private:
    Game& game_;
    GameDisplayController& scene_;
    engine::Scope scope_;
    std::array<engine::SheetId, 10> bodySheets_{};
    engine::SheetId hpBarSheet_;
};

}  // namespace zandrel
