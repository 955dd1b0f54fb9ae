/*
 * Runs the local and fake versions of the game network, social and analytics services, the local
 * ones against real files in a temporary folder. Work that a service puts off goes through a
 * Poster into a queue and waits until the test calls phases.run(), so a test can look at the state
 * before and after an answer. The fixture's services share one Files and one Log. Results are
 * judged by exact file bytes, the alert on screen, the events received and the log, which must not
 * show keys or identifiers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Analytics.h"
#include "engine/GameNetwork.h"
#include "engine/SocialClient.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Owns a folder tree for one test and deletes it at the end. The documents and assets folders sit
// side by side under root(), which leaves room for files that belong to neither.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // Two random numbers in the name keep tests that run at the same time out of each other's
        // folders.
        path_ = fs::temp_directory_path() / ("zandrel-services-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        fs::create_directories(path_ / "documents");
        fs::create_directories(path_ / "assets" / "social");
    }
    ~TempDir() {
        // The error code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& root() const { return path_; }
    fs::path documents() const { return path_ / "documents"; }
    fs::path assets() const { return path_ / "assets"; }

private:
    fs::path path_;
};

// A file that cannot be opened reads as an empty string, just like an empty one. Binary mode keeps
// line ends and zero bytes as they are.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are written before the
// next line runs. An existing file is replaced, but missing folders are not created.
void putBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Stands in for the frame loop's input phase.
class InputPhases {
public:
    Poster poster() {
        // The poster keeps a pointer to this object, so the queue must outlive every service that
        // was given one.
        return [this](std::function<void()> fn) { queue_.push_back(std::move(fn)); };
    }
    void run() {
        // The queue is emptied before the calls run. A callback that posts more work adds it to
        // the fresh queue, where it waits for the next run(), and cannot disturb the loop below.
        auto due = std::move(queue_);
        queue_.clear();
        for (auto& fn : due) fn();
    }

private:
    std::vector<std::function<void()>> queue_;
};

class ServicesTest : public ::testing::Test {
protected:
    // The order of these members matters: each is built from ones above it, and destruction goes
    // in reverse, so the folder is removed after the objects that use it are gone.
    TempDir dir;
    Log log;
    Files files{dir.documents(), log};
    Settings settings{log};
    InputPhases phases;
    System system{settings, log, phases.poster()};

    // Matches parts of a line, so callers can pass just the start of a secret and still catch a
    // shortened copy of it.
    void expectLogFree(const std::vector<std::string>& values) {
        for (const auto& line : log.lines())
            for (const auto& value : values) EXPECT_EQ(line.find(value), std::string::npos) << line;
    }
};

// ---- Game network ----------------------------------------------------------

TEST_F(ServicesTest, LocalGameNetworkKeepsUnlocksAndLatestScoresInItsFile) {
    {
        LocalGameNetwork network(files, system, log, phases.poster());
        EXPECT_TRUE(network.available());
        network.unlockAchievement("1001");
        network.unlockAchievement("2002");
        network.unlockAchievement("1001");
        network.submitScore("7001", 12345, "12,345 pts");
        network.submitScore("7002", 9, "9 pts");
        network.submitScore("7001", 100, "100 pts");  // the latest counts, even when lower
    }
    // The repeated unlock of 1001 adds no second line. Board 7001 keeps its place ahead of 7002
    // while its value goes from 12345 to 100.
    EXPECT_EQ(bytesOf(dir.documents() / "gamenetwork.txt"),
              "achievement\t1001\nachievement\t2002\nscore\t7001\t100\t100 pts\nscore\t7002\t9\t9 pts\n");

    LocalGameNetwork reloaded(files, system, log, phases.poster());
    EXPECT_EQ(reloaded.achievements(), (std::vector<std::string>{"1001", "2002"}));
    ASSERT_EQ(reloaded.scores().size(), 2u);
    EXPECT_EQ(reloaded.scores()[0].value, 100);
    reloaded.unlockAchievement("3003");
    // A third object reads the file again: two achievements loaded plus the new one make three, so
    // saving after a reload keeps the earlier ones.
    EXPECT_EQ(LocalGameNetwork(files, system, log, phases.poster()).achievements().size(), 3u);
}

TEST_F(ServicesTest, LocalGameNetworkFieldsCannotBreakItsLines) {
    {
        LocalGameNetwork network(files, system, log, phases.poster());
        // Tabs separate the fields and a newline ends a record, so either one inside a value would
        // split it on reload. Each is turned into a space: "12\n34" comes back as "12 34".
        network.unlockAchievement("12\n34");
        network.submitScore("b\toard", 5, "5\npts");
    }
    LocalGameNetwork reloaded(files, system, log, phases.poster());
    EXPECT_EQ(reloaded.achievements(), (std::vector<std::string>{"12 34"}));
    ASSERT_EQ(reloaded.scores().size(), 1u);
    EXPECT_EQ(reloaded.scores()[0].board, "b oard");
    EXPECT_EQ(reloaded.scores()[0].text, "5 pts");
}

TEST_F(ServicesTest, LocalGameNetworkFailedSaveKeepsTheOldFile) {
    LocalGameNetwork network(files, system, log, phases.poster());
    network.unlockAchievement("1001");
    const std::string before = bytesOf(dir.documents() / "gamenetwork.txt");
    // Only the next write fails. The file has to keep its former bytes, while 2002 stays in memory
    // for a later save.
    files.failNext("gamenetwork.txt", Files::Op::Write);
    network.unlockAchievement("2002");
    EXPECT_EQ(bytesOf(dir.documents() / "gamenetwork.txt"), before);
    EXPECT_TRUE(log.contains("gamenetwork: could not save"));
    network.submitScore("7001", 1, "1 pts");  // the next save carries both
    EXPECT_EQ(LocalGameNetwork(files, system, log, phases.poster()).achievements(),
              (std::vector<std::string>{"1001", "2002"}));
}

TEST_F(ServicesTest, LocalGameNetworkNeverOverwritesAFileItCannotRead) {
    putBytes(dir.documents() / "gamenetwork.txt", "achievement\t1001\n");
    // With the old contents unread, a save would write just the new items and lose 1001. Both
    // calls below therefore leave the file alone, and the unlock lives in memory only.
    files.setFailure("gamenetwork.txt", Files::Op::Read, true);
    LocalGameNetwork network(files, system, log, phases.poster());
    network.unlockAchievement("2002");
    network.submitScore("7001", 1, "1 pts");
    EXPECT_EQ(bytesOf(dir.documents() / "gamenetwork.txt"), "achievement\t1001\n");
    EXPECT_EQ(network.achievements(), (std::vector<std::string>{"2002"}));
}

TEST_F(ServicesTest, LocalGameNetworkDashboardIsAnAlertNamingNoIdentifier) {
    LocalGameNetwork network(files, system, log, phases.poster());
    network.showDashboard();
    EXPECT_EQ(system.currentAlert(), nullptr) << "it opens in the next input phase";
    phases.run();
    ASSERT_NE(system.currentAlert(), nullptr);
    // With nothing unlocked or submitted, the message still gives the count and puts a sentence
    // where the scores would be.
    EXPECT_EQ(system.currentAlert()->message, "Achievements unlocked: 0\nNo scores yet");
    system.answerAlert(1);

    // What is sent right after the call is on it.
    network.showDashboard();
    network.unlockAchievement("5550001");
    network.unlockAchievement("5550002");
    network.submitScore("5559001", 1234567, "1 mil pts");
    network.submitScore("5559002", 0, "0 pts");
    phases.run();
    ASSERT_NE(system.currentAlert(), nullptr);
    const Alert& alert = *system.currentAlert();
    EXPECT_EQ(alert.title, "Game Network");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"OK"}));
    // The message is put together when the phase runs, not when the dashboard is asked for. It
    // shows the text sent with each score, so 1234567 appears as "1 mil pts" and no board number
    // is seen.
    EXPECT_EQ(alert.message, "Achievements unlocked: 2\nLatest scores:\n1 mil pts\n0 pts");
    EXPECT_TRUE(system.modalOpen());
    // Buttons are counted from one, so 1 is the single OK.
    EXPECT_TRUE(system.answerAlert(1));
    phases.run();
    EXPECT_FALSE(system.modalOpen());
}

TEST_F(ServicesTest, ADashboardAskedOfAReplacedLocalGameNetworkOpensNothing) {
    {
        LocalGameNetwork network(files, system, log, phases.poster());
        network.showDashboard();
    }
    // The posted work is still in the queue although its network has been destroyed; running it
    // must neither open an alert nor touch the dead object.
    phases.run();
    EXPECT_EQ(system.currentAlert(), nullptr);
}

TEST_F(ServicesTest, LocalGameNetworkRegistersOnlyWithKeyAndSecretAndLogsNeither) {
    struct Case {
        std::string key, secret;
        bool registered;
    };
    // Key and secret are left out in turn and then together, since registering needs both to be
    // non-empty.
    const Case cases[] = {{"K22KEYK22KEYK22KEYK22K", "S43SECRETS43SECRETS43SECRETS43SECRETS43SEC", true},
                          {"", "S43SECRETS43SECRETS43SECRETS43SECRETS43SEC", false},
                          {"K22KEYK22KEYK22KEYK22K", "", false},
                          {"", "", false}};
    for (const auto& c : cases) {
        LocalGameNetwork network(files, system, log, phases.poster());
        network.init("gamenetwork", c.key, c.secret, "Zandrel: Slyvane", "424242");
        EXPECT_EQ(network.registered(), c.registered) << c.key << "/" << c.secret;
    }
    // Looks for the beginnings of the values, and covers all four rounds because they share one
    // log.
    expectLogFree({"K22KEY", "S43SECRET", "424242"});
}

TEST(FakeGameNetwork, ModesCoverAbsentNoKeysAndPresent) {
    struct Case {
        FakeGameNetwork::Mode mode;
        std::string key, secret;
        bool available, registered;
    };
    using Mode = FakeGameNetwork::Mode;
    // Availability follows from the mode alone. Registration needs Present together with a key and
    // a secret, so NoKeys stays unregistered even when both are given.
    const Case cases[] = {
        {Mode::Absent, "k", "s", false, false}, {Mode::NoKeys, "k", "s", true, false},
        {Mode::Present, "k", "s", true, true},  {Mode::Present, "", "s", true, false},
        {Mode::Present, "k", "", true, false},
    };
    for (const auto& c : cases) {
        FakeGameNetwork network(c.mode);
        EXPECT_EQ(network.available(), c.available);
        network.init("gamenetwork", c.key, c.secret, "Zandrel: Slyvane", "99");
        EXPECT_EQ(network.registered(), c.registered) << static_cast<int>(c.mode) << c.key << c.secret;
    }
    FakeGameNetwork network(Mode::Present);
    network.init("gamenetwork", "SECRETKEY", "SECRETSECRET", "Zandrel: Slyvane", "99");
    network.showDashboard();
    network.unlockAchievement("1001");
    network.submitScore("7001", 12345, "12,345 pts");
    // Calls are recorded in order with their arguments, except that the key and the secret appear
    // only as "set".
    EXPECT_EQ(network.calls(), (std::vector<std::string>{
                                   "init gamenetwork key set secret set title Zandrel: Slyvane appId 99",
                                   "showDashboard", "unlockAchievement 1001", "submitScore 7001 12345 12,345 pts"}));
}

// ---- Social client ---------------------------------------------------------

class SocialTest : public ServicesTest {
protected:
    // The base fixture is built first, so the files and the assets folder already exist when the
    // client receives them.
    LocalSocialClient client{files, dir.assets(), phases.poster(), log};
    std::vector<SocialEvent> events;

    // The length is given because the data holds a zero byte: built from the literal alone, the
    // string would end after "jpeg". All ten bytes matter when the copied picture is compared.
    SocialTest() { putBytes(dir.assets() / "social" / "plaque1.jpg", std::string("\xff\xd8jpeg\0one", 10)); }

    // Leaves one login event at index 0, so tests that do not clear the list find their first
    // request's answer at index 1. The listener also receives those later answers.
    void loginAndRun() {
        client.login("123456", {"publish_stream"}, [this](const SocialEvent& e) { events.push_back(e); });
        phases.run();
    }
    // Builds the path only; tests that need the folder beforehand create it themselves.
    fs::path outbox(const std::string& name) const { return dir.documents() / "outbox" / name; }
};

TEST_F(SocialTest, LoginAnswersInALaterInputPhase) {
    client.login("123456", {"publish_stream"}, [this](const SocialEvent& e) { events.push_back(e); });
    EXPECT_TRUE(events.empty());
    phases.run();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "login");

    // An empty application id is refused, but through the listener in a later phase, like a
    // success.
    client.login("", {"publish_stream"}, [this](const SocialEvent& e) { events.push_back(e); });
    phases.run();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "error");
    expectLogFree({"123456"});
}

// Two logins in one frame: each answer reaches the listener given with its
// login, and a later request's answer the newest listener.
TEST_F(SocialTest, EachLoginIsAnsweredToItsOwnListener) {
    std::vector<std::string> heard;
    client.login("123456", {"publish_stream"}, [&](const SocialEvent& e) { heard.push_back("first " + e.name); });
    client.login("123456", {"publish_stream"}, [&](const SocialEvent& e) { heard.push_back("second " + e.name); });
    phases.run();
    client.request("me/photos", "POST", {"caption", "social/plaque1.jpg"});
    phases.run();
    EXPECT_EQ(heard, (std::vector<std::string>{"first login", "second login", "second request"}));
}

TEST_F(SocialTest, PhotosGoToNumberedOutboxFiles) {
    loginAndRun();
    client.request("me/photos", "POST", {"Achievement awarded: Plaque of Slyvaner.", "social/plaque1.jpg"});
    client.request("me/photos", "POST", {"Second caption", "social/plaque1.jpg"});
    // Still just the login: both requests wait for the phase, then get numbers 0001 and 0002 in
    // the order they were made.
    EXPECT_EQ(events.size(), 1u);
    phases.run();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].name, "request");
    EXPECT_EQ(events[2].name, "request");
    EXPECT_EQ(bytesOf(outbox("0001.jpg")), bytesOf(dir.assets() / "social" / "plaque1.jpg"));
    EXPECT_EQ(bytesOf(outbox("0001.txt")), "Achievement awarded: Plaque of Slyvaner.\n");
    EXPECT_EQ(bytesOf(outbox("0002.txt")), "Second caption\n");
}

TEST_F(SocialTest, APostIsOnDiskWhenItIsAnsweredEvenWithSavesDeferred) {
    // Deferred saves may stay pending after a write. A post must have none left once it is
    // answered, because the "request" event tells the listener that the picture is stored.
    files.setDeferredCommits(true);
    loginAndRun();
    client.request("me/photos", "POST", {"caption", "social/plaque1.jpg"});
    phases.run();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "request");
    EXPECT_EQ(files.pendingCommits(), 0u);
    EXPECT_EQ(bytesOf(outbox("0001.txt")), "caption\n");
    EXPECT_EQ(bytesOf(outbox("0001.jpg")), bytesOf(dir.assets() / "social" / "plaque1.jpg"));
}

TEST_F(SocialTest, TheNextFreeNumberSkipsTakenOnes) {
    fs::create_directories(dir.documents() / "outbox");
    // A number is taken if either of its two files exists. 0001 has only a caption and 0002 only a
    // picture, so the new post gets 0003 and both leftovers stay untouched.
    putBytes(outbox("0001.txt"), "left from a failed post\n");
    putBytes(outbox("0002.jpg"), "old");
    loginAndRun();
    client.request("me/photos", "POST", {"c", "social/plaque1.jpg"});
    phases.run();
    EXPECT_TRUE(fs::exists(outbox("0003.jpg")));
    EXPECT_EQ(bytesOf(outbox("0001.txt")), "left from a failed post\n");
    EXPECT_EQ(bytesOf(outbox("0002.jpg")), "old");
}

TEST_F(SocialTest, AMissingPictureIsAnErrorNeverASuccess) {
    loginAndRun();
    // A folder with a picture's name exists on disk but is no file to copy, so it must get the
    // same answer as a missing picture.
    fs::create_directories(dir.assets() / "social" / "folder.jpg");
    for (const std::string source : {"social/plaque9.jpg", "social/folder.jpg"}) {
        events.clear();
        client.request("me/photos", "POST", {"caption", source});
        phases.run();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "error");
        EXPECT_EQ(events[0].response, "picture not found: " + source);
    }
    // The source is checked before anything is written, so a refused post does not even create the
    // folder.
    EXPECT_FALSE(fs::exists(dir.documents() / "outbox"));
}

TEST_F(SocialTest, PicturesOutsideTheAssetsAreRefused) {
    putBytes(dir.root() / "private.jpg", "private");
    // The link's own path lies inside the assets; only resolving it shows that it leads outside.
    fs::create_symlink(dir.root() / "private.jpg", dir.assets() / "social" / "link.jpg");
    loginAndRun();
    // The private file really exists, so these paths cannot fail merely for lack of a file. An
    // absolute path needs its own case because joining it to a folder with the / operator of
    // std::filesystem discards the folder. The last entry is a valid name spoiled by a newline.
    const std::string sources[] = {"../private.jpg", "social/../../private.jpg", (dir.root() / "private.jpg").string(),
                                   "/etc/passwd", "", "social/link.jpg", "social/plaque1.jpg\n"};
    for (const auto& source : sources) {
        events.clear();
        client.request("me/photos", "POST", {"caption", source});
        phases.run();
        ASSERT_EQ(events.size(), 1u) << source;
        EXPECT_EQ(events[0].name, "error") << source;
    }
    EXPECT_FALSE(fs::exists(dir.documents() / "outbox"));
}

TEST_F(SocialTest, TheCaptionNeverNamesAFile) {
    loginAndRun();
    const std::string caption = "../../escape/me.txt\nsecond line";
    client.request("me/photos", "POST", {caption, "social/plaque1.jpg"});
    phases.run();
    EXPECT_EQ(bytesOf(outbox("0001.txt")), caption + "\n");
    std::vector<std::string> names;
    // Walks the whole temporary root, not just the outbox: taken as a path from there, the caption
    // would lead to an "escape" folder directly under the root. The names are sorted because
    // directory order is unspecified.
    for (const auto& entry : fs::recursive_directory_iterator(dir.root()))
        names.push_back(fs::relative(entry.path(), dir.root()).generic_string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"assets", "assets/social", "assets/social/plaque1.jpg", "documents",
                                               "documents/outbox", "documents/outbox/0001.jpg",
                                               "documents/outbox/0001.txt"}));
}

TEST_F(SocialTest, UnsupportedRequestsAndStorageFailuresAreErrors) {
    loginAndRun();
    client.request("me/feed", "POST", {"c", "social/plaque1.jpg"});
    client.request("me/photos", "GET", {"c", "social/plaque1.jpg"});
    // The first two requests are refused for their path and their method and write nothing, so
    // this failure waits for the third, the only valid one.
    files.failNext("outbox/0001.txt", Files::Op::Write);
    client.request("me/photos", "POST", {"c", "social/plaque1.jpg"});
    phases.run();
    ASSERT_EQ(events.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(events[i].name, "error") << i;
    // A post is both files or neither: when the caption cannot be written, no picture is left
    // behind.
    EXPECT_FALSE(fs::exists(outbox("0001.jpg")));
    EXPECT_FALSE(fs::exists(outbox("0001.txt")));
}

TEST_F(SocialTest, ARequestBeforeAnyLoginIsDropped) {
    client.request("me/photos", "POST", {"c", "social/plaque1.jpg"});
    // Without a login there is no listener to tell, so the log is the only sign of the dropped
    // request.
    phases.run();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.contains("social: request before any login"));
    EXPECT_FALSE(fs::exists(dir.documents() / "outbox"));
}

TEST(FakeSocialClient, ScriptedAnswersThenDefaults) {
    InputPhases phases;
    FakeSocialClient client(phases.poster());
    std::vector<std::string> seen;
    // Scripted answers are used up first, one per call. The second login and the second request
    // find none left and get the default event with an empty response.
    client.scriptLogin({"error", "login refused"});
    client.scriptRequest({"other", ""});
    const auto listener = [&](const SocialEvent& e) { seen.push_back(e.name + ":" + e.response); };
    client.login("1", {"publish_stream"}, listener);
    client.login("1", {"publish_stream"}, listener);
    client.request("me/photos", "POST", {"caption", "social/plaque1.jpg"});
    client.request("me/photos", "POST", {"caption 2", "social/plaque2.jpg"});
    EXPECT_TRUE(seen.empty());
    phases.run();
    // All four answers arrive in one run, in the order of the calls.
    EXPECT_EQ(seen, (std::vector<std::string>{"error:login refused", "login:", "other:", "request:"}));
    EXPECT_EQ(client.logins(), 2);
    EXPECT_EQ(client.lastPermissions(), (std::vector<std::string>{"publish_stream"}));
    ASSERT_EQ(client.requests().size(), 2u);
    EXPECT_EQ(client.requests()[1].params.source, "social/plaque2.jpg");
}

// ---- Analytics -------------------------------------------------------------

TEST_F(ServicesTest, LocalAnalyticsAppendsTimeClockAndNameButNeverTheKey) {
    double clock = 10000.0;
    // The clock is captured by reference, so assigning to the variable later moves the time the
    // service sees.
    LocalAnalytics analytics(files, system, [&] { return clock; }, log);
    system.setLocalTime(LocalTime{2031, 2, 3, 4, 5, 6, 1});
    analytics.logEvent("too early");
    analytics.init("ABCDEFGHIJ0123456789");
    analytics.logEvent("Start Game");
    clock = 10033.333333333334;
    system.setLocalTime(LocalTime{2031, 12, 31, 23, 59, 59, 3});
    analytics.logEvent("Player reached Level: 1\nforged line");
    // Each line holds a zero-padded date and time, the clock as a whole number (10033.33 becomes
    // 10033) and the name. The newline in the second name becomes a space, so a name cannot start
    // a line of its own.
    EXPECT_EQ(bytesOf(dir.documents() / "analytics.log"),
              "2031-02-03 04:05:06 10000 Start Game\n"
              "2031-12-31 23:59:59 10033 Player reached Level: 1 forged line\n");
    EXPECT_TRUE(log.contains("analytics: events before the start are dropped"));
    expectLogFree({"ABCDEFGHIJ"});
}

TEST_F(ServicesTest, LocalAnalyticsWithoutAKeyRecordsNothing) {
    LocalAnalytics analytics(files, system, [] { return 0.0; }, log);
    // An empty key does not start the service, so both events are dropped and the file is never
    // created.
    analytics.init("");
    analytics.logEvent("Start Game");
    analytics.logEvent("Pause Screen");
    EXPECT_FALSE(files.exists("analytics.log"));
    EXPECT_TRUE(log.contains("analytics: no application key"));
}

TEST_F(ServicesTest, LocalAnalyticsGoesOnAfterAFailedAppend) {
    LocalAnalytics analytics(files, system, [] { return 1.0; }, log);
    system.setLocalTime(LocalTime{2030, 1, 1, 0, 0, 0, 2});
    analytics.init("KEY");
    // The event whose append fails is lost for good and is not written with the next one, unlike
    // the game network, where a later save makes up for a failed one.
    files.failNext("analytics.log", Files::Op::Write);
    analytics.logEvent("lost");
    analytics.logEvent("kept");
    EXPECT_EQ(bytesOf(dir.documents() / "analytics.log"), "2030-01-01 00:00:00 1 kept\n");
}

TEST(RecordingAnalytics, KeepsEventsAfterTheStart) {
    RecordingAnalytics analytics;
    analytics.logEvent("before");
    analytics.init("");
    analytics.logEvent("still before");
    analytics.init("KEY");
    analytics.logEvent("Start Game");
    analytics.logEvent("Pause Screen");
    EXPECT_TRUE(analytics.started());
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{"Start Game", "Pause Screen"}));
    // Two were dropped, not one: init with an empty key does not count as a start, so "still
    // before" is refused as well.
    EXPECT_EQ(analytics.dropped(), 2u);
}

}  // namespace
