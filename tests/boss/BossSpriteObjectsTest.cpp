// The object sprites' sequences, and the two removals that leave the module
// holding nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossSpriteFixture.h"

namespace zandrel::testing {
namespace {

// Plays the object sprites' sequences on the virtual clock, reads their frame, alpha and listener
// count, and then empties the controller through its two removals. The stab effect is the one that
// needs a listener, since it hides itself when its sequence ends, and that listener must be gone
// after each play. Boss and object sprites are held apart, so a complete cleanup needs both
// removals.
TEST(BossSpriteObjects, AStabEffectShowsOnceThenHidesUntilItsNextPlay) {
    BossSpriteRig rig;
    auto efx = rig.sprites.createStabEfxSprites();
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE(play);
        // The end of the previous play left the alpha at 0, so it is set back before playing
        // again.
        efx->setAlpha(1);
        rig.sprites.animBossObjSprites("hitEfx", efx);
        std::vector<int> shown{efx->sheetFrame};
        for (int i = 0; i < 2; ++i) {
            rig.h.advanceFrames(1);
            shown.push_back(efx->sheetFrame);
        }
        // Frame 1 shows at 0 ms, frame 2 at 33.3 and frame 3 at 66.7.
        EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
        EXPECT_DOUBLE_EQ(efx->alpha(), 1);
        rig.h.advanceFrames(1);  // 100 ms: its end
        EXPECT_DOUBLE_EQ(efx->alpha(), 0);
        EXPECT_EQ(rig.live().listeners, 0);
    }
    // Played again before its end, it hides only at the end of the new play.
    efx->setAlpha(1);
    rig.sprites.animBossObjSprites("hitEfx", efx);
    rig.h.advanceFrames(2);
    rig.sprites.animBossObjSprites("hitEfx", efx);
    // The replay began at 66.7 ms, so this reaches 133.3. The first play would have ended at 100,
    // and a listener left from it would have hidden the effect by now. The new play ends at 166.7.
    rig.h.advanceFrames(2);
    EXPECT_DOUBLE_EQ(efx->alpha(), 1);
    rig.h.advanceFrames(1);
    EXPECT_DOUBLE_EQ(efx->alpha(), 0);
}

TEST(BossSpriteObjects, ObjectSequencesPlayAndOnlyTheStabEffectHidesItself) {
    struct PlayRow {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the rows capture nothing.
        engine::Handle<engine::Sprite> (*make)(BossSpriteController&);
        const char* sequence;
        bool playingAfter;
        // The hand and the heart repeat and are back on frame 1 by then, while the finished
        // crossbow sequences rest on their last frame.
        int sheetFrameAfter;  // after 1 s
    };
    const std::vector<PlayRow> rows{
        {"hand tap", [](BossSpriteController& s) { return s.createHandTapSprites(); }, "tap", true, 1},
        {"heart", [](BossSpriteController& s) { return s.createBossObjSprites("Bimbo", "heart"); }, "attack", true, 1},
        {"crossbow reload", [](BossSpriteController& s) { return s.createBossObjSprites("Bimbo", "crossBow"); },
         "reload", false, 3},
        {"crossbow shot", [](BossSpriteController& s) { return s.createBossObjSprites("Bimbo", "crossBow"); },
         "shoot", false, 4},
    };
    for (const PlayRow& row : rows) {
        SCOPED_TRACE(row.what);
        BossSpriteRig rig;
        auto sprite = row.make(rig.sprites);
        rig.sprites.animBossObjSprites(row.sequence, sprite);
        rig.h.advanceMs(1000);
        EXPECT_EQ(rig.h.rt().sprites().isPlaying(sprite), row.playingAfter);
        EXPECT_EQ(sprite->sheetFrame, row.sheetFrameAfter);
        EXPECT_DOUBLE_EQ(sprite->alpha(), 1);
        EXPECT_EQ(rig.live().listeners, 0);
    }
}

TEST(BossSpriteObjects, BothRemovalsLeaveNoSheetSpriteListenerOrTimer) {
    BossSpriteRig rig;
    rig.fight->bossType = "Hypocrite";
    // A fight's worth: the boss mid-attack, a hand hint tapping, stab effects mid-play.
    auto boss = rig.sprites.createBossAtkSprites("Hypocrite");
    rig.sprites.animBossAtkSprites("attack", boss, "Hypocrite");
    auto hand = rig.sprites.createHandTapSprites();
    rig.sprites.animBossObjSprites("tap", hand);
    for (int i = 0; i < 3; ++i) rig.sprites.animBossObjSprites("hitEfx", rig.sprites.createStabEfxSprites());
    // Hooks must be attached at this point, or the zero counts below would prove nothing.
    ASSERT_GT(rig.live().listeners, 0);

    rig.sprites.removeBossSpriteSheet();
    EXPECT_FALSE(boss.exists());
    EXPECT_TRUE(hand.exists()) << "the objects have their own removal";
    // The hand and three stab effects, each with its own sheet.
    EXPECT_EQ(rig.live().sheets, 4);
    rig.sprites.removeAllObjSpriteSheets();
    EXPECT_FALSE(hand.exists());
    // Again, and on an empty module: harmless.
    rig.sprites.removeBossSpriteSheet();
    rig.sprites.removeAllObjSpriteSheets();
    // The blow at 200 ms and the try at 400 would both fall within this time if a hook had
    // survived.
    rig.h.advanceMs(1000);
    EXPECT_EQ(rig.fight->texts(), std::vector<std::string>{});
    const auto live = rig.live();
    EXPECT_EQ(live.sheets, 0);
    EXPECT_EQ(live.sprites, 0);
    EXPECT_EQ(live.objects, 0);
    EXPECT_EQ(live.listeners, 0);
    EXPECT_EQ(live.timers, 0);

    // The list starts empty again: a new object is the only one held.
    rig.sprites.createHandTapSprites();
    // A count above 1 would mean that removed sheets were still held.
    EXPECT_EQ(rig.live().sheets, 1);
}

}  // namespace
}  // namespace zandrel::testing
