// Which characters a player record unlocks, and that character select
// applies the rules and saves the record every time it opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SelectFixture.h"
#include "framing/UnlockRules.h"

namespace zandrel::testing {
namespace {

// A table of player records is run through applyUnlockRules, and all seven lock flags are compared
// each time, so a character unlocked by mistake fails a row as surely as one left locked. The
// screen tests then open character select on a prepared record and read the flags, the saved text
// lines and the card pictures. The constants are positions in clan order, shared by the stars, the
// trophies and the lock flags, and the second row numbers the modes.
constexpr std::size_t OLDBIRD = 0, SHADOW = 1, TWOFACE = 2, PRETENDER = 3, BIMBO = 4, HYPOCRITE = 5;
constexpr std::size_t EASY = 0, NORMAL = 1, HARD = 2, INSANE = 3;

// Stages count from 1. As the rows show, the last one is 4 in easy, 5 in normal and 6 in hard and
// insane, and a single star there is enough.
void star(PlayerData& d, std::size_t clan, std::size_t mode, int stage, int stars = 1) {
    d.STARAWARDS.of(clan, mode).stage(stage) = stars;
}
// A trophy is 1 for bronze, 2 for silver and 3 for gold. The loop ends at HYPOCRITE, so Infected
// at index 6 keeps its default, and the Hypocrite rule has to hold without it.
void allGold(PlayerData& d) {
    for (std::size_t c = OLDBIRD; c <= HYPOCRITE; ++c) d.CLANKILLTROPHY.at(c) = 3;
}

// `record` edits a freshly built PlayerData, so a row states only what differs from a new player.
struct UnlockCase {
    const char* what;
    std::function<void(PlayerData&)> record;
    // CHARLOCKSTATE afterwards, in clan order.
    std::array<int, 7> locks;
};

class UnlockRulesTable : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(UnlockRulesTable, SetsExactlyTheCharactersWhoseRuleHolds) {
    PlayerData d;
    GetParam().record(d);
    applyUnlockRules(d);
    std::array<int, 7> got{};
    // Copied into a plain int array so that one comparison covers every flag and a failure prints
    // the whole set.
    for (std::size_t c = 0; c < 7; ++c) got[c] = static_cast<int>(d.CHARLOCKSTATE.at(c));
    EXPECT_EQ(got, GetParam().locks) << GetParam().what;
}

// Rows come mostly in pairs, one just short of a rule and one just meeting it. Slot 1, Shadow,
// reads 1 in every row, even for an untouched record.
INSTANTIATE_TEST_SUITE_P(
    Records, UnlockRulesTable,
    ::testing::Values(
        UnlockCase{"new record", [](PlayerData&) {}, {0, 1, 0, 0, 0, 0, 0}},
        // Old Bird: the last stage of any Shadow run.
        UnlockCase{"Shadow easy S4", [](PlayerData& d) { star(d, SHADOW, EASY, 4); }, {1, 1, 0, 0, 0, 0, 0}},
        UnlockCase{"Shadow normal S5", [](PlayerData& d) { star(d, SHADOW, NORMAL, 5, 3); }, {1, 1, 0, 0, 0, 0, 0}},
        UnlockCase{"Shadow hard S6", [](PlayerData& d) { star(d, SHADOW, HARD, 6, 2); }, {1, 1, 0, 0, 0, 0, 0}},
        UnlockCase{"Shadow insane S6", [](PlayerData& d) { star(d, SHADOW, INSANE, 6); }, {1, 1, 0, 0, 0, 0, 0}},
        UnlockCase{"Shadow stars short of the last stage",
                   [](PlayerData& d) {
                       // Each loop stops one stage before the last of its mode, with three stars
                       // throughout: many stars on earlier stages do not stand in for the final
                       // one.
                       for (int s = 1; s <= 3; ++s) star(d, SHADOW, EASY, s, 3);
                       for (int s = 1; s <= 4; ++s) star(d, SHADOW, NORMAL, s, 3);
                       for (int s = 1; s <= 5; ++s) star(d, SHADOW, HARD, s, 3);
                       for (int s = 1; s <= 5; ++s) star(d, SHADOW, INSANE, s, 3);
                   },
                   {0, 1, 0, 0, 0, 0, 0}},
        UnlockCase{"another character's last stage", [](PlayerData& d) { star(d, TWOFACE, EASY, 4); },
                   {0, 1, 0, 0, 0, 0, 0}},
        // Two-Face: an Old Bird run finished in normal or above.
        UnlockCase{"Old Bird easy S4 is not enough", [](PlayerData& d) { star(d, OLDBIRD, EASY, 4); },
                   {0, 1, 0, 0, 0, 0, 0}},
        UnlockCase{"Old Bird normal S5", [](PlayerData& d) { star(d, OLDBIRD, NORMAL, 5); }, {0, 1, 1, 0, 0, 0, 0}},
        UnlockCase{"Old Bird insane S6", [](PlayerData& d) { star(d, OLDBIRD, INSANE, 6); }, {0, 1, 1, 0, 0, 0, 0}},
        // Pretender: a Two-Face run and a silver Two-Face trophy.
        UnlockCase{"Two-Face hard S6, bronze trophy",
                   [](PlayerData& d) {
                       star(d, TWOFACE, HARD, 6);
                       // Bronze is one step too low; the next row changes only this value, to 2,
                       // and the unlock follows.
                       d.CLANKILLTROPHY.TWOFACE = 1;
                   },
                   {0, 1, 0, 0, 0, 0, 0}},
        UnlockCase{"Two-Face hard S6, silver trophy",
                   [](PlayerData& d) {
                       star(d, TWOFACE, HARD, 6);
                       d.CLANKILLTROPHY.TWOFACE = 2;
                   },
                   {0, 1, 0, 1, 0, 0, 0}},
        UnlockCase{"gold trophy without the run", [](PlayerData& d) { d.CLANKILLTROPHY.TWOFACE = 3; },
                   {0, 1, 0, 0, 0, 0, 0}},
        // Bimbo: a Pretender run and the gold Pretender trophy.
        UnlockCase{"Pretender normal S5, silver trophy",
                   [](PlayerData& d) {
                       star(d, PRETENDER, NORMAL, 5);
                       // Silver, which was enough for Pretender, is not enough here; Bimbo asks
                       // for 3.
                       d.CLANKILLTROPHY.PRETENDER = 2;
                   },
                   {0, 1, 0, 0, 0, 0, 0}},
        UnlockCase{"Pretender normal S5, gold trophy",
                   [](PlayerData& d) {
                       star(d, PRETENDER, NORMAL, 5);
                       d.CLANKILLTROPHY.PRETENDER = 3;
                   },
                   {0, 1, 0, 0, 1, 0, 0}},
        // Hypocrite: a Bimbo run in hard or insane and every clan trophy gold.
        UnlockCase{"Bimbo normal S5, all gold",
                   [](PlayerData& d) {
                       // The trophies are all in place, so only the mode fails this row: normal
                       // does not count for Hypocrite.
                       star(d, BIMBO, NORMAL, 5);
                       allGold(d);
                   },
                   {0, 1, 0, 0, 0, 0, 0}},
        UnlockCase{"Bimbo insane S6, one clan silver",
                   [](PlayerData& d) {
                       star(d, BIMBO, INSANE, 6);
                       allGold(d);
                       // Must come after allGold, which would otherwise set this trophy back to 3.
                       d.CLANKILLTROPHY.HYPOCRITE = 2;
                   },
                   {0, 1, 0, 0, 0, 0, 0}},
        UnlockCase{"Bimbo insane S6, all gold",
                   [](PlayerData& d) {
                       star(d, BIMBO, INSANE, 6);
                       allGold(d);
                   },
                   {0, 1, 0, 0, 0, 1, 0}},
        // Each rule on its own, none of them ever for Infected.
        UnlockCase{"every rule at once",
                   [](PlayerData& d) {
                       star(d, SHADOW, EASY, 4);
                       star(d, OLDBIRD, HARD, 6);
                       star(d, TWOFACE, INSANE, 6);
                       star(d, PRETENDER, HARD, 6);
                       star(d, BIMBO, HARD, 6);
                       allGold(d);
                       // Set by hand because allGold leaves Infected out.
                       d.CLANKILLTROPHY.INFECTED = 3;
                       // Index 6 is Infected, which has no constant above. Stage 4 ends an easy
                       // run, so even a finished run and a gold trophy of its own leave the last
                       // flag at 0.
                       for (std::size_t m = 0; m < 4; ++m) star(d, 6, m, 4, 3);
                   },
                   {1, 1, 1, 1, 1, 1, 0}},
        UnlockCase{"a later rule without the earlier ones",
                   [](PlayerData& d) {
                       // The rules do not chain: Hypocrite opens although Bimbo, whose run it asks
                       // for, is still locked. The gold trophies alone open neither Pretender nor
                       // Bimbo, as their runs are missing.
                       star(d, BIMBO, HARD, 6);
                       allGold(d);
                   },
                   {0, 1, 0, 0, 0, 1, 0}},
        UnlockCase{"nothing is locked again",
                   [](PlayerData& d) {
                       // Both flags are set without the stars or trophies that would earn them;
                       // the rules only add unlocks and leave a 1 standing.
                       d.CHARLOCKSTATE.OLDBIRD = 1;
                       d.CHARLOCKSTATE.BIMBO = 1;
                   },
                   {1, 1, 0, 0, 1, 0, 0}}), CaseName());

class CharacterScreenRecord : public SelectTest {};

TEST_F(CharacterScreenRecord, OpeningAppliesTheRulesAndSavesTheRecord) {
    star(record(), SHADOW, NORMAL, 5);
    record().HIGHSCORE = 4321;  // unsaved until the screen opens
    select().characterScreen();
    EXPECT_EQ(record().CHARLOCKSTATE.OLDBIRD, 1);
    EXPECT_EQ(dataLine(3), "1, 1, 0, 0, 0, 0, 0");
    // rfind with position 0 can match only at the very start, so this is a test for the prefix.
    EXPECT_EQ(dataLine(2).rfind("4321, ", 0), 0u) << dataLine(2);
}

TEST_F(CharacterScreenRecord, SavesEvenWhenNothingChanged) {
    record().STABS = 77;
    select().characterScreen();
    // The stab count is the second value on the line, after a high score still at 0.
    EXPECT_EQ(dataLine(2).rfind("0, 77, ", 0), 0u) << dataLine(2);
    EXPECT_EQ(dataLine(3), "0, 1, 0, 0, 0, 0, 0");
}

TEST_F(CharacterScreenRecord, AnUnlockedCardIsBuiltWithItsOwnPicture) {
    // The star is set but the flag is not, so Old Bird's own picture shows that the rules ran
    // before the cards were built.
    star(record(), SHADOW, EASY, 4);
    select().characterScreen();
    EXPECT_EQ(imagePath("card:Old Bird"), "selectChars/selectOldbird.png");
    EXPECT_EQ(imagePath("card:Two-Face"), "selectChars/lockTwoFace.png");
    EXPECT_EQ(imagePath("card:Infected"), "selectChars/lockInfected.png");
    // A locked character's small card keeps its ordinary unselected picture; only the large card
    // shows the lock.
    EXPECT_EQ(imagePath("smallCard:Two-Face"), "selectChars/unSelectTwoface.png");
}

}  // namespace
}  // namespace zandrel::testing
