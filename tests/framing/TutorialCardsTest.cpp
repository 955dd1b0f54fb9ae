// What a run shows between the story and the floor: the tutorials on floors
// 1 and 2 while due, each clan's card on the first floor of its stage, the
// bonus card before the bonus floor and each boss's card before its fight,
// each once; a card's flag is set when it opens and saved when it is
// closed, and a card takes no tap in its first second.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TutorialFixture.h"

namespace zandrel::testing {
namespace {

// Length of one frame in milliseconds at 30 frames a second; the clock test below uses it to look
// exactly one or a few frames before a deadline.
constexpr double kFrame = 1000.0 / 30;

using Flags = std::function<std::int64_t&(PlayerData&)>;

// ---- A run's road from its first floor ------------------------------------------------

struct RoadCase {
    // Becomes the test's name in gtest, so it must be unique within the table and hold only
    // letters, digits or underscores.
    const char* what;
    int flagTut;
    // Zero makes the combo-skill, clan and boss flags due again; any other value leaves them as
    // settleTutorials set them.
    int others;  // every other tutorial and card flag
    int startFloor;
    int lastFloor;
    std::vector<std::string> shown;
    // One entry for each floor from startFloor to lastFloor, both included.
    std::vector<int> savedFlagTut;  // once each floor runs
};

class TutorialRoad : public TutorialTest, public ::testing::WithParamInterface<RoadCase> {};

// Plays the floors in order, letting the player work through whatever opens, and reads the saved
// file each time a floor is running. A flag changed only in memory would therefore fail the
// comparison.
TEST_P(TutorialRoad, ShowsWhatIsDueOnEachFloorAndSavesTheTutorialsAsSeen) {
    const RoadCase& c = GetParam();
    PlayerData& r = record();
    settleTutorials(r);
    if (c.others == 0) {
        r.FLAGTUTCOMBOSKILL = 0;
        r.FLAGCLANTUT = {};
        r.FLAGBOSSTUT = {};
    }
    // Has to follow settleTutorials, which would otherwise decide the value. Saving next gives the
    // file the same starting flags, which matters on floors where nothing opens: freshFromStageTwo
    // expects to read back 1 there.
    r.FLAGTUT = c.flagTut;
    game().loadDataController().saveData();
    prepare();
    run().startGameScreen(c.startFloor);
    TutorialPlayer player(h, game());
    std::vector<int> savedFlags;
    for (int floor = c.startFloor; floor <= c.lastFloor; ++floor) {
        ASSERT_TRUE(player.playUntil([&] { return run().floorHold().running(); }, 30)) << "floor " << floor;
        ASSERT_EQ(run().returnRoundCount(), floor);
        savedFlags.push_back(static_cast<int>(saved().FLAGTUT));
        // The last floor is left unwon, so nothing belonging to a later floor can slip into the
        // list of what was seen.
        if (floor < c.lastFloor) winFloor();
        if (HasFatalFailure()) return;
    }
    // Comparing whole lists checks order, absence and repetition together: a card shown twice
    // would make the list too long.
    EXPECT_EQ(player.seen, c.shown);
    EXPECT_EQ(savedFlags, c.savedFlagTut);
}

// In the fresh row FLAGTUT starts at 1, tutorial1 raises it to 2 on floor 1, tutorial2 raises it
// to 3 on floor 2, and the bonus card on floor 3 leaves it alone, giving 2, 3, 3. Starting on
// floor 4 passes both tutorials by, so the value stays 1 although the clan card is shown.
INSTANTIATE_TEST_SUITE_P(
    Records, TutorialRoad,
    ::testing::Values(
        RoadCase{"fresh", 1, 0, 1, 3, {"tutorial1", "tutorial2", "card:tutorial/bossTutBonus.png"}, {2, 3, 3}},
        RoadCase{"tutorialOneSeen", 2, 0, 1, 3, {"tutorial2", "card:tutorial/bossTutBonus.png"}, {2, 3, 3}},
        RoadCase{"allSeen", 3, 1, 1, 3, {}, {3, 3, 3}},
        RoadCase{"freshFromStageTwo", 1, 0, 4, 5, {"card:tutorial/tutOldbird.png"}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- Each card at its gate ----------------------------------------------------------------

struct CardCase {
    const char* what;
    const char* character;
    const char* mode;
    int floor;
    // Returns a reference into whichever PlayerData it is given, so one accessor can clear the
    // live flag and also read the saved one.
    Flags flag;            // the one flag made due
    const char* picture;   // "" for no card
    const char* title;
    double titleW, pictureW;
};

class TutorialCard : public TutorialTest, public ::testing::WithParamInterface<CardCase> {
public:
    // Lead-ins of the floor begun since `from`: each starts the floor's kill check.
    int leadIns(std::size_t from, int floor) {
        const std::string call = "KillsController: startKillsCheck(" + std::to_string(floor);
        int n = 0;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        for (const auto& line : callsSince(from)) n += line.rfind(call, 0) == 0;
        return n;
    }
};

// Follows one due flag from opening to close. Boss floors, the multiples of 3 after floor 3, may
// be won as they start, so for them a changed phase or a changed round count proves the hand-over;
// other floors must show exactly one lead-in.
TEST_P(TutorialCard, OpensOnItsFloorSetsItsFlagAndSavesItWhenClosed) {
    const CardCase& c = GetParam();
    if (std::string(c.character) == "Shadow") {
        prepare(c.mode);
    } else {
        prepareAs(c.character, c.mode);
    }
    // A failed ASSERT inside a helper leaves only that helper, so the test has to stop itself.
    if (HasFatalFailure()) return;
    c.flag(record()) = 0;
    // Puts the zero in the file too; without it, the later check that opening the card saved
    // nothing would prove little.
    game().loadDataController().saveData();
    run().startGameScreen(c.floor);
    TutorialPlayer player(h, game());
    // True when a card is up or the floor has left its starting phase. The second half lets rows
    // that expect no card finish waiting.
    auto gatePassed = [&] {
        return !player.showing().empty() || run().floorHold().phase() != FloorHold::Phase::Starting;
    };
    ASSERT_TRUE(h.runUntil(gatePassed, 30 * 10));
    if (!*c.picture) {
        EXPECT_EQ(player.showing(), "");
        EXPECT_EQ(c.flag(record()), 0) << "still due";
        return;
    }
    ASSERT_EQ(player.showing(), std::string("card:") + c.picture);
    auto title = h.find("tutTitle").as<engine::Image>();
    auto picture = h.find("tutSlide").as<engine::Image>();
    EXPECT_EQ(title->path, c.title);
    EXPECT_EQ(title->width(), c.titleW);
    EXPECT_EQ(picture->width(), c.pictureW);
    EXPECT_EQ(c.flag(record()), 1) << "set as it opens";
    // A named copy, because the accessor needs a modifiable object to refer to. It is a snapshot
    // and must be read again after the close.
    PlayerData file = saved();
    EXPECT_EQ(c.flag(file), 0) << "saved only at the close";

    // Marked while the card is still open, so that only lead-ins begun after this point are
    // counted.
    const auto from = mark();
    ASSERT_TRUE(player.playThrough());
    file = saved();
    EXPECT_EQ(c.flag(file), 1);
    // The gate has handed over: the floor's lead-in, or the boss fight.
    if (c.floor % 3 == 0 && c.floor > 3)
        EXPECT_TRUE(run().floorHold().phase() != FloorHold::Phase::Starting || run().returnRoundCount() != c.floor);
    else
        EXPECT_EQ(leadIns(from, c.floor), 1) << "the floor's lead-in has begun";
}

Flags clan(std::int64_t ClanRecord::*field) {
    // The reference return type must be spelled out: a deduced one would drop the reference, and
    // writing 0 through the accessor would no longer reach the record.
    return [field](PlayerData& d) -> std::int64_t& { return d.FLAGCLANTUT.*field; };
}
Flags boss(std::int64_t BossTutorialFlags::*field) {
    return [field](PlayerData& d) -> std::int64_t& { return d.FLAGBOSSTUT.*field; };
}

// Clan cards belong to floors 4, 7, 10, 13 and 16 and boss cards to 6, 9, 12, 15 and 18. Playing
// as Old Bird puts the Shadow clan on stage 2 instead. The last three rows make a flag due on a
// floor that is not its own and expect it to stay due.
INSTANTIATE_TEST_SUITE_P(
    Gates, TutorialCard,
    ::testing::Values(
        CardCase{"oldBirdClan", "Shadow", "Easy", 4, clan(&ClanRecord::OLDBIRD), "tutorial/tutOldbird.png",
                 "tutorial/tutOldbirdTitle.png", 227, 311},
        CardCase{"shadowClan", "Old Bird", "Easy", 4, clan(&ClanRecord::SHADOW), "tutorial/tutShadow.png",
                 "tutorial/tutShadowTitle.png", 227, 311},
        CardCase{"twoFaceClan", "Shadow", "Easy", 7, clan(&ClanRecord::TWOFACE), "tutorial/tutTwoface.png",
                 "tutorial/tutTwofaceTitle.png", 227, 311},
        CardCase{"pretenderClan", "Shadow", "Easy", 10, clan(&ClanRecord::PRETENDER), "tutorial/tutPretender.png",
                 "tutorial/tutPretenderTitle.png", 227, 311},
        CardCase{"bimboClan", "Shadow", "Insane", 13, clan(&ClanRecord::BIMBO), "tutorial/tutBimbo.png",
                 "tutorial/tutBimboTitle.png", 227, 311},
        CardCase{"hypocriteClan", "Shadow", "Insane", 16, clan(&ClanRecord::HYPOCRITE), "tutorial/tutHypocrite.png",
                 "tutorial/tutHypocriteTitle.png", 227, 311},
        CardCase{"bonus", "Shadow", "Easy", 3, boss(&BossTutorialFlags::BONUS), "tutorial/bossTutBonus.png",
                 "tutorial/bossTutBonusTitle.png", 224, 310},
        CardCase{"oldBirdBoss", "Shadow", "Easy", 6, boss(&BossTutorialFlags::OLDBIRD), "tutorial/bossTutOldBird.png",
                 "tutorial/bossTutOldBirdTitle.png", 224, 310},
        CardCase{"shadowBoss", "Old Bird", "Easy", 6, boss(&BossTutorialFlags::SHADOW), "tutorial/bossTutShadow.png",
                 "tutorial/bossTutShadowTitle.png", 224, 310},
        CardCase{"twoFaceBoss", "Shadow", "Easy", 9, boss(&BossTutorialFlags::TWOFACE), "tutorial/bossTutTwoFace.png",
                 "tutorial/bossTutTwoFaceTitle.png", 224, 310},
        CardCase{"pretenderBoss", "Shadow", "Easy", 12, boss(&BossTutorialFlags::PRETENDER),
                 "tutorial/bossTutPretender.png", "tutorial/bossTutPretenderTitle.png", 224, 310},
        CardCase{"bimboBoss", "Shadow", "Insane", 15, boss(&BossTutorialFlags::BIMBO), "tutorial/bossTutBimbo.png",
                 "tutorial/bossTutBimboTitle.png", 224, 310},
        CardCase{"hypocriteBoss", "Shadow", "Insane", 18, boss(&BossTutorialFlags::HYPOCRITE),
                 "tutorial/bossTutHypocrite.png", "tutorial/bossTutHypocriteTitle.png", 224, 310},
        CardCase{"noClanCardOnAStagesSecondFloor", "Shadow", "Easy", 5, clan(&ClanRecord::OLDBIRD), "", "", 0, 0},
        CardCase{"noClanCardBeforeItsBoss", "Shadow", "Easy", 6, clan(&ClanRecord::OLDBIRD), "", "", 0, 0},
        CardCase{"noBonusCardOnFloorTwo", "Shadow", "Easy", 2, boss(&BossTutorialFlags::BONUS), "", "", 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- A card's own clock ---------------------------------------------------------------------

TEST_F(TutorialTest, ACardTakesNoTapInItsFirstSecondAndItsExitStartsTheFloor) {
    record().FLAGCLANTUT.OLDBIRD = 0;
    prepare();
    run().startGameScreen(4);
    ASSERT_TRUE(h.runUntil([&] { return h.find("clanCardLayer").exists(); }, 30 * 10));
    const double opened = h.now();
    EXPECT_FALSE(kills().returnKillsCheckOn());
    // Three frames short of 1000 ms is 900 ms, which leaves room for the tap's own frames before
    // the limit.
    until(opened, 1000 - 3 * kFrame);
    tapHitarea();  // released a frame before the card listens
    // As long as the card's exit, so a close wrongly begun by the early tap would have removed the
    // layer by now. It also carries the clock past the first second for the next tap.
    h.advanceMs(500);
    ASSERT_TRUE(h.find("clanCardLayer").exists()) << "the early tap closed nothing";
    EXPECT_EQ(saved().FLAGCLANTUT.OLDBIRD, 0);

    tapHitarea();
    const double closed = h.now();
    // Saved as the exit begins, not when the layer goes.
    EXPECT_EQ(saved().FLAGCLANTUT.OLDBIRD, 1);
    auto title = h.find("tutTitle");
    auto picture = h.find("tutSlide");
    until(closed, 300);
    EXPECT_EQ(picture->x, 800);
    EXPECT_LT(title->alpha(), 1);
    tapHitarea();  // a second tap during the exit changes nothing
    // Together with the check at 500 ms this pins the removal to a single frame, and shows that
    // the second tap did not restart the exit.
    until(closed, 500 - kFrame);
    EXPECT_TRUE(h.find("clanCardLayer").exists());
    until(closed, 500);
    EXPECT_FALSE(h.find("clanCardLayer").exists());
    EXPECT_TRUE(kills().returnKillsCheckOn()) << "the floor's lead-in has begun";
    // Counts from the start of the log, so a second start caused by the extra tap would show.
    EXPECT_EQ(countSince(0, "KillsController: startKillsCheck(4)"), 1) << "started once";
    expectNothingLeft();
}

}  // namespace
}  // namespace zandrel::testing
