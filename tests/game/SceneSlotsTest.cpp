// The ten enemy slots: their fixed geometry and z-order, touches on their
// tap and swipe areas, respawns, replaced sprites, effects and clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "SceneFixture.h"
#include "game/EnemySlots.h"

namespace zandrel::testing {
namespace {

// Expected geometry of one slot. The sizes are final and are not multiplied by rowScale again;
// swipeW is three times tapW, as in 3 * 74 = 222. In each entry layerInFront is 6 - row, so row 1
// lies under layer 5 and row 4 under layer 2.
struct SlotRow {
    int spawnPt;
    int row;            // 1 front .. 4 back
    double rowScale;
    int layerInFront;
    double areaAbove;   // centre of the areas above the sprite's bottom
    double tapW, tapH;
    double swipeW;
    // Added to the risen height, so a negative value lifts the bar.
    double hpBarOffset;
};

// Scale, layer and bar offset depend on the row alone, while the areas may differ between
// neighbours: points 4 and 5 share row 2 but have tap areas of 62 by 74 and 64 by 83.
const SlotRow kSlotTable[] = {
    {1, 1, 1.0, 5, 160, 74, 110, 222, -130}, {2, 1, 1.0, 5, 162, 74, 115, 222, -130},
    {3, 1, 1.0, 5, 152, 74, 115, 222, -130}, {4, 2, 0.8, 4, 142, 62, 74, 186, -105},
    {5, 2, 0.8, 4, 125, 64, 83, 192, -105},  {6, 3, 0.7, 3, 115, 54, 72, 162, -92},
    {7, 3, 0.7, 3, 115, 54, 72, 162, -92},   {8, 3, 0.7, 3, 115, 54, 72, 162, -92},
    {9, 4, 0.65, 2, 108, 54, 56, 162, -85},  {10, 4, 0.65, 2, 114, 54, 66, 162, -85},
};

// Where the layer's own image lies among its children.
int imageIndex(engine::Handle<engine::Group> layer) {
    // The place has to be searched for, because HP bars and effects are put in behind the image
    // and push its index up.
    for (int i = 1; i <= layer->numChildren(); ++i)
        if (layer->child(i).as<engine::Image>().exists()) return i;
    return 0;
}

using SceneSlots = SceneTest;

TEST_F(SceneSlots, EverySlotFollowsTheGeometryTableAndItsRowsZOrder) {
    // Set before the build, which places the bars; it accounts for the posX - 6 expected of each
    // bar below.
    fake().hpBarPos = -6;
    // Odd points turn their back and even ones face the player, and health runs through n % 3 + 1:
    // point 1 has 2, point 2 has 3, point 3 has 1. Both looks and the three bar lengths thus occur
    // on one board.
    for (int n = 1; n <= 10; ++n)
        fake().enemies[n] = {"enemy4", "normal", n % 2 ? "back" : "front", n % 3 + 1};
    buildFloor();
    ASSERT_EQ(scene().returnEnemiesGroup().size(), 10u);

    for (const SlotRow& t : kSlotTable) {
        SCOPED_TRACE("spawn point " + std::to_string(t.spawnPt));
        const DisplayedEnemy s = slot(t.spawnPt);
        const SpawnRow& p = spawn(t.spawnPt);
        const std::string row = "enemyRow" + std::to_string(t.row);

        // The sprite: bottom-centred at the spawn point plus its look's offsets.
        EXPECT_EQ(parentName(s.enemySprite), row);
        const engine::Bounds b = s.enemySprite->contentBounds();
        // The -3 and the 6 are the fake's flipDx and flipDy. For point 1 the sprite is centred on
        // x 45 and its feet are at y 509.
        EXPECT_DOUBLE_EQ((b.xMin + b.xMax) / 2, p.posX - 3);
        EXPECT_DOUBLE_EQ(b.yMax, p.posY + 6);
        // The row scale multiplies the scale the sprite already has and does not replace it: in
        // row 2 it is 0.75 * 0.8 = 0.6.
        EXPECT_DOUBLE_EQ(s.enemySprite->xScale, 0.75 * t.rowScale);
        EXPECT_DOUBLE_EQ(s.enemySprite->yScale, 0.75 * t.rowScale);
        EXPECT_EQ(frame(s.enemySprite), t.spawnPt % 2 ? 6 : 1) << "the back shows on frame 6";

        // The tap and swipe areas: transparent, one centre, the swipe three times as wide.
        for (auto area : {s.hitarea, s.hitarea2}) {
            EXPECT_EQ(parentName(area), row);
            EXPECT_DOUBLE_EQ(area->x, p.posX + 2);
            // Measured up from the sprite's bottom, so the vertical offset counts here too: for
            // point 1 it is 503 + 6 - 160 = 349.
            EXPECT_DOUBLE_EQ(area->y, p.posY + 6 - t.areaAbove);
            EXPECT_DOUBLE_EQ(area->height(), t.tapH);
            EXPECT_EQ(area->fillAlpha, 0);
            EXPECT_TRUE(area->isVisible);
            // The number on the object is what leads from a touched area back to its slot; the
            // sprite carries it as well.
            EXPECT_EQ(area->intValue("spawnPt"), t.spawnPt);
        }
        EXPECT_DOUBLE_EQ(s.hitarea->width(), t.tapW);
        EXPECT_DOUBLE_EQ(s.hitarea2->width(), t.swipeW);
        EXPECT_EQ(s.enemySprite->intValue("spawnPt"), t.spawnPt);
        EXPECT_LT(indexInParent(s.enemySprite), indexInParent(s.hitarea)) << "the sprite lies behind its areas";
        EXPECT_LT(indexInParent(s.hitarea), indexInParent(s.hitarea2));

        // The HP bar: hidden at the back of the layer in front, above the risen enemy.
        EXPECT_EQ(parentName(s.health), "sceneLayer" + std::to_string(t.layerInFront));
        EXPECT_LT(indexInParent(s.health), imageIndex(s.health->parent())) << "behind the layer's image";
        EXPECT_DOUBLE_EQ(s.health->x, p.posX - 6);
        // The bar is placed for the enemy at full height although he is still down, so it need not
        // move when he rises. For point 1 that is 503 - 105 - 130 = 268.
        EXPECT_DOUBLE_EQ(s.health->y, p.posY - p.popOut + t.hpBarOffset);
        EXPECT_DOUBLE_EQ(s.health->xScale, 0.7 * t.rowScale);
        EXPECT_EQ(s.health->alpha(), 0);
        // spawnPt % 3 is the health minus 1, so it indexes this list directly: point 1 has health
        // 2 and frame 3, point 2 has health 3 and frame 6, point 3 has health 1 and frame 1.
        const int firstFrames[] = {1, 3, 6};
        EXPECT_EQ(frame(s.health), firstFrames[t.spawnPt % 3]) << "health " << t.spawnPt % 3 + 1;
        EXPECT_TRUE(s.effect.isNull());
    }

    // Within a row every sprite lies behind every area; a layer's image
    // covers its row's HP bars.
    for (int r = 1; r <= 4; ++r) {
        auto row = h.find("enemyRow" + std::to_string(r)).as<engine::Group>();
        // Turns true at the first child that is not a sprite and stays so; a sprite found after
        // that would lie in front of an area and fail.
        bool areaSeen = false;
        for (int i = 1; i <= row->numChildren(); ++i) {
            const bool isSprite = row->child(i).as<engine::Sprite>().exists();
            EXPECT_FALSE(isSprite && areaSeen) << "row " << r << " child " << i;
            areaSeen = areaSeen || !isSprite;
        }
    }
}

TEST_F(SceneSlots, ATapAtASlotsCentreReachesThatSlotsTapAreaOnly) {
    buildFloor();
    std::vector<int> stabbed;
    for (int n = 1; n <= 10; ++n) {
        probe.onTap(slot(n).hitarea, "stab", [&stabbed, n](const engine::TapEvent&) {
            stabbed.push_back(n);
            return engine::Result::Stop;
        });
        // The swipe area lies in front of the tap area and covers it, so the tap arrives only if
        // this handler lets it through. Without a listener here the test would not show that.
        probe.onTouch(slot(n).hitarea2, "swipe", swipeAreaHandler([](const engine::TouchEvent&) {}));
    }
    for (int n = 1; n <= 10; ++n) {
        // Emptied before each tap, so the comparison also catches a second slot answering the same
        // tap.
        stabbed.clear();
        h.tap(slot(n).hitarea->x, slot(n).hitarea->y);
        h.advanceFrames(2);
        EXPECT_EQ(stabbed, std::vector<int>{n}) << "tap at spawn point " << n << "'s centre";
    }
    // The board switches an area off through its visibility.
    stabbed.clear();
    // slot() returns a copy, but its handles refer to the live objects, so this switches off the
    // real area.
    slot(2).hitarea->isVisible = false;
    h.tap(slot(2).hitarea->x, slot(2).hitarea->y);
    h.advanceFrames(2);
    EXPECT_TRUE(stabbed.empty());
}

// The front row's swipe areas, 222 wide, overlap their neighbours': a swipe
// across the row reaches each area it crosses, and the HUD's full-screen
// tracking area above them all sees it too.
TEST_F(SceneSlots, ASwipeAcrossOverlappingSwipeAreasReachesEachOfThem) {
    buildFloor();
    // Created after the floor, so it lies in front of all slots; it has to return Pass, or the
    // areas below would see nothing.
    auto tracker = probe.newRect({}, 160, 240, 320, 480);
    tracker->setFillColor(0, 0, 0, 0);
    std::vector<double> tracked;
    probe.onTouch(tracker, "track", [&tracked](const engine::TouchEvent& e) {
        tracked.push_back(e.x);
        return engine::Result::Pass;
    });
    std::map<int, std::vector<double>> seen;
    for (int n = 1; n <= 10; ++n)
        probe.onTouch(slot(n).hitarea2, "swipe",
                      swipeAreaHandler([&seen, n](const engine::TouchEvent& e) { seen[n].push_back(e.x); }));

    // This height crosses only the front row. The areas there span y 294 to 404, 262.5 to 377.5
    // and 303.5 to 418.5, while the lowest one behind, at point 5, ends at 290.5.
    const double y = 340;
    // Ten moves over 310 units are 31 apart: 5, 36, 67 and so on, with the fifth at 160 and the
    // last at 315, where the swipe also ends.
    h.swipe(5, y, 315, y, 10);
    h.advanceFrames(15);

    ASSERT_EQ(tracked.size(), 12u) << "began, ten moves, ended";
    for (int n : {1, 2, 3}) {
        const SlotRow& t = kSlotTable[n - 1];
        // The areas span x -61 to 161, 38 to 260 and 157 to 379. All three overlap only from 157
        // to 161, which is why the move to 160 is looked for below.
        const double cx = spawn(n).posX + 2;
        std::vector<double> expected;
        // What an area should have seen is worked out from what the tracker saw, edges included,
        // so order and repeated positions must match as well.
        for (double x : tracked)
            if (x >= cx - t.swipeW / 2 && x <= cx + t.swipeW / 2) expected.push_back(x);
        EXPECT_EQ(seen[n], expected) << "spawn point " << n;
    }
    for (int n : {1, 2, 3})
        EXPECT_NE(std::find(seen[n].begin(), seen[n].end(), 160.0), seen[n].end()) << n << " at the triple overlap";
    for (int n = 4; n <= 10; ++n) EXPECT_TRUE(seen[n].empty()) << "rows behind lie higher up";
}

TEST_F(SceneSlots, ARespawnPutsTheNewSpriteIntoTheSlotAndLeavesItsAreasAndBarInPlace) {
    buildFloor();
    const DisplayedEnemy before = slot(3);
    // Raises the old sprite to y 413, so that a new one which took over its place would be told
    // apart from one put back at rest at y 513.
    before.enemySprite->y -= spawn(3).popOut;  // risen
    const double areaY = before.hitarea->y;

    // The new data must be in place before the respawn, which reads the look and the health from
    // it.
    fake().enemies[3] = {"enemy", "normal", "front", 3};
    scene().checkEnemySpawnPoint(3, true);

    const DisplayedEnemy after = slot(3);
    EXPECT_EQ(scene().returnEnemiesGroup().size(), 10u);
    EXPECT_FALSE(before.enemySprite.exists()) << "the old sprite went with its sheet";
    ASSERT_TRUE(after.enemySprite.exists());
    EXPECT_EQ(parentName(after.enemySprite), "enemyRow1");
    // At the back, the new sprite stays behind the tap and swipe areas that were kept.
    EXPECT_EQ(indexInParent(after.enemySprite), 1) << "at the back of its row";
    EXPECT_DOUBLE_EQ(after.enemySprite->y, spawn(3).posY + 6) << "back at the rest position";
    EXPECT_DOUBLE_EQ(after.enemySprite->x, spawn(3).posX - 3);
    EXPECT_EQ(after.enemySprite->intValue("spawnPt"), 3);
    EXPECT_EQ(frame(after.enemySprite), 1) << "facing the player";

    EXPECT_EQ(after.hitarea, before.hitarea);
    EXPECT_EQ(after.hitarea2, before.hitarea2);
    EXPECT_DOUBLE_EQ(after.hitarea->y, areaY);
    EXPECT_EQ(after.health, before.health);
    // The same bar object is reused and only its frame moves on, from 1 for the default single hit
    // to 6.
    EXPECT_EQ(frame(after.health), 6) << "a three-hit bar";
}

struct Replacement {
    int spawnPt;
    double rowScale;
    double shift;  // the new sprite's vertical offset
};

class SceneReplace : public SceneTest, public ::testing::WithParamInterface<Replacement> {};

TEST_P(SceneReplace, TheNewSpriteTakesTheRisenPlaceOfTheOneTheSpriteModuleDisposed) {
    const Replacement& r = GetParam();
    buildFloor();
    auto old = slot(r.spawnPt).enemySprite;
    old->y -= spawn(r.spawnPt).popOut;
    // Read now, because the next call disposes of this sprite with its sheet.
    const double x = old->x, y = old->y;

    // makeBodySprite tells the controller to keep the place before the old sprite goes;
    // replaceNewSprites depends on that, as it has no live sprite left to measure.
    auto replacement = fake().makeBodySprite(r.spawnPt);
    ASSERT_FALSE(old.exists());
    scene().replaceNewSprites(r.spawnPt, replacement, r.shift);

    EXPECT_EQ(slot(r.spawnPt).enemySprite, replacement);
    EXPECT_DOUBLE_EQ(replacement->x, x);
    // For point 1 the risen sprite stands at 503 + 6 - 105 = 404, and a shift of -7 puts the new
    // one at 397.
    EXPECT_DOUBLE_EQ(replacement->y, y + r.shift);
    EXPECT_DOUBLE_EQ(replacement->contentBounds().yMax, y + r.shift) << "standing on its bottom centre";
    EXPECT_DOUBLE_EQ(replacement->xScale, 0.75 * r.rowScale);
    EXPECT_EQ(replacement->intValue("spawnPt"), r.spawnPt);
    auto row = replacement->parent();
    EXPECT_EQ(row, scene().checkEnemyDisplayGroup(r.spawnPt).group);
    // Unlike a respawn, which goes to the back of the row, a replacement goes in front of
    // everything in it.
    EXPECT_EQ(indexInParent(replacement), row->numChildren()) << "at the front of its row";

    // A second replacement starts from where the first one stands.
    auto next = fake().makeBodySprite(r.spawnPt);
    // Without a shift the sprite must stay where the first replacement stood, so the earlier shift
    // is neither lost nor applied twice.
    scene().replaceNewSprites(r.spawnPt, next);
    EXPECT_DOUBLE_EQ(next->y, y + r.shift);
}

// One point from each row, so each row scale is covered, with shifts up, down and none.
INSTANTIATE_TEST_SUITE_P(SceneRows, SceneReplace,
                         ::testing::Values(Replacement{1, 1.0, -7}, Replacement{5, 0.8, 0}, Replacement{7, 0.7, 10},
                                           Replacement{10, 0.65, -5}),
                         [](const auto& info) { return "SpawnPt" + std::to_string(info.param.spawnPt); });

struct PlacedEffect {
    int spawnPt;
    double rowScale;
    int layer;
    // How much further down the effect stands in this row, on top of the offset passed in.
    double drop;
};

class SceneEffect : public SceneTest, public ::testing::WithParamInterface<PlacedEffect> {};

TEST_P(SceneEffect, APlacedEffectStandsOnTheEnemysFootUnderTheImageInFrontOfHisRow) {
    const PlacedEffect& e = GetParam();
    buildFloor();
    auto sprite = slot(e.spawnPt).enemySprite;
    sprite->y -= spawn(e.spawnPt).popOut;
    // The position (5, 5) is far from any slot, so an effect that was not moved would be noticed.
    auto effect = probe.newRect({}, 5, 5, 20, 30);

    scene().insertEffect(e.spawnPt, effect, true, true, -80);

    EXPECT_EQ(slot(e.spawnPt).effect, effect);
    EXPECT_EQ(effect->intValue("spawnPt"), e.spawnPt);
    EXPECT_TRUE(effect->isVisible);
    EXPECT_DOUBLE_EQ(effect->xScale, e.rowScale);
    const engine::Bounds b = effect->contentBounds();
    EXPECT_DOUBLE_EQ((b.xMin + b.xMax) / 2, sprite->x);
    // The foot follows the risen sprite: for point 4 it is 367 + 6 - 90 = 283, then 283 - 80 + 5 =
    // 208.
    EXPECT_DOUBLE_EQ(b.yMax, sprite->y - 80 + e.drop);
    EXPECT_EQ(parentName(effect), "sceneLayer" + std::to_string(e.layer));
    EXPECT_EQ(indexInParent(effect), 1) << "at the back of the layer, in front of the row";
}

INSTANTIATE_TEST_SUITE_P(SceneRows, SceneEffect,
                         ::testing::Values(PlacedEffect{2, 1.0, 5, 0}, PlacedEffect{4, 0.8, 4, 5},
                                           PlacedEffect{8, 0.7, 3, 10}, PlacedEffect{9, 0.65, 2, 11}),
                         [](const auto& info) { return "SpawnPt" + std::to_string(info.param.spawnPt); });

TEST_F(SceneSlots, AnEffectNotPlacedKeepsItsPositionGroupAndScale) {
    buildFloor();
    // A parent of its own shows whether the effect was moved to another group; the slot must
    // record the effect all the same.
    auto holder = probe.newGroup();
    auto effect = probe.newRect(holder, 17, 23, 20, 30);
    scene().insertEffect(6, effect, false, false);
    EXPECT_EQ(slot(6).effect, effect);
    EXPECT_EQ(effect->intValue("spawnPt"), 6);
    EXPECT_FALSE(effect->isVisible);
    EXPECT_EQ(effect->parent(), holder);
    EXPECT_EQ(effect->x, 17);
    EXPECT_EQ(effect->y, 23);
    EXPECT_EQ(effect->xScale, 1);
}

// The first three flags set up the case and the last two are what is expected: the sheet goes if
// hasEffect and sheetLoaded both hold, and the skill record goes unless keepSkillData is set, with
// or without an effect.
struct EffectRemoval {
    const char* name;
    bool hasEffect, sheetLoaded, keepSkillData;
    bool sheetRemoved, skillDataCleared;
};

class SceneEffectRemoval : public SceneTest, public ::testing::WithParamInterface<EffectRemoval> {};

TEST_P(SceneEffectRemoval, TheEffectSheetGoesOnlyWhenBothExistAndTheSkillRecordUnlessKept) {
    const EffectRemoval& c = GetParam();
    buildFloor();
    auto effect = probe.newRect({}, 0, 0, 10, 10);
    if (c.hasEffect) scene().insertEffect(5, effect, true, false);
    if (c.sheetLoaded) fake().effectSheets.insert(5);

    scene().removeEnemyEffect(5, c.keepSkillData);

    // The fake appends to these lists on each call, so a single 5 also proves that the removal was
    // asked for just once.
    EXPECT_EQ(fake().effectSheetsRemoved, c.sheetRemoved ? std::vector<int>{5} : std::vector<int>{});
    EXPECT_EQ(fake().skillDataRemoved, c.skillDataCleared ? std::vector<int>{5} : std::vector<int>{});
    if (c.hasEffect) {
        EXPECT_EQ(slot(5).effect, effect) << "the field keeps its last object";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneEffectRemoval,
    ::testing::Values(EffectRemoval{"NoEffect", false, true, false, false, true},
                      EffectRemoval{"EffectWithSheet", true, true, false, true, true},
                      EffectRemoval{"EffectWithoutSheet", true, false, false, false, true},
                      EffectRemoval{"KeepSkillData", true, true, true, true, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(SceneSlots, ClearingRemovesTheAreasThenEmptiesTheListOnceAndANewBoardFillsItAfresh) {
    buildFloor();
    const auto sprite = slot(7).enemySprite;
    // Removing the areas leaves the sprite itself alive, as the read of its values below needs;
    // only its link to the spawn point is taken away.
    for (int n = 1; n <= 10; ++n) scene().removeEnemyHitarea(n);
    EXPECT_TRUE(h.findAll("enemyHitarea").empty());
    EXPECT_TRUE(h.findAll("enemySwipeArea").empty());
    EXPECT_EQ(sprite->ints.count("spawnPt"), 0u) << "the sprite no longer answers for spawn point 7";
    EXPECT_TRUE(slot(7).hitarea.isNull());
    EXPECT_TRUE(slot(7).hitarea2.isNull());

    scene().removeAllEnemyDisplayed();
    // The second call finds an empty list and must stop before it reaches the sprite sheets, so
    // the count below stays at 1.
    scene().removeAllEnemyDisplayed();
    EXPECT_EQ(fake().sheetsRemovedAll, 1);
    EXPECT_TRUE(scene().returnEnemiesGroup().empty());
    EXPECT_FALSE(scene().returnDisplayedEnemy(1).has_value());
    EXPECT_EQ(fake().live().sprites, 0) << "enemy sprites and HP bars went with their sheets";

    // The rows and layers are still standing after the clearing, so a new board needs no new
    // background.
    scene().displayEnemies();
    EXPECT_EQ(scene().returnEnemiesGroup().size(), 10u);
    EXPECT_EQ(h.findAll("enemyHitarea").size(), 10u);
}

TEST_F(SceneSlots, ABoardBuiltOverAnUnclearedOneStillHasTenSlots) {
    buildFloor();
    scene().displayEnemies();
    EXPECT_EQ(scene().returnEnemiesGroup().size(), 10u);
    EXPECT_EQ(h.findAll("enemyHitarea").size(), 10u);
    EXPECT_EQ(h.findAll("enemySwipeArea").size(), 10u);
    // The bodies alone would not show a leftover board, since a new one disposes of the point's
    // old one. The bars share one sheet, so ten old bars left standing would make this 30.
    EXPECT_EQ(fake().live().sprites, 20) << "ten bodies and ten HP bars";
}

}  // namespace
}  // namespace zandrel::testing
