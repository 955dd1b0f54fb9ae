// The board under a skill's cut-in and after it: an enemy waiting, rising,
// warned, throwing, standing or dying at the press is put on a standing
// sprite at the top or the bottom, without handlers; at the resume those
// standing listen again and leave after half their stay, the others rise
// again after their rise delay.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "engine/Sprites.h"
#include "framing/SelectFixture.h"

namespace zandrel::testing {
namespace {

// Point 6 rises after the lowest delay, 1000 ms from the floor's start.
constexpr int kPoint = 6;
constexpr engine::Rgb kRed{175, 1, 1};

enum class Place { Bottom, Top, Kept };
enum class After { Leaves, Rises };

struct FreezeCase {
    const char* what;
    const char* facing;
    std::function<void(SkillsTest&)> reach;  // brings point 6 to the moment of the press
    const char* frozenState;
    Place place;
    bool renewed;  // the freeze gave him a fresh record
    After after;
};
void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.what; }

class SkillFreeze : public SkillsTest, public ::testing::WithParamInterface<FreezeCase> {};

// Shadow's second skill gives the board back as soon as it is used.
TEST_P(SkillFreeze, EachEnemyStandsStillUntilTheResumeAndGoesOnFromWhereTheFreezePutHim) {
    const FreezeCase& c = GetParam();
    std::vector<std::string> facings(10, "back");
    facings[kPoint - 1] = c.facing;
    playOffice("Shadow", facings);
    if (HasFatalFailure()) return;
    charge(2);
    if (HasFatalFailure()) return;
    c.reach(*this);
    if (HasFatalFailure()) return;
    const std::uint64_t before = serial(kPoint);
    const double keptY = slot(kPoint).enemySprite->y;
    const long long stabs = kills().returnStabCount();
    const long long scored = score();
    const long long misses = kills().returnMissCount();

    press(2);
    ASSERT_TRUE(castHeld());
    EXPECT_EQ(serial(kPoint) != before, c.renewed);
    const EnemyRecord& frozen = enemy(kPoint);
    EXPECT_EQ(frozen.state, c.frozenState);
    const auto body = slot(kPoint).enemySprite;
    EXPECT_EQ(bodySheet(kPoint), "spritesheets/enemies/normalFlip.png");
    EXPECT_EQ(sprites().frame(body), frozen.currFacing == "back" ? 6 : 1);
    EXPECT_FALSE(sprites().isPlaying(body));
    const double y = c.place == Place::Bottom ? posY(kPoint) : c.place == Place::Top ? top(kPoint) : keptY;
    EXPECT_DOUBLE_EQ(body->y, y);
    EXPECT_EQ(frozen.blinkTimer.serial + frozen.blinkTimer1.serial + frozen.blinkTimer2.serial, 0u);
    EXPECT_TRUE(areasShown(kPoint)) << "the areas are there for the resume";

    // Under the cut-in nothing moves, blinks or takes a tap.
    tapEnemy(kPoint);
    h.advanceMs(300);
    EXPECT_EQ(enemy(kPoint).state, c.frozenState);
    EXPECT_DOUBLE_EQ(slot(kPoint).enemySprite->y, y);
    EXPECT_EQ(slot(kPoint).enemySprite->tint, engine::Rgb{});
    EXPECT_EQ(kills().returnStabCount(), stabs);
    EXPECT_EQ(kills().returnMissCount(), misses);

    untilUsed(2);
    if (HasFatalFailure()) return;
    const EnemyRecord resumed = enemy(kPoint);
    const std::uint64_t atResume = serial(kPoint);
    if (c.after == After::Rises) {
        const double ms = msUntil([&] { return enemy(kPoint).state == "moveUp"; });
        EXPECT_NEAR(ms, resumed.spawnDelay, kFrameMs) << "he rises after his own delay";
        EXPECT_EQ(serial(kPoint), atResume) << "with the record he had";
    } else if (std::string(resumed.currFacing) == "front") {
        const double ms = msUntil([&] { return enemy(kPoint).blinkTimer.serial != 0; });
        EXPECT_NEAR(ms, resumed.wait * 0.5, kFrameMs) << "warned as he leaves after half his stay";
    } else {
        const double ms = msUntil([&] { return serial(kPoint) != atResume; });
        EXPECT_NEAR(ms, resumed.wait * 0.5 + 100, kFrameMs) << "sunk and renewed after half his stay";
    }
    EXPECT_EQ(kills().returnStabCount(), stabs) << "nobody killed twice";
    EXPECT_EQ(score(), scored);
}

void waiting(SkillsTest& t) { ASSERT_EQ(t.enemy(kPoint).state, "none"); }
void rising(SkillsTest& t) {
    ASSERT_TRUE(t.h.runUntil([&] { return t.enemy(kPoint).state == "moveUp"; }, 30 * 2));
}
void standing(SkillsTest& t) { ASSERT_TRUE(t.untilUp(kPoint)); }
void warned(SkillsTest& t) {
    ASSERT_TRUE(t.h.runUntil([&] { return t.slot(kPoint).enemySprite->tint == kRed; }, 30 * 5));
}
void throwingOnATap(SkillsTest& t) {
    ASSERT_TRUE(t.untilUp(kPoint));
    t.tapEnemy(kPoint);
    t.h.advanceFrames(2);
    ASSERT_EQ(t.bodySheet(kPoint), "spritesheets/enemies/normalThrow.png");
}
void throwingAfterTheWarning(SkillsTest& t) {
    ASSERT_TRUE(t.h.runUntil([&] { return t.enemy(kPoint).state == "moveDown"; }, 30 * 6));
}
void dying(SkillsTest& t) {
    ASSERT_TRUE(t.untilUp(kPoint));
    t.tapEnemy(kPoint);
    t.h.advanceFrames(2);
    ASSERT_EQ(t.sprites().sequence(t.slot(kPoint).enemySprite), "death");
}

INSTANTIATE_TEST_SUITE_P(
    States, SkillFreeze,
    ::testing::Values(FreezeCase{"waiting", "back", waiting, "down", Place::Bottom, false, After::Rises},
                      FreezeCase{"rising", "back", rising, "up", Place::Top, false, After::Leaves},
                      FreezeCase{"standing", "back", standing, "up", Place::Kept, false, After::Leaves},
                      FreezeCase{"warned", "front", warned, "up", Place::Kept, false, After::Leaves},
                      FreezeCase{"throwing on a tap", "front", throwingOnATap, "up", Place::Kept, false,
                                 After::Leaves},
                      FreezeCase{"throwing after the warning", "front", throwingAfterTheWarning, "down",
                                 Place::Bottom, false, After::Rises},
                      FreezeCase{"dying", "back", dying, "down", Place::Bottom, true, After::Rises}),
    CaseName{});

}  // namespace
}  // namespace zandrel::testing
