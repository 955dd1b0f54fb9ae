// The constants table: read-only, looked up by composed keys, and checked
// against the game's rules at compile time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include "support/GameHarness.h"
#include "shell/ConstantRules.h"
#include "shell/Constants.h"
#include "shell/PlayerData.h"

using zandrel::ConstantAssignmentError;
using zandrel::Constants;
using zandrel::ModeSet;
namespace rules = zandrel::constant_rules;

namespace {

// Both traits are evaluated during the build, so a lapse stops compilation before any test can
// run. The second looks at STAGE_LVLS alone, as a sample of the members.
static_assert(!std::is_copy_assignable_v<Constants>, "the table cannot be assigned as a whole");
static_assert(std::is_const_v<decltype(Constants::STAGE_LVLS)>, "nor key by key");

// Turns the outcome of an assignment into text, so that one comparison checks both that it threw
// and what it said. Only ConstantAssignmentError is caught; any other exception leaves the
// function and fails the test. The fallback text equals none of the expected messages, so a silent
// assignment cannot pass.
std::string assignmentError(const std::function<void()>& assign) {
    try {
        assign();
    } catch (const ConstantAssignmentError& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

TEST(Constants, EveryAssignmentFailsWithTheKeyAndTheNewValue) {
    zandrel::testing::GameHarness h;
    const Constants& C = h.game().constants();
    // The values differ in type because the message has to print each one plainly: 0.5 without
    // padding zeros, -12 with its sign, and an empty text as nothing, which leaves that message
    // ending in a space.
    struct Case {
        std::function<void()> assign;
        const char* message;
    } cases[] = {
        {[&] { C.set("STAGE_LVLS", 4); }, "attempting to change constant STAGE_LVLS to 4"},
        {[&] { C.set("HUD_STAMINA_DECREASE", 0.5); }, "attempting to change constant HUD_STAMINA_DECREASE to 0.5"},
        {[&] { C.set("ENEMY_STAB_MINUS_STAMINA", -12); },
         "attempting to change constant ENEMY_STAB_MINUS_STAMINA to -12"},
        {[&] { C.set("CHAR_NAME1", "Zombie"); }, "attempting to change constant CHAR_NAME1 to Zombie"},
        {[&] { C.set("EGG1_NAME", ""); }, "attempting to change constant EGG1_NAME to "},
        // A key the table does not hold cannot be added either.
        {[&] { C.set("NEW_KEY", 1); }, "attempting to change constant NEW_KEY to 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(assignmentError(c.assign), c.message);
    // Nothing changed.
    EXPECT_EQ(C.STAGE_LVLS, 3);
    // An empty optional shows that the failed set did not add the key on its way to throwing.
    EXPECT_EQ(C.get("NEW_KEY"), std::nullopt);
}

TEST(Constants, GetReadsTheMembersAndGivesNothingForUnknownKeys) {
    const Constants C;
    // std::get throws when the variant holds another type, so these lines check the stored type as
    // well as the value.
    EXPECT_EQ(std::get<int>(*C.get("STAGE_LVLS")), C.STAGE_LVLS);
    EXPECT_EQ(std::get<double>(*C.get("HUD_STAMINA_DECREASE")), C.HUD_STAMINA_DECREASE);
    EXPECT_EQ(std::get<std::string_view>(*C.get("TROPHY_TWOFACE_NAME")), "Two - Face Detester");
    // Addresses are compared, not contents: the lookup hands out a pointer to the member inside C,
    // so the result must not outlive the table. The span on the next line is checked in the same
    // way.
    EXPECT_EQ(std::get<const ModeSet*>(*C.get("INSANE_MODE_SET")), &C.INSANE_MODE_SET);
    EXPECT_EQ(std::get<std::span<const int>>(*C.get("JUMP_ROUNDS_LIST")).data(), C.JUMP_ROUNDS_LIST.data());
    EXPECT_EQ(std::get<std::span<const std::string_view>>(*C.get("ENEMY_SPECIAL_SEQUENCE")).size(), 6u);
    // Near misses that a loose comparison would accept: wrong case, a trailing space, a number
    // past CHAR_NAME7, and STAGES, which is a field of ModeSet and not a key of the table.
    for (const char* unknown : {"", "stage_lvls", "STAGE_LVLS ", "CHAR_NAME8", "STAGES"})
        EXPECT_EQ(C.get(unknown), std::nullopt) << unknown;
    EXPECT_EQ(C.text("STAGE_LVLS"), std::nullopt) << "a number is not a text";
}

// The boards and cards build their keys from the clan key; each must exist.
TEST(Constants, KeysComposedFromClanKeysAllResolve) {
    const Constants C;
    const char* kinds[] = {"NORMAL", "OLDBIRD", "SHADOW", "TWOFACE", "PRETENDER", "BIMBO", "HYPOCRITE"};
    // The loop variables are std::string so that "WIN_" + kind joins texts; with const char* on
    // both sides it would not compile. Seven kinds with four win and two lose texts make 42 keys,
    // such as WIN_BIMBO_TEXT2_1.
    for (const std::string kind : kinds) {
        for (const std::string suffix : {"_TEXT1_1", "_TEXT1_2", "_TEXT2_1", "_TEXT2_2"}) {
            const auto text = C.text("WIN_" + kind + suffix);
            // ASSERT rather than EXPECT, because the next line dereferences the optional.
            ASSERT_TRUE(text) << "WIN_" << kind << suffix;
            EXPECT_FALSE(text->empty());
        }
        for (const std::string suffix : {"_TEXT1", "_TEXT2"}) {
            const auto text = C.text("LOSE_" + kind + suffix);
            ASSERT_TRUE(text) << "LOSE_" << kind << suffix;
            EXPECT_FALSE(text->empty());
        }
    }
    // Runs over the game's own clan list, so a clan added there without a trophy name fails here.
    for (std::string_view clan : zandrel::kClanKeys)
        EXPECT_TRUE(C.text("TROPHY_" + std::string(clan) + "_NAME")) << clan;
    // The loops show only that keys resolve to some text; these two lines also tie a composed key
    // to the right member.
    EXPECT_EQ(C.text("WIN_SHADOW_TEXT2_2"), C.WIN_SHADOW_TEXT2_2);
    EXPECT_EQ(C.text("LOSE_HYPOCRITE_TEXT1"), C.LOSE_HYPOCRITE_TEXT1);
}

// Each rule must reject a table that breaks it; the game's own table passes
// (Constants.cpp stops the build otherwise).
constexpr ModeSet easyWith(auto change) {
    // Changes a copy of the table's own easy set, so everything except the altered field stays
    // valid and a rejection can be put down to that one change.
    ModeSet m = Constants{}.EASY_MODE_SET;
    change(m);
    return m;
}

// The baseline for the checks below: without it, rules that rejected every table would satisfy all
// the negative cases. Designated initializers leave the members they don't name at their defaults.
static_assert(rules::allRulesHold(Constants{}));
// 230 is accepted and 231 is not, which fixes the upper limit exactly; 199 is already too low.
static_assert(!rules::allRulesHold(Constants{.MAX_VOLUME = 199}));
static_assert(!rules::allRulesHold(Constants{.MAX_VOLUME = 231}));
static_assert(rules::allRulesHold(Constants{.MAX_VOLUME = 230}));
static_assert(!rules::allRulesHold(Constants{.BONUS_TIME = 901}));
static_assert(!rules::allRulesHold(Constants{.BONUS_TIME = 0}));
static_assert(!rules::allRulesHold(Constants{.CHAR_NAME3 = "normal"}));
static_assert(!rules::allRulesHold(Constants{.CHAR_NAME7 = "Shadow"}));
static_assert(!rules::allRulesHold(Constants{.MODE_HARD = "Easy"}));
// 199 fails and 200 passes, so 200 is the smallest wait allowed.
static_assert(!rules::allRulesHold(Constants{.EASY_MODE_SET = easyWith([](ModeSet& m) { m.ENEMY_DELAY_SET.wait = 199; })}));
static_assert(rules::allRulesHold(Constants{.EASY_MODE_SET = easyWith([](ModeSet& m) { m.ENEMY_DELAY_SET.wait = 200; })}));
// Set relative to spawn2, so the case still breaks the order of the two when the table's delays
// are retuned.
static_assert(!rules::allRulesHold(Constants{.EASY_MODE_SET = easyWith([](ModeSet& m) {
    m.ENEMY_DELAY_SET.spawn1 = m.ENEMY_DELAY_SET.spawn2 + 1;
})}));
// The pair adds up to 90 here and to 101 in NORMAL_ENEMY_SET1 below; both are rejected.
static_assert(!rules::allRulesHold(Constants{.EASY_MODE_SET = easyWith([](ModeSet& m) { m.ENEMY_SET2 = {60, 30}; })}));
static_assert(!rules::allRulesHold(Constants{.EASY_MODE_SET = easyWith([](ModeSet& m) { m.STAGES = 5; })}));
// Borrows the hard mode's count, so this check relies on the two modes having different counts:
// with equal ones the table would be unchanged and would pass the rules.
static_assert(!rules::allRulesHold(Constants{.EASY_MODE_SET = easyWith([](ModeSet& m) {
    m.TWOFACE_BOSS_MODE.NUM_OF_ITEMS = Constants{}.HARD_MODE_SET.TWOFACE_BOSS_MODE.NUM_OF_ITEMS;
})}));
static_assert(!rules::allRulesHold(Constants{.EASY_MODE_SET = easyWith([](ModeSet& m) {
    m.HYPOCRITE_BOSS_MODE.ARROW_SPEED = 0;
})}));
static_assert(!rules::allRulesHold(Constants{.ENEMY_SPECIAL_SEQUENCE = {"Old Bird", "Shadow", "Two-Face", "Pretender",
                                                                        "Bimbo", "Infected"}}));
static_assert(!rules::allRulesHold(Constants{.NORMAL_ENEMY_SET1 = {80, 21}}));
static_assert(!rules::allRulesHold(Constants{.ENEMY_DELAY_BONUS = {0, 1500}}));
// The steps between the rounds are 3, 3, 3 and then 2.
static_assert(!rules::allRulesHold(Constants{.JUMP_ROUNDS_LIST = {4, 7, 10, 13, 15}}));
static_assert(!rules::allRulesHold(Constants{.ENEMY_STAB_MINUS_STAMINA = 25}));
// The last two entries are both 80, so a repeated threshold is refused. The next list does rise
// throughout but starts at 0, which is refused too.
static_assert(!rules::allRulesHold(Constants{.KILLS_COMBO_LIST = {5, 10, 15, 20, 30, 40, 50, 60, 80, 80}}));
static_assert(!rules::allRulesHold(Constants{.KILLS_COMBO_LIST = {0, 10, 15, 20, 30, 40, 50, 60, 80, 100}}));
static_assert(!rules::allRulesHold(Constants{.SKILLS_BIMBO2_NAME = "none"}));
static_assert(!rules::allRulesHold(Constants{.SKILLS_BIMBO2_NAME = "smokeBomb"}));
// A single zero among negative values is enough to reject the list.
static_assert(!rules::allRulesHold(Constants{.BOSS_ATTACK_DMG = {-20, -24, 0, -32, -36}}));
static_assert(!rules::allRulesHold(Constants{.BOSS_DMGED = 6}));
static_assert(!rules::allRulesHold(Constants{.BOSS_STUN_TIMER = 63}));
static_assert(!rules::allRulesHold(Constants{.ENEMY_FLIP_RIGHT = 30}));

}  // namespace
