// The cheat module: what its queries answer, the hidden editor's overlay and
// taps, the way it opens after exact tap counts on the two corners, and its
// reset and unlock of the saved record, played through the harness.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Settings.h"
#include "game/CaseName.h"
#include "shell/CheatController.h"
#include "shell/DeviceController.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "shell/PlayerData.h"
#include "support/CheatEditorTaps.h"
#include "support/GameHarness.h"

namespace zandrel::testing {
namespace {

using namespace cheat_taps;

// The order fixes the indexes used on answers(): 0 is the floor jump, 1 the stamina, 2 god mode
// and 3 the stabs.
const std::vector<std::string> kSwitchNames{"levelJumps", "stopStamina", "godMode", "stabMore"};

class CheatEditor : public ::testing::Test {
public:
    // The harness is a member and so is built before this body runs, which lets the constructor
    // load the record that the tests then read and edit.
    CheatEditor() { game().loadDataController().loadDataFile(); }

    Game& game() { return h.game(); }
    CheatController& cheats() { return game().cheatController(); }
    PlayerData& record() { return game().loadDataController().data(); }

    std::string shown(const std::string& name) {
        auto text = h.find("cheat:" + name).as<engine::Text>();
        return text.exists() ? text->text() : "<none>";
    }
    // A name the module does not know becomes "<nothing>", which keeps "no such switch" apart from
    // a switch that answers "NO".
    std::vector<std::string> answers() {
        std::vector<std::string> out;
        for (const auto& name : kSwitchNames) out.push_back(cheats().checkCheatItems(name).value_or("<nothing>"));
        return out;
    }
    // The save file as raw lines, which the tests address by position: 0 holds the volumes, 1
    // starts with the high score and 2 holds the character locks.
    std::vector<std::string> fileLines() {
        return h.rt().files().readLines(LoadDataController::kFileName).lines;
    }

    // From a fresh start to the settled main menu.
    void startToMenu() {
        game().start();
        MenuController& menu = game().menuController();
        ASSERT_TRUE(h.runUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
        // The start button exists before the menu has stopped moving, so the tweens are waited out
        // too.
        ASSERT_TRUE(h.runUntil([&] { return h.live("DisplayController").tweens == 0; }, 60));
    }

    GameHarness h;
};

TEST_F(CheatEditor, AFreshGameAnswersNoForEverySwitchAndNothingForOtherNames) {
    EXPECT_EQ(answers(), (std::vector<std::string>{"NO", "NO", "NO", "NO"}));
    // Near misses of real names: a letter short, a different case, a trailing space. The lookup
    // has to match exactly.
    for (const char* other : {"levelJump", "", "godmode", "stabMore "})
        EXPECT_EQ(cheats().checkCheatItems(other), std::nullopt) << '"' << other << '"';
    EXPECT_EQ(cheats().returnCheatState(), std::nullopt);
    EXPECT_FALSE(h.find("cheatEditor").exists());
}

TEST_F(CheatEditor, TheOverlayIsOneDarkLayerOnTopWithRedHalfScaleTexts) {
    startToMenu();
    cheats().startCheatEditor();
    cheats().startCheatEditor();  // a second opening builds nothing more
    ASSERT_EQ(h.findAll("cheatEditor").size(), 1u);
    auto stage = h.rt().display().stage();
    // Children count from 1, bottom first, so the index numChildren() is the topmost one.
    EXPECT_EQ(stage->child(stage->numChildren()), h.find("cheatEditor")) << "above the tab bar and the borders";

    auto background = h.find("cheat:background").as<engine::Rect>();
    EXPECT_EQ(background->fill, (engine::Rgb{0, 0, 0}));
    EXPECT_EQ(background->fillAlpha, 225);
    EXPECT_EQ(background->contentBounds().width(), 320);
    EXPECT_EQ(background->contentBounds().height(), 480);

    auto group = h.find("cheatEditor").as<engine::Group>();
    int texts = 0;
    for (int i = 1; i <= group->numChildren(); ++i) {
        auto text = group->child(i).as<engine::Text>();
        // The layer also holds the background, which is no text; the cast then gives a handle that
        // does not exist and the child is passed over.
        if (!text.exists()) continue;
        ++texts;
        EXPECT_EQ(text->color, (engine::Rgb{200, 0, 0})) << text->text();
        EXPECT_EQ(text->xScale, 0.5) << text->text();
        EXPECT_EQ(SpecValue(text->font), game().deviceController().returnSpecsVar("font1")) << text->text();
    }
    // Without this count the loop above would pass even if it had found no text at all.
    EXPECT_EQ(texts, 13);
    // Labels start at x 30; the values are centred at x 250, drawn larger.
    auto label = h.find("cheat:godModeLabel");
    EXPECT_EQ(label->contentBounds().xMin, 30);
    EXPECT_EQ(label.as<engine::Text>()->text(), "I am GOD: ");
    auto value = h.find("cheat:godMode").as<engine::Text>();
    EXPECT_EQ(value->size, 80);
    EXPECT_EQ((value->contentBounds().xMin + value->contentBounds().xMax) / 2, 250);
    EXPECT_EQ(shown("jumpLvl") + shown("stopStamina") + shown("godMode") + shown("stabMore"), "NONONONO");
}

// One tap goes one floor up: the first shows 1, the eighteenth 18, and the nineteenth wraps to
// "NO". Each sample pairs the screen with the query's answer, so neither can run ahead of the
// other.
TEST_F(CheatEditor, TheJumpStepsThroughEveryFloorOfTheLongestRunAndBackToNo) {
    cheats().startCheatEditor();
    std::vector<std::string> seen;
    for (int tap = 1; tap <= 19; ++tap) {
        tapCheat(h, kJump);
        if (tap == 1 || tap == 18 || tap == 19) seen.push_back(shown("jumpLvl") + "/" + answers()[0]);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1/1", "18/18", "NO/NO"}));
    // The wrap must end on a true start, so the twentieth tap shows 1 again.
    tapCheat(h, kJump);
    EXPECT_EQ(shown("jumpLvl"), "1");
}

TEST_F(CheatEditor, TogglesFlipTheirSwitchAndBackToDefaultPutsAllFourToNo) {
    cheats().startCheatEditor();
    // Seven taps leave the jump at floor 7, so the reset further down is tried on a number as well
    // as on the three toggles.
    for (int i = 0; i < 7; ++i) tapCheat(h, kJump);
    tapCheat(h, kOvertime);
    tapCheat(h, kGod);
    tapCheat(h, kSlyvane);
    EXPECT_EQ(answers(), (std::vector<std::string>{"7", "YES", "YES", "YES"}));
    EXPECT_EQ(shown("stopStamina") + shown("godMode") + shown("stabMore"), "YESYESYES");
    // With everything on, only god mode is tapped again, which shows that the second tap turns it
    // back off.
    tapCheat(h, kGod);
    EXPECT_EQ(answers()[2], "NO");
    EXPECT_EQ(shown("godMode"), "NO");

    tapCheat(h, kDefault);
    EXPECT_EQ(answers(), (std::vector<std::string>{"NO", "NO", "NO", "NO"}));
    EXPECT_EQ(shown("jumpLvl") + shown("stopStamina") + shown("godMode") + shown("stabMore"), "NONONONO");
    EXPECT_EQ(cheats().returnCheatState(), std::nullopt) << "the flag waits for the close";
}

TEST_F(CheatEditor, TheCloseSetsTheFlagFromTheSwitchesAndLeavesNothingBehind) {
    // Taken before a switch is touched, to be compared with the file after two openings and
    // closes.
    const std::vector<std::string> before = fileLines();
    setCheats(h, game(), {.god = true});
    EXPECT_EQ(cheats().returnCheatState(), std::optional<bool>(true));
    EXPECT_FALSE(h.find("cheatEditor").exists());
    EXPECT_EQ(h.live("CheatController").total(), 0);
    EXPECT_EQ(answers()[2], "YES") << "the switches outlive the editor";

    // Reopened, the values show what was set; all "NO" at the close unsets the flag.
    cheats().startCheatEditor();
    EXPECT_EQ(shown("godMode"), "YES");
    tapCheat(h, kGod);
    tapCheat(h, kClose);
    // The flag goes back to unset, not to false, so callers see the same state as in a fresh game.
    EXPECT_EQ(cheats().returnCheatState(), std::nullopt);
    EXPECT_EQ(h.live("CheatController").total(), 0);
    EXPECT_EQ(fileLines(), before) << "switches are never saved";

    // A tap where the overlay stood reaches nothing of it.
    tapCheat(h, kGod);
    EXPECT_EQ(answers()[2], "NO");
}

TEST_F(CheatEditor, WhileOpenTheMenuBeneathTakesNoTapAndAfterTheCloseTheTabsWorkAgain) {
    startToMenu();
    MenuController& menu = game().menuController();
    const int opened = CheatController::kAccessCount1Default;
    // Opens the editor by the corner counts, as a player would, and not by a direct call.
    for (int i = 0; i < opened; ++i) cheats().addCount1();
    for (int i = 0; i < CheatController::kAccessCount2Default; ++i) cheats().addCount2();
    ASSERT_TRUE(cheats().editorOpen());

    h.tap(160, 474);  // the options tab, below the editor's last row
    h.tap(160, 205);  // the main menu's start button, between two rows of the editor
    // Time for a delayed reaction to show, so a menu change that merely starts late is caught as
    // well.
    h.advanceMs(1000);
    EXPECT_EQ(menu.returnMenuState(), "home");
    EXPECT_TRUE(menu.mainMenuView()->start.exists());

    tapCheat(h, kClose);
    // The same spot that did nothing under the overlay now switches the tab, which proves that the
    // earlier tap was well aimed and had been held back.
    h.tap(160, 474);
    EXPECT_EQ(menu.returnMenuState(), "options");
}

// ---- Access --------------------------------------------------------------------------

// Counts on the two corners, '1' for the first and '2' for the second, against
// access numbers of 5 and 3.
struct AccessCase {
    const char* what;
    const char* counts;
    bool opens;
};

// GoogleTest finds this by the argument's type and prints the row's words in a failure; otherwise
// it would print the struct's raw bytes.
void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.what; }

class CheatAccess : public CheatEditor, public ::testing::WithParamInterface<AccessCase> {
public:
    void count(const std::string& counts) {
        // Whatever is not '1' counts for the second corner, so a typing slip in a row is taken as
        // a '2' without complaint.
        for (char c : counts) c == '1' ? cheats().addCount1() : cheats().addCount2();
    }
};

// Both counters must equal their numbers at the same moment, in whatever order they got there.
// "12121211" reaches 3 on the sixth count and 5 on the eighth, which opens the editor. In
// "222211111" the second counter already stands at 4 when the first reaches 5, so it stays shut.
TEST_P(CheatAccess, ExactCountsOnBothCornersOpenTheEditorOnce) {
    const AccessCase& c = GetParam();
    count(c.counts);
    EXPECT_EQ(cheats().editorOpen(), c.opens);
    if (!c.opens) {
        EXPECT_FALSE(h.find("cheatEditor").exists());
        return;
    }
    count("1122");  // more taps while it is open
    EXPECT_EQ(h.findAll("cheatEditor").size(), 1u);
    // The close zeroes both counters, so the same counts open it again.
    tapCheat(h, kClose);
    // Counters left at 5 and 3 would be past their numbers from here on and could never match
    // again.
    count(c.counts);
    EXPECT_TRUE(cheats().editorOpen());
}

INSTANTIATE_TEST_SUITE_P(Counts, CheatAccess,
                         ::testing::Values(AccessCase{"first corner then second", "11111222", true},
                                           AccessCase{"second corner then first", "22211111", true},
                                           AccessCase{"interleaved", "12121211", true},
                                           AccessCase{"first one short", "1111222", false},
                                           AccessCase{"first one past", "111111222", false},
                                           AccessCase{"second one past", "2222", false},
                                           AccessCase{"second passed before the first is reached", "222211111", false},
                                           AccessCase{"nothing", "", false}),
                         CaseName{});

TEST_F(CheatEditor, TheAccessNumbersAreSettingsThatNeverReachTheLog) {
    engine::Settings& settings = h.rt().settings();
    EXPECT_TRUE(settings.isSecret(CheatController::kAccessCount1Setting));
    EXPECT_TRUE(settings.isSecret(CheatController::kAccessCount2Setting));
    settings.set(CheatController::kAccessCount1Setting, "2");
    settings.set(CheatController::kAccessCount2Setting, "many");
    // Two counts meet the number set for the first corner, but the second corner still stands at
    // zero, so nothing opens yet.
    for (int i = 0; i < 2; ++i) cheats().addCount1();
    EXPECT_FALSE(cheats().editorOpen());
    for (int i = 0; i < CheatController::kAccessCount2Default; ++i) cheats().addCount2();
    EXPECT_TRUE(cheats().editorOpen()) << "a value that is no count falls back to its default";

    bool named = false;
    for (const std::string& line : h.logLines()) {
        // One line that names the key is enough, while the check below it runs on every line: the
        // key may be logged, its value may not.
        named = named || line.find(CheatController::kAccessCount2Setting) != std::string::npos;
        EXPECT_EQ(line.find("many"), std::string::npos) << line;
    }
    EXPECT_TRUE(named) << "the fallback is logged by the key's name";
}

TEST(CheatSettings, TheCommittedSettingsFileRepeatsTheAccessDefaults) {
    const char* source = ZANDREL_SOURCE_DIR;  // set by the build, so the test also runs by hand
    engine::Log log;
    engine::Settings settings(log);
    settings.declare(CheatController::kAccessCount1Setting, "", true);
    settings.declare(CheatController::kAccessCount2Setting, "", true);
    // An ASSERT, because without the file the comparisons below would say nothing about it.
    ASSERT_TRUE(settings.loadFile(std::filesystem::path(source) / "data" / "settings.ini"));
    // Compared as text, so the file has to spell the number just as to_string does; a leading zero
    // would fail.
    EXPECT_EQ(settings.get(CheatController::kAccessCount1Setting),
              std::to_string(CheatController::kAccessCount1Default));
    EXPECT_EQ(settings.get(CheatController::kAccessCount2Setting),
              std::to_string(CheatController::kAccessCount2Default));
}

// ---- Reset and unlock --------------------------------------------------------------------

// A record in which every field is away from its default.
PlayerData everythingEarned() {
    PlayerData r;
    r.MUSIC_VOL = 37.5;
    r.SOUND_VOL = 120;
    r.HIGHSCORE = 98765;
    r.STABS = 4321;
    r.MISSES = 77;
    r.FLAGTUT = 3;
    r.FLAGTUTSTAMINA = r.FLAGTUTSTABFRONT = r.FLAGTUTDONE = r.FLAGTUTCOMBOSKILL = 1;
    // Here 0 is the value away from the default, unlike the flags above, which are earned by
    // becoming 1.
    r.TUTSTATE = 0;
    r.VIBRATION = 0;
    r.APP_REVIEWED = 2;
    r.APP_OPENED = 41;
    r.STORY_READ = r.GONG_HIT = 1;
    for (std::size_t clan = 0; clan < kClanKeys.size(); ++clan) {
        r.CHARLOCKSTATE.at(clan) = 1;
        r.FLAGCLANTUT.at(clan) = 1;
        // A different number for each clan, 10, 20 and so on, so that values written to the wrong
        // clan would show.
        r.CLANKILLS.at(clan) = 10 * static_cast<std::int64_t>(clan + 1);
        r.CLANKILLTROPHY.at(clan) = 3;
        for (std::size_t mode = 0; mode < kModeKeys.size(); ++mode)
            for (int s = 1; s <= 6; ++s) r.STARAWARDS.of(clan, mode).stage(s) = 3;
    }
    r.FLAGBOSSTUT = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    r.TITLE = "Big Boss";
    r.KILLTROPHY = 5;
    r.BOSSKILLTROPHY = 4;
    r.EASTEREGG = {1, 1, 1};
    return r;
}

TEST_F(CheatEditor, ResetGameGivesBackAFreshRecordButKeepsTheSettingsTheEggTriggersAndOldBird) {
    record() = everythingEarned();
    // Saved first, so that the file really holds the earned record and the later comparison shows
    // what the reset wrote.
    ASSERT_TRUE(game().loadDataController().saveData());
    cheats().startCheatEditor();
    auto text = h.find("cheat:resetGame");

    // The press and the release are sent apart, with a frame after each, to look at the state in
    // between: the text shrinks to 0.3 and the file must still be the old one.
    h.touch("began", kReset.x, kReset.y);
    h.advanceFrames(1);
    EXPECT_EQ(text->xScale, 0.3);
    // The comma and space belong to the check, so a longer number that merely begins with 98765
    // does not pass.
    EXPECT_EQ(fileLines()[1].rfind("98765, ", 0), 0u) << "nothing is reset on the press";
    h.touch("ended", kReset.x, kReset.y);
    h.advanceFrames(1);
    EXPECT_EQ(text->xScale, 0.5);

    const std::string zeros21 = "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0";
    // What survives: the volumes 37.5 and 120 in the first line, the two closing ones of the
    // second line for the story and the gong, and Old Bird's lock state at the head of the third.
    // The title falls back to "A Nobody" and the trophies, kills and stars to 0.
    const std::vector<std::string> expected{
        "37.5, 120",
        "0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1",
        "1, 1, 0, 0, 0, 0, 0",
        "0, 0, 0, 0, 0, 0, 0",
        "0, 0, 0, 0, 0, 0, 0, 0, 0",
        "0, 0, 0, 0, 0, 0, 0",
        "A Nobody, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0",
        zeros21, zeros21, zeros21, zeros21, zeros21, zeros21, zeros21,
    };
    EXPECT_EQ(fileLines(), expected);
    EXPECT_TRUE(cheats().editorOpen());
}

TEST_F(CheatEditor, UnlockCharacterUnlocksTheSixPlayableCharactersAndNothingElse) {
    struct Case {
        std::int64_t infected;
        const char* locks;
    } cases[] = {{0, "1, 1, 1, 1, 1, 1, 0"}, {1, "1, 1, 1, 1, 1, 1, 1"}};
    // The two rows differ in the Infected's state alone. A 0 stays 0 and a 1 stays 1, so the
    // unlock neither opens that clan nor closes it.
    for (const Case& c : cases) {
        record() = everythingEarned();
        record().CHARLOCKSTATE = ClanRecord{.SHADOW = 1, .INFECTED = c.infected};
        ASSERT_TRUE(game().loadDataController().saveData());
        // The expected file is the one just saved with its lock line replaced, so a change to
        // another line fails the comparison too.
        std::vector<std::string> expected = fileLines();
        expected.at(2) = c.locks;
        cheats().startCheatEditor();
        auto text = h.find("cheat:unlockChar");

        h.touch("began", kUnlock.x, kUnlock.y);
        h.advanceFrames(1);
        EXPECT_EQ(text->xScale, 0.3);
        h.touch("ended", kUnlock.x, kUnlock.y);
        h.advanceFrames(1);
        EXPECT_EQ(text->xScale, 0.5);
        EXPECT_EQ(fileLines(), expected) << "Infected " << c.infected;
        // Closed before the next pass, since opening an editor that is already open builds nothing
        // new.
        tapCheat(h, kClose);
    }
}

}  // namespace
}  // namespace zandrel::testing
