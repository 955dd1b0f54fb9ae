// Each play operation shows its sequence's frames on the virtual clock and
// calls the board, the clan skills or the thrown objects on the frame (or at
// the end) its hook waits for, in the first engine frame that reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SpriteFixture.h"

namespace zandrel::testing {
namespace {

using engine::Handle;
using engine::Sprite;

// One expected hook call. `text` is the call written out with its arguments and must match the
// board's record character for character. `at` counts ticks, three to a millisecond, as the
// hold-blink row shows by adding 300 for its 100 ms.
struct TimedCall {
    std::string text;
    engine::Ticks at;  // ticks from the play
};

// One play operation and all it must cause. `start` creates the sprite, starts the clock, begins
// the play and returns the sprite, so the test can watch it afterwards.
struct TimingRow {
    const char* operation;
    std::function<Handle<Sprite>(SpriteRig&)> start;
    std::vector<int> framesShown;  // the frame events, counted within the sequence
    std::vector<TimedCall> calls;  // every hook call within `runMs`, in order
    // Has to reach past the last expected call. The time left over also proves that nothing
    // further is called, as in the death without respawn, whose only call comes at 0.
    double runMs;
};

// Starts a throw by enemy `n`, who is put on the board with a hit area before the play begins. The
// area's corner, 50 and 400, comes back in the employee row's `spawnEnemyAtkObjs(normal,50,400)`,
// so changing the rectangle here changes that expected text. `facing` matters too: with "back" no
// object is thrown.
Handle<Sprite> throwAt(SpriteRig& r, const std::string& look, const std::string& kind, const std::string& facing,
                       int n) {
    r.board->enemies[n] = {look, kind, facing};
    DisplayedEnemy shown;
    shown.hitarea = r.watcher.newRect({}, 50, 400, 30, 40);
    r.board->shown[n] = shown;
    auto s = r.place(r.sprites.createEnemyThrow(look, kind, n).sprite, n);
    // The zero that expected times count from, taken just before the play because some hooks are
    // expected at 0.
    r.startClock();
    r.sprites.animEnemyThrow(s, n);
    return s;
}

// A hook on frame k of an n-frame sequence lasting T ms is due at (k - 1) * T / n, since k - 1
// frames must pass first. The hypocrite's attack has 8 frames in 300 ms, 37.5 ms each, so its 6th
// begins at 5 * 37.5 = 187.5. `frameAtOrAfter` then moves that time to an engine frame.
const std::vector<TimingRow>& timingRows() {
    static const std::vector<TimingRow> rows{
        {"turn to the back: the HP bar shows with the 4th of six 50 ms frames",
         [](SpriteRig& r) {
             auto s = r.place(r.sprites.createEnemyFlip("enemy", "normal", 2).sprite, 2);
             r.startClock();
             r.sprites.animEnemyFlip(s, false);
             return s;
         },
         {2, 3, 4, 5, 6}, {{"onOffHealthDisplay(2,1)", frameAtOrAfter(150)}}, 400},
        {"turn to the front: from the back past frame 7 down to 1, the bar hidden at once",
         [](SpriteRig& r) {
             auto s = r.place(r.sprites.createEnemyFlip("enemy3", "normal", 2).sprite, 2);
             // Puts the sprite on a later frame before the backward play. The test watches only
             // after `start` returns, so this change is not among the expected frames.
             r.h.rt().sprites().setFrame(s, 6);
             r.startClock();
             r.sprites.animEnemyFlip(s, true);
             return s;
         },
         {7, 6, 5, 4, 3, 2, 1}, {{"onOffHealthDisplay(2,0)", 0}}, 400},
        // 25 ms a frame: two frames pass in some engine frames, and all are told.
        {"hold-blink: five passes of 25 ms frames, then the attack 100 ms after its end",
         [](SpriteRig& r) {
             auto s = r.place(r.sprites.createEnemyHoldBlink("oldBirds", 5), 5);
             r.startClock();
             // Five passes of two 25 ms frames last 250 ms. Ten frames are shown, but the first is
             // up before watching begins, which leaves nine events. The 300 ticks are added after
             // the end is rounded to an engine frame, because the wait starts in the frame that
             // notices the end.
             r.sprites.animEnemyHoldBlink("oldBirds", s);
             return s;
         },
         {2, 1, 2, 1, 2, 1, 2, 1, 2},
         {{"replaceNewSprites(5,oldBirdAtk.png,0)", frameAtOrAfter(250) + 300}}, 400},
        {"hypocrite attack: the objects leave on its 6th frame, he stands at its end",
         [](SpriteRig& r) {
             r.board->enemies[4] = {"hypocrytes", "hypocrytes", "front"};
             auto s = r.place(r.sprites.createEnemyAttack("hypocrytes", 4), 4);
             r.startClock();
             // Both calls at 300 ms belong to the end of the sequence. The 3500 is only an
             // argument handed to `setEnemyMoveDown`, so the row need not run that long.
             r.sprites.animEnemyAttack("hypocrytes", s);
             return s;
         },
         {2, 3, 4, 5, 6, 7, 8},
         {{"initHypoThrow(4)", frameAtOrAfter(187.5)},
          {"replaceNewSprites(4,hypocriteFlip.png,0)", frameAtOrAfter(300)},
          {"setEnemyMoveDown(4,3500,304,false)", frameAtOrAfter(300)}},
         400},
        {"employee throw: one object from the tap area on frame 2, then he sinks",
         [](SpriteRig& r) { return throwAt(r, "enemy", "normal", "front", 1); }, {2, 3},
         {{"spawnEnemyAtkObjs(normal,50,400)", frameAtOrAfter(400.0 / 3)},
          {"setEnemyMoveDown(1,0,301,true)", frameAtOrAfter(400)}},
         500},
        {"hypocrite throw: three objects on its 5th frame, none on its 2nd",
         [](SpriteRig& r) { return throwAt(r, "hypocrytes", "hypocrytes", "front", 6); }, {2, 3, 4, 5, 6, 7},
         {{"initHypoThrow(6)", frameAtOrAfter(4 * 300.0 / 7)}, {"setEnemyMoveDown(6,0,306,true)", frameAtOrAfter(300)}},
         400},
        {"throw of an enemy turned away: nothing thrown, he still sinks",
         [](SpriteRig& r) { return throwAt(r, "enemy1", "normal", "back", 1); }, {2, 3},
         {{"setEnemyMoveDown(1,0,301,true)", frameAtOrAfter(400)}}, 500},
        {"death of a nine-frame employee: the respawn at its end",
         [](SpriteRig& r) {
             auto s = r.place(r.sprites.createEnemyDeath("enemy2", "normal", 7).sprite, 7);
             r.startClock();
             // With false as the last argument the end of the death calls `respawnEnemy(7)`; the
             // next row passes true and expects no such call.
             r.sprites.animEnemyDeath(s, 7, false);
             return s;
         },
         {2, 3, 4, 5, 6, 7, 8, 9}, {{"onOffHealthDisplay(7,0)", 0}, {"respawnEnemy(7)", frameAtOrAfter(300)}}, 500},
        {"death without respawn rests on its last frame",
         [](SpriteRig& r) {
             auto s = r.place(r.sprites.createEnemyDeath("oldBirds", "oldBirds", 1).sprite, 1);
             r.startClock();
             r.sprites.animEnemyDeath(s, 1, true);
             return s;
         },
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {{"onOffHealthDisplay(1,0)", 0}}, 700},
        {"office bimbo transit: standing again at its end, leaving 3500 ms later",
         [](SpriteRig& r) {
             r.board->enemies[9] = {"officeBimbos", "officeBimbos", "front"};
             auto s = r.place(r.sprites.createEnemyTransitToPose("officeBimbos", 9), 9);
             r.startClock();
             // Two frames in 150 ms give a single frame event, and both hooks run at the end, the
             // new sprite before the move down.
             r.sprites.animEnemyTransitToPose("officeBimbos", s);
             return s;
         },
         {2},
         {{"replaceNewSprites(9,bimboFlip.png,0)", frameAtOrAfter(150)},
          {"setEnemyMoveDown(9,3500,309,false)", frameAtOrAfter(150)}},
         300},
    };
    return rows;
}

// Each row gets a fresh rig, so calls and frames from one play can't leak into the next. A failed
// ASSERT ends the whole test, leaving later rows unrun.
TEST(SpriteTiming, EachPlayShowsItsFramesAndRunsItsHooksOnTheVirtualClock) {
    for (const TimingRow& row : timingRows()) {
        SCOPED_TRACE(row.operation);
        SpriteRig rig;
        auto sprite = row.start(rig);
        ASSERT_TRUE(sprite.exists());
        // Watching starts after the play, which is why the forward rows list their frames from 2.
        rig.watch(sprite);
        rig.h.advanceMs(row.runMs);

        EXPECT_EQ(rig.shownFrames, row.framesShown);
        // The texts are compared first and as whole lists, so a missing, extra or misplaced call
        // is shown by name. The ASSERT also guarantees equal lengths, without which the index in
        // the time loop could run past the recorded calls.
        std::vector<std::string> texts;
        for (const Call& c : rig.board->calls) texts.push_back(c.text);
        std::vector<std::string> expected;
        for (const TimedCall& c : row.calls) expected.push_back(c.text);
        ASSERT_EQ(texts, expected);
        for (std::size_t i = 0; i < row.calls.size(); ++i)
            EXPECT_EQ(rig.board->calls[i].at, row.calls[i].at) << row.calls[i].text;
    }
}

// Checks both sides of the moment of disposal: the sheet is alive one frame before the effect's
// end and gone in the next.
TEST(SpriteTiming, HitEffectAndSmokeDisposeTheirOwnSheetAtTheirEnd) {
    struct Row {
        const char* effect;
        std::function<void(SpriteRig&)> start;
        double lastsMs;
    };
    const std::vector<Row> rows{
        {"hit effect over a death",
         [](SpriteRig& r) {
             auto s = r.place(r.sprites.createEnemyDeath("enemy", "normal", 3).sprite, 3);
             // The sprite played here is the death itself. The hit effect is made along with it
             // and is reached only through enemy 3's effect sheet.
             r.sprites.animEnemyDeath(s, 3, true);
         },
         200},
        {"smoke bomb",
         [](SpriteRig& r) {
             auto s = r.place(r.sprites.createEnemyEffect("shadowSotongs", 3), 3);
             r.sprites.animEnemyEffect("shadowSotongs", s, 3);
         },
         300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.effect);
        SpriteRig rig;
        row.start(rig);
        // Kept from before the clock moves, because after the end the lookup for enemy 3 gives
        // null and the old sheet could no longer be asked about.
        const engine::SheetId sheet = rig.sprites.returnEnemyEffectSpriteSheet(3);
        ASSERT_FALSE(sheet.isNull());
        const engine::Ticks end = frameAtOrAfter(row.lastsMs);
        // The end in ticks divided by the ticks of a frame is the number of frames to the end; one
        // less stops just short of it.
        rig.h.advanceFrames(static_cast<int>(end / kFrameTicks) - 1);
        EXPECT_TRUE(rig.h.rt().sprites().alive(sheet)) << "one frame before its end";
        rig.h.advanceFrames(1);
        EXPECT_FALSE(rig.h.rt().sprites().alive(sheet));
        EXPECT_TRUE(rig.sprites.returnEnemyEffectSpriteSheet(3).isNull());
    }
}

}  // namespace
}  // namespace zandrel::testing
