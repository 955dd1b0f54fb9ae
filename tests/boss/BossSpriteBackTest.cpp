// The back-and-death sprite: the flinch of a stab, the turn away with the
// clan's cry, and the death, whose end closes the fight on the clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossSpriteFixture.h"

namespace zandrel::testing {
namespace {

// One boss's expected results on the back sprite. The name serves both as the sprite's boss and as
// the floor boss the recorder reports, and clanKind is the argument the turn-away's cry must pass
// to playStabsSFX.
struct BossRow {
    const char* boss;
    const char* clanKind;
    // True where the sprite must end at alpha 0 once the death has run its course; otherwise it
    // stays at full alpha.
    bool hiddenAfterDeath;
};

const std::vector<BossRow> kBosses{
    {"Old Bird", "oldBirds", false},  {"Shadow", "shadowSotongs", true},   {"Two-Face", "twoFace", false},
    {"Pretender", "pretenders", false}, {"Bimbo", "officeBimbos", false}, {"Hypocrite", "hypocrytes", false},
};

TEST(BossSpriteBack, AStabFlinchesFromTheSecondFrameBackToTheTurnedBackIn10Ms) {
    BossSpriteRig rig;
    rig.fight->bossType = "Pretender";
    auto sprite = rig.sprites.createBossHitDeathSprites("Pretender");
    rig.sprites.animBossHitDeathSprites("hit", sprite);
    EXPECT_EQ(sprite->sheetFrame, 2);
    // At 30 frames a second one frame is about 33 ms, so a 10 ms flinch is over by the very next
    // one.
    rig.h.advanceFrames(1);
    EXPECT_EQ(sprite->sheetFrame, 1);
    EXPECT_FALSE(rig.h.rt().sprites().isPlaying(sprite));
    // A second stab flinches again from the same frame.
    rig.sprites.animBossHitDeathSprites("hit", sprite);
    EXPECT_EQ(sprite->sheetFrame, 2);
    rig.h.advanceFrames(1);
    EXPECT_EQ(sprite->sheetFrame, 1);
    EXPECT_EQ(rig.fight->texts(), std::vector<std::string>{}) << "a flinch makes no sound of its own";
}

TEST(BossSpriteBack, TheTurnAwayCriesWithTheFloorBossesClan) {
    for (const BossRow& row : kBosses) {
        SCOPED_TRACE(row.boss);
        // A fresh rig for each row starts with an empty call list and bossType, so no cry carries
        // over from the boss before.
        BossSpriteRig rig;
        rig.fight->bossType = row.boss;
        auto sprite = rig.sprites.createBossHitDeathSprites(row.boss);
        rig.sprites.animBossHitDeathSprites("hitDown", sprite);
        rig.h.advanceMs(500);
        // The whole list is compared, so a second cry or any other call fails too.
        EXPECT_EQ(rig.fight->texts(), std::vector<std::string>{"playStabsSFX(" + std::string(row.clanKind) + ")"});
        EXPECT_EQ(sprite->sheetFrame, 8);
        EXPECT_EQ(rig.live().listeners, 0);
    }
}

TEST(BossSpriteBack, TheDeathsEndClosesTheFightThenDimsTheLightsAndEndsTheFloor) {
    for (const BossRow& row : kBosses) {
        SCOPED_TRACE(row.boss);
        BossSpriteRig rig;
        rig.fight->bossType = row.boss;
        auto sprite = rig.sprites.createBossHitDeathSprites(row.boss);
        // The expected ticks below count from here, which puts the death cry at 0.
        rig.startClock();
        rig.sprites.animBossHitDeathSprites("death", sprite);
        rig.h.advanceFrames(119);  // the frame before 4000 ms
        EXPECT_DOUBLE_EQ(sprite->alpha(), 1);
        EXPECT_EQ(rig.fight->texts().size(), 1u);
        // This runs to about 5967 ms, past the last step at 5500.
        rig.h.advanceMs(2000);
        // A frame is 100 ticks, so 5500 ms is frame 165, or 16500 ticks. The last two calls share
        // that frame, and only their place in the list tells their order.
        expectCalls(*rig.fight, {{"playBossDeathSFX(" + std::string(row.boss) + ")", 0},
                                 {"removeFinishHimBG", frameAtOrAfter(4000)},
                                 {"offBGLights", frameAtOrAfter(5000)},
                                 {"roundEnd", frameAtOrAfter(5500)},
                                 {"removeBossLvl", frameAtOrAfter(5500)}});
        // The recorder merely notes removeBossLvl and tears nothing down, so the sprite is still
        // there to inspect.
        ASSERT_TRUE(sprite.exists());
        EXPECT_DOUBLE_EQ(sprite->alpha(), row.hiddenAfterDeath ? 0 : 1);
        EXPECT_EQ(sprite->sheetFrame, 8) << "the boss lies on his last frame";
        const auto live = rig.live();
        EXPECT_EQ(live.listeners, 0);
        EXPECT_EQ(live.timers, 0);
    }
}

TEST(BossSpriteBack, ADeathCutShortOrTornDownNeverClosesTheFight) {
    struct CutRow {
        const char* what;
        double at;
        std::function<void(BossSpriteRig&, engine::Handle<engine::Sprite>)> cut;
        // Every call from the death's start to the end of the wait, those before the cut included.
        std::vector<std::string> calls;
    };
    // The uncut death calls at 0, 4000, 5000 and 5500 ms. A cut at 2000 leaves just the cry, while
    // one at 4500 comes after removeFinishHimBG but before the lights.
    const std::vector<CutRow> rows{
        {"replaced by another sequence", 2000,
         [](BossSpriteRig& rig, auto sprite) { rig.sprites.animBossHitDeathSprites("hitDown", sprite); },
         {"playBossDeathSFX(Bimbo)", "playStabsSFX(officeBimbos)"}},
        {"its sheet removed", 2000, [](BossSpriteRig& rig, auto) { rig.sprites.removeBossSpriteSheet(); },
         {"playBossDeathSFX(Bimbo)"}},
        // The fight torn down between the death's end and the floor's end.
        {"the boss sheet removed in the wait", 4500,
         [](BossSpriteRig& rig, auto) { rig.sprites.removeBossSpriteSheet(); },
         {"playBossDeathSFX(Bimbo)", "removeFinishHimBG"}},
    };
    for (const CutRow& row : rows) {
        SCOPED_TRACE(row.what);
        BossSpriteRig rig;
        rig.fight->bossType = "Bimbo";
        auto sprite = rig.sprites.createBossHitDeathSprites("Bimbo");
        rig.sprites.animBossHitDeathSprites("death", sprite);
        rig.h.advanceMs(row.at);
        row.cut(rig, sprite);
        // Long enough after either cut for a surviving timer to fire and show up in the list.
        rig.h.advanceMs(6000);
        EXPECT_EQ(rig.fight->texts(), row.calls);
        EXPECT_EQ(rig.live().timers, 0);
    }
}

}  // namespace
}  // namespace zandrel::testing
