#include "game/SceneStandIns.h"

#include <string_view>

#include "game/EnemyController.h"
#include "game/EnemySlots.h"
#include "game/GameDisplayController.h"
#include "sheets/SheetCatalogue.h"
#include "shell/Game.h"

namespace zandrel {
namespace {

struct SpawnRow {
    double posX, posY, popOut;
};

constexpr std::array<SpawnRow, kEnemySlots> kSpawnPoints{{
    {48, 503, 105}, {147, 476, 110}, {266, 507, 100}, {96, 367, 90}, {217, 368, 80},
    {32, 310, 75},  {155, 304, 75},  {279, 303, 75},  {88, 267, 65}, {217, 278, 75},
}};

const SpawnRow& spawnRow(int spawnPt) {
    const int i = spawnPt >= 1 && spawnPt <= kEnemySlots ? spawnPt - 1 : 0;
    return kSpawnPoints[static_cast<std::size_t>(i)];
}

const sheets::SheetEntry* findSheet(std::string_view name) {
    for (const sheets::SheetEntry& e : sheets::sheetCatalogue())
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace

StandInSceneNeighbours::StandInSceneNeighbours(Game& game, GameDisplayController& scene)
    : game_(game), scene_(scene), scope_(game.rt(), "SceneStandIns") {}

std::string StandInSceneNeighbours::returnCurrSpecialEnemy() const {
    return game_.enemyController().returnCurrSpecialEnemy();
}

int StandInSceneNeighbours::returnTotalSpawnPts() const { return kEnemySlots; }

engine::Point StandInSceneNeighbours::returnSpawnPtPosition(int spawnPt) const {
    return {spawnRow(spawnPt).posX, spawnRow(spawnPt).posY};
}

double StandInSceneNeighbours::returnPopOutPos(int spawnPt) const { return spawnRow(spawnPt).popOut; }

double StandInSceneNeighbours::specialEnemyHpBarPos() const {
    const Constants& C = game_.constants();
    const std::string clan = returnCurrSpecialEnemy();
    if (clan == C.CHAR_NAME2) return 4;
    if (clan == C.CHAR_NAME4) return -6;
    if (clan == C.CHAR_NAME5) return -3;
    return 0;
}

SlotEnemy StandInSceneNeighbours::returnEnemyData(int) const {
    const auto names = game_.constants().charNames();
    const std::string clan = returnCurrSpecialEnemy();
    std::string look = "enemy";
    for (std::size_t i = 0; i < 6; ++i)
        if (names[i] == clan) look += std::to_string(i + 1);
    return {look, "normal", "back", 1};
}

FlipSprite StandInSceneNeighbours::createEnemyFlip(const std::string& enemyImg, const std::string&, int spawnPt) {
    if (spawnPt < 1 || spawnPt > kEnemySlots) return {};
    // "enemy" is the office worker's sheet, "enemyN" clan N's.
    const std::string number = enemyImg.size() > 5 ? enemyImg.substr(5) : std::string();
    const sheets::SheetEntry* entry = findSheet("normal" + number + "Flip");
    if (!entry) return {};
    const engine::SheetId sheet = scope_.newSheet(std::string(entry->imagePath), entry->getSpriteSheetData());
    const engine::SpriteSet set = scope_.newSet(sheet, 7, {{"flip", 1, 6, 300, 1}, {"flipback", 1, 7, 300, -1}});
    FlipSprite out{scope_.newSprite({}, set), -3, number == "1" ? -5.0 : 6.0};
    out.sprite->scale(0.75, 0.75);
    // The new sheet is loaded before the old one goes, and the scene notes
    // where the old sprite stood before it vanishes with its sheet.
    engine::SheetId& slot = bodySheets_[static_cast<std::size_t>(spawnPt - 1)];
    scene_.keepSpritePlace(spawnPt);
    scope_.dispose(slot);
    slot = sheet;
    return out;
}

engine::Handle<engine::Sprite> StandInSceneNeighbours::createSpecialEnemyHPBar() {
    const sheets::SheetEntry* entry = findSheet("lifeBar");
    if (!entry) return {};
    if (!scope_.rt().sprites().alive(hpBarSheet_))
        hpBarSheet_ = scope_.newSheet(std::string(entry->imagePath), entry->getSpriteSheetData());
    auto bar = scope_.newSprite({}, scope_.newSet(hpBarSheet_, 9, {}));
    bar->scale(0.7, 0.7);
    return bar;
}

void StandInSceneNeighbours::removeAllEnemySpriteSheets() {
    for (engine::SheetId& sheet : bodySheets_) {
        scope_.dispose(sheet);
        sheet = {};
    }
    scope_.dispose(hpBarSheet_);
    hpBarSheet_ = {};
}

}  // namespace zandrel
