// What enemies throw at the player, and the mark a player skill leaves on
// an enemy: flight, landing, damage, glass and clean-up on the virtual
// clock, and nothing at all once the level screen has gone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EffectsFixture.h"
#include "game/EnemySkillRecord.h"
#include "game/SkillsController.h"

namespace zandrel::testing {
namespace {

// Follows thrown objects from launch to clean-up, and the mark icon a skill puts on an enemy. A
// throw lands 200 ms after spawnEnemyAtkObjs; the glass, its sound, the hurt portrait and the loss
// of stamina come with the landing, then the object and the glass go at their own times. The
// teardown tests call removeLiftTransit with effects still pending and then let the clock run on,
// to show that none of them fires. The icon's handle is kept in a record held by the caller.
struct ThrowCase {
    const char* what;
    std::string enemyType;
    std::string path;
    double w, h;
    // Counts only together with change. Given alone, as (40, 40) in the third case, it is ignored
    // and the object lands 60 points above its start.
    std::optional<engine::Point> offset;
    // Replaces the damage of the enemy type. With it, the offset (-40, 30) leads from (100, 300)
    // to (60, 330).
    std::optional<double> change;
    engine::Point landing;  // from (100, 300)
    // Negative, since it is added to the stamina; equal to change where that is given.
    double damage;
};

class EffectsThrow : public EffectsTest, public ::testing::WithParamInterface<ThrowCase> {
public:
    // Counts the log lines for the hurt portrait since the mark, so that one landing can be held
    // to exactly one.
    int dmgLooks(std::size_t from) { return countSince(from, "HUDController: animPortraitState(dmg)"); }
};

TEST_P(EffectsThrow, TheObjectSpinsFliesAndBreaksWhereItLands) {
    const ThrowCase& c = GetParam();
    playFloor(1);
    const auto from = mark();
    const int before = hud().returnStaminaPts();
    startClock();
    display().spawnEnemyAtkObjs(c.enemyType, 100, 300, c.offset, c.change);
    auto object = h.find("thrownObject").as<engine::Image>();
    ASSERT_TRUE(object.exists());
    EXPECT_EQ(object->path, c.path);
    EXPECT_EQ(object->width(), c.w);
    EXPECT_EQ(object->height(), c.h);
    EXPECT_EQ(object->x, 100);
    EXPECT_EQ(object->y, 300);
    EXPECT_EQ(object->xScale, 0.1);
    EXPECT_EQ(stagePlace(object), h.rt().display().stage()->numChildren()) << "over everything shown";
    at(100);
    // One full turn takes 300 ms, so a third of it is done: 120 of 360 degrees.
    EXPECT_NEAR(object->rotation, 120, 1e-9);
    EXPECT_FALSE(h.find("glassBreak").exists());
    EXPECT_EQ(plays("sfx/inGameGlassBreak"), 0);

    // Everything about the landing is read in this one frame, as it all has to happen together.
    at(200);
    EXPECT_EQ(object->x, c.landing.x);
    EXPECT_EQ(object->y, c.landing.y);
    EXPECT_EQ(object->xScale, 1);
    auto glass = h.find("glassBreak").as<engine::Image>();
    ASSERT_TRUE(glass.exists());
    EXPECT_EQ(glass->path, "objects/glassBreak.png");
    EXPECT_EQ(glass->x, c.landing.x);
    EXPECT_EQ(glass->y, c.landing.y);
    EXPECT_EQ(glass->width(), 75);
    EXPECT_NEAR(glass->alpha(), 0.8, 1e-9);
    EXPECT_EQ(plays("sfx/inGameGlassBreak"), 1);
    EXPECT_EQ(dmgLooks(from), 1);
    // The drain takes its share in the same frames.
    EXPECT_LE(hud().returnStaminaPts(), before + static_cast<int>(c.damage));
    // Leaves two points for the drain: from 100 with a damage of -25, anything from 73 to 75
    // passes.
    EXPECT_GE(hud().returnStaminaPts(), before + static_cast<int>(c.damage) - 2);

    // The turn outlasts the flight by 100 ms, so the object is still spinning when it lands.
    at(300);
    EXPECT_EQ(object->rotation, 0) << "back upright after its turn";
    // Landing at 200 ms plus 250 ms; the frame before is checked too, so that an early removal is
    // noticed.
    at(450 - kFrameMs);
    EXPECT_TRUE(object.exists());
    at(450);
    EXPECT_FALSE(object.exists()) << "250 ms after landing";
    EXPECT_TRUE(glass.exists());
    at(800 - kFrameMs);
    EXPECT_TRUE(glass.exists());
    // Landing at 200 ms plus 600 ms, which leaves the glass on its own for the last 350 ms.
    at(800);
    EXPECT_FALSE(glass.exists()) << "600 ms after landing";
    EXPECT_EQ(h.live("GameDisplayController").timers, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EffectsThrow,
    ::testing::Values(ThrowCase{"employee", "normal", "objects/objNormal.png", 79, 78, std::nullopt, std::nullopt,
                                {100, 240}, -25},
                      ThrowCase{"clanEnemy", "oldBirds", "objects/objOldBird.png", 48, 94, std::nullopt,
                                std::nullopt, {100, 240}, -35},
                      ThrowCase{"offsetWithoutDamageStillFliesUp", "twoFace", "objects/objTwoFace.png", 65, 60,
                                engine::Point{40, 40}, std::nullopt, {100, 240}, -35},
                      ThrowCase{"hypocritesTripleThrow", "hypocrytes", "objects/objHypocrite.png", 88, 44,
                                engine::Point{-40, 30}, -10.0, {60, 330}, -10}),
    [](const auto& info) { return std::string(info.param.what); });

class EffectsTeardown : public EffectsTest {};

TEST_F(EffectsTeardown, AnObjectInFlightWhenTheLevelScreenGoesNeverLands) {
    playFloor(1);
    const auto from = mark();
    const int before = hud().returnStaminaPts();
    display().spawnEnemyAtkObjs("normal", 100, 300);
    // Half of the 200 ms flight, so the landing is still to come when the screen goes.
    h.advanceMs(100);
    display().removeLiftTransit();  // the teardown's first step
    h.advanceMs(1000);
    EXPECT_FALSE(h.find("thrownObject").exists());
    EXPECT_FALSE(h.find("glassBreak").exists());
    EXPECT_EQ(plays("sfx/inGameGlassBreak"), 0);
    EXPECT_EQ(countSince(from, "HUDController: animPortraitState(dmg)"), 0);
    EXPECT_GT(hud().returnStaminaPts(), before - 15) << "only the drain, no hit of 25";
}

TEST_F(EffectsTeardown, TheTeardownTakesEveryEffectLeftOverTheLevelAndItsTimers) {
    playFloor(1);
    game().skillsController().setupCharSkill("Shadow");
    EnemySkillRecord record;
    display().spawnEnemyAtkObjs("normal", 100, 300);
    h.advanceMs(250);  // landed: glass up, removals pending
    display().setupClanLogoEffect("inGame/skillIcons/smokeBomb.png", 100, 200, 3, record);
    display().showBonusRoundText();
    display().displayCharSkills(1, false);
    run().pauseRound();
    // Called twice, because the teardown has to bear finding everything gone already.
    display().removeLiftTransit();
    display().removeLiftTransit();
    for (const char* name : {"thrownObject", "glassBreak", "skillMarkIcon", "bonusBanner", "bonusFlash", "cutInLower",
                             "cutInUpper", "pauseBoard"})
        EXPECT_FALSE(h.find(name).exists()) << name;
    // The caller still holds the record, but the handle in it must be dead once the icon is
    // removed.
    EXPECT_FALSE(record.negIcon.exists());
    EXPECT_EQ(h.live("GameDisplayController").timers, 0);
    const auto from = mark();
    // Far beyond every pending moment: the end of the cast at 200 ms, the end of the cut-in at 700
    // ms and the removal of the glass.
    h.advanceMs(3000);
    EXPECT_EQ(plays("sfx/skillAuraFinish"), 0) << "no aura after the teardown";
    EXPECT_EQ(countSince(from, "GameDisplayController: cast over"), 0);
}

class EffectsMark : public EffectsTest {};

TEST_F(EffectsMark, TheMarkIconJigglesAPointEachWayAndStaysWithTheRecord) {
    prepare();
    EnemySkillRecord record;
    startClock();
    display().setupClanLogoEffect("inGame/skillIcons/actBlur.png", 100, 200, 7, record);
    auto icon = h.find("skillMarkIcon").as<engine::Image>();
    ASSERT_TRUE(icon.exists());
    // The caller gets the icon through the record, which is how it can remove it later.
    EXPECT_EQ(record.negIcon, icon);
    EXPECT_EQ(icon->path, "inGame/skillIcons/actBlur.png");
    EXPECT_EQ(icon->width(), 51);
    EXPECT_EQ(icon->height(), 51);
    EXPECT_EQ(icon->y, 200);
    EXPECT_EQ(stagePlace(icon), h.rt().display().stage()->numChildren());
    at(kFrameMs);
    EXPECT_EQ(icon->x, 100) << "still for 50 ms";
    // First a point to the left, then by 150 ms a point to the right of the given 100.
    at(100);
    EXPECT_EQ(icon->x, 99);
    at(150);
    EXPECT_EQ(icon->x, 101);
    at(2000);
    // The jiggle runs once and does not return to 100: the icon stays a point to the right.
    EXPECT_EQ(icon->x, 101);
    EXPECT_TRUE(icon.exists()) << "it lives until its owner removes it";
}

}  // namespace
}  // namespace zandrel::testing
