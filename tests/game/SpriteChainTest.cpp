// A clan enemy's attack chain from his hold-blink: the attack 100 ms after
// the blink, the kind's clan skill and hooks, the transit pose after its
// pause for old birds and office bimbos, then standing again and leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteFixture.h"

namespace zandrel::testing {
namespace {

// One kind's expected calls on the recording board, with ticks counted from the start of the
// blink. expectCalls compares the whole list in order, so an extra or missing call fails the row
// just as a late one does.
struct ChainRow {
    const char* kind;
    std::vector<TimedCallAt> calls;
};

// Only the hold-blink is started by hand; the module's own hand-offs must bring about everything
// after it. Each stretch is rounded up to a frame separately, because an animation or pause begins
// on the frame that ended the one before.
TEST(SpriteChain, EveryClanKindRunsItsChainFromBlinkToLeave) {
    // The blink ends on the first frame past 250 ms and the attack is made
    // on the first frame past 100 ms more.
    const engine::Ticks blinkEnd = frameAtOrAfter(250);
    // A millisecond is 3 ticks and a frame 100. The blink's 250 ms are 750 ticks, so it ends at
    // 800; 100 ms are exactly three frames, which puts the attack at 1100.
    const engine::Ticks attack = blinkEnd + frameAtOrAfter(100);
    const auto after = [](engine::Ticks from, double ms) { return from + frameAtOrAfter(ms); };
    const DelaySet delays{1000, 3000, 2500};

    const engine::Ticks oldBirdEnd = after(attack, 300);
    const engine::Ticks oldBirdTransit = after(oldBirdEnd, 500);
    // 350 ms are 1050 ticks and round up to 1100, so this attack ends at 2200 and the transit
    // begins at 2800. Rounding the sum 250 + 100 + 350 = 700 ms just once would give 2100, a frame
    // too early.
    const engine::Ticks bimboEnd = after(attack, 350);
    const engine::Ticks bimboTransit = after(bimboEnd, 200);
    // The height 303 is what the board reports for point 3, 300 + 3. The number before it is the
    // leave delay: with the delays above, 2500 for old birds and 3500 for the other kinds.
    const std::vector<ChainRow> rows{
        {"oldBirds",
         {{"replaceNewSprites(3,oldBirdAtk.png,0)", attack},
          {"checkSkillData(3)", oldBirdEnd},
          {"replaceNewSprites(3,oldBirdAtkLoop.png,0)", oldBirdTransit},
          {"replaceNewSprites(3,oldBirdFlip.png,0)", after(oldBirdTransit, 200)},
          {"setEnemyMoveDown(3,2500,303,false)", after(oldBirdTransit, 200)}}},
        {"shadowSotongs",
         {{"replaceNewSprites(3,shadowAttack.png,0)", attack},
          {"checkSkillData(3)", after(attack, 400)},
          {"replaceNewSprites(3,shadowFlip.png,0)", after(attack, 400)},
          {"setEnemyMoveDown(3,3500,303,false)", after(attack, 400)}}},
        {"twoFace",
         {{"replaceNewSprites(3,twoFaceAttack.png,0)", attack},
          {"checkSkillData(3)", after(attack, 500)},
          {"replaceNewSprites(3,twoFaceFlip.png,0)", after(attack, 500)},
          {"setEnemyMoveDown(3,3500,303,false)", after(attack, 500)}}},
        {"pretenders",
         {{"replaceNewSprites(3,pretenderAttack.png,0)", attack},
          {"removeEnemyEffect(3)", after(attack, 300)},
          {"checkSkillData(3)", after(attack, 300)},
          {"replaceNewSprites(3,pretenderFlip.png,0)", after(attack, 300)},
          {"setEnemyMoveDown(3,3500,303,false)", after(attack, 300)}}},
        {"officeBimbos",
         {{"replaceNewSprites(3,bimboAttack.png,0)", attack},
          {"checkSkillData(3)", bimboEnd},
          {"removeEnemyEffect(3)", bimboTransit},
          {"replaceNewSprites(3,bimboAttack.png,0)", bimboTransit},
          {"replaceNewSprites(3,bimboFlip.png,0)", after(bimboTransit, 150)},
          {"setEnemyMoveDown(3,3500,303,false)", after(bimboTransit, 150)}}},
        {"hypocrytes",
         {{"replaceNewSprites(3,hypocriteAttack.png,0)", attack},
          {"initHypoThrow(3)", after(attack, 187.5)},
          {"replaceNewSprites(3,hypocriteFlip.png,0)", after(attack, 300)},
          {"setEnemyMoveDown(3,3500,303,false)", after(attack, 300)}}},
    };
    for (const ChainRow& row : rows) {
        SCOPED_TRACE(row.kind);
        SpriteRig rig;
        rig.board->delays = delays;
        rig.board->enemies[3] = {row.kind, row.kind, "front"};
        auto blink = rig.place(rig.sprites.createEnemyHoldBlink(row.kind, 3), 3);
        ASSERT_TRUE(blink.exists());
        EXPECT_FALSE(rig.sprites.returnSpriteState(3));
        // Started once the sprite is made and placed, so that tick 0 is the moment the blink
        // begins to play.
        rig.startClock();
        rig.sprites.animEnemyHoldBlink(row.kind, blink);
        // The longest chain, the old bird's, ends at tick 4100, about 1367 ms. The remaining time
        // lets a stray late call show up in the list.
        rig.h.advanceMs(3000);

        expectCalls(rig, row.calls);
        EXPECT_TRUE(rig.sprites.returnSpriteState(3)) << "standing again";
        EXPECT_EQ(rig.sheets(), 1) << "one body sheet at a time";
        // The board stores these counts apart from its calls, one for each keepSpritePlace. Two
        // sheets at that moment mean the old sprite still exists when its place is noted.
        for (int n : rig.board->sheetsAtKeep) EXPECT_EQ(n, 2) << "the new sheet is made before the old one goes";
    }
}

// The disguise comes from the negative effect held for the point, and the employee look from the
// board's current clan, so both must be set before the chain reaches its standing sprite.
TEST(SpriteChain, ADisguisedClanEnemyStandsAsAnEmployeeOfTheFloorsClan) {
    SpriteRig rig;
    const Constants& C = rig.h.game().constants();
    rig.board->clan = std::string(C.CHAR_NAME4);
    rig.board->negEffect[3] = std::string(C.SKILLS_TWOFACE1_NAME);
    rig.board->enemies[3] = {"twoFace", "twoFace", "front"};
    auto blink = rig.place(rig.sprites.createEnemyHoldBlink("twoFace", 3), 3);
    rig.sprites.animEnemyHoldBlink("twoFace", blink);
    // The two-face chain ends at tick 2600, about 867 ms, well within this wait.
    rig.h.advanceMs(1500);
    EXPECT_NE(rig.board->find("replaceNewSprites(3,normal4Flip.png,0)"), nullptr);

    // The disguise changes the standing sprite only.
    FlipSprite flip = rig.sprites.createEnemyFlip("hypocrytes", "hypocrytes", 3);
    // Checked before the attack sprite is made for the same point, because a new body sprite takes
    // the old one's sheet away.
    EXPECT_EQ(sheetFile(rig.h.rt(), flip.sprite), "normal4Flip.png");
    EXPECT_EQ(flip.dy, 6);
    EXPECT_EQ(sheetFile(rig.h.rt(), rig.sprites.createEnemyAttack("hypocrytes", 3)), "hypocriteAttack.png");
}

// Between the blink's end and the attack there is only a pending 100 ms wait. Each row does one
// thing in that gap, on a fresh rig, and then looks for the attack.
TEST(SpriteChain, ThePendingHandOffIsCancelledByAResetASheetRemovalOrADeathButNotByAThrow) {
    struct Row {
        const char* during;  // what happens in the 100 ms after the blink
        void (*act)(SpriteRig&);
        bool attackFollows;
    };
    const std::vector<Row> rows{
        {"sprite state reset", [](SpriteRig& r) { r.sprites.resetEnemySpriteVar(3); }, false},
        {"body sheet removed", [](SpriteRig& r) { r.sprites.removeEnemySpriteSheet(3); }, false},
        {"every sheet removed", [](SpriteRig& r) { r.sprites.removeAllEnemySpriteSheets(); }, false},
        {"a stab's death",
         [](SpriteRig& r) {
             // With false as the last argument the death asks the board for a respawn when it
             // ends.
             auto d = r.place(r.sprites.createEnemyDeath("oldBirds", "oldBirds", 3).sprite, 3);
             r.sprites.animEnemyDeath(d, 3, false);
         },
         false},
        {"a tap's throw",
         [](SpriteRig& r) {
             auto t = r.place(r.sprites.createEnemyThrow("oldBirds", "oldBirds", 3).sprite, 3);
             r.sprites.animEnemyThrow(t, 3);
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.during);
        SpriteRig rig;
        rig.board->enemies[3] = {"oldBirds", "oldBirds", "front"};
        auto blink = rig.place(rig.sprites.createEnemyHoldBlink("oldBirds", 3), 3);
        rig.sprites.animEnemyHoldBlink("oldBirds", blink);
        rig.h.advanceMs(250);
        // The blink may be gone or merely stopped; either way the act below falls into the wait
        // and not into the animation.
        ASSERT_FALSE(blink.exists() && rig.h.rt().sprites().isPlaying(blink)) << "the blink is over";
        row.act(rig);
        rig.h.advanceMs(2000);
        const bool attacked = rig.board->find("replaceNewSprites(3,oldBirdAtk.png,0)") != nullptr;
        EXPECT_EQ(attacked, row.attackFollows);
        // The clan skill is called at the end of the attack, so it must appear or stay away
        // together with it.
        EXPECT_EQ(rig.board->find("checkSkillData(3)") != nullptr, row.attackFollows);
        // The throw the hand-off replaced never lets him sink.
        EXPECT_EQ(rig.board->find("setEnemyMoveDown(3,0,303,true)"), nullptr);
        // Cancelling the hand-off must not cancel the death's own end, which still has to bring
        // the enemy back.
        if (std::string(row.during) == "a stab's death") {
            EXPECT_NE(rig.board->find("respawnEnemy(3)"), nullptr);
        }
    }
}

}  // namespace
}  // namespace zandrel::testing
