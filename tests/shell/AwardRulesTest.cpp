// Which award a kill or a finished run earns: the plaque by the stab total
// and the level held, one level a check; the clan trophy by each clan's kills
// and level, the last qualifying clan winning; the character announced by
// the first locked one's rule. Each award is saved with its analytics event
// and shown in its pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AwardsFixture.h"
#include "framing/SelectFixture.h"

namespace zandrel::testing {
namespace {

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
// "Kills Trophy" therefore counts plaque events of whatever level, and a check that gave two
// levels at once would show up as 2.
int eventsStartingWith(const std::vector<std::string>& events, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
}

// Counts awards of either kind by their shared ending, as in "Kills Trophy 1 achieved". The size
// is tested first because the subtraction is unsigned: for a shorter event it would wrap to a huge
// position and compare would throw.
int awardEvents(const std::vector<std::string>& events) {
    const std::string tail = " achieved";
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
        return e.size() >= tail.size() && e.compare(e.size() - tail.size(), tail.size(), tail) == 0;
    }));
}

// ---- Plaques ---------------------------------------------------------------------

struct PlaqueCase {
    const char* what;
    long long savedStabs;
    int runStabs;
    int level;   // KILLTROPHY before
    int plaque;  // earned by the last stab, 0 for none
};

class AwardPlaque : public AwardTest, public ::testing::WithParamInterface<PlaqueCase> {};

// The saved total and the run's stabs add up: 99 and 1 make 100 and give plaque 1, while 98 and 1
// make 99 and give none. The level held then limits the gain, so 5001 stabs at level 0 still give
// plaque 1 and no more.
TEST_P(AwardPlaque, TheStabTotalAndTheLevelHeldGiveAtMostTheNextPlaque) {
    const PlaqueCase& c = GetParam();
    record().STABS = c.savedStabs;
    record().KILLTROPHY = c.level;
    playFloor(1);
    // The last stab of a row has to be the one that earns the plaque: from 90 saved, nine stabs
    // make 99 and the tenth makes 100. If an earlier one earned it, the rest would fall while its
    // pop-up is up.
    for (int i = 0; i < c.runStabs; ++i) kills().addStabCount();
    // Without a plaque the stab must leave no trace: same level, no award event, no pop-up, and a
    // floor that was never held.
    if (c.plaque == 0) {
        EXPECT_EQ(record().KILLTROPHY, c.level);
        EXPECT_EQ(awardEvents(h.analyticsEvents()), 0);
        EXPECT_FALSE(popupShown());
        EXPECT_TRUE(run().floorHold().running());
        return;
    }
    // The level is read from the save, not from the record in memory, so a plaque that was given
    // but not written fails here.
    EXPECT_EQ(saved().KILLTROPHY, c.plaque);
    EXPECT_EQ(eventsStartingWith(h.analyticsEvents(), "Kills Trophy"), 1);
    EXPECT_TRUE(eventLogged("Kills Trophy " + std::to_string(c.plaque) + " achieved"));
    EXPECT_EQ(picture(), "trophies/plaque" + std::to_string(c.plaque) + ".png");
    EXPECT_EQ(awards().returnAwardKind(), "plaque");
    EXPECT_TRUE(awardHeld());
}

INSTANTIATE_TEST_SUITE_P(
    Table, AwardPlaque,
    ::testing::Values(PlaqueCase{"99 saved and the first stab give plaque 1", 99, 1, 0, 1},
                      PlaqueCase{"98 saved and the first stab give none", 98, 1, 0, 0},
                      PlaqueCase{"the run s stabs count with the saved ones", 90, 10, 0, 1},
                      PlaqueCase{"a total past several thresholds gives one level", 5000, 1, 0, 1},
                      PlaqueCase{"1000 with plaque 1 gives plaque 2", 999, 1, 1, 2},
                      PlaqueCase{"20000 with plaque 4 gives plaque 5", 19999, 1, 4, 5},
                      PlaqueCase{"a total short of the next level gives none", 5000, 1, 3, 0},
                      PlaqueCase{"plaque 5 is the last", 1000000, 1, 5, 0},
                      PlaqueCase{"a damaged level matches no row", 1000000, 1, 7, 0}),
    CaseName{});

// A record far past the thresholds with the plaques lagging: each kill
// after a resume brings the next plaque, each with its own hold.
TEST_F(AwardTest, ALaggingPlaqueLevelRisesOneLevelAKill) {
    record().STABS = 5000;
    playFloor(1);
    // Marked once before the loop, so the resumes add up over the passes: one after the first
    // close, three after the third.
    const auto from = mark();
    // The stabs make 5001, 5002 and 5003, each past the threshold of the plaque it earns, so the
    // level held alone decides which one comes.
    for (int plaque = 1; plaque <= 3; ++plaque) {
        kills().addStabCount();
        EXPECT_EQ(saved().KILLTROPHY, plaque);
        EXPECT_EQ(picture(), "trophies/plaque" + std::to_string(plaque) + ".png");
        closePopupAndWait();
        // The ASSERTs inside closePopupAndWait end only that helper, so the test has to stop
        // itself, or the next stab would fall under a pop-up that never left.
        if (HasFatalFailure()) return;
        EXPECT_EQ(resumesSince(from), plaque);
        EXPECT_TRUE(run().floorHold().running());
    }
    kills().addStabCount();
    EXPECT_FALSE(popupShown()) << "8000 stabs are not reached";
    EXPECT_EQ(saved().KILLTROPHY, 3);
}

// ---- Clan trophies -----------------------------------------------------------------

struct ClanState {
    // Position in the clan order that CLANKILLS, CLANKILLTROPHY and charNames share: 0 is Old
    // Bird, 1 Shadow, 3 the Pretender, 6 the Infected.
    std::size_t clan;
    long long kills;
    int level;
};

struct ClanCase {
    const char* what;
    std::vector<ClanState> clans;
    // With -1 the test returns before it reads the level and the picture, so those two mean
    // nothing in such a row.
    int winner;  // clan index, -1 for none
    int level;
    const char* picture;
};

class AwardClanTrophy : public AwardTest, public ::testing::WithParamInterface<ClanCase> {};

TEST_P(AwardClanTrophy, EachClanRisesOneStepAndTheLastQualifyingClanWins) {
    const ClanCase& c = GetParam();
    for (const ClanState& s : c.clans) {
        record().CLANKILLS.at(s.clan) = s.kills;
        record().CLANKILLTROPHY.at(s.clan) = s.level;
    }
    playFloor(1);
    // This one stab sets off the check. It adds nothing to CLANKILLS, as the loop below confirms,
    // so a row's kills are exactly what is judged: 29 stays 29 and earns nothing.
    kills().addStabCount();
    // An award is saved at once; without one the record is only held.
    const PlayerData file = c.winner < 0 ? record() : saved();
    for (const ClanState& s : c.clans) {
        // A clan that qualifies but loses keeps its old level. With clans 0 and 5 both at 30 kills
        // and level 0, clan 5 rises to 1 and clan 0 stays at 0. The cast to int lets a winner of
        // -1 match no clan.
        const int expected = static_cast<int>(s.clan) == c.winner ? c.level : s.level;
        EXPECT_EQ(file.CLANKILLTROPHY.at(s.clan), expected) << "clan " << s.clan;
        EXPECT_EQ(record().CLANKILLS.at(s.clan), s.kills) << "the kills are kept";
    }
    if (c.winner < 0) {
        EXPECT_EQ(awardEvents(h.analyticsEvents()), 0);
        EXPECT_FALSE(popupShown());
        EXPECT_TRUE(run().floorHold().running());
        return;
    }
    const std::string id(game().constants().charNames()[static_cast<std::size_t>(c.winner)]);
    EXPECT_EQ(h.analyticsEvents().back(), id + " Trophy " + std::to_string(c.level) + " achieved");
    EXPECT_EQ(picture(), c.picture);
    EXPECT_EQ(awards().returnAwardKind(), "clanTrophy");
    // An ASSERT, since the next line reads through the optional and must not do so when it is
    // empty.
    ASSERT_TRUE(awards().returnPendingClanTrophy().has_value());
    EXPECT_EQ(awards().returnPendingClanTrophy()->id, id);
    EXPECT_TRUE(awardHeld());
}

// The steps are 30 kills for bronze, 80 for silver and 150 for gold, each open only from the level
// just below. So 80 kills at level 0 give bronze, and levels 3 and 4 lead nowhere whatever the
// kills.
INSTANTIATE_TEST_SUITE_P(
    Table, AwardClanTrophy,
    ::testing::Values(
        ClanCase{"30 Old Bird kills give bronze", {{0, 30, 0}}, 0, 1, "trophies/oldbirdBronze.png"},
        ClanCase{"29 give nothing", {{0, 29, 0}}, -1, 0, ""},
        ClanCase{"bronze and 80 give silver", {{1, 80, 1}}, 1, 2, "trophies/shadowSilver.png"},
        ClanCase{"80 without bronze give bronze first", {{2, 80, 0}}, 2, 1, "trophies/twoFaceBronze.png"},
        ClanCase{"silver and 150 give gold", {{3, 150, 2}}, 3, 3, "trophies/pretenderGold.png"},
        ClanCase{"gold is the last", {{4, 500, 3}}, -1, 0, ""},
        ClanCase{"a damaged level matches no step", {{4, 500, 4}}, -1, 0, ""},
        ClanCase{"of two clans the later one wins", {{0, 30, 0}, {5, 30, 0}}, 5, 1, "trophies/hypocriteBronze.png"},
        ClanCase{"Infected kills earn nothing", {{6, 40, 0}}, -1, 0, ""},
        ClanCase{"Infected kills leave an earlier clan its trophy", {{3, 80, 1}, {6, 40, 0}}, 3, 2,
                 "trophies/pretenderSilver.png"}),
    CaseName{});

// ---- Character announced at a run's end ----------------------------------------------

struct AnnounceCase {
    const char* what;
    std::function<void(PlayerData&)> record;
    const char* announced;  // empty for nobody
    const char* picture;
};

class AwardAnnouncement : public AwardTest, public ::testing::WithParamInterface<AnnounceCase> {};

TEST_P(AwardAnnouncement, OnlyTheFirstLockedCharacterIsTested) {
    const AnnounceCase& c = GetParam();
    c.record(record());
    // The edited record is saved first, so that the copy taken next is a baseline: a later change
    // to the file can only come from the announcement.
    game().loadDataController().saveData();
    const PlayerData before = saved();
    awards().unlockCharAchievements();
    EXPECT_EQ(saved(), before) << "the announcement saves nothing";
    EXPECT_EQ(record().CHARLOCKSTATE, before.CHARLOCKSTATE);
    if (std::string(c.announced).empty()) {
        EXPECT_FALSE(awards().returnAnnouncedChar().has_value());
        EXPECT_FALSE(popupShown());
        return;
    }
    // An empty optional compares unequal to the name, so a missing announcement fails here without
    // being read through.
    EXPECT_EQ(awards().returnAnnouncedChar(), c.announced);
    EXPECT_EQ(awards().returnAwardKind(), "unlockChar");
    EXPECT_EQ(picture(), c.picture);
}

// The last clan is included: 1 unlocks clans 0 and 1, and 5 unlocks the six playable ones but not
// the Infected.
void unlockUpTo(PlayerData& d, std::size_t lastClan) {
    for (std::size_t clan = 0; clan <= lastClan; ++clan) d.CHARLOCKSTATE.at(clan) = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AwardAnnouncement,
    ::testing::Values(
        AnnounceCase{"no finish announces nobody", [](PlayerData&) {}, "", ""},
        AnnounceCase{"a Shadow easy finish announces Old Bird",
                     [](PlayerData& d) { d.STARAWARDS.SHADOW_EASY.S4 = 1; }, "Old Bird",
                     "selectChars/selectOldbird.png"},
        AnnounceCase{"a Shadow insane finish announces Old Bird",
                     [](PlayerData& d) { d.STARAWARDS.SHADOW_INSANE.S6 = 1; }, "Old Bird",
                     "selectChars/selectOldbird.png"},
        AnnounceCase{"stars short of the last stage are no finish",
                     [](PlayerData& d) {
                         // A finish is a star on the mode's last stage, which is S4 on easy, S5 on
                         // normal and S6 on hard and insane. Both of these stars lie one stage
                         // short.
                         d.STARAWARDS.SHADOW_EASY.S3 = 1;
                         d.STARAWARDS.SHADOW_NORMAL.S4 = 1;
                     },
                     "", ""},
        AnnounceCase{"a later character s rule is not tested while Old Bird is locked",
                     [](PlayerData& d) { d.STARAWARDS.OLDBIRD_NORMAL.S5 = 1; }, "", ""},
        AnnounceCase{"Old Bird unlocked, a normal Old Bird finish announces Two Face",
                     [](PlayerData& d) {
                         unlockUpTo(d, 1);
                         // The same Old Bird star as in the row above, which announced nobody;
                         // unlocking him is what moves the test on to Two-Face.
                         d.STARAWARDS.OLDBIRD_NORMAL.S5 = 1;
                     },
                     "Two-Face", "selectChars/selectTwoFace.png"},
        AnnounceCase{"Old Bird unlocked, an easy Old Bird finish is not enough",
                     [](PlayerData& d) {
                         unlockUpTo(d, 1);
                         d.STARAWARDS.OLDBIRD_EASY.S4 = 1;
                     },
                     "", ""},
        AnnounceCase{"the Pretender comes with a Two Face finish and the silver",
                     [](PlayerData& d) {
                         unlockUpTo(d, 2);
                         d.STARAWARDS.TWOFACE_HARD.S6 = 1;
                         // Level 2 is the silver trophy, here for kills of the Two-Face clan, and
                         // it goes together with the finish set above.
                         d.CLANKILLTROPHY.TWOFACE = 2;
                     },
                     "Pretender", "selectChars/selectPretender.png"},
        AnnounceCase{"the Hypocrite comes with every gold and a hard Bimbo finish",
                     [](PlayerData& d) {
                         unlockUpTo(d, 4);
                         // Gold for clans 0 to 5. The Infected, at 6, are left out because they
                         // have no trophy to earn.
                         for (std::size_t clan = 0; clan < 6; ++clan) d.CLANKILLTROPHY.at(clan) = 3;
                         d.STARAWARDS.BIMBO_HARD.S6 = 1;
                     },
                     "Hypocrite", "selectChars/selectHypocrite.png"},
        AnnounceCase{"with everyone unlocked nobody is announced",
                     [](PlayerData& d) {
                         unlockUpTo(d, 5);
                         // This star announces Old Bird while he is locked; with clans 0 to 5 open
                         // no rule is left to test.
                         d.STARAWARDS.SHADOW_EASY.S4 = 1;
                     },
                     "", ""}),
    CaseName{});

}  // namespace
}  // namespace zandrel::testing
