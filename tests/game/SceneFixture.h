/*
 * Sets up a level scene inside the game harness and swaps its collaborators for a fake whose
 * answers a test can set and whose calls it can count. The fixture gives the fake to the display
 * controller and keeps a plain pointer to it, so a test changes the fake's fields first and then
 * builds the floor, which reads them. Sprites made by the fake belong to the fake's own scope, and
 * objects a test makes belong to a probe scope, so leftovers can be counted per owner. Spawn
 * points are numbered from 1 throughout.
 */
#pragma once
// A level scene in the harness, leaning on a recording stand-in for the
// enemy board, the enemy sprites, the clan skills and the combo.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Scope.h"
#include "engine/Sprites.h"
#include "game/GameDisplayController.h"
#include "game/SceneNeighbours.h"
#include "support/GameHarness.h"

namespace zandrel::testing {

struct SpawnRow {
    double posX, posY, popOut;
};

// The ten spawn points of the enemy board.
inline constexpr std::array<SpawnRow, 10> kSpawn{{
    {48, 503, 105}, {147, 476, 110}, {266, 507, 100}, {96, 367, 90}, {217, 368, 80},
    {32, 310, 75},  {155, 304, 75},  {279, 303, 75},  {88, 267, 65}, {217, 278, 75},
}};
// n must lie in 1 to 10, as the index is not checked: spawn(3) reads kSpawn[2], which is {266,
// 507, 100}.
inline const SpawnRow& spawn(int n) { return kSpawn[static_cast<std::size_t>(n - 1)]; }

// A scene layer reads "sceneLayer1" to "sceneLayer5", anything else its name.
inline std::string describe(engine::Handle<engine::DisplayObject> obj) {
    // The layers share one object name, so only the stored number tells them apart in an expected
    // list.
    if (obj->name == "levelScene" && obj->ints.count("sceneLayer"))
        return "sceneLayer" + std::to_string(obj->intValue("sceneLayer"));
    return obj->name;
}

class FakeNeighbours : public SceneNeighbours {
public:
    FakeNeighbours(engine::Runtime& rt, GameDisplayController& scene) : scope_(rt, "SceneTestSprites"), scene_(scene) {
        // Nine frames of 40 by 60 side by side, the last starting at x 320; the sets below ask for
        // 9 frames, so the two counts must agree.
        for (int i = 0; i < 9; ++i) {
            engine::SpriteFrame f;
            f.textureRect = {40 * i, 0, 40, 60};
            f.spriteColorRect = {0, 0, 40, 60};
            f.spriteSourceSize = {40, 60};
            frames_.frames.push_back(f);
        }
    }

    std::string clan = "normal";
    std::map<int, SlotEnemy> enemies;  // spawn points not listed: an office worker, back turned, health 1
    double flipDx = -3, flipDy = 6;
    double hpBarPos = 0;
    int comboBonus = 1;
    std::set<int> effectSheets;  // spawn points whose effect sheet is loaded
    std::vector<int> effectSheetsRemoved, skillDataRemoved;
    int skillsCancelled = 0, sheetsRemovedAll = 0;

    std::string returnCurrSpecialEnemy() const override { return clan; }
    int returnTotalSpawnPts() const override { return 10; }
    engine::Point returnSpawnPtPosition(int n) const override { return {spawn(n).posX, spawn(n).posY}; }
    double returnPopOutPos(int n) const override { return spawn(n).popOut; }
    double specialEnemyHpBarPos() const override { return hpBarPos; }
    SlotEnemy returnEnemyData(int n) const override {
        auto it = enemies.find(n);
        return it != enemies.end() ? it->second : SlotEnemy{"enemy", "normal", "back", 1};
    }

    FlipSprite createEnemyFlip(const std::string&, const std::string&, int n) override {
        return {makeBodySprite(n), flipDx, flipDy};
    }
    // A new body sprite for spawn point n; like the sprite module, it
    // disposes of the point's previous sprite.
    engine::Handle<engine::Sprite> makeBodySprite(int n) {
        const engine::SheetId sheet = scope_.newSheet("test/enemy.png", frames_);
        auto sprite = scope_.newSprite({}, scope_.newSet(sheet, 9, {}));
        sprite->scale(0.75, 0.75);
        // The place must be kept before the dispose below, because the old sprite goes with its
        // sheet and its position could not be read afterwards.
        scene_.keepSpritePlace(n);
        scope_.dispose(body_[n]);
        body_[n] = sheet;
        return sprite;
    }
    engine::Handle<engine::Sprite> createSpecialEnemyHPBar() override {
        // All bars share one sheet, made again only once the last one has been disposed of, so ten
        // bars cost one sheet.
        if (!scope_.rt().sprites().alive(hpSheet_)) hpSheet_ = scope_.newSheet("test/lifeBar.png", frames_);
        auto bar = scope_.newSprite({}, scope_.newSet(hpSheet_, 9, {}));
        bar->scale(0.7, 0.7);
        return bar;
    }
    void removeAllEnemySpriteSheets() override {
        ++sheetsRemovedAll;
        for (auto& [n, sheet] : body_) scope_.dispose(sheet);
        body_.clear();
        scope_.dispose(hpSheet_);
    }
    bool hasEnemyEffectSpriteSheet(int n) const override { return effectSheets.count(n) > 0; }
    void removeEnemyEffectSpriteSheet(int n) override {
        effectSheets.erase(n);
        effectSheetsRemoved.push_back(n);
    }
    void removeEnemySkillData(int n) override { skillDataRemoved.push_back(n); }
    void cancelEnemySkills() override { ++skillsCancelled; }
    int returnComboBonus() const override { return comboBonus; }

    engine::LiveCounts live() const { return scope_.live(); }

private:
    engine::Scope scope_;
    GameDisplayController& scene_;
    engine::SpriteSheetData frames_;
    std::map<int, engine::SheetId> body_;
    engine::SheetId hpSheet_;
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        // The controller owns the fake after the move, so the pointer is taken first; it stays
        // usable only while the controller keeps this fake.
        auto fake = std::make_unique<FakeNeighbours>(h.rt(), scene());
        fake_ = fake.get();
        scene().useSceneNeighbours(std::move(fake));
    }

    GameDisplayController& scene() { return h.game().gameDisplayController(); }
    FakeNeighbours& fake() { return *fake_; }
    // A missing slot fails the test but yields an empty DisplayedEnemy, so the helper never reads
    // an empty optional.
    DisplayedEnemy slot(int n) {
        auto s = scene().returnDisplayedEnemy(n);
        EXPECT_TRUE(s.has_value()) << "no slot " << n;
        return s.value_or(DisplayedEnemy{});
    }
    // A floor's scene with its ten slots, under a HUD.
    void buildFloor() {
        // The order matters: the background goes in behind the HUD and brings the rows and layers
        // that the enemies and their HP bars are put into.
        scene().displayHUD();
        scene().displayGameBG();
        scene().displayEnemies();
    }
    // 1-based place among the parent's children, 0 when it has none.
    static int indexInParent(engine::Handle<engine::DisplayObject> obj) {
        auto parent = obj->parent();
        for (int i = 1; i <= parent->numChildren(); ++i)
            if (parent->child(i) == obj) return i;
        return 0;
    }
    static std::string parentName(engine::Handle<engine::DisplayObject> obj) { return describe(obj->parent()); }
    int frame(engine::Handle<engine::Sprite> s) { return h.rt().sprites().frame(s); }

    GameHarness h;
    // Declared after the harness, so it is destroyed before the runtime it refers to.
    engine::Scope probe{h.rt(), "SceneProbe"};

private:
    FakeNeighbours* fake_ = nullptr;
};

}  // namespace zandrel::testing
