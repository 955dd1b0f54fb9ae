// The player record's file "data.txt": its line format, forgiving reads of
// damaged files, atomic saves, and files that must never be overwritten.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/System.h"
#include "framing/CharacterController.h"
#include "game/GameController.h"
#include "game/KillsController.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "shell/PlayerData.h"
#include "shell/PlayerDataLines.h"
#include "shell/SaveFileFormat.h"
#include "support/GameHarness.h"
#include "support/StoryTaps.h"
#include "support/TutorialPlayer.h"

namespace fs = std::filesystem;
namespace fmt = zandrel::save_format;
using zandrel::LoadDataController;
using zandrel::PlayerData;

namespace {

// Top of the volume scale, handed to both the default record and the volume writer. A 500 in the
// file loads as 200, and a 250 in memory is written as 200.
constexpr double kMaxVolume = 200;  // MAX_VOLUME of the game's table

// ---- The number writer and the line scanner ------------------------------

TEST(SaveFileNumbers, WrittenInFixedNotationWithAtMostFourteenDigits) {
    // The limit counts significant digits, not characters. 200.0 / 3 keeps two digits before the
    // point and twelve after it, 1.0 / 3 keeps fourteen after the point because its leading zero
    // does not count, and 1e20 is still spelled out with its zeros. Rounding can use up the
    // fraction: 199.99999999999997 becomes 200 with no point left. NaN and infinity come out as 0,
    // which the scanner can read back.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {100, "100"},
        {112.5, "112.5"},
        {37.5, "37.5"},
        {0.1, "0.1"},
        {1e-5, "0.00001"},
        {1.0 / 3, "0.33333333333333"},
        {200.0 / 3, "66.666666666667"},
        {199.99999999999997, "200"},
        {123456.78901234567, "123456.78901235"},
        {1e14, "100000000000000"},
        {1e20, "100000000000000000000"},
        {-2.5, "-2.5"},
        {std::nan(""), "0"},
        {INFINITY, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(fmt::decimalText(c.value), c.text) << c.value;

    struct Whole {
        std::int64_t value;
        const char* text;
    } wholes[] = {
        {0, "0"}, {20000, "20000"}, {99'999'999'999'999, "99999999999999"},
        // Totals saturate below 10^14; no whole number is negative.
        {100'000'000'000'000, "99999999999999"}, {INT64_MAX, "99999999999999"}, {-5, "0"},
    };
    for (const Whole& w : wholes) EXPECT_EQ(fmt::wholeText(w.value), w.text) << w.value;
}

// The scanner looks for groups of count numbers joined by exactly one comma and one space, goes
// from left to right without overlap, and keeps the last full group. With count 3, "1, 2, 3, 4, 5,
// 6" gives 4, 5, 6, but "1, 2, 3, 4, 5" gives 1, 2, 3, because the leftover 4, 5 is too short and
// digits already used are not taken again.
TEST(SaveFileNumbers, TheScannerTakesTheLastCompleteMatchAnywhereInTheLine) {
    using Numbers = std::vector<std::int64_t>;
    // A group may begin inside other text, so "1.5, 2, 3" yields 5, 2, 3 and "1e+14, 2, 3" yields
    // 14, 2, 3. "0, 1e+14, 3" has no group of three: the e cuts off 0, 1 and only 14, 3 remain.
    // The two lines padded with spaces are 4096 and 4097 characters long and mark the longest line
    // still scanned. The 4000 sevens show that a huge number saturates instead of overflowing.
    struct Case {
        std::string line;
        std::size_t count;
        // Empty when the line has no full group, which is not the same as a group of zeros.
        std::optional<Numbers> numbers;
    } cases[] = {
        {"1, 2, 3", 3, Numbers{1, 2, 3}},
        {"before 1, 2, 3 after", 3, Numbers{1, 2, 3}},
        {"1, 2", 3, std::nullopt},
        {"1, 2, 3, 4, 5, 6", 3, Numbers{4, 5, 6}},
        {"1, 2, 3, 4, 5", 3, Numbers{1, 2, 3}},
        // A sign before the match is skipped text; inside it breaks the match.
        {"-5, 6, 7", 3, Numbers{5, 6, 7}},
        {"5, -6, 7", 3, std::nullopt},
        {"1.5, 2, 3", 3, Numbers{5, 2, 3}},
        {"1,2,3", 3, std::nullopt},
        {"1 , 2, 3", 3, std::nullopt},
        {"1,  2, 3", 3, std::nullopt},
        {"123456789012345678901234567890, 7", 2, Numbers{99'999'999'999'999, 7}},
        {"99999999999999, 100000000000000", 2, Numbers{99'999'999'999'999, 99'999'999'999'999}},
        {"1e+14, 2, 3", 3, Numbers{14, 2, 3}},
        {"0, 1e+14, 3", 3, std::nullopt},
        {"", 1, std::nullopt},
        {std::string(4096 - 4, ' ') + "1, 2", 2, Numbers{1, 2}},
        {std::string(4097 - 4, ' ') + "1, 2", 2, std::nullopt},
        {std::string(4000, '7') + ", 1", 2, Numbers{99'999'999'999'999, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fmt::matchWholeNumbers(c.line, c.count), c.numbers) << c.line.substr(0, 60);

    using Decimals = std::vector<double>;
    // A point with nothing after it is accepted, so "37., 5" reads as 37 and 5. Signs and
    // exponents stay outside a number: "1e-05, 200" starts to match at 05 and gives 5 and 200.
    // Exact comparison works here because 37.5, 112.5 and 0.25 have exact binary forms.
    struct DecimalCase {
        const char* line;
        std::optional<Decimals> numbers;
    } decimals[] = {
        {"37.5, 200", Decimals{37.5, 200}},
        {"112.5, 0.25", Decimals{112.5, 0.25}},
        {"37., 5", Decimals{37, 5}},
        {"-37.5, 5", Decimals{37.5, 5}},
        {"1e-05, 200", Decimals{5, 200}},
        {"37.5", std::nullopt},
    };
    for (const DecimalCase& c : decimals) EXPECT_EQ(fmt::matchDecimalNumbers(c.line, 2), c.numbers) << c.line;
}

// The last twelve numbers are split off, and what stands before them, commas and digits included,
// is the title. In "T, 9, 1, 0, ..." thirteen numbers follow the T, so 9 goes to the title and 1
// is the first number. Eleven numbers, or twelve with nothing before the first comma, give no
// match.
TEST(SaveFileNumbers, TheTitleIsTheLongestTextBeforeTheNumbers) {
    struct Case {
        const char* line;
        std::optional<std::string> title;
        // Not read in the two rows without a title, because the loop moves on when there is no
        // match.
        std::int64_t first;
    } cases[] = {
        {"A Nobody, 3, 2, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1", "A Nobody", 3},
        {"Boss, 2, 1, Mgr, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0", "Boss, 2, 1, Mgr", 4},
        // Thirteen numbers: the first belongs to the title.
        {"T, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0", "T, 9", 1},
        {", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0", std::nullopt, 0},
        {"A Nobody, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto m = fmt::matchTitledNumbers(c.line, 12);
        // Both sides must agree before anything is dereferenced: past this line, a match implies
        // that the row has a title.
        ASSERT_EQ(m.has_value(), c.title.has_value()) << c.line;
        if (!m) continue;
        EXPECT_EQ(m->title, *c.title);
        EXPECT_EQ(m->numbers.front(), c.first);
        EXPECT_EQ(m->numbers.size(), 12u);
    }
}

// ---- The file ------------------------------------------------------------

// A record that differs from the defaults in every line, within every range.
PlayerData sampleRecord() {
    PlayerData d = zandrel::defaultPlayerData(kMaxVolume);
    d.MUSIC_VOL = 37.5;
    d.SOUND_VOL = 112.5;
    d.HIGHSCORE = 123456;
    d.STABS = 20001;
    d.MISSES = 345;
    d.FLAGTUT = 3;
    d.FLAGTUTSTAMINA = d.FLAGTUTSTABFRONT = d.FLAGTUTDONE = d.FLAGTUTCOMBOSKILL = 1;
    // TUTSTATE and VIBRATION default to 1, so here 0 is the value that shows they were read from
    // the file.
    d.TUTSTATE = 0;
    d.VIBRATION = 0;
    d.APP_REVIEWED = 2;
    d.APP_OPENED = 17;
    d.STORY_READ = d.GONG_HIT = 1;
    // The second entry is SHADOW, which loads as 1 whatever the file says. A 0 there could not
    // survive a save and a load.
    d.CHARLOCKSTATE = {1, 1, 1, 0, 1, 0, 0};
    d.FLAGCLANTUT = {1, 0, 1, 0, 1, 0, 0};
    d.FLAGBOSSTUT = {1, 1, 0, 1, 0, 1, 0, 0, 1};
    d.CLANKILLS = {31, 82, 151, 7, 0, 12, 0};
    d.TITLE = "Manager, Level 2, 3";
    d.KILLTROPHY = 4;
    d.CLANKILLTROPHY = {1, 2, 3, 0, 0, 1, 0};
    d.BOSSKILLTROPHY = 9;
    d.EASTEREGG = {1, 0, 1};
    // Stages count from 1, clans and modes from 0. The sum modulo 4 stays within the star range 0
    // to 3 and shifts by one from clan to clan, so a star line loaded into the next clan shows up
    // as a difference. For clan 0, mode 0 runs 1, 2, 3, 0, and mode 1 starts at (0 + 1 + 1) % 4 =
    // 2.
    for (std::size_t clan = 0; clan < 7; ++clan)
        for (std::size_t mode = 0; mode < 4; ++mode)
            for (int s = 1; s <= zandrel::kModeStages[mode]; ++s)
                d.STARAWARDS.of(clan, mode).stage(s) = static_cast<std::int64_t>((clan + mode + s) % 4);
    return d;
}

std::vector<std::string> linesOf(const PlayerData& d) {
    std::vector<std::string> lines{zandrel::writeVolumeLine(d, kMaxVolume)};
    // The vector from writeDataLines lives until the loop ends and nothing else holds it, so its
    // strings can be moved out.
    for (std::string& l : zandrel::writeDataLines(d)) lines.push_back(std::move(l));
    return lines;
}

// The last line gets its ending too, which is the form splitAtLineFeeds expects of a saved file.
// An empty list gives an empty file.
std::string fileOf(const std::vector<std::string>& lines, const std::string& eol = "\n") {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + eol;
    return bytes;
}

// Binary mode keeps carriage returns and line feeds as they are on disk, which the byte
// comparisons need. The plain stream also goes past the failures that tests set on engine::Files,
// so a file the game cannot read can still be checked. A path that does not open reads as an empty
// string.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits at "\n" alone, so a "\r" would stay at the end of its line. "a\nb\n" gives a and b and
// leaves start at 4, the size. Text after the last line feed is not returned, but it fails the
// check below.
std::vector<std::string> splitAtLineFeeds(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = bytes.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(bytes.substr(start, nl - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends in a line feed";
    return lines;
}

struct SaveFile : ::testing::Test {
    // Must stay ahead of store and files: members are built in declaration order, and both
    // references are taken through it.
    zandrel::testing::GameHarness h;
    // Taking the controller loads nothing. Until a test calls loadDataFile, data() shows the
    // defaults and saveData refuses.
    LoadDataController& store = h.game().loadDataController();
    engine::Files& files = h.rt().files();

    fs::path path(const char* name = "data.txt") const { return h.documents() / name; }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // bytes are written before the test goes on to load them.
    void put(const std::string& bytes) { std::ofstream(path(), std::ios::binary) << bytes; }
    std::vector<std::string> fileLines() { return splitAtLineFeeds(bytesOf(path())); }

    // What a later start of the program loads from the same folder.
    PlayerData loadedByANewGame() {
        // This game shares the runtime and its documents folder with the fixture's game but has a
        // controller of its own, so values other than the defaults can only have come through the
        // file. The record is returned by value because next ends with the function.
        zandrel::Game next(h.rt());
        next.loadDataController().loadDataFile();
        return next.loadDataController().data();
    }
};

TEST_F(SaveFile, ANewFileHoldsTheDefaultsAndTheFirstStartCountsItself) {
    // With no file in the folder, loading writes one from the defaults, which is why fileLines has
    // something to read before the first saveData.
    store.loadDataFile();
    EXPECT_EQ(store.data(), zandrel::defaultPlayerData(kMaxVolume));
    const std::string zeros21 = "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0";
    const std::vector<std::string> expected{
        "100, 200",
        "0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0",
        "0, 1, 0, 0, 0, 0, 0",
        "0, 0, 0, 0, 0, 0, 0",
        "0, 0, 0, 0, 0, 0, 0, 0, 0",
        "0, 0, 0, 0, 0, 0, 0",
        "A Nobody, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0",
        zeros21, zeros21, zeros21, zeros21, zeros21, zeros21, zeros21,
    };
    EXPECT_EQ(fileLines(), expected);

    store.data().APP_OPENED += 1;
    ASSERT_TRUE(store.saveData());
    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[1], "0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0");
    EXPECT_EQ(lines[2], "0, 1, 0, 0, 0, 0, 0");
}

TEST_F(SaveFile, EveryFieldSurvivesASaveAndALoad) {
    store.loadDataFile();
    const PlayerData sample = sampleRecord();
    store.data() = sample;
    ASSERT_TRUE(store.saveData());

    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "37.5, 112.5");
    // The title ends at its own 3. The numbers after it are KILLTROPHY 4, seven CLANKILLTROPHY
    // levels, BOSSKILLTROPHY 9 and the three eggs, twelve together.
    EXPECT_EQ(lines[6], "Manager, Level 2, 3, 4, 1, 2, 3, 0, 0, 1, 0, 9, 1, 0, 1");
    EXPECT_EQ(lines[7], "1, 2, 3, 0, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 0, 1, 2, 3, 0, 1");
    EXPECT_EQ(loadedByANewGame(), sample);

    // A file in this form reads back the same and is written back unchanged.
    const std::string written = bytesOf(path());
    zandrel::Game next(h.rt());
    next.loadDataController().loadDataFile();
    ASSERT_TRUE(next.loadDataController().saveData());
    EXPECT_EQ(bytesOf(path()), written);
}

TEST_F(SaveFile, ASaveNeverChangesTheRecordAndHoldsTotalsBelowTheLimit) {
    store.loadDataFile();
    PlayerData& d = store.data();
    // Three values that the file cannot hold as they are: a total past fourteen digits, a volume
    // past the scale and a fraction without end. The cut is made in the written text, while the
    // record in memory keeps what it had.
    d.HIGHSCORE = 1'000'000'000'000'000;
    d.MUSIC_VOL = 250;
    d.SOUND_VOL = 200.0 / 3;
    ASSERT_TRUE(store.saveData());
    EXPECT_EQ(d.HIGHSCORE, 1'000'000'000'000'000);
    EXPECT_EQ(d.MUSIC_VOL, 250);
    const auto lines = fileLines();
    EXPECT_EQ(lines[0], "200, 66.666666666667");
    // Fourteen nines, the comma and the space make sixteen characters, so a fifteenth digit would
    // break this comparison.
    EXPECT_EQ(lines[1].substr(0, 16), "99999999999999, ");
    const PlayerData loaded = loadedByANewGame();
    EXPECT_EQ(loaded.HIGHSCORE, 99'999'999'999'999);
    // Fourteen digits turn the value into 66.666666666667, about 3e-13 off, well inside the
    // tolerance.
    EXPECT_NEAR(loaded.SOUND_VOL, 200.0 / 3, 1e-11);
}

// Each damaged file loads the sample record except for the stated fields.
TEST_F(SaveFile, DamagedFilesLoseOnlyTheDamagedFields) {
    const PlayerData sample = sampleRecord();
    const PlayerData defaults = zandrel::defaultPlayerData(kMaxVolume);
    const std::vector<std::string> good = linesOf(sample);
    // Lines count from 1 here, as in the case names. The other thirteen stay intact, so damage
    // that spreads beyond its own line is caught.
    auto with = [&](std::size_t line, std::string text) {
        std::vector<std::string> lines = good;
        lines[line - 1] = std::move(text);
        return fileOf(lines);
    };
    const std::string title = sample.TITLE;
    const auto lineTwoDefaults = [&](PlayerData& d) {
        d.HIGHSCORE = defaults.HIGHSCORE;
        d.STABS = defaults.STABS;
        d.MISSES = defaults.MISSES;
        d.FLAGTUT = defaults.FLAGTUT;
        d.FLAGTUTSTAMINA = defaults.FLAGTUTSTAMINA;
        d.FLAGTUTSTABFRONT = defaults.FLAGTUTSTABFRONT;
        d.FLAGTUTDONE = defaults.FLAGTUTDONE;
        d.FLAGTUTCOMBOSKILL = defaults.FLAGTUTCOMBOSKILL;
        d.TUTSTATE = defaults.TUTSTATE;
        d.VIBRATION = defaults.VIBRATION;
        d.APP_REVIEWED = defaults.APP_REVIEWED;
        d.APP_OPENED = defaults.APP_OPENED;
        d.STORY_READ = defaults.STORY_READ;
        d.GONG_HIT = defaults.GONG_HIT;
    };

    struct Case {
        const char* name;
        std::string bytes;
        // Edits a copy of the sample into the record that should load. An empty body means that
        // the damage costs nothing.
        std::function<void(PlayerData&)> expect;
    } cases[] = {
        {"13 numbers on line 2 leave all of line 2 at its defaults",
         with(2, "123456, 20001, 345, 3, 1, 1, 1, 1, 0, 0, 2, 17, 1"),
         lineTwoDefaults},
        {"14 numbers on line 3 load the last seven", with(3, "1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1"),
         [](PlayerData& d) { d.CHARLOCKSTATE = {0, 1, 0, 1, 1, 0, 1}; }},
        {"30-digit numbers saturate; out of range they take the default",
         with(2, "123456789012345678901234567890, 20001, 345, 999999999999999999999999999999, 1, 1, 1, 1, 0, 0, 2, "
                 "17, 1, 1"),
         [](PlayerData& d) {
             // Both long numbers saturate at 99999999999999. HIGHSCORE accepts that value, while
             // FLAGTUT is then found out of range and goes back to its default of 1.
             d.HIGHSCORE = 99'999'999'999'999;
             d.FLAGTUT = 1;
         }},
        {"out-of-range flags take their defaults, the rest of the line loads",
         with(2, "123456, 20001, 345, 0, 1, 1, 1, 1, 0, 2, 3, 17, 1, 5"),
         [](PlayerData& d) {
             // The fallback is the field's default, not 0: FLAGTUT 0 and VIBRATION 2 return to 1,
             // APP_REVIEWED 3 and GONG_HIT 5 return to 0. The sample's FLAGTUT 3 and APP_REVIEWED
             // 2 are still in range.
             d.FLAGTUT = 1;
             d.VIBRATION = 1;
             d.APP_REVIEWED = 0;
             d.GONG_HIT = 0;
         }},
        {"out-of-range boss cards", with(5, "2, 1, 0, 1, 0, 1, 0, 0, 7"),
         [](PlayerData& d) { d.FLAGBOSSTUT.BONUS = d.FLAGBOSSTUT.LASTBOSS = 0; }},
        {"out-of-range plaque and trophy levels and eggs", with(7, title + ", 7, 4, 2, 3, 0, 0, 1, 0, 9, 2, 0, 1"),
         [](PlayerData& d) {
             // Ranges belong to the field, not to the line: 7, 4 and 2 are too high for these
             // three, yet the 9 of BOSSKILLTROPHY on the same line loads.
             d.KILLTROPHY = 0;
             d.CLANKILLTROPHY.OLDBIRD = 0;
             d.EASTEREGG.EGG1 = 0;
         }},
        {"out-of-range stars", with(8, "4, 2, 3, 0, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 0, 1, 2, 3, 0, 9"),
         [](PlayerData& d) {
             // The first and the last of the 21 stars, 4 and 9, lie above the top value of 3. The
             // nineteen between them load as usual.
             d.STARAWARDS.OLDBIRD_EASY.S1 = 0;
             d.STARAWARDS.OLDBIRD_INSANE.S6 = 0;
         }},
        {"volumes are clamped to the scale", with(1, "0.5, 500"),
         [](PlayerData& d) {
             // A volume off the scale moves to the nearer end. 0.5 is on the scale and loads
             // unrounded.
             d.MUSIC_VOL = 0.5;
             d.SOUND_VOL = kMaxVolume;
         }},
        {"signs are not part of a number", with(6, "-40, 82, 151, 7, 0, 12, 0"),
         [](PlayerData& d) { d.CLANKILLS.OLDBIRD = 40; }},
        {"the first character is always unlocked", with(3, "1, 0, 1, 0, 1, 0, 0"), [](PlayerData&) {}},
        {"an exponent volume reads its last digits", with(1, "1e-05, 200"),
         [](PlayerData& d) {
             d.MUSIC_VOL = 5;
             d.SOUND_VOL = 200;
         }},
        {"an exponent inside line 2 loses the line", with(2, "123456, 1e+14, 345, 3, 1, 1, 1, 1, 0, 0, 2, 17, 1, 1"),
         lineTwoDefaults},
        {"an exponent at the start of line 6 reads its exponent", with(6, "1e+14, 82, 151, 7, 0, 12, 0"),
         [](PlayerData& d) { d.CLANKILLS.OLDBIRD = 14; }},
        {"a 1 MB line keeps its defaults and still counts as a line", with(5, std::string(1 << 20, '1')),
         [&](PlayerData& d) { d.FLAGBOSSTUT = defaults.FLAGBOSSTUT; }},
        {"a line over 4096 characters does not match", with(6, good[5] + std::string(4097 - good[5].size(), ' ')),
         [&](PlayerData& d) { d.CLANKILLS = defaults.CLANKILLS; }},
        {"a line of exactly 4096 characters matches", with(6, good[5] + std::string(4096 - good[5].size(), ' ')),
         [](PlayerData&) {}},
        {"CRLF line endings", fileOf(good, "\r\n"), [](PlayerData&) {}},
        {"no line feed after the last line", fileOf(good).substr(0, fileOf(good).size() - 1), [](PlayerData&) {}},
        {"text around the numbers is ignored", with(2, "score: 123456, 20001, 345, 3, 1, 1, 1, 1, 0, 0, 2, 17, 1, 1 ."),
         [](PlayerData&) {}},
        {"an empty title loses line 7", with(7, ", 4, 1, 2, 3, 0, 0, 1, 0, 9, 1, 0, 1"),
         [&](PlayerData& d) {
             // Twelve numbers are present, but a match needs text before them, and giving the 4 to
             // the title would leave only eleven. The numbers are therefore lost together with the
             // title.
             d.TITLE = defaults.TITLE;
             d.KILLTROPHY = 0;
             d.CLANKILLTROPHY = defaults.CLANKILLTROPHY;
             d.BOSSKILLTROPHY = 0;
             d.EASTEREGG = defaults.EASTEREGG;
         }},
        {"line 15 is read as the last star line",
         fileOf([&] {
             auto lines = good;
             lines.push_back("1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1");
             lines.push_back("not a star line");
             return lines;
         }()),
         [](PlayerData& d) {
             for (std::size_t mode = 0; mode < 4; ++mode)
                 for (int s = 1; s <= zandrel::kModeStages[mode]; ++s) d.STARAWARDS.of(6, mode).stage(s) = 1;
         }},
        {"and so is line 16",
         fileOf([&] {
             auto lines = good;
             lines.push_back("1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1");
             lines.push_back("2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2");
             return lines;
         }()),
         [](PlayerData& d) {
             for (std::size_t mode = 0; mode < 4; ++mode)
                 for (int s = 1; s <= zandrel::kModeStages[mode]; ++s) d.STARAWARDS.of(6, mode).stage(s) = 2;
         }},
        {"a file of six lines keeps the defaults of lines 7 to 14",
         fileOf(std::vector<std::string>(good.begin(), good.begin() + 6)),
         [&](PlayerData& d) {
             d.TITLE = defaults.TITLE;
             d.KILLTROPHY = 0;
             d.CLANKILLTROPHY = defaults.CLANKILLTROPHY;
             d.BOSSKILLTROPHY = 0;
             d.EASTEREGG = defaults.EASTEREGG;
             d.STARAWARDS = defaults.STARAWARDS;
         }},
        {"an empty file loads the defaults", "", [&](PlayerData& d) { d = defaults; }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.bytes);
        PlayerData expected = sample;
        c.expect(expected);
        expected.CHARLOCKSTATE.SHADOW = 1;

        // One store serves the cases in turn, so a load has to reset the record first. Otherwise
        // values from the case before would stand where defaults are expected.
        store.loadDataFile();
        // The line comparison shows which number is off. The field comparison after it sees what
        // the writers would hide by clamping, such as a volume of 500 left in memory.
        EXPECT_EQ(linesOf(store.data()), linesOf(expected));
        EXPECT_TRUE(store.data() == expected);
        // Loading never rewrites an existing file.
        EXPECT_EQ(bytesOf(path()), c.bytes);
    }
}

TEST_F(SaveFile, ASaveStoppedBeforeTheRenameKeepsTheOldFile) {
    store.loadDataFile();
    store.data().STABS = 10;
    ASSERT_TRUE(store.saveData());
    const std::string saved = bytesOf(path());

    // Arms a single failure: the second save below succeeds without anything being switched off.
    files.failNext("data.txt", engine::Files::Op::Write);
    store.data().STABS = 11;
    EXPECT_FALSE(store.saveData());
    EXPECT_EQ(bytesOf(path()), saved);
    // A save builds the new file beside the old one and then renames it into place. After a failed
    // write, neither a partial data.txt nor the temporary file may remain.
    EXPECT_FALSE(fs::exists(path("data.txt.tmp")));
    EXPECT_TRUE(h.rt().log().contains("loadData: save failed"));
    EXPECT_EQ(store.data().STABS, 11) << "play goes on with the record in memory";

    // The next save goes through.
    ASSERT_TRUE(store.saveData());
    EXPECT_EQ(loadedByANewGame().STABS, 11);
}

TEST_F(SaveFile, AnUnreadableFileIsNeverOverwritten) {
    const std::string precious = fileOf(linesOf(sampleRecord()));
    struct Case {
        const char* name;
        bool directory;     // "data.txt" is a folder, else a file that fails to read
        bool renameFails;
    } cases[] = {
        {"unreadable file, set aside", false, false},
        {"unreadable file that cannot be set aside", false, true},
        {"a folder named data.txt, set aside", true, false},
        {"a folder named data.txt that cannot be set aside", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A harness of its own for each case, so that failures and set-aside files do not carry
        // over to the next.
        zandrel::testing::GameHarness fresh;
        engine::Files& f = fresh.rt().files();
        LoadDataController& s = fresh.game().loadDataController();
        const fs::path file = fresh.documents() / "data.txt";
        const fs::path aside = fresh.documents() / "data.txt.bad";
        if (c.directory) {
            // A folder cannot be read as the record. The file inside it shows that the folder is
            // moved, or left alone, with its contents.
            fs::create_directories(file);
            std::ofstream(file / "inside.txt") << precious;
        } else {
            std::ofstream(file, std::ios::binary) << precious;
            // Only reading through the engine fails. The bytes on disk stay good, so the test can
            // tell whether they were kept.
            f.setFailure("data.txt", engine::Files::Op::Read, true);
        }
        // Setting a file aside is a rename, so this failure is what leaves data.txt in its place.
        if (c.renameFails) f.setFailure("data.txt", engine::Files::Op::Rename, true);

        s.loadDataFile();
        EXPECT_EQ(s.data(), zandrel::defaultPlayerData(kMaxVolume));
        // Saving is blocked exactly when the old file could not be moved away, because a save
        // would then replace it.
        EXPECT_EQ(s.savesBlocked(), c.renameFails);
        s.data().APP_OPENED = 1;
        const bool saved = s.saveData();

        const fs::path kept = c.renameFails ? file : aside;
        if (c.directory)
            EXPECT_EQ(bytesOf(kept / "inside.txt"), precious);
        else
            EXPECT_EQ(bytesOf(kept), precious);
        if (c.renameFails) {
            EXPECT_FALSE(saved);
            EXPECT_FALSE(fs::exists(aside));
            EXPECT_FALSE(s.saveData()) << "no save in this run";
        } else {
            EXPECT_TRUE(saved);
            // With the old file moved, its name is free. The new file holds the defaults plus the
            // opening count of 1 set above.
            EXPECT_EQ(splitAtLineFeeds(bytesOf(file))[1], "0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0");
        }
    }
}

// A count loaded at the largest number the file holds stays there when the
// game adds to it, so the record in memory is always what a reload gives;
// an opening count that ran past it would ask for a rating at every start.
TEST_F(SaveFile, CountsStopAtTheFilesLimitInMemoryToo) {
    constexpr std::int64_t kLimit = fmt::kWholeLimit;
    struct Case {
        const char* name;
        // Returns a reference, so the same accessor sets the count in the starting record and
        // reads it from the live one. The lambdas spell out the return type because they would
        // otherwise return a copy.
        std::function<std::int64_t&(PlayerData&)> count;
        bool inARun;  // grown by a floor's stabs and misses, settled by Home
    } cases[] = {
        {"openings", [](PlayerData& d) -> std::int64_t& { return d.APP_OPENED; }, false},
        {"stabs", [](PlayerData& d) -> std::int64_t& { return d.STABS; }, true},
        {"misses", [](PlayerData& d) -> std::int64_t& { return d.MISSES; }, true},
        {"clan kills", [](PlayerData& d) -> std::int64_t& { return d.CLANKILLS.OLDBIRD; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zandrel::testing::GameHarness fresh;
        PlayerData start = sampleRecord();
        zandrel::testing::settleTutorials(start);
        // Back to the default from the sample's 2, ahead of the check at the end that no rating
        // prompt came up.
        start.APP_REVIEWED = 0;
        start.KILLTROPHY = 5;  // no plaque or trophy pop-up takes the floor
        start.CLANKILLTROPHY.OLDBIRD = 3;
        c.count(start) = kLimit;
        // The file has to be in the folder before the game starts, since the start is what loads
        // it.
        std::ofstream(fresh.documents() / "data.txt", std::ios::binary) << fileOf(linesOf(start));

        zandrel::Game& game = fresh.game();
        PlayerData& record = game.loadDataController().data();
        zandrel::MenuController& menu = game.menuController();
        // The view is tested first because it may not exist yet while the game is starting.
        const auto atMenu = [&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); };
        game.start();
        ASSERT_TRUE(fresh.runUntil(atMenu, 400));
        if (c.inARun) {
            zandrel::GameController& run = game.gameController();
            game.characterController().characterScreen();
            run.setupGameDifficulty("Easy");
            run.setupGameScreen();
            run.startGameScreen(1);
            // The condition acts as well as checks: while waiting for the floor hold to run, it
            // taps away a story picture whenever one is listening.
            ASSERT_TRUE(fresh.runUntil(
                [&] {
                    if (zandrel::testing::storyPictureListens(fresh)) fresh.tap(160, 240);
                    return run.floorHold().running();
                },
                30 * 20));
            zandrel::KillsController& kills = game.killsController();
            // One loop serves the three rows played in a run. Stabs, misses and Old Bird kills are
            // each counted three times, so an unchecked count that began at the limit would end 3
            // above it.
            for (int i = 0; i < 3; ++i) {
                kills.addStabCount();
                kills.addMissCount();
                kills.checkSpecialKilled("oldBirds");
            }
            fresh.tap(298, 25);  // pause
            ASSERT_TRUE(fresh.runUntil([&] { return run.returnPauseBoard().has_value(); }, 60));
            fresh.advanceMs(1500);
            fresh.tap(56, 416);  // home settles the run
            // Home settles the run, so the counts are read only once the menu is back.
            ASSERT_TRUE(fresh.runUntil(atMenu, 30 * 10));
        }
        // This check has to look at memory itself. The writer cuts at the same limit, so a count
        // of kLimit + 3 would print the same text on both sides of the line comparison below.
        EXPECT_EQ(c.count(record), kLimit);
        zandrel::Game later(fresh.rt());
        later.loadDataController().loadDataFile();
        EXPECT_EQ(linesOf(later.loadDataController().data()), linesOf(record)) << "memory and file agree";
        EXPECT_TRUE(fresh.rt().system().alertHistory().empty()) << "no rating prompt";
    }
}

// Each start that finds "data.txt" unreadable sets it aside under a name of
// its own, so a second bad start never loses the first copy.
TEST_F(SaveFile, ASetAsideFileIsNeverOverwritten) {
    struct Case {
        const char* name;
        std::vector<std::string> earlier;  // set-aside files already there
        const char* next;                  // where this start puts data.txt
    } cases[] = {
        {"the first set-aside", {}, "data.txt.bad"},
        {"a second one", {"data.txt.bad"}, "data.txt.bad.1"},
        {"a third one", {"data.txt.bad", "data.txt.bad.1"}, "data.txt.bad.2"},
        {"a gap is filled", {"data.txt.bad", "data.txt.bad.2"}, "data.txt.bad.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zandrel::testing::GameHarness fresh;
        const fs::path docs = fresh.documents();
        // The content carries the file's own name, so a copy that was replaced or mixed up with
        // another is recognised afterwards.
        for (const std::string& name : c.earlier) std::ofstream(docs / name, std::ios::binary) << "copy of " << name;
        const std::string precious = fileOf(linesOf(sampleRecord()));
        std::ofstream(docs / "data.txt", std::ios::binary) << precious;
        fresh.rt().files().setFailure("data.txt", engine::Files::Op::Read, true);

        LoadDataController& s = fresh.game().loadDataController();
        s.loadDataFile();
        EXPECT_FALSE(s.savesBlocked());
        EXPECT_EQ(bytesOf(docs / c.next), precious);
        for (const std::string& name : c.earlier) EXPECT_EQ(bytesOf(docs / name), "copy of " + name);
        // Once the unreadable file is out of the way, saving is open and data.txt is written anew
        // from the current record.
        EXPECT_TRUE(s.saveData());
        EXPECT_EQ(bytesOf(docs / "data.txt"), fileOf(linesOf(s.data())));
    }

    // With every name taken the file stays where it is and nothing is saved.
    zandrel::testing::GameHarness full;
    std::ofstream(full.documents() / "data.txt.bad") << "first";
    // The upper bound is included: with the plain "data.txt.bad" above, kMaxSetAsides + 1 names
    // are taken. One free name would be enough for the set-aside to succeed.
    for (int n = 1; n <= LoadDataController::kMaxSetAsides; ++n)
        std::ofstream(full.documents() / ("data.txt.bad." + std::to_string(n))) << n;
    std::ofstream(full.documents() / "data.txt") << "precious";
    full.rt().files().setFailure("data.txt", engine::Files::Op::Read, true);
    LoadDataController& s = full.game().loadDataController();
    s.loadDataFile();
    EXPECT_TRUE(s.savesBlocked());
    EXPECT_FALSE(s.saveData());
    EXPECT_EQ(bytesOf(full.documents() / "data.txt"), "precious");
    EXPECT_EQ(bytesOf(full.documents() / "data.txt.bad.1"), "1");
}

TEST_F(SaveFile, NothingIsSavedBeforeTheFileIsLoaded) {
    const std::string precious = fileOf(linesOf(sampleRecord()));
    put(precious);
    // The file is already in place, yet data() still shows the defaults. Saving those would
    // replace a good record, so saveData refuses until a load has taken place.
    EXPECT_EQ(store.data(), zandrel::defaultPlayerData(kMaxVolume));
    EXPECT_FALSE(store.saveData());
    EXPECT_EQ(bytesOf(path()), precious);

    store.loadDataFile();
    EXPECT_EQ(store.data(), sampleRecord());
}

}  // namespace
