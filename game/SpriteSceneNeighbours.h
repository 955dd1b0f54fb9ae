/*
 * Joins two sources behind the one interface the level scene calls. Requests for sprites and their
 * sheets go to the sprite controller, while board data, skill clean-up and the combo bonus are
 * forwarded inline to the wrapped object.
 */
#pragma once
// The level scene's neighbours with the enemy sprites answered by the
// sprite module and everything else by the modules behind `rest`.
#include <memory>

#include "game/SceneNeighbours.h"

namespace zandrel {

// A forward declaration is enough, since only a reference is held here and the members that call
// it are defined in the .cpp.
class SpriteController;

class SpriteSceneNeighbours : public SceneNeighbours {
public:
    // Takes ownership of `rest`, which must not be null because the forwards dereference it
    // untested. `sprites` is only borrowed and must outlive this object.
    SpriteSceneNeighbours(std::unique_ptr<SceneNeighbours> rest, SpriteController& sprites)
        : rest_(std::move(rest)), sprites_(sprites) {}

    std::string returnCurrSpecialEnemy() const override { return rest_->returnCurrSpecialEnemy(); }
    int returnTotalSpawnPts() const override { return rest_->returnTotalSpawnPts(); }
    engine::Point returnSpawnPtPosition(int spawnPt) const override { return rest_->returnSpawnPtPosition(spawnPt); }
    double returnPopOutPos(int spawnPt) const override { return rest_->returnPopOutPos(spawnPt); }
    double specialEnemyHpBarPos() const override { return rest_->specialEnemyHpBarPos(); }
    SlotEnemy returnEnemyData(int spawnPt) const override { return rest_->returnEnemyData(spawnPt); }

    FlipSprite createEnemyFlip(const std::string& enemyImg, const std::string& enemyType, int spawnPt) override;
    engine::Handle<engine::Sprite> createSpecialEnemyHPBar() override;
    void removeAllEnemySpriteSheets() override;
    bool hasEnemyEffectSpriteSheet(int spawnPt) const override;
    void removeEnemyEffectSpriteSheet(int spawnPt) override;

    void removeEnemySkillData(int spawnPt) override { rest_->removeEnemySkillData(spawnPt); }
    void cancelEnemySkills() override { rest_->cancelEnemySkills(); }
    int returnComboBonus() const override { return rest_->returnComboBonus(); }

private:
    std::unique_ptr<SceneNeighbours> rest_;
    SpriteController& sprites_;
};

}  // namespace zandrel
