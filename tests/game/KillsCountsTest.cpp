// What the kill counts give the HUD and the record: the floor's done
// percent, and the clan-kill totals with their console line, kept for the
// record's next save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RunFixture.h"

namespace zandrel::testing {
namespace {

// Calls the kill counter's methods directly and reads back what they changed, without playing a
// floor. The percent tests run prepare() and then startKillsCheck(), which picks the target that
// the kills are measured against, before they add a kill. The clan tests need no check running:
// they hand checkSpecialKilled() a kind and compare the live record, the console lines and the
// saved record.
class KillsCounts : public RunTest {};

struct DoneCase {
    const char* name;
    int floor;  // 0: the run's last floor
    int kills;
    int percent;
};

class KillsDone : public RunTest, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(KillsDone, TheDonePercentIsTheWholePartOfKillsOverTarget) {
    const DoneCase& c = GetParam();
    prepare();
    // The last floor's number is read from the run here and not fixed in the list of cases, so 0
    // stands for it.
    const int floor = c.floor ? c.floor : run().returnTotalLvls();
    kills().startKillsCheck(floor, true);
    for (int i = 0; i < c.kills; ++i) kills().addStabCount();
    EXPECT_EQ(kills().returnDonePercent(), c.percent);
}

// Floor 1 counts towards 40 kills: 10 give 25, and 39 give 97.5, cut to 97. Floor 2 counts towards
// 50, so 49 give 98.
INSTANTIATE_TEST_SUITE_P(, KillsDone,
                         ::testing::Values(DoneCase{"Set1None", 1, 0, 0}, DoneCase{"Set1Some", 1, 10, 25},
                                           DoneCase{"Set1OneShort", 1, 39, 97}, DoneCase{"Set2Some", 2, 10, 20},
                                           DoneCase{"Set2OneShort", 2, 49, 98},
                                           DoneCase{"BonusFloorHasNoTarget", 3, 12, 0},
                                           DoneCase{"LastFloorShowsNothing", 0, 12, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KillsCounts, ASuspendKeepsTheFloorsKillsAndSet) {
    prepare();
    kills().startKillsCheck(2, true);
    for (int i = 0; i < 25; ++i) kills().addStabCount();
    // With true the stab count goes to 0 but the floor's kills and target stay, so the percent is
    // still 25 * 100 / 50. The plain call below clears the floor's kills too.
    kills().resetStabCount(true);
    EXPECT_EQ(kills().returnStabCount(), 0);
    EXPECT_EQ(kills().returnDonePercent(), 50) << "still 25 of set 2's 50";
    kills().resetStabCount();
    EXPECT_EQ(kills().returnFloorKills(), 0);
    // Changing the round is enough to change the target, without a new startKillsCheck(): 10 of 40
    // is 25, where set 2 would give 20.
    kills().updateRoundCounter(1);
    for (int i = 0; i < 10; ++i) kills().addStabCount();
    EXPECT_EQ(kills().returnDonePercent(), 25) << "back to set 1";
}

struct ClanCase {
    const char* kind;
    std::size_t clan;
    const char* console;
};

class KillsClan : public RunTest, public ::testing::WithParamInterface<ClanCase> {};

TEST_P(KillsClan, AClanKillRaisesItsTotalAndWritesIt) {
    const ClanCase& c = GetParam();
    // Starting from 29 makes the two kills write 30 and then 31, so each kill has a console line
    // of its own to look for.
    record().CLANKILLS.at(c.clan) = 29;
    const ClanRecord others = record().CLANKILLS;
    const std::int64_t savedBefore = saved().CLANKILLS.at(c.clan);
    kills().checkSpecialKilled(c.kind);
    kills().checkSpecialKilled(c.kind);
    EXPECT_EQ(record().CLANKILLS.at(c.clan), 31);
    // This covers index 6 as well, which none of the cases raises.
    for (std::size_t k = 0; k < 7; ++k) {
        if (k == c.clan) continue;
        EXPECT_EQ(record().CLANKILLS.at(k), others.at(k)) << "clan " << k;
    }
    const auto& lines = h.logLines();
    const std::string name(c.console);
    EXPECT_NE(std::find(lines.begin(), lines.end(), name + ": 30"), lines.end());
    EXPECT_EQ(lines.back(), name + ": 31");
    EXPECT_EQ(saved().CLANKILLS.at(c.clan), savedBefore) << "saved with the record's next save";
    // A title change saves the record, and the total raised earlier goes out with it.
    game().rankController().changePlayerTitle(2);
    EXPECT_EQ(saved().CLANKILLS.at(c.clan), 31);
}

INSTANTIATE_TEST_SUITE_P(, KillsClan,
                         ::testing::Values(ClanCase{"oldBirds", 0, "oldbird"}, ClanCase{"shadowSotongs", 1, "shadow"},
                                           ClanCase{"twoFace", 2, "twoface"}, ClanCase{"pretenders", 3, "pretender"},
                                           ClanCase{"officeBimbos", 4, "bimbo"},
                                           ClanCase{"hypocrytes", 5, "hypocrite"}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(KillsCounts, AKindOfNoClanCountsNothing) {
    const ClanRecord before = record().CLANKILLS;
    const auto lines = h.logLines().size();
    // The kind is "oldBirds" while "oldbird" is its console name, so a near match must not count.
    for (const char* kind : {"normal", "infected", "oldbird", ""}) kills().checkSpecialKilled(kind);
    EXPECT_EQ(record().CLANKILLS, before);
    EXPECT_EQ(h.logLines().size(), lines);
}

}  // namespace
}  // namespace zandrel::testing
