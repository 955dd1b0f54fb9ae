// What a skill must not do: play a death into a board an award has cleared,
// kill a dying enemy again, leave a thrower untouchable, turn or disguise an
// enemy who has begun something else, restart the HUD on a won floor, or
// hold the floor for a slot without a skill.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "engine/Sprites.h"
#include "framing/SelectFixture.h"
#include "shell/AwardsFixture.h"

namespace zandrel::testing {
namespace {

const std::vector<std::string> kAllBack(10, "back");
const std::vector<std::string> kAllFront(10, "front");

class SkillFaults : public SkillsTest {};

// ---- An award in the middle of the kills -------------------------------------------------

class SkillAward : public WithAwards<SkillsTest> {};

// The first of the multi-stab's kills earns the hundredth stab's plaque,
// which clears the board: that kill still sounds and scores where its enemy
// stood; the others find nobody; the pop-up's close brings one fresh board.
TEST_F(SkillAward, AKillThatEarnsAPlaqueScoresWhereItsEnemyStoodAndTheBoardComesBackOnce) {
    playOffice("Two-Face", kAllBack);
    if (HasFatalFailure()) return;
    charge(2);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilAllUp());
    const double firstX = slot(1).hitarea->x;
    record().STABS = 99 - kills().returnStabCount();
    const auto from = mark();
    press(2);
    untilUsed(2);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return popupShown(); }, 30));
    EXPECT_EQ(picture(), "trophies/plaque1.png");
    EXPECT_EQ(kills().returnStabCount(), 1) << "one kill before the board went";
    EXPECT_EQ(score(), 100);
    const auto points = h.find("pointsEarned");
    ASSERT_TRUE(points.exists());
    EXPECT_DOUBLE_EQ(points->x, firstX) << "the points show where he stood";
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);

    h.advanceMs(2000);
    EXPECT_EQ(kills().returnStabCount(), 1) << "the other kills found nobody";
    EXPECT_EQ(board().returnEnemyRecordCount(), 0) << "nothing renewed under the pop-up";
    closePopupAndWait();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running(); }, 30 * 3));
    h.advanceMs(2000);
    EXPECT_EQ(resumesSince(from), 1);
    EXPECT_EQ(board().returnEnemyRecordCount(), 10);
    EXPECT_EQ(display().returnEnemiesGroup().size(), 10u);
}

// ---- A dying enemy is dead -----------------------------------------------------------------

// A stab in the 250 ms before the sow-discord's kills takes that enemy: the
// skill does not kill him again.
TEST_F(SkillFaults, AnEnemyStabbedBeforeTheSkillsKillIsKilledOnce) {
    playOffice("Hypocrite", kAllBack);
    if (HasFatalFailure()) return;
    charge(2);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilAllUp());
    press(2);
    untilUsed(2);
    if (HasFatalFailure()) return;
    tapEnemy(1);
    h.advanceFrames(2);
    ASSERT_EQ(sprites().sequence(slot(1).enemySprite), "death");
    h.advanceMs(500);
    EXPECT_EQ(kills().returnStabCount(), 10) << "one stab and nine skill kills";
    EXPECT_EQ(score(), 10 * 100);
}

// ---- The thrower's areas -------------------------------------------------------------------

struct ThrowerCase {
    const char* what;
    bool wall;
};
void PrintTo(const ThrowerCase& c, std::ostream* os) { *os << c.what; }

class SkillThrower : public SkillsTest, public ::testing::WithParamInterface<ThrowerCase> {};

// Shadow's easy run: floor 4 is the Old Bird clan's; a pick of 10 puts no
// clan enemy on the board.
TEST_P(SkillThrower, AThrowerCaughtByTheFreezeCanBeSwipedAfterItUnlessTheIceWallStands) {
    playAs("Shadow", 4, kAllFront, 10);
    if (HasFatalFailure()) return;
    charge(2);
    if (HasFatalFailure()) return;
    constexpr int kThrower = 6;
    ASSERT_TRUE(untilUp(kThrower));
    tapEnemy(kThrower);
    h.advanceFrames(2);
    ASSERT_FALSE(areasShown(kThrower)) << "a throw hides his areas";
    if (GetParam().wall) {
        cast(1, "enemyYinYang");
        ASSERT_EQ(skills().returnIceWallState(), Wall::Standing);
    }
    press(2);
    EXPECT_EQ(areasShown(kThrower), !GetParam().wall);
    untilUsed(2);
    if (HasFatalFailure()) return;
    h.advanceMs(600);  // the HUD's swipe tracking is back
    EXPECT_EQ(areasShown(kThrower), !GetParam().wall);
    EXPECT_EQ(swipeEnemy(kThrower) > 0, !GetParam().wall);
}

INSTANTIATE_TEST_SUITE_P(Walls, SkillThrower,
                         ::testing::Values(ThrowerCase{"no wall", false}, ThrowerCase{"wall standing", true}),
                         CaseName{});

// ---- Late turns and looks ------------------------------------------------------------------

struct LateCase {
    const char* what;
    const char* character;
    int floor;
    const char* throwSheet;
};
void PrintTo(const LateCase& c, std::ostream* os) { *os << c.what; }

class SkillLateStep : public SkillsTest, public ::testing::WithParamInterface<LateCase> {};

// Point 6 faces the player (the clan enemy, with the pick 5, on a clan
// floor); tapped 250 ms after the skill, his throw goes on to its end and he
// sinks, never turned or disguised on his throw sprite at 500 ms.
TEST_P(SkillLateStep, AThrowBegunBeforeTheSkillsLaterStepCompletesAndSinks) {
    const LateCase& c = GetParam();
    std::vector<std::string> facings(10, "back");
    facings[5] = "front";
    playAs(c.character, c.floor, facings, 5);
    if (HasFatalFailure()) return;
    charge(1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilUp(6));
    ASSERT_EQ(enemy(6).currFacing, "front");
    press(1);
    untilUsed(1);
    if (HasFatalFailure()) return;
    const double used = h.now();
    ASSERT_TRUE(iconShown(6)) << "marked";
    const std::uint64_t marked = serial(6);
    h.advanceMs(250);
    tapEnemy(6);
    h.advanceFrames(2);
    ASSERT_EQ(bodySheet(6), c.throwSheet);
    while (h.now() - used < 500 + kFrameMs) h.advanceFrames(1);
    ASSERT_EQ(serial(6), marked) << "still throwing";
    EXPECT_EQ(bodySheet(6), c.throwSheet) << "on his own sprite";
    EXPECT_EQ(enemy(6).currFacing, "front");
    EXPECT_TRUE(h.runUntil([&] { return serial(6) != marked; }, 30 * 2)) << "he sinks and is renewed";
    EXPECT_TRUE(h.find("thrownObject").exists() || h.find("glassBreak").exists()) << "his object flew";
}

INSTANTIATE_TEST_SUITE_P(
    Skills, SkillLateStep,
    ::testing::Values(LateCase{"reversal", "Old Bird", 1, "spritesheets/enemies/normalThrow.png"},
                      LateCase{"steal credit", "Two-Face", 4, "spritesheets/enemies/oldbirdThrow.png"}),
    CaseName{});

// ---- A won floor stays won ----------------------------------------------------------------

TEST_F(SkillFaults, ASkillKillThatReachesTheTargetEndsTheFloorAndTheHudStaysOff) {
    playOffice("Hypocrite", kAllBack);
    if (HasFatalFailure()) return;
    charge(2);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 39; ++i) kills().addStabCount();
    ASSERT_TRUE(untilAllUp());
    press(2);
    untilUsed(2);
    if (HasFatalFailure()) return;
    const double used = h.now();
    ASSERT_TRUE(h.runUntil([&] { return phase() == FloorHold::Phase::Ended; }, 30));
    EXPECT_LT(h.now() - used, 300);
    h.advanceMs(700);
    EXPECT_FALSE(castHeld()) << "the cast has let go";
    EXPECT_FALSE(hud().returnGamePausable());
    EXPECT_FALSE(hud().returnStaminaDrainOn());
    EXPECT_EQ(board().returnEnemyRecordCount(), 0);
    ASSERT_TRUE(pressBoardButton()) << "the won board comes";
    ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == 2; }, 30 * 5)) << "its Next brings the lift";
}

// ---- Slots without a skill ---------------------------------------------------------------

TEST_F(SkillFaults, ACharacterWithoutSkillsHasEmptySlotsAndAPressHoldsNothing) {
    playOffice("Shadow", kAllBack);
    if (HasFatalFailure()) return;
    for (const char* id : {"Infected", "Nobody"}) {
        SCOPED_TRACE(id);
        skillsModule().setupCharSkill(id);
        EXPECT_EQ(skillsModule().returnSkillSlots(), SkillSlots{});
        skillsModule().showSkillAnim(1);
        EXPECT_FALSE(castHeld());
        EXPECT_FALSE(h.find("cutInUpper").exists());
        skillsModule().useSkill(2);
        EXPECT_EQ(uses(2), 0);
        EXPECT_TRUE(run().floorHold().running());
    }
}

}  // namespace
}  // namespace zandrel::testing
