// The clan skills that act on the board and the HUD, each on its clan's
// floor with a scripted board: the smoke bomb, the eye flash, the
// confusion, the seduction and the hypocrites' triple throw; and the keys
// that have no skill.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ClanSkillFixture.h"

namespace zandrel::testing {
namespace {

// With the pick 5 the fill's clan enemy stands at point 6, which rises
// after the lowest delay; points 1 to 5 take the shuffled start delays.
constexpr int kPick = 5;
// Always one above kPick here, so the two have to change together. Tests that pass another pick do
// not use it: the hypocrites' test passes 1 and looks at point 2.
constexpr int kClanPoint = 6;
// One facing for each of the points 1 to 10. With every employee showing his back, a turn to the
// front can only come from the skill under test.
const std::vector<std::string> kAllBack(10, "back");

// A skill is reached in two ways here. Some tests call it directly, through checkSkillData or
// cast, so that the moment of the cast is exact; others wait for the clan enemy's own attack and
// so cover the path from the attack to the skill as well.
class ClanSkills : public ClanSkillTest {};

// Old Bird's easy run: stage 2 is the Shadow clan's.
TEST_F(ClanSkills, ASmokeBombPopsEveryHiddenEmployeeUpWithTheFacingHeHad) {
    playAs("Old Bird", 4, alternating(), kPick);
    ASSERT_EQ(enemy(kClanPoint).enemyType, "shadowSotongs");
    // Two must still be hidden, so that the skill is seen to work on more than one employee and
    // not just on the first it finds.
    ASSERT_TRUE(h.runUntil([&] { return employeesIn({"none"}).size() == 2; }, 30 * 3));
    const std::vector<int> hidden = employeesIn({"none"});
    std::vector<std::pair<std::string, int>> before;
    // Read before the cast, since the rise changes the employee. The second value is the time he
    // stays once he is up: a wait of 2000 with a spawnDelay of 500 would give 1500.
    for (int n : hidden) before.emplace_back(enemy(n).currFacing, enemy(n).wait - enemy(n).spawnDelay);
    // Also taken before the cast; afterwards the employees raised by the bomb could no longer be
    // told from those who were up or rising on their own.
    const std::vector<int> others = employeesIn({"up", "moveUp"});

    skills().checkSkillData(kClanPoint);
    EXPECT_EQ(plays("sfx/inGameOuchShadow"), 1) << "one cry for all";
    for (int n : hidden) {
        SCOPED_TRACE("point " + std::to_string(n));
        const DisplayedEnemy s = slot(n);
        ASSERT_TRUE(s.effect.exists());
        EXPECT_EQ(sprites().imagePath(s.effect.as<engine::Sprite>()->sheetId), "spritesheets/enemies/shadowVFX.png");
        EXPECT_TRUE(s.effect->isVisible);
        EXPECT_LT(s.effect->y, s.enemySprite->y - 70) << "the puff over him";
    }
    for (int n : others) EXPECT_FALSE(slot(n).effect.exists()) << "point " << n << " is up already";

    // No frame has passed since checkSkillData, so this is the exact moment of the cast. The rise
    // starts 200 ms later and ends at 400 ms, each seen to within one frame.
    const double cast = h.now();
    ASSERT_TRUE(h.runUntil([&] { return enemy(hidden[0]).state == "moveUp"; }, 30));
    EXPECT_NEAR(h.now() - cast, 200, kFrameMs);
    ASSERT_TRUE(h.runUntil([&] { return enemy(hidden[0]).state == "up"; }, 30));
    EXPECT_NEAR(h.now() - cast, 400, kFrameMs);
    // The wait above watched the first employee alone. Looking at all of them in the same frame
    // shows that they rise together, not one after another.
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        const int n = hidden[i];
        EXPECT_EQ(enemy(n).state, "up") << n;
        EXPECT_EQ(enemy(n).currFacing, before[i].first) << "facing kept at " << n;
        EXPECT_EQ(sprites().frame(slot(n).enemySprite), before[i].first == "back" ? 6 : 1) << n;
    }
    // He stays the floor's usual time, counted from his rise.
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        const int n = hidden[i];
        const bool back = before[i].first == "back";
        // One facing the player is warned as he starts to leave; one showing
        // his back sinks and is renewed 100 ms later.
        ASSERT_GE(msUntil([&] { return back ? enemy(n).state == "none" : enemy(n).blinkTimer.serial != 0; }), 0);
        // The stay begins with the rise, 200 ms after the cast. With a stay of 1500, one facing
        // the player is due at 1700 ms and one showing his back at 1800 ms.
        EXPECT_NEAR(h.now() - cast, before[i].second + 200 + (back ? 100 : 0), kFrameMs) << "point " << n;
    }
}

TEST_F(ClanSkills, ASmokeBombWithNobodyHiddenRaisesNobodyAndMakesNoSound) {
    playAs("Old Bird", 4, kAllBack, kPick);
    ASSERT_TRUE(untilAllUp());
    // The sound may have been played before this point, so the test compares counts instead of
    // expecting zero.
    const int cries = plays("sfx/inGameOuchShadow");
    skills().checkSkillData(kClanPoint);
    EXPECT_EQ(plays("sfx/inGameOuchShadow"), cries);
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(slot(n).effect.exists()) << n;
}

// Shadow's easy run: stage 4 is the Pretender clan's.
TEST_F(ClanSkills, APretendersAttackWhitensTheBoardWhichFadesAfterHalfASecondAndGoesOnMeanwhile) {
    playScripted(10, kAllBack, kPick);
    // Guards the choice of floor: 10 belongs to stage 4, as 7 does to stage 3, 13 to stage 5 and
    // 16 to stage 6. If the stages moved, the test would stop here and not fail later for an
    // unclear reason.
    ASSERT_EQ(enemy(kClanPoint).enemyType, "pretenders");
    auto flash = display().returnFlashEffect();
    ASSERT_TRUE(h.runUntil([&] { return flash->alpha() == 1; }, 30 * 4));
    const double lit = h.now();
    std::vector<std::string> states;
    for (int n = 1; n <= 10; ++n) states.push_back(enemy(n).state);
    // Stops one frame short of the end of the hold, the last moment at which the white must still
    // be full.
    h.advanceMs(500 - kFrameMs);
    EXPECT_EQ(flash->alpha(), 1) << "held half a second";
    h.advanceMs(1000);
    // About 1500 ms after the flash, 500 of them held, so 1000 of the fade's 2000 ms have run and
    // half the white is left. The tolerance takes up the frame left out above.
    EXPECT_NEAR(flash->alpha(), 0.5, 0.02);
    ASSERT_TRUE(h.runUntil([&] { return flash->alpha() == 0; }, 30 * 2));
    EXPECT_NEAR(h.now() - lit, 2500, kFrameMs);
    std::vector<std::string> later;
    for (int n = 1; n <= 10; ++n) later.push_back(enemy(n).state);
    // Compares all ten states at once, so a single employee who rose or sank during the 2500 ms is
    // enough.
    EXPECT_NE(states, later) << "the board went on under the white";
}

TEST_F(ClanSkills, ASecondFlashStartsTheFadeAgain) {
    playScripted(10, kAllBack, 10);
    const int employee = 1;
    cast(employee, "enemyEyePower");
    auto flash = display().returnFlashEffect();
    // Lands in the middle of the first fade: 500 ms held and 1000 of 2000 ms faded. The second
    // cast then has a running fade to replace.
    h.advanceMs(1500);
    ASSERT_LT(flash->alpha(), 1);
    cast(employee);
    EXPECT_EQ(flash->alpha(), 1);
    const double second = h.now();
    h.advanceMs(500 - kFrameMs);
    EXPECT_EQ(flash->alpha(), 1) << "held again half a second";
    ASSERT_TRUE(h.runUntil([&] { return flash->alpha() == 0; }, 30 * 4));
    // Had the first fade gone on, the white would have ended 2500 ms after the first cast, only
    // 1000 ms after the second.
    EXPECT_NEAR(h.now() - second, 2500, kFrameMs) << "the first fade ended nothing";
}

// Shadow's easy run: stage 3 is the Two-Face clan's.
TEST_F(ClanSkills, AConfusionTakesBothChargesAndTheCombo) {
    record().FLAGTUTCOMBOSKILL = 1;
    game().skillsController().setupCharSkill("Shadow");
    playScripted(7, kAllBack, kPick);
    ASSERT_EQ(enemy(kClanPoint).enemyType, "twoFace");
    // Twenty hits, going twice through the points 1 to 10, are enough to charge both skills; the
    // first alone needs ten.
    for (int i = 0; i < 20; ++i) kills().addComboCount(i % 10 + 1);
    h.advanceMs(300);
    ASSERT_TRUE(hud().returnPlayerSkillState(1));
    ASSERT_TRUE(hud().returnPlayerSkillState(2));
    // Without this the wait below could end at once on a confusion that was there before the
    // attack.
    ASSERT_FALSE(display().returnConfuseState());

    ASSERT_TRUE(h.runUntil([&] { return display().returnConfuseState(); }, 30 * 4)) << "at the two-face's attack";
    const HudDisplay& shown = hud().returnHudDisplay();
    // The charge, the lit picture and the charge lights are read separately, so a skill that is
    // lost but still looks ready would be noticed.
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE("skill " + std::to_string(k));
        EXPECT_FALSE(hud().returnPlayerSkillState(k));
        EXPECT_EQ((k == 1 ? shown.skill1 : shown.skill2)->alpha(), 0) << "unlit";
        EXPECT_EQ(hud().returnChargeLit(k), 0);
    }
    EXPECT_EQ(kills().returnComboCount(), 0);
    // The bonus rests at 1, unlike the count, which rests at 0.
    EXPECT_EQ(kills().returnComboBonus(), 1);
    h.tap(190, 441);
    // A cast would hold the floor under this reason, so the missing hold shows that the tap
    // started none.
    EXPECT_FALSE(run().floorHold().held(FloorHold::Reason::SkillCast)) << "nothing left to cast";
}

// Shadow's normal run: stage 5 is the Office Bimbo clan's.
TEST_F(ClanSkills, ASeductionCharmsTheStandingEmployeesWhoThrowTwoSecondsLater) {
    playScripted(13, kAllBack, kPick, "Normal");
    ASSERT_EQ(enemy(kClanPoint).enemyType, "officeBimbos");
    ASSERT_TRUE(h.runUntil([&] { return bodySequence(kClanPoint) == "attack"; }, 30 * 3));
    // Stabbed as the bimbo attacks: he is dying when she is done.
    h.advanceMs(100);  // her attack lasts 350 ms, his death 300 ms
    // Picked only now, 100 ms into the attack. His death then runs from 100 to 400 ms and the
    // attack ends at 350 ms, so he is still dying when the charm falls.
    const int dying = employeesIn({"up"}).front();
    tapEnemy(dying);
    ASSERT_EQ(bodySequence(dying), "death");

    // Collects the charmed in rising point order, which matters because the list is compared as a
    // whole with the expected one.
    auto charmedNow = [&] {
        std::vector<int> out;
        for (int n = 1; n <= 10; ++n)
            if (skillRecord(n).posEffect == "enemySeduction") out.push_back(n);
        return out;
    };
    // Ends at the first frame with a charm. The lists and hearts below are read in that same
    // frame, before anyone can move on.
    ASSERT_TRUE(h.runUntil([&] { return !charmedNow().empty(); }, 30 * 2));
    const double charmedAt = h.now();
    const std::vector<int> charmed = charmedNow();
    const std::vector<int> standing = employeesIn({"up"});
    const std::vector<int> hidden = employeesIn({"none", "moveUp"});
    // With nobody hidden, the loop over the hidden below would pass without checking anything.
    ASSERT_FALSE(hidden.empty());

    EXPECT_EQ(bodySequence(dying), "death") << "the dying are not charmed";
    EXPECT_EQ(enemy(dying).currFacing, "back");
    EXPECT_EQ(skillRecord(kClanPoint).posEffect, "none") << "nor the clan enemy";
    for (int n : hidden) EXPECT_EQ(skillRecord(n).posEffect, "none") << "nor the hidden at " << n;
    std::vector<int> expected;
    // The dying employee can still be listed as up, so he is taken out by his number and not by
    // his state.
    for (int n : standing)
        if (n != dying) expected.push_back(n);
    EXPECT_EQ(charmed, expected);
    std::vector<engine::Point> hearts;
    for (auto heart : h.findAll("bimboHeart")) {
        // The hearts are caught at the very start of their growth, small and fully clear.
        EXPECT_NEAR(heart->xScale, 0.1, 1e-9);
        EXPECT_EQ(heart->alpha(), 0);
        hearts.push_back({heart->x, heart->y});
    }
    EXPECT_EQ(hearts.size(), charmed.size());
    for (int n : charmed) {
        SCOPED_TRACE("point " + std::to_string(n));
        EXPECT_EQ(enemy(n).currFacing, "front");
        EXPECT_EQ(bodySheet(n), "spritesheets/enemies/charmFront.png");
        EXPECT_EQ(bodySequence(n), "heartRotate");
        const auto body = slot(n).enemySprite;
        // A heart carries no point number, so it is matched by its place, to the exact coordinate.
        EXPECT_NE(std::find_if(hearts.begin(), hearts.end(),
                               [&](const engine::Point& p) { return p.x == body->x && p.y == body->y - 40; }),
                  hearts.end())
            << "a heart 40 points above him";
    }

    h.advanceMs(200);
    for (auto heart : h.findAll("bimboHeart")) {
        EXPECT_NEAR(heart->xScale, 1.1, 0.05);
        EXPECT_EQ(heart->alpha(), 1);
    }
    // One frame beyond the 300 ms, so that the removal has surely been carried out.
    h.advanceMs(100 + kFrameMs);
    EXPECT_TRUE(h.findAll("bimboHeart").empty()) << "gone after 300 ms";

    const int first = charmed.front();
    ASSERT_TRUE(h.runUntil([&] { return bodySequence(first) == "throw"; }, 30 * 3));
    EXPECT_NEAR(h.now() - charmedAt, 2000, kFrameMs);
    // Checked in the frame in which the first one throws: all the charmed throw together.
    for (int n : charmed) EXPECT_EQ(bodySequence(n), "throw") << n;
}

// Shadow's hard run: stage 6 is the hypocrites'; with the pick 1 one
// stands at point 2.
TEST_F(ClanSkills, AHypocritesAttackThrowsThreeObjectsEachCostingItsStamina) {
    playScripted(16, kAllBack, 1, "Hard");
    ASSERT_EQ(enemy(2).enemyType, "hypocrytes");
    ASSERT_TRUE(h.runUntil([&] { return h.findAll("thrownObject").size() == 3; }, 30 * 4));
    EXPECT_EQ(bodySequence(2), "attack");
    EXPECT_EQ(sprites().frame(slot(2).enemySprite), 6);
    const engine::Point area = areaCentre(slot(2).hitarea);
    // All three objects leave from one place, 15 points left of and above the middle of the hit
    // area.
    const engine::Point from{area.x - 15, area.y - 15};
    for (auto object : h.findAll("thrownObject")) {
        EXPECT_EQ(object->x, from.x);
        EXPECT_EQ(object->y, from.y);
        EXPECT_EQ(object.as<engine::Image>()->path, "objects/objHypocrite.png");
    }
    // Read after the throw but before the landing, so the difference holds the three hits and only
    // a short stretch of drain.
    const int before = hud().returnStaminaPts();
    ASSERT_TRUE(h.runUntil([&] { return h.findAll("glassBreak").size() == 3; }, 30));
    // Multisets, because the order in which the glass is found says nothing, while two landings on
    // one place must still count as two.
    std::multiset<std::pair<double, double>> landed, expected;
    for (auto glass : h.findAll("glassBreak")) landed.insert({glass->x, glass->y});
    // Each landing is the start plus a fixed offset: from (100, 200) the three would land at (80,
    // 240), (130, 130) and (140, 220).
    for (engine::Point by : {engine::Point{-20, 40}, engine::Point{30, -70}, engine::Point{40, 20}})
        expected.insert({from.x + by.x, from.y + by.y});
    EXPECT_EQ(landed, expected);
    const int lost = before - hud().returnStaminaPts();
    // The constant is negative, so the factor -3 turns it into a positive loss. At -10 a hit, a
    // loss of 30 to 32 would pass.
    const int threeHits = -3 * game().constants().HYPOCRYTES_MINUS_STAMINA;
    EXPECT_GE(lost, threeHits);
    EXPECT_LE(lost, threeHits + 2) << "besides a few frames of drain";
}

// Keys without a skill leave everything as it was.
class ClanSkillKeys : public ClanSkillTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClanSkillKeys, DoNothing) {
    playScripted(4, kAllBack, kPick);
    h.advanceMs(1000);
    // The test advances no frame between this dump and the next, so any difference would come from
    // the cast itself.
    const std::string shown = h.dump();
    const std::size_t sounds = h.rt().audio().recorder()->callsOf("play").size();
    cast(1, GetParam());
    EXPECT_EQ(h.dump(), shown);
    EXPECT_EQ(h.rt().audio().recorder()->callsOf("play").size(), sounds);
    // An effect with a delay would not show in the dump yet, but its timer would be counted here.
    EXPECT_EQ(h.live("EnemySkillController").total(), 0);
}

// Each key is also the name of its test, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, ClanSkillKeys, ::testing::Values("enemyAssKissing", "none", "enemyUnknown"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zandrel::testing
