// Which stages each character may start in each mode, and how the stage
// list shows them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SelectFixture.h"
#include "framing/StageRows.h"

namespace zandrel::testing {
namespace {

// Checks the stage rows twice: as the list stageRows() computes from a star record, and as the
// buttons, locks and stars on the screen. The table fills a fresh PlayerData for each case, while
// the screen tests write to the game's own record before they open the list. In both, the first
// row is open and a later one opens through a star in the row above it. The constants are the
// indexes passed to stageRows(), and OFFICE marks a row without a clan.
constexpr std::size_t OLDBIRD = 0, SHADOW = 1, TWOFACE = 2, HYPOCRITE = 5;
constexpr std::size_t EASY = 0, NORMAL = 1, HARD = 2, INSANE = 3;
constexpr int OFFICE = -1;

// The three lists run in parallel, one entry per row from the top. Their lengths are compared too,
// which fixes the number of rows: four in easy, five in normal, six in hard and insane. The
// character's own index is absent from the clans, as 1 is for Shadow.
struct RowsCase {
    const char* what;
    std::size_t character, mode;
    std::function<void(PlayerData&)> record;
    std::vector<int> clans;  // OFFICE, then clan indexes
    std::vector<std::string> names;
    std::vector<int> stars;
};

class StageRowsTable : public ::testing::TestWithParam<RowsCase> {};

TEST_P(StageRowsTable, RowsClansAndWhatTheyStart) {
    const Constants C;
    PlayerData d;
    GetParam().record(d);
    const auto rows = stageRows(C, d, GetParam().character, GetParam().mode);
    std::vector<int> clans, stars;
    std::vector<std::string> names;
    for (const StageRow& r : rows) {
        // The clan is optional, and -1 cannot be mistaken for an index, as those start at 0.
        clans.push_back(r.clan ? static_cast<int>(*r.clan) : OFFICE);
        names.push_back(r.name);
        stars.push_back(r.stars);
        // Ties playable to the name, so the table needs no column for it: a row can be started
        // exactly when its name is not the locked one.
        EXPECT_EQ(r.playable, r.name != kLockedStage);
    }
    EXPECT_EQ(clans, GetParam().clans) << GetParam().what;
    EXPECT_EQ(names, GetParam().names) << GetParam().what;
    EXPECT_EQ(stars, GetParam().stars) << GetParam().what;
}

// Marks a locked row in the table's names.
const std::string L = kLockedStage;

INSTANTIATE_TEST_SUITE_P(
    Modes, StageRowsTable,
    ::testing::Values(
        RowsCase{"Shadow normal, no stars", SHADOW, NORMAL, [](PlayerData&) {}, {OFFICE, 0, 2, 3, 4},
                 {"1", L, L, L, L}, {0, 0, 0, 0, 0}},
        RowsCase{"Shadow easy", SHADOW, EASY, [](PlayerData&) {}, {OFFICE, 0, 2, 3}, {"1", L, L, L}, {0, 0, 0, 0}},
        RowsCase{"Old Bird hard", OLDBIRD, HARD, [](PlayerData&) {}, {OFFICE, 1, 2, 3, 4, 5},
                 {"1", L, L, L, L, L}, {0, 0, 0, 0, 0, 0}},
        RowsCase{"Hypocrite insane", HYPOCRITE, INSANE, [](PlayerData&) {}, {OFFICE, 0, 1, 2, 3, 4},
                 {"1", L, L, L, L, L}, {0, 0, 0, 0, 0, 0}},
        RowsCase{"Two-Face normal", TWOFACE, NORMAL, [](PlayerData&) {}, {OFFICE, 0, 1, 3, 4}, {"1", L, L, L, L},
                 {0, 0, 0, 0, 0}},
        RowsCase{"each star opens the next row",
                 SHADOW, NORMAL,
                 [](PlayerData& d) {
                     // One star is enough: S1 opens row 2 and S2 opens row 3, while S3 is still 0
                     // and keeps row 4 locked.
                     d.STARAWARDS.SHADOW_NORMAL.S1 = 2;
                     d.STARAWARDS.SHADOW_NORMAL.S2 = 1;
                 },
                 {OFFICE, 0, 2, 3, 4}, {"1", "4", "7", L, L}, {2, 1, 0, 0, 0}},
        // Each row looks only at the row above it.
        RowsCase{"three stars behind a row without any stay locked",
                 SHADOW, NORMAL, [](PlayerData& d) { d.STARAWARDS.SHADOW_NORMAL.S2 = 3; }, {OFFICE, 0, 2, 3, 4},
                 {"1", L, "7", L, L}, {0, 3, 0, 0, 0}},
        RowsCase{"a star in another mode opens nothing here",
                 SHADOW, NORMAL, [](PlayerData& d) { d.STARAWARDS.SHADOW_EASY.S1 = 3; }, {OFFICE, 0, 2, 3, 4},
                 {"1", L, L, L, L}, {0, 0, 0, 0, 0}},
        RowsCase{"a star as another character opens nothing here",
                 SHADOW, HARD, [](PlayerData& d) { d.STARAWARDS.OLDBIRD_HARD.S1 = 3; }, {OFFICE, 0, 2, 3, 4, 5},
                 {"1", L, L, L, L, L}, {0, 0, 0, 0, 0, 0}},
        RowsCase{"every stage open in insane",
                 OLDBIRD, INSANE,
                 [](PlayerData& d) {
                     // Names of open rows go up by three, so the sixth is 1 + 5 * 3 = 16.
                     for (int s = 1; s <= 6; ++s) d.STARAWARDS.OLDBIRD_INSANE.stage(s) = 1;
                 },
                 {OFFICE, 1, 2, 3, 4, 5}, {"1", "4", "7", "10", "13", "16"}, {1, 1, 1, 1, 1, 1}},
        RowsCase{"easy reads S1 to S4 only",
                 SHADOW, EASY,
                 [](PlayerData& d) {
                     // S5 and S6 are filled as well, so the case fails if easy ever builds rows
                     // from them.
                     for (int s = 1; s <= 6; ++s) d.STARAWARDS.SHADOW_EASY.stage(s) = 1;
                 },
                 {OFFICE, 0, 2, 3}, {"1", "4", "7", "10"}, {1, 1, 1, 1}}), CaseName());

// The stage list as shown, reached through the mode board.
class StageListScreen : public SelectTest {
protected:
    // Takes whichever character stands at the centre of the ring. Stars must be recorded before
    // this call, and the waits let each screen settle before the next touch or check.
    void chooseMode(int mode) {
        openFromMenu();
        h.advanceMs(2000);
        tapAt(kSelectBtn);
        h.tap(160, modeButtonY(mode));
        h.advanceMs(600);
    }
    // What each row's button is: "play" or "lock", and its name.
    std::vector<std::string> rowButtons() {
        std::vector<std::string> out;
        auto list = h.find("stageList").as<engine::Group>();
        for (int i = 1; list.exists() && i <= list->numChildren(); ++i) {
            auto c = list->child(i);
            // Only the button or lock of a row stands in this column; the list's other children
            // are skipped. Moving the column in the layout would leave the result empty.
            if (c->x != 277) continue;
            out.push_back((c->kind() == engine::Kind::Button ? "play " : "lock ") + c->name);
        }
        return out;
    }
    int fullStars(int row) {
        int n = 0;
        for (auto star : h.findAll("")) {
            // Stars are matched by picture and height, not by name: a full star lies 3 points
            // above its row's y, and rows count from 1.
            auto img = star.as<engine::Image>();
            if (img.exists() && img->path == "stageSelect/starFull.png" && img->y == stageRowY(row) - 3) ++n;
        }
        return n;
    }
};

TEST_F(StageListScreen, ShowsPlayButtonsForOpenRowsAndLocksForTheRest) {
    record().STARAWARDS.SHADOW_NORMAL.S1 = 3;
    // Stars in row 4 open row 5 although row 4 itself is locked, because S3 is 0.
    record().STARAWARDS.SHADOW_NORMAL.S4 = 2;
    chooseMode(1);
    EXPECT_EQ(rowButtons(), (std::vector<std::string>{"play 1", "play 4", "lock locked", "lock locked", "play 13"}));
    EXPECT_EQ(fullStars(1), 3);
    EXPECT_EQ(fullStars(2), 0);
    EXPECT_EQ(fullStars(4), 2) << "a locked row still shows its stars";
}

TEST_F(StageListScreen, ATouchOnALockedRowDoesNothing) {
    // No stars are recorded here, so row 2 is locked. The touches go to the row's body and then to
    // the lock itself, and the wait gives a wrongly started round time to show.
    chooseMode(0);
    h.tap(135, stageRowY(2));
    h.tap(277, stageRowY(2) - 2);
    h.advanceMs(600);
    EXPECT_EQ(run().returnRoundCount(), 0);
    EXPECT_TRUE(h.find("stageList").exists());
}

}  // namespace
}  // namespace zandrel::testing
