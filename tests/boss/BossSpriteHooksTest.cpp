// The hooks of the boss's front sequences on the virtual clock: what each
// hooked sequence sets off and when, that a lost or torn-down fight sets off
// nothing, that the other sequences only play, and that a replaced sequence
// or sprite never acts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossSpriteFixture.h"

namespace zandrel::testing {
namespace {

// These tests play one front sequence of a boss on the virtual clock and compare the calls
// recorded by the rig's fight with the calls expected. Most are driven by rows, and each row gets
// its own BossSpriteRig, so no sprite, listener or recorded call passes to the next. A test sets
// up the fight first, then playFront makes the sprite and plays it, and only then does time
// advance. Checking the listener count at the end shows that a hook also lets go when its steps
// were skipped or cut short.
struct HookRow {
    const char* boss;
    const char* sequence;
    std::vector<TimedCall> calls;
};

// The sprite stands at (150, 200) when it is played and at (160, 210) from
// then on, so a thrown object leaves from where the boss is at that moment.
engine::Handle<engine::Sprite> playFront(BossSpriteRig& rig, const std::string& boss, const std::string& sequence,
                                         const std::string& hookBoss) {
    auto sprite = rig.sprites.createBossAtkSprites(boss);
    EXPECT_TRUE(sprite.exists());
    // An ASSERT macro cannot be used in a function that returns a value, so a missing sprite is
    // reported above and its empty handle returned before anything dereferences it.
    if (!sprite.exists()) return sprite;
    sprite->x = 150;
    sprite->y = 200;
    // Nothing advances between this and the play, so the times in the rows count from the play
    // itself, and a step at 0 happens inside the play call.
    rig.startClock();
    rig.sprites.animBossAtkSprites(sequence, sprite, hookBoss);
    // A hook that copied the position when it was attached would report 150,200 and miss the
    // 160,210 of the rows.
    sprite->x = 160;
    sprite->y = 210;
    return sprite;
}

// Times are rounded up to a frame of 33.3 ms: 100.0 / 3 is the first frame after the play and
// 400.0 / 3 the fourth, while 450 lies between frames and is met at 466.7.
TEST(BossSpriteHooks, EachHookedSequenceSetsOffItsStepsOnItsFramesAndAtItsEnd) {
    const std::vector<HookRow> rows{
        {"Old Bird", "throw", {{"spawnBossAtkObjs(Old Bird,160,210)", frameAtOrAfter(450)}}},
        {"Two-Face",
         "attack",
         {{"spawnBossAtkObjs(Two-Face,160,210)", frameAtOrAfter(100.0 / 3)},
          {"startTwoFaceGame(true,2000)", frameAtOrAfter(100)}}},
        {"Pretender", "flash", {{"startFlash", frameAtOrAfter(300)}}},
        {"Pretender",
         "attack",
         {{"spawnBossAtkObjs(Pretender,160,210)", frameAtOrAfter(400.0 / 3)},
          {"startPretenderGame", frameAtOrAfter(400)}}},
        {"Bimbo", "attack", {{"playBimboBossSFX(kiss)", 0}, {"startBimboHeartAtk", frameAtOrAfter(400)}}},
        {"Hypocrite",
         "attack",
         {{"adjustStamina(-28,true)", frameAtOrAfter(200)},
          {"playBossSFX(hit)", frameAtOrAfter(200)},
          {"startHypocriteGame", frameAtOrAfter(400)}}},
    };
    for (const HookRow& row : rows) {
        SCOPED_TRACE(std::string(row.boss) + " " + row.sequence);
        BossSpriteRig rig;
        auto sprite = playFront(rig, row.boss, row.sequence, row.boss);
        // This runs well past the last step of every row, so a step that came late or happened
        // twice would be recorded too.
        rig.h.advanceMs(1000);
        expectCalls(*rig.fight, row.calls);
        EXPECT_TRUE(sprite.exists());
        EXPECT_EQ(rig.live().listeners, 0) << "every hook has detached itself";
    }
}

TEST(BossSpriteHooks, AFightWhoseMiniGameIsNotLiveThrowsNothingHurtsNobodyAndStartsNoTry) {
    const std::vector<HookRow> rows{{"Old Bird", "throw", {}},  {"Two-Face", "attack", {}},
                                    {"Pretender", "flash", {}}, {"Pretender", "attack", {}},
                                    {"Bimbo", "attack", {}},    {"Hypocrite", "attack", {}}};
    for (const HookRow& row : rows) {
        SCOPED_TRACE(std::string(row.boss) + " " + row.sequence);
        BossSpriteRig rig;
        // Another boss's live game does not count.
        rig.fight->liveGames = {"Shadow"};
        // The live games are set before this call because Bimbo's kiss sounds during the play, so
        // a later change would not silence it.
        playFront(rig, row.boss, row.sequence, row.boss);
        rig.h.advanceMs(1000);
        EXPECT_EQ(rig.fight->texts(), std::vector<std::string>{});
        // The hooks must detach even though their steps did nothing.
        EXPECT_EQ(rig.live().listeners, 0);
    }
}

TEST(BossSpriteHooks, SequencesOutsideTheTableOnlyPlay) {
    struct PlainRow {
        const char* boss;
        const char* sequence;
        // This is passed apart from the boss whose sheet is used, so a row can play Old Bird's
        // throw under Shadow, who has no hook for it.
        const char* hookBoss;
    };
    const std::vector<PlainRow> rows{
        {"Old Bird", "attack", "Old Bird"},   {"Shadow", "attack", "Shadow"},   {"Shadow", "hit", "Shadow"},
        {"Two-Face", "idle", "Two-Face"},     {"Two-Face", "hit", "Two-Face"},  {"Two-Face", "steal", "Two-Face"},
        {"Pretender", "hit", "Pretender"},    {"Bimbo", "hit", "Bimbo"},
        // A hooked sequence played without a boss id, or with another boss's.
        {"Two-Face", "attack", ""},           {"Old Bird", "throw", "Shadow"},
    };
    for (const PlainRow& row : rows) {
        SCOPED_TRACE(std::string(row.boss) + " " + row.sequence + " as \"" + row.hookBoss + "\"");
        BossSpriteRig rig;
        auto sprite = playFront(rig, row.boss, row.sequence, row.hookBoss);
        // Without this check, a play that was ignored altogether would also pass as setting off
        // nothing.
        EXPECT_EQ(rig.h.rt().sprites().sequence(sprite), row.sequence);
        rig.h.advanceMs(1000);
        EXPECT_EQ(rig.fight->texts(), std::vector<std::string>{});
        EXPECT_EQ(rig.live().listeners, 0);
    }
    // The idle sprite's "idle" can be played the same way.
    BossSpriteRig rig;
    auto idle = rig.sprites.createBossIdleSprites("Hypocrite");
    rig.sprites.animBossAtkSprites("idle", idle, "Hypocrite");
    rig.h.advanceMs(500);
    EXPECT_TRUE(rig.h.rt().sprites().isPlaying(idle));
    EXPECT_EQ(rig.fight->texts(), std::vector<std::string>{});
}

TEST(BossSpriteHooks, TheTwoFaceAttackRunsOverTheLastThreeFramesOfItsSheet) {
    BossSpriteRig rig;
    auto sprite = playFront(rig, "Two-Face", "attack", "Two-Face");
    // The first sample is taken before time moves. The frames then read 5 at 0 ms, 6 at 33.3, 7 at
    // 66.7 and still 7 at 100, when the sequence has ended and holds its last frame.
    std::vector<int> shown{sprite->sheetFrame};
    for (int i = 0; i < 3; ++i) {
        rig.h.advanceFrames(1);
        shown.push_back(sprite->sheetFrame);
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 6, 7, 7}));
}

// What replaces the hooked sequence, and when, from its play.
struct ReplaceRow {
    const char* what;
    const char* boss;
    const char* sequence;
    // Milliseconds from the play, chosen to fall before the step that must not happen.
    double at;
    std::function<void(BossSpriteRig&, engine::Handle<engine::Sprite>)> replace;
    // The steps already taken before the replacement, which stay recorded; only their texts are
    // compared, not their times.
    std::vector<std::string> calls;
};

// In the Two-Face row, for example, the throw comes at 33.3 ms and the try at 100, so a
// replacement at 50 keeps the first and drops the second.
TEST(BossSpriteHooks, AReplacedSequenceOrSpriteNeverActs) {
    const std::vector<ReplaceRow> rows{
        {"a stop tap puts the idle boss in place of the flash", "Pretender", "flash", 200,
         [](BossSpriteRig& rig, auto) { rig.sprites.createBossIdleSprites("Pretender"); }, {}},
        {"the flash replaced by another sequence on the same sprite", "Pretender", "flash", 200,
         [](BossSpriteRig& rig, auto sprite) { rig.sprites.animBossAtkSprites("hit", sprite, "Pretender"); }, {}},
        {"a back sprite made before the blow", "Hypocrite", "attack", 100,
         [](BossSpriteRig& rig, auto) { rig.sprites.createBossHitDeathSprites("Hypocrite"); }, {}},
        {"a back sprite made after the throw", "Two-Face", "attack", 50,
         [](BossSpriteRig& rig, auto) { rig.sprites.createBossHitDeathSprites("Two-Face"); },
         {"spawnBossAtkObjs(Two-Face,160,210)"}},
        {"the boss sheet removed before the kiss ends", "Bimbo", "attack", 200,
         [](BossSpriteRig& rig, auto) { rig.sprites.removeBossSpriteSheet(); }, {"playBimboBossSFX(kiss)"}},
    };
    for (const ReplaceRow& row : rows) {
        SCOPED_TRACE(row.what);
        BossSpriteRig rig;
        auto sprite = playFront(rig, row.boss, row.sequence, row.boss);
        rig.h.advanceMs(row.at);
        row.replace(rig, sprite);
        // The steps that were still due would have come within this second, so a hook that
        // outlived its sprite would show in the calls.
        rig.h.advanceMs(1000);
        EXPECT_EQ(rig.fight->texts(), row.calls);
        EXPECT_EQ(rig.live().listeners, 0);
    }
}

TEST(BossSpriteHooks, AStepThatReplacesTheSpriteInsideItsOwnHookEndsThatHookCleanly) {
    struct SelfRow {
        const char* what;
        const char* boss;
        // It must equal the recorded text exactly, arguments included, or the replacement never
        // runs.
        const char* onCall;  // the call whose callee replaces the boss sprite
        std::vector<std::string> calls;
    };
    const std::vector<SelfRow> rows{
        // The throw's callee makes the back sprite: the try at the end never starts.
        {"on a frame", "Two-Face", "spawnBossAtkObjs(Two-Face,160,210)", {"spawnBossAtkObjs(Two-Face,160,210)"}},
        // The next try puts a new boss sprite in place of the one ending.
        {"at the end", "Hypocrite", "startHypocriteGame",
         {"adjustStamina(-28,true)", "playBossSFX(hit)", "startHypocriteGame"}},
        {"at the end, by removing the sheet", "Pretender", "startPretenderGame",
         {"spawnBossAtkObjs(Pretender,160,210)", "startPretenderGame"}},
    };
    for (const SelfRow& row : rows) {
        SCOPED_TRACE(row.what);
        BossSpriteRig rig;
        const std::string boss = row.boss;
        const std::string trigger = row.onCall;
        engine::Handle<engine::Sprite> next;
        // This runs while the hook is still making its call, so the sprite disappears under the
        // hook that is running.
        rig.fight->onCall = [&](const std::string& call) {
            if (call != trigger) return;
            // Two-Face has no idle form, so his row makes a back sprite instead. The Pretender's
            // row makes nothing and leaves the next handle empty.
            if (boss == "Pretender")
                rig.sprites.removeBossSpriteSheet();
            else
                next = boss == "Two-Face" ? rig.sprites.createBossHitDeathSprites(boss)
                                          : rig.sprites.createBossIdleSprites(boss);
        };
        auto sprite = playFront(rig, row.boss, "attack", row.boss);
        rig.h.advanceMs(1000);
        EXPECT_EQ(rig.fight->texts(), row.calls);
        EXPECT_FALSE(sprite.exists());
        EXPECT_EQ(rig.live().listeners, 0);
        // A replacement leaves its own sheet alone, and a plain removal leaves none.
        EXPECT_EQ(rig.live().sheets, next.exists() ? 1 : 0);
    }
}

}  // namespace
}  // namespace zandrel::testing
