// Each body or effect sprite lives on a sheet of its own in its spawn
// point's slot: a new sheet replaces the old one, taking its sprite and
// pending hooks with it; all HP bars share one sheet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SpriteFixture.h"
#include "game/GameDisplayController.h"

namespace zandrel::testing {
namespace {

using engine::Handle;
using engine::Sprite;

// One animation with a hook at its end. start makes the sprite, places it at point 4, sets it
// going and returns it, so that the caller can end it early; hookCall is the recorded text that
// must then never appear.
struct PendingHookRow {
    const char* operation;
    std::function<Handle<Sprite>(SpriteRig&)> start;  // at spawn point 4
    const char* hookCall;                            // what its hook would call
};

// Built on the first call and kept. The heights are 304 because the board reports 300 + n for
// point n.
const std::vector<PendingHookRow>& pendingHookRows() {
    static const std::vector<PendingHookRow> rows{
        {"death",
         [](SpriteRig& r) {
             auto s = r.place(r.sprites.createEnemyDeath("enemy", "normal", 4).sprite, 4);
             // The false matters: it asks for a respawn at the end. With true the death gets a hit
             // effect and rests on its last frame, which would leave no respawn to wait for.
             r.sprites.animEnemyDeath(s, 4, false);
             return s;
         },
         "respawnEnemy(4)"},
        {"attack",
         [](SpriteRig& r) {
             auto s = r.place(r.sprites.createEnemyAttack("shadowSotongs", 4), 4);
             r.sprites.animEnemyAttack("shadowSotongs", s);
             return s;
         },
         "checkSkillData(4)"},
        {"throw",
         [](SpriteRig& r) {
             auto s = r.place(r.sprites.createEnemyThrow("enemy", "normal", 4).sprite, 4);
             r.sprites.animEnemyThrow(s, 4);
             return s;
         },
         "setEnemyMoveDown(4,0,304,true)"},
        {"turn to the back",
         [](SpriteRig& r) {
             auto s = r.place(r.sprites.createEnemyFlip("enemy", "normal", 4).sprite, 4);
             // Passing false turns him to his back, and that turn's hook switches the health
             // display on.
             r.sprites.animEnemyFlip(s, false);
             return s;
         },
         "onOffHealthDisplay(4,1)"},
        {"transit",
         [](SpriteRig& r) {
             // The 2500 expected below belongs to the rig's default delays; a row that set other
             // delays would need its own text.
             auto s = r.place(r.sprites.createEnemyTransitToPose("oldBirds", 4), 4);
             r.sprites.animEnemyTransitToPose("oldBirds", s);
             return s;
         },
         "setEnemyMoveDown(4,2500,304,false)"},
    };
    return rows;
}

// Every pending hook is crossed with every way of ending a sprite, 5 × 4 = 20 cases, each on its
// own rig so that no recorded call leaks into the next.
TEST(SpriteSheetSlots, AReplacedOrDisposedSpriteNeverFiresItsPendingHooks) {
    struct Ending {
        const char* how;
        void (*end)(SpriteRig&);
    };
    // The two replacements only create a sprite and never place or animate it. Creating it must
    // already be enough to dispose of the old one with its hooks.
    const std::vector<Ending> endings{
        {"replaced by a new standing sprite", [](SpriteRig& r) { r.sprites.createEnemyFlip("enemy", "normal", 4); }},
        {"replaced by a charmed sprite", [](SpriteRig& r) { r.sprites.createEnemyCharmed("enemy", 4, "front"); }},
        {"its sheet removed", [](SpriteRig& r) { r.sprites.removeEnemySpriteSheet(4); }},
        {"every sheet removed", [](SpriteRig& r) { r.sprites.removeAllEnemySpriteSheets(); }},
    };
    for (const PendingHookRow& row : pendingHookRows()) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(std::string(row.operation) + ", " + ending.how);
            SpriteRig rig;
            auto sprite = row.start(rig);
            // One frame puts the animation under way while its hook is still to come; the
            // assertion after it rules out a sprite that was already gone for another reason.
            rig.h.advanceFrames(1);
            ASSERT_TRUE(sprite.exists());
            ending.end(rig);
            EXPECT_FALSE(sprite.exists());
            // Far longer than any of these animations, so a hook that survived its sprite would
            // have fired by now.
            rig.h.advanceMs(3000);
            EXPECT_EQ(rig.board->find(row.hookCall), nullptr);
        }
    }
}

// The respawn is called from the death's own hook, and the new standing sprite disposes of the
// death while that hook is still running. The module must survive this and must not drop the
// newcomer's hooks along with the old ones.
TEST(SpriteSheetSlots, AHookThatReplacesItsOwnSpriteLeavesTheNewOneWorking) {
    SpriteRig rig;
    Handle<Sprite> respawned;
    // Like the board: the respawn puts a new standing sprite in the point.
    rig.board->onRespawn = [&](int n) {
        // The handle is kept outside the hook because the rest of the test works on the new
        // sprite.
        respawned = rig.place(rig.sprites.createEnemyFlip("enemy", "normal", n).sprite, n);
    };
    auto death = rig.place(rig.sprites.createEnemyDeath("enemy", "normal", 4).sprite, 4);
    rig.sprites.animEnemyDeath(death, 4, false);
    rig.h.advanceMs(300);
    ASSERT_TRUE(respawned.exists());
    EXPECT_FALSE(death.exists());
    EXPECT_EQ(rig.h.rt().sprites().frame(respawned), 1);

    rig.startClock();
    // The respawn already recorded is dropped and the clock restarted, so the list below holds the
    // turn's calls alone and a second respawn would show up as an extra one.
    rig.board->calls.clear();
    respawned->tint = {255, 0, 0};  // a warning blink under way
    rig.sprites.animEnemyFlip(respawned, false);
    EXPECT_EQ(respawned->tint, engine::Rgb{}) << "turning ends the warning's tint";
    rig.h.advanceMs(400);
    EXPECT_EQ(rig.h.rt().sprites().frame(respawned), 6);
    // 150 ms are 450 ticks, which round up to the frame at 500.
    expectCalls(rig, {{"onOffHealthDisplay(4,1)", frameAtOrAfter(150)}});
    EXPECT_EQ(rig.board->texts().size(), 1u) << "the old death's respawn ran once";
    EXPECT_EQ(rig.sheets(), 1);
}

// All steps run on one rig, so each expectation builds on the steps before it: the death keeps the
// true left by the standing sprite, while the throw keeps the false left by the charmed one.
// Reordering the rows changes what they should expect.
TEST(SpriteSheetSlots, TheTurnAroundFlagFollowsTheBodySpriteMadeLast) {
    struct Step {
        const char* make;
        void (*run)(SpriteRig&);
        bool turning;
    };
    const std::vector<Step> steps{
        {"nothing yet", [](SpriteRig&) {}, false},
        {"standing", [](SpriteRig& r) { r.sprites.createEnemyFlip("enemy", "normal", 2); }, true},
        {"death keeps it", [](SpriteRig& r) { r.sprites.createEnemyDeath("enemy", "normal", 2); }, true},
        {"charmed", [](SpriteRig& r) { r.sprites.createEnemyCharmed("enemy", 2, "front"); }, false},
        {"throw keeps it", [](SpriteRig& r) { r.sprites.createEnemyThrow("enemy", "normal", 2); }, false},
        {"standing again", [](SpriteRig& r) { r.sprites.createEnemyFlip("oldBirds", "oldBirds", 2); }, true},
        {"hold-blink", [](SpriteRig& r) { r.sprites.createEnemyHoldBlink("oldBirds", 2); }, false},
    };
    SpriteRig rig;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.make);
        step.run(rig);
        EXPECT_EQ(rig.sprites.returnSpriteState(2), step.turning);
        EXPECT_FALSE(rig.sprites.returnSpriteState(3)) << "other points keep theirs";
        // At most one and not exactly one, since the first step makes no sprite at all.
        EXPECT_LE(rig.sheets(), 1);
    }
}

// A request the tables don't cover must be refused before anything of the point is touched.
// Releasing the old sheet first and failing afterwards would leave an enemy without a body.
TEST(SpriteSheetSlots, NoSheetIsMadeForALookKindOrFacingOutsideTheTables) {
    struct Row {
        const char* ask;
        Handle<Sprite> (*make)(SpriteRig&);
    };
    const std::vector<Row> rows{
        {"an eighth employee look", [](SpriteRig& r) { return r.sprites.createEnemyFlip("enemy7", "normal", 2).sprite; }},
        {"a boss kind", [](SpriteRig& r) { return r.sprites.createEnemyFlip("boss", "bosses", 2).sprite; }},
        {"a spawn point off the board", [](SpriteRig& r) { return r.sprites.createEnemyFlip("enemy", "normal", 11).sprite; }},
        {"an employee's hold-blink", [](SpriteRig& r) { return r.sprites.createEnemyHoldBlink("normal", 2); }},
        {"a two-face transit", [](SpriteRig& r) { return r.sprites.createEnemyTransitToPose("twoFace", 2); }},
        {"a hypocrite's death by an unknown look",
         [](SpriteRig& r) { return r.sprites.createEnemyDeath("enemy9", "normal", 2).sprite; }},
        {"a charmed back", [](SpriteRig& r) { return r.sprites.createEnemyCharmed("enemy", 2, "back"); }},
        {"an old bird's smoke", [](SpriteRig& r) { return r.sprites.createEnemyEffect("oldBirds", 2); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ask);
        SpriteRig rig;
        // A valid standing sprite goes in first, so there is something to lose: its handle, its
        // sheet and its raised turn-around flag are all checked after the refused request.
        auto before = rig.sprites.createEnemyFlip("enemy", "normal", 2).sprite;
        EXPECT_FALSE(row.make(rig).exists());
        EXPECT_TRUE(before.exists()) << "the point's sprite stays";
        EXPECT_EQ(rig.sheets(), 1);
        EXPECT_TRUE(rig.sprites.returnSpriteState(2));
    }
}

// Smoke and hit effect share the point's single effect slot, apart from its body slot. A death
// with the hit effect therefore clears the smoke and hides the negative icon, yet leaves the
// death's own sheet alone.
TEST(SpriteSheetSlots, TheHitEffectCoversTheDeathAndReplacesAnEffectStillThere) {
    SpriteRig rig;
    // The icon belongs to the rig's watcher scope, so it doesn't add to the module's sheet counts.
    auto icon = rig.watcher.newRect({}, 0, 0, 10, 10);
    rig.board->negIcon[5] = icon;
    auto smoke = rig.place(rig.sprites.createEnemyEffect("shadowSotongs", 5), 5);
    rig.sprites.animEnemyEffect("shadowSotongs", smoke, 5);
    // Taken now, because after the death the same call returns the hit effect's sheet.
    const engine::SheetId smokeSheet = rig.sprites.returnEnemyEffectSpriteSheet(5);

    auto death = rig.place(rig.sprites.createEnemyDeath("enemy", "normal", 5).sprite, 5);
    death->x = 120;
    death->y = 340;
    death->scale(0.9, 0.9);  // the row's scale on top of the sprite's own
    rig.sprites.animEnemyDeath(death, 5, true);

    EXPECT_FALSE(smoke.exists());
    EXPECT_FALSE(rig.h.rt().sprites().alive(smokeSheet));
    const engine::SheetId hitSheet = rig.sprites.returnEnemyEffectSpriteSheet(5);
    ASSERT_FALSE(hitSheet.isNull());
    EXPECT_EQ(rig.h.rt().sprites().imagePath(hitSheet.value), "enemyHitVFX.png");
    EXPECT_FALSE(icon->isVisible);
    // One sheet for the death and one for the hit effect; a smoke sheet left behind would make it
    // three.
    EXPECT_EQ(rig.sheets(), 2);

    rig.h.advanceMs(300);
    EXPECT_TRUE(rig.sprites.returnEnemyEffectSpriteSheet(5).isNull()) << "the smoke's end never came";
    EXPECT_EQ(rig.sheets(), 1);
    EXPECT_EQ(rig.h.rt().sprites().frame(death), 8) << "no respawn: the death rests on its last frame";
}

// The hit effect uses the death's horizontal scale for both axes. With -0.6 across and 0.5 down it
// gets -0.6 twice, and the 0.5 is not used.
TEST(SpriteSheetSlots, TheHitEffectTakesTheDeathSpritesPlaceAndHorizontalScale) {
    SpriteRig rig;
    auto death = rig.place(rig.sprites.createEnemyDeath("enemy", "normal", 5).sprite, 5);
    death->x = 120;
    death->y = 340;
    death->xScale = -0.6;  // a mirrored death
    death->yScale = 0.5;
    rig.sprites.animEnemyDeath(death, 5, true);
    // The effect is looked up by name, as animEnemyDeath makes it internally and this test gets no
    // handle from it.
    auto hit = rig.h.find("enemyHitEffect");
    ASSERT_TRUE(hit.exists());
    EXPECT_DOUBLE_EQ(hit->xScale, -0.6);
    EXPECT_DOUBLE_EQ(hit->yScale, -0.6);
    EXPECT_DOUBLE_EQ(hit->x, 120);
    EXPECT_DOUBLE_EQ(hit->y, 340);
}

// The bars' shared sheet belongs to no spawn point, so replacing a body never touches it, but
// removing every sheet takes it and all the bars made from it. The next bar must then build it
// anew.
TEST(SpriteSheetSlots, AllHPBarsShareOneSheetBuiltAgainAfterEverySheetIsRemoved) {
    SpriteRig rig;
    std::vector<Handle<Sprite>> bars;
    for (int n = 1; n <= 10; ++n) bars.push_back(rig.sprites.createSpecialEnemyHPBar());
    for (auto& bar : bars) EXPECT_DOUBLE_EQ(bar->xScale, 0.7);
    EXPECT_EQ(rig.sheets(), 1);
    for (int n = 1; n <= 10; ++n) rig.sprites.createEnemyFlip("enemy", "normal", n);
    auto hitDeath = rig.place(rig.sprites.createEnemyDeath("enemy", "normal", 1).sprite, 1);
    rig.sprites.animEnemyDeath(hitDeath, 1, true);
    // One sheet for the bars, ten for the bodies and one for the hit effect. The death at point 1
    // replaced that point's standing sheet, so the bodies still count ten.
    EXPECT_EQ(rig.sheets(), 12);

    rig.sprites.removeAllEnemySpriteSheets();
    for (auto& bar : bars) EXPECT_FALSE(bar.exists());
    EXPECT_EQ(rig.sheets(), 1) << "the running hit effect is left to finish";
    // A second removal must be harmless: it finds the slots empty and again leaves the hit effect
    // running.
    rig.sprites.removeAllEnemySpriteSheets();  // nothing left to remove
    rig.h.advanceMs(200);
    EXPECT_EQ(rig.sheets(), 0);

    auto again = rig.sprites.createSpecialEnemyHPBar();
    ASSERT_TRUE(again.exists());
    EXPECT_EQ(rig.h.rt().sprites().imagePath(again->sheetId), "spritesheets/enemies/lifeBar.png");
    EXPECT_EQ(rig.sheets(), 1);
}

// The scene's slots come from the game's sprite module.
TEST(SpriteSheetSlots, TheSceneBuildsItsSlotsFromTheSpriteModuleAndReplacesSpritesInPlace) {
    // Here the real scene takes the place of the recording board, so the sheet counts also cover
    // what the scene itself asks of the module.
    GameHarness h;
    GameDisplayController& scene = h.game().gameDisplayController();
    SpriteController& sprites = h.game().spriteController();
    scene.displayGameBG();
    scene.displayEnemies();
    ASSERT_EQ(scene.returnEnemiesGroup().size(), 10u);
    EXPECT_EQ(h.live("SpriteController").sheets, 11) << "a body sheet per spawn point and one for all HP bars";

    // Copied before the death is made, because creating it already disposes of the standing
    // sprite; the noted place is then what the new sprite's position is compared with.
    const DisplayedEnemy before = *scene.returnDisplayedEnemy(2);
    const ShiftedSprite death = sprites.createEnemyDeath("enemy", "normal", 2);
    EXPECT_FALSE(before.enemySprite.exists());
    // The scene puts the new sprite where the old one stood, lowered or raised by the sheet's own
    // shift, and writes the spawn point into it. The rig's place helper imitates that last step.
    scene.replaceNewSprites(2, death.sprite, death.dy);
    EXPECT_DOUBLE_EQ(death.sprite->x, before.spriteX);
    EXPECT_DOUBLE_EQ(death.sprite->y, before.spriteY + death.dy);
    EXPECT_EQ(death.sprite->intValue("spawnPt"), 2);
    sprites.animEnemyDeath(death.sprite, 2, true);
    // The eleven from before plus the hit effect; the death took over point 2's body slot.
    EXPECT_EQ(h.live("SpriteController").sheets, 12);

    for (int n = 1; n <= 10; ++n) scene.removeEnemyHitarea(n);
    scene.removeAllEnemyDisplayed();
    EXPECT_EQ(h.live("SpriteController").sheets, 1) << "the hit effect finishes on its own";
    h.advanceMs(200);
    // The total covers everything the module still owns, so a leftover beyond the sheets would
    // fail here too.
    EXPECT_EQ(h.live("SpriteController").total(), 0);
    scene.removeGameBG();
}

}  // namespace
}  // namespace zandrel::testing
