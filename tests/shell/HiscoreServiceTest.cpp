// The leaderboard service: the registration at start-up in each mode of
// the client, the "Learn More" alert, what the hiscore tab sends for a
// record, with and without a cheat and without a registration, the local
// service's dashboard and file, the committed settings, and a run through
// every alert of both services that leaks no setting and leaves nothing live.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/Settings.h"
#include "shell/HiscoreController.h"
#include "shell/SocialController.h"
#include "support/CheatEditorTaps.h"
#include "support/TestName.h"

namespace zandrel::testing {
namespace {

using Mode = engine::FakeGameNetwork::Mode;
using H = HiscoreController;

// The fake client records that a key and a secret were set, not their values, so the same line
// serves whatever the settings hold.
const std::string kInit = "init gamenetwork key set secret set title Zandrel: Slyvane appId 900000001";
const std::string kNoKeysText =
    "To use the game network in your game, you need to get a product key and product secret. This can be done on "
    "the game network's website.";
const std::string kNoClientText =
    "This feature is currently supported on iOS only. To test the game network, create a build for an iOS device or "
    "the device simulator.";
// What the tab sends for an untouched record: zero scores are still submitted, each with its
// number and its display text, in this fixed order.
const std::string kNoScores[] = {"submitScore 8200001 0 0 pts", "submitScore 8200002 0 0 pts",
                                 "submitScore 8200003 0 0 pts"};

// ---- Registration ------------------------------------------------------------------------

struct RegistrationCase {
    std::string label;
    Mode mode;
    std::string key, secret;              // empty: the setting is cleared
    // Empty when registration must not take place; the test also derives from this whether the tab
    // may send anything.
    std::vector<std::string> startCalls;  // the client's calls by the settled menu
    // Empty when start-up must bring no alert.
    std::vector<std::string> alert;       // title, message, button
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// bytes of the parameter.
void PrintTo(const RegistrationCase& c, std::ostream* os) { *os << c.label; }

class Registration : public ServicesGame, public ::testing::WithParamInterface<RegistrationCase> {};

// Follows one start-up from the settings through registration or its alert to the tab, where the
// same outcome decides whether anything is sent.
TEST_P(Registration, StartUpRegistersOrSaysWhyAndOnlyARegisteredTabSends) {
    const RegistrationCase& c = GetParam();
    // The client and both settings must be in place before startToMenu, because registration
    // happens during the start.
    engine::FakeGameNetwork& network = fakeNetwork(c.mode);
    h.rt().settings().set(H::kProductKeySetting, c.key);
    h.rt().settings().set(H::kProductSecretSetting, c.secret);
    startToMenu();
    // A failed ASSERT inside a helper returns only from that helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    EXPECT_EQ(network.calls(), c.startCalls);
    // Titles, messages and buttons go into one flat list, so a single comparison covers their
    // number and order, and an unexpected second alert shows up as extra entries.
    std::vector<std::string> shown;
    for (const auto& alert : alerts()) {
        shown.push_back(alert.title);
        shown.push_back(alert.message);
        for (const auto& button : alert.buttons) shown.push_back(button);
    }
    EXPECT_EQ(shown, c.alert);
    // The alert has to be answered before the tab is tapped, or it would stand in the way of the
    // tap.
    if (h.alertShowing()) h.answerAlert(1);
    h.advanceFrames(1);

    tapHiscoreTab();
    // The client's list of calls keeps growing from the start of the game, so the expected list
    // begins with the start-up calls. The dashboard comes before the scores.
    std::vector<std::string> expected = c.startCalls;
    if (!c.startCalls.empty()) {
        expected.push_back("showDashboard");
        expected.insert(expected.end(), std::begin(kNoScores), std::end(kNoScores));
    }
    EXPECT_EQ(network.calls(), expected);
    // The tab still clicks and logs.
    EXPECT_EQ(h.analyticsEvents().back(), "Game Network Screen");
    EXPECT_EQ(game().menuController().returnMenuState(), "home");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Registration,
    ::testing::Values(
        RegistrationCase{"present with keys", Mode::Present, "K22", "S43", {kInit}, {}},
        RegistrationCase{"empty key", Mode::Present, "", "S43", {}, {"Game Network Init Failed", kNoKeysText, "Learn More"}},
        RegistrationCase{"empty secret", Mode::Present, "K22", "", {}, {"Game Network Init Failed", kNoKeysText, "Learn More"}},
        RegistrationCase{"absent", Mode::Absent, "K22", "S43", {}, {"Game Network Init Failed", kNoClientText, "OK"}}),
    [](const auto& info) { return test_support::testName(info.param.label); });

TEST_F(ServicesGame, LearnMoreOpensTheDeveloperPageAndOnlyWhenClicked) {
    struct Case {
        Mode mode;
        std::string page;
        bool cancel;
        std::vector<std::string> opened;
    };
    const std::string page = "https://example.com/gamenetwork/developers";
    const Case cases[] = {{Mode::Present, page, false, {page}},
                          {Mode::Present, page, true, {}},
                          {Mode::Present, "", false, {}},
                          {Mode::Absent, page, false, {}}};
    for (const Case& c : cases) {
        // Each case runs in a harness of its own, so pages opened by one case cannot count for the
        // next.
        GameHarness run;
        run.rt().setGameNetwork(std::make_unique<engine::FakeGameNetwork>(c.mode));
        // The empty key brings up the alert with "Learn More" when the client is present. In the
        // absent case the alert offers only "OK", so the page must stay closed although its
        // setting is filled.
        run.rt().settings().set(H::kProductKeySetting, "");
        run.rt().settings().set(H::kDeveloperPageSetting, c.page);
        // Called directly, so the alert comes without the whole start to the menu.
        run.game().hiscoreController().connectToGameNetwork();
        ASSERT_TRUE(run.alertShowing());
        // Button 1 is the alert's first: "Learn More" or "OK", depending on the mode. With an
        // empty page setting even a click on "Learn More" opens nothing.
        c.cancel ? run.cancelAlert() : run.answerAlert(1);
        run.advanceFrames(1);
        EXPECT_EQ(run.rt().system().openedURLs(), c.opened) << c.page << " cancel " << c.cancel;
    }
}

// ---- Hiscore tab -------------------------------------------------------------------------

struct HiscoreCase {
    std::string label;
    // Edits the player's record before the tab is tapped.
    std::function<void(PlayerData&)> record;
    std::vector<std::string> sends;  // after the dashboard
};

void PrintTo(const HiscoreCase& c, std::ostream* os) { *os << c.label; }

class HiscoreTab : public ServicesGame, public ::testing::WithParamInterface<HiscoreCase> {};

TEST_P(HiscoreTab, SendsTheHeldAwardsThenTheThreeScores) {
    const HiscoreCase& c = GetParam();
    engine::FakeGameNetwork& network = fakeNetwork(Mode::Present);
    startToMenu();
    if (HasFatalFailure()) return;
    // The record changes only after the menu has settled, so the tab must read it when tapped and
    // not rely on values from the start.
    c.record(record());
    tapHiscoreTab();
    std::vector<std::string> expected{kInit, "showDashboard"};
    expected.insert(expected.end(), c.sends.begin(), c.sends.end());
    EXPECT_EQ(network.calls(), expected);
}

// Only the plaque held is unlocked, not the lower ones: KILLTROPHY 3 sends 8100003 without 8100001
// or 8100002.
INSTANTIATE_TEST_SUITE_P(
    Records, HiscoreTab,
    ::testing::Values(
        HiscoreCase{"nothing earned", [](PlayerData&) {}, {kNoScores[0], kNoScores[1], kNoScores[2]}},
        HiscoreCase{"plaque 3 alone", [](PlayerData& r) { r.KILLTROPHY = 3; },
                    {"unlockAchievement 8100003", kNoScores[0], kNoScores[1], kNoScores[2]}},
        HiscoreCase{"plaque 5", [](PlayerData& r) { r.KILLTROPHY = 5; },
                    {"unlockAchievement 8100005", kNoScores[0], kNoScores[1], kNoScores[2]}},
        HiscoreCase{"clans in clan order",
                    [](PlayerData& r) {
                        // Assigned in the reverse of clan order, so the sorted result cannot come
                        // from the order of assignment. The ids fit three per clan counted from
                        // 8100006: OLDBIRD 1 gives 8100006, TWOFACE 3 gives 8100014 and INFECTED 2
                        // gives 8100025.
                        r.CLANKILLTROPHY.INFECTED = 2;
                        r.CLANKILLTROPHY.TWOFACE = 3;
                        r.CLANKILLTROPHY.OLDBIRD = 1;
                    },
                    {"unlockAchievement 8100006", "unlockAchievement 8100014", "unlockAchievement 8100025",
                     kNoScores[0], kNoScores[1], kNoScores[2]}},
        HiscoreCase{"eggs 2 and 3",
                    [](PlayerData& r) {
                        // Eggs are independent of each other: each one held sends its own id, and
                        // the missing EGG1 sends nothing.
                        r.EASTEREGG.EGG2 = 1;
                        r.EASTEREGG.EGG3 = 1;
                    },
                    {"unlockAchievement 8100028", "unlockAchievement 8100029", kNoScores[0], kNoScores[1],
                     kNoScores[2]}},
        HiscoreCase{"everything at once",
                    [](PlayerData& r) {
                        // One award of each sort fixes the order: plaque, clan, egg, then the
                        // scores.
                        r.KILLTROPHY = 1;
                        r.CLANKILLTROPHY.HYPOCRITE = 1;
                        r.EASTEREGG.EGG1 = 1;
                    },
                    {"unlockAchievement 8100001", "unlockAchievement 8100021", "unlockAchievement 8100027",
                     kNoScores[0], kNoScores[1], kNoScores[2]}},
        HiscoreCase{"scores",
                    [](PlayerData& r) {
                        // The number is sent in full while its text uses the short form, so
                        // 1234567 travels with "1 mil pts" and 12345 with "12,345 pts".
                        r.HIGHSCORE = 1234567;
                        r.STABS = 12345;
                        r.MISSES = 999;
                    },
                    {"submitScore 8200001 1234567 1 mil pts", "submitScore 8200002 12345 12,345 pts",
                     "submitScore 8200003 999 999 pts"}}),
    [](const auto& info) { return test_support::testName(info.param.label); });

// A cheat holds back the scores only. The second tap repeats the unlock, so the tab keeps no
// memory of what it has sent, while the registration line appears just once.
TEST_F(ServicesGame, WithACheatOnTheTabStillUnlocksButSubmitsNoScoreAndSendsAgainEachTime) {
    engine::FakeGameNetwork& network = fakeNetwork(Mode::Present);
    startToMenu();
    if (HasFatalFailure()) return;
    record().KILLTROPHY = 2;
    record().HIGHSCORE = 5000;
    setCheats(h, game(), {.god = true});
    tapHiscoreTab();
    tapHiscoreTab();
    const std::vector<std::string> once{"showDashboard", "unlockAchievement 8100002"};
    std::vector<std::string> expected{kInit};
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(network.calls(), expected);
}

// The local service: its dashboard lists what the tab has just sent, and
// its file keeps the scores with their texts.
TEST_F(ServicesGame, TheLocalDashboardShowsTheHighScoreInPointsAsItsFileKeepsIt) {
    // No fake client is installed here, so the game runs with its local service.
    startToMenu();
    if (HasFatalFailure()) return;
    record().HIGHSCORE = 1234;
    record().STABS = 7;
    record().KILLTROPHY = 1;
    tapHiscoreTab();
    // The dashboard is an alert here, and the checks below read its title and message, so the test
    // stops if none is showing.
    ASSERT_TRUE(h.alertShowing());
    EXPECT_EQ(h.alertTitle(), "Game Network");
    // MISSES was left alone and still appears as "0 pts", in third place.
    EXPECT_EQ(h.alertMessage(), "Achievements unlocked: 1\nLatest scores:\n1,234 pts\n7 pts\n0 pts");
    // Fields are separated by tabs and entries by line ends; a score line holds its id, the plain
    // number and the display text.
    EXPECT_EQ(documentText("gamenetwork.txt"),
              "achievement\t8100001\nscore\t8200001\t1234\t1,234 pts\nscore\t8200002\t7\t7 pts\n"
              "score\t8200003\t0\t0 pts\n");
}

// ---- Settings ----------------------------------------------------------------------------

TEST_F(ServicesGame, TheCommittedSettingsFileHoldsEveryServiceSettingWithItsPlaceholder) {
    engine::Log quiet;
    engine::Settings committed(quiet);
    std::vector<H::SettingDefault> all = H::settingDefaults();
    // The app id belongs to the other controller, so it is added by hand to the list from
    // HiscoreController.
    all.push_back({SocialController::kAppIdSetting, SocialController::kAppIdDefault, false});
    // The marker stands in for a value, so a key absent from the file shows up as a mismatch
    // instead of passing on its default.
    for (const auto& s : all) committed.declare(s.key, "<not in the file>");
    ASSERT_TRUE(committed.loadFile(std::filesystem::path(ZANDREL_SOURCE_DIR) / "data" / "settings.ini"));
    // 37 settings in all. The 29 and the 3 match the achievement ids 8100001 to 8100029 and the
    // score ids 8200001 to 8200003 used above.
    EXPECT_EQ(all.size(), 1u + 4u + 29u + 3u);
    for (const auto& s : all) {
        // The file, the running game and the declared defaults must agree on every value, so a
        // changed default has to be repeated in the file.
        EXPECT_EQ(committed.get(s.key), s.value) << s.key;
        EXPECT_EQ(h.rt().settings().get(s.key), s.value) << s.key;
        EXPECT_EQ(h.rt().settings().isSecret(s.key), s.secret) << s.key;
    }
    // The loop compares each flag only with the list's own, so these two lines pin down that the
    // key and the secret really are marked secret.
    EXPECT_TRUE(h.rt().settings().isSecret(H::kProductKeySetting));
    EXPECT_TRUE(h.rt().settings().isSecret(H::kProductSecretSetting));
}

// ---- Every alert -------------------------------------------------------------------------

// Every setting of both services set to a value of its own, each scenario
// answering each alert it brings: no value reaches the log, the alerts or
// the save file, and neither module keeps anything live.
struct AlertRun {
    std::string label;
    // Runs after the distinct values are set, so it can still override one, for example by
    // clearing the key.
    std::function<void(ServicesGame&)> prepare;  // before the start
    std::function<void(ServicesGame&)> play;     // on the settled menu
    // The alerts expected over the whole run, in order.
    std::vector<std::string> titles;
};

void PrintTo(const AlertRun& c, std::ostream* os) { *os << c.label; }

class EveryAlert : public ServicesGame, public ::testing::WithParamInterface<AlertRun> {
public:
    // Gives each setting a recognizable value, such as QZ7700VX and then QZ7701VX, so that a hit
    // in the searched texts is no coincidence and points to one setting. The developer page keeps
    // the form of a web address. Must be called before the start.
    std::vector<std::string> distinctValues() {
        std::vector<std::string> values;
        std::vector<H::SettingDefault> all = H::settingDefaults();
        all.push_back({SocialController::kAppIdSetting, "", false});
        int n = 0;
        for (const auto& s : all) {
            std::string value = s.key == H::kDeveloperPageSetting ? "https://example.com/dev-QZ9" : "QZ" + std::to_string(7700 + n++) + "VX";
            h.rt().settings().set(s.key, value);
            values.push_back(value);
        }
        return values;
    }
};

TEST_P(EveryAlert, NoSettingValueIsShownOrLoggedAndNothingStaysLive) {
    const AlertRun& r = GetParam();
    const std::vector<std::string> values = distinctValues();
    r.prepare(*this);
    startToMenu();
    if (HasFatalFailure()) return;
    r.play(*this);
    std::vector<std::string> titles;
    // Answers alerts until none appears within the wait. The limit of 20 ends the loop even if an
    // alert kept coming back, and the surplus titles would then fail the comparison.
    for (int guard = 0; guard < 20; ++guard) {
        h.runUntil([&] { return h.alertShowing(); }, 10);
        if (!h.alertShowing()) break;
        titles.push_back(h.alertTitle());
        h.answerAlert(1);
        h.advanceFrames(1);
    }
    EXPECT_EQ(titles, r.titles);
    // Gives timers and tweens ten seconds to run out, so that whatever is still counted below was
    // really left behind. The save file is read after this wait too.
    h.advanceMs(10000);
    const std::string saved = documentText("data.txt");
    for (const auto& value : values) {
        for (const auto& line : h.logLines()) EXPECT_EQ(line.find(value), std::string::npos) << line;
        for (const auto& alert : alerts()) EXPECT_EQ((alert.title + alert.message).find(value), std::string::npos);
        EXPECT_EQ(saved.find(value), std::string::npos) << value;
    }
    for (const char* owner : {"SocialController", "HiscoreController"}) {
        // Counts are kept by owner, so objects that belong to the menu or other modules do not
        // disturb the sum.
        const engine::LiveCounts live = h.live(owner);
        EXPECT_EQ(live.timers + live.tweens + live.listeners + live.frameListeners + live.appListeners, 0) << owner;
    }
}

void nothing(ServicesGame&) {}
// The dashboard first: a tap would not reach the menu under an alert.
void hiscoreAndTwoShares(ServicesGame& g) {
    // Only the plaque's picture is put in place, so the first share succeeds and the second fails:
    // with the dashboard in front, the titles are "Game Network", "Success" and "ERROR".
    g.putPicture("social/plaque1.jpg");
    g.record().KILLTROPHY = 1;
    g.tapHiscoreTab();
    g.game().socialController().socialLogin("plaque", {}, {}, {});
    g.game().socialController().socialLogin("egg3", {}, {}, {});  // its picture is missing
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EveryAlert,
    ::testing::Values(
        AlertRun{"registered", nothing, hiscoreAndTwoShares, {"Game Network", "Success", "ERROR"}},
        AlertRun{"no key",
                 [](ServicesGame& g) { g.h.rt().settings().set(H::kProductKeySetting, ""); },
                 nothing,
                 {"Game Network Init Failed"}},
        AlertRun{"no client", [](ServicesGame& g) { g.fakeNetwork(Mode::Absent); }, nothing, {"Game Network Init Failed"}}),
    [](const auto& info) { return test_support::testName(info.param.label); });

}  // namespace
}  // namespace zandrel::testing
