// Making the boss sprites: every boss's forms and objects come from their own
// sheet, on frame 1, scaled and unplaced; boss sprites share one sheet slot,
// object sprites each add a sheet of their own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BossSpriteFixture.h"
#include "engine/Scope.h"

namespace zandrel::testing {
namespace {

using Make = std::function<engine::Handle<engine::Sprite>(BossSpriteController&)>;

// Frames count from 1 over the whole sheet, so Old Bird's throw starting at 6 means the sixth
// picture of his front sheet.
struct SequenceStart {
    const char* name;
    int sheetFrame;  // where the sequence begins on the sheet
};

struct MadeRow {
    const char* what;
    // Kept as a function because the table is built before the rig it will be run on exists.
    Make make;
    const char* image;
    // The size of the loaded sheet, which can be larger than any one sequence on it.
    int frames;
    double scale;
    std::vector<SequenceStart> sequences;
};

// The returned function keeps only the pointer, so the name must outlive it. The string literals
// used here do; the text of a temporary string would not.
Make idle(const char* boss) {
    return [boss](BossSpriteController& s) { return s.createBossIdleSprites(boss); };
}
Make front(const char* boss) {
    return [boss](BossSpriteController& s) { return s.createBossAtkSprites(boss); };
}
Make back(const char* boss) {
    return [boss](BossSpriteController& s) { return s.createBossHitDeathSprites(boss); };
}
// The kind is captured by pointer as well, under the same rule as the boss name.
Make object(const char* boss, const char* kind) {
    return [boss, kind](BossSpriteController& s) { return s.createBossObjSprites(boss, kind); };
}

// All six back sheets share this layout, with hitDown and death both starting on frame 2.
const std::vector<SequenceStart> kBack{{"hit", 1}, {"hitDown", 2}, {"death", 2}, {"default", 1}};

// The rows are built once, on the first call, and shared by reference afterwards.
const std::vector<MadeRow>& madeRows() {
    static const std::vector<MadeRow> rows{
        {"Old Bird idle", idle("Old Bird"), "oldBirdBossIdle.png", 5, 0.8, {{"idle", 1}}},
        {"Shadow idle", idle("Shadow"), "shadowBossIdle.png", 5, 0.8, {{"idle", 1}}},
        {"Pretender idle", idle("Pretender"), "pretenderBossIdle.png", 5, 0.8, {{"idle", 1}}},
        {"Bimbo idle", idle("Bimbo"), "bimboBossIdle.png", 5, 0.8, {{"idle", 1}}},
        {"Hypocrite idle", idle("Hypocrite"), "hypocriteBossIdle.png", 5, 0.8, {{"idle", 1}}},
        {"Old Bird front", front("Old Bird"), "oldBirdBossFrontAttack.png", 8, 0.8, {{"attack", 1}, {"throw", 6}}},
        {"Shadow front", front("Shadow"), "shadowBossFrontAttack.png", 5, 0.8, {{"attack", 1}, {"hit", 5}}},
        {"Two-Face front",
         front("Two-Face"),
         "twoFaceBossFrontAttack.png",
         7,
         0.7,
         {{"idle", 1}, {"hit", 2}, {"steal", 3}, {"attack", 5}}},
        {"Pretender front",
         front("Pretender"),
         "pretenderBossFrontAttack.png",
         9,
         0.8,
         {{"flash", 1}, {"attack", 6}, {"hit", 9}}},
        {"Bimbo front", front("Bimbo"), "bimboBossFrontAttack.png", 7, 0.8, {{"attack", 1}, {"hit", 7}}},
        {"Hypocrite front", front("Hypocrite"), "hypocriteBossFrontAttack.png", 4, 0.8, {{"attack", 1}}},
        {"Old Bird back", back("Old Bird"), "oldBirdBossBackDeath.png", 8, 0.85, kBack},
        {"Shadow back", back("Shadow"), "shadowBossBackDeath.png", 8, 0.85, kBack},
        {"Two-Face back", back("Two-Face"), "twoFaceBossBackDeath.png", 8, 0.85, kBack},
        {"Pretender back", back("Pretender"), "pretenderBossBackDeath.png", 8, 0.85, kBack},
        {"Bimbo back", back("Bimbo"), "bimboBossBackDeath.png", 8, 0.85, kBack},
        {"Hypocrite back", back("Hypocrite"), "hypocriteBossBackDeath.png", 8, 0.85, kBack},
        // The shell's kind is not read.
        {"Old Bird shell", object("Old Bird", "anything"), "oldBirdBossShell.png", 3, 0.7, {{"default", 1}}},
        {"Bimbo heart", object("Bimbo", "heart"), "bimboBossHeart.png", 2, 0.7, {{"attack", 1}}},
        {"Bimbo crossbow", object("Bimbo", "crossBow"), "bimboBossCrossbow.png", 4, 0.7, {{"reload", 1}, {"shoot", 4}}},
        {"hand tap", [](BossSpriteController& s) { return s.createHandTapSprites(); }, "handTap.png", 2, 0.7,
         {{"tap", 1}}},
        {"stab effect", [](BossSpriteController& s) { return s.createStabEfxSprites(); }, "enemyHitVFX.png", 3, 0.7,
         {{"hitEfx", 1}}},
    };
    return rows;
}

TEST(BossSpriteMaking, EveryFormAndObjectComesFromItsSheetOnFrameOneScaledAndUnplaced) {
    for (const MadeRow& row : madeRows()) {
        SCOPED_TRACE(row.what);
        BossSpriteRig rig;
        auto sprite = row.make(rig.sprites);
        // The handle is dereferenced below, so a missing sprite has to end the test here.
        ASSERT_TRUE(sprite.exists());
        EXPECT_EQ(rig.sheetFile(sprite), row.image);
        EXPECT_EQ(static_cast<int>(rig.h.rt().sprites().sheet(sprite->sheetId)->data.frames.size()), row.frames);
        // This and the checks down to the position describe the fresh sprite and must come before
        // the loop, which moves it to other frames.
        EXPECT_EQ(sprite->sheetFrame, 1);
        EXPECT_FALSE(rig.h.rt().sprites().isPlaying(sprite));
        EXPECT_DOUBLE_EQ(sprite->xScale, row.scale);
        EXPECT_DOUBLE_EQ(sprite->yScale, row.scale);
        EXPECT_EQ(sprite->x, 0);
        EXPECT_EQ(sprite->y, 0);
        for (const SequenceStart& s : row.sequences) {
            // This goes straight to the engine and not through the controller's play methods, so
            // only the sheet's own sequences are tested and no hook takes part.
            rig.h.rt().sprites().prepare(sprite, s.name);
            EXPECT_EQ(rig.h.rt().sprites().sequence(sprite), s.name);
            EXPECT_EQ(sprite->sheetFrame, s.sheetFrame) << s.name;
        }
    }
}

// The idle, front and back forms replace one another in turn, and each old handle is checked right
// after the next form is made. The shell is made first, so it lives through all four replacements.
TEST(BossSpriteMaking, ABossSpriteTakesThePlaceOfTheOneShownBeforeWithItsSheet) {
    BossSpriteRig rig;
    auto shell = rig.sprites.createBossObjSprites("Old Bird");
    auto idleSprite = rig.sprites.createBossIdleSprites("Old Bird");
    auto frontSprite = rig.sprites.createBossAtkSprites("Old Bird");
    EXPECT_FALSE(idleSprite.exists());
    auto backSprite = rig.sprites.createBossHitDeathSprites("Old Bird");
    EXPECT_FALSE(frontSprite.exists());
    // The next front form removes the back sprite, also while it slides away.
    engine::Scope mover(rig.h.rt(), "BossSpriteTestMover");
    engine::TweenSpec away = engine::timed(600);
    away.y = 840;
    // The slide must die with its sprite, so reaching its end is itself the failure.
    away.onComplete = [] { ADD_FAILURE() << "the slide of a removed sprite ended"; };
    // The scope is declared after the rig and is therefore destroyed before it, while the runtime
    // it was given still exists.
    mover.to(backSprite, away);
    // Half of the 600 ms have passed, so the slide is still running when its sprite is replaced.
    rig.h.advanceMs(300);
    auto again = rig.sprites.createBossAtkSprites("Old Bird");
    EXPECT_FALSE(backSprite.exists());
    EXPECT_TRUE(again.exists());
    EXPECT_TRUE(shell.exists()) << "a boss sprite leaves the objects alone";
    // One sheet for the shell and one for the newest front form; the three earlier boss sheets are
    // gone.
    EXPECT_EQ(rig.live().sheets, 2);
    EXPECT_EQ(rig.live().sprites, 2);
    // The slide had 300 ms left, so this is long enough for one that was not cancelled to report
    // its end.
    rig.h.advanceMs(600);
}

TEST(BossSpriteMaking, ObjectSpritesEachAddASheetAndRemoveNothing) {
    BossSpriteRig rig;
    auto boss = rig.sprites.createBossAtkSprites("Bimbo");
    // A braced list is evaluated from left to right, so the two stab effects are at indexes 2 and
    // 3.
    std::vector<engine::Handle<engine::Sprite>> made{
        rig.sprites.createBossObjSprites("Bimbo", "heart"), rig.sprites.createBossObjSprites("Bimbo", "crossBow"),
        rig.sprites.createStabEfxSprites(), rig.sprites.createStabEfxSprites(), rig.sprites.createHandTapSprites()};
    // Checked only after all five are made, which shows that no later one removed an earlier one.
    for (const auto& s : made) EXPECT_TRUE(s.exists());
    EXPECT_TRUE(boss.exists());
    // The boss, the heart, the crossbow, two stab effects and the hand.
    EXPECT_EQ(rig.live().sheets, 6);
    EXPECT_NE(made[2]->sheetId, made[3]->sheetId) << "each stab effect has its own sheet";
}

// The cases cover a known boss without that form, unknown and empty names, a kind Bimbo lacks and
// a boss without objects. A failed make has to be noticed before the held sprite is given up, or
// the fight would lose the boss on screen.
TEST(BossSpriteMaking, AFormOrObjectTheBossLacksIsNothingAndKeepsTheHeldSprite) {
    BossSpriteRig rig;
    auto shown = rig.sprites.createBossAtkSprites("Two-Face");
    const std::vector<Make> missing{idle("Two-Face"), idle("Infected"), front("nobody"), back(""),
                                    object("Bimbo", "shell"), object("Shadow", "heart")};
    for (const Make& make : missing) EXPECT_FALSE(make(rig.sprites).exists());
    EXPECT_TRUE(shown.exists());
    // The failed makes have loaded no sheet either.
    EXPECT_EQ(rig.live().sheets, 1);
}

}  // namespace
}  // namespace zandrel::testing
