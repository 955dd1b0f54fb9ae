// The desktop program killed while it saves: it runs in a window of its own
// Xvfb server with its documents in a temporary folder, and each start
// saves the record (it counts its openings). Twenty starts are each killed
// with SIGKILL at a random moment after the save's temporary file appears,
// before or after its rename. Afterwards "data.txt" must always be a whole
// record, exactly as the game writes one, and a temporary left by a killed
// save must be gone after the next save that runs to its end.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/Files.h"
#include "shell/PlayerData.h"
#include "shell/PlayerDataLines.h"
#include "xvfb/XvfbServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using zandrel::xvfb::argvOf;

constexpr int kKills = 20;
constexpr double kMaxVolume = 200;  // the game's volume scale
// The moment of a kill after the temporary appears: the save's sync and
// rename come after the first frame is shown, a few milliseconds later.
constexpr int kLatestKillMicros = 4000;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class KillWhileSaving : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x_.start("640x480x24")) << "Xvfb did not start";
        home_ = engine::sdl::test::freshDir("kill-while-saving");
        docs_ = home_ / "Zandrel" / "Slyvane";  // SDL's per-user folder under XDG_DATA_HOME
        fs::create_directories(docs_);
    }
    void TearDown() override { fs::remove_all(home_); }

    // Starts the program; its output goes to a log file.
    pid_t launch(int frames) {
        std::vector<std::string> args{ZANDREL_PROGRAM, "--software", "--window", "160x240", "--frames",
                                      std::to_string(frames)};
        std::vector<std::string> env = zandrel::xvfb::environmentWith(
            {"DISPLAY=" + x_.display(), "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home_.string(),
             "LSAN_OPTIONS=suppressions=" ZANDREL_LSAN_SUPPRESSIONS});
        const std::string log = (home_ / "run.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argvOf(args).data(), argvOf(env).data());
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : 0;
    }

    // Waits until the save's temporary is created in the documents folder;
    // false after the timeout.
    bool awaitTemporary(int watch, std::chrono::milliseconds timeout) {
        const Clock::time_point end = Clock::now() + timeout;
        alignas(inotify_event) char buffer[4096];
        while (Clock::now() < end) {
            pollfd p{watch, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (poll(&p, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
            const ssize_t n = read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(buffer + at);
                if (ev->len > 0 && std::string(ev->name) == "data.txt.tmp") return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
            }
        }
        return false;
    }

    // The record "data.txt" holds; a test failure unless it is a whole
    // record in exactly the form the game writes.
    zandrel::PlayerData wholeRecord() {
        const std::string bytes = bytesOf(docs_ / "data.txt");
        const zandrel::PlayerData record = zandrel::readDataFile(engine::splitLines(bytes), kMaxVolume);
        EXPECT_EQ(engine::splitLines(bytes).size(), static_cast<std::size_t>(zandrel::kDataLineCount));
        EXPECT_EQ(bytes, zandrel::dataFileText(record, kMaxVolume)) << "data.txt is not a whole record";
        return record;
    }

    std::string runLog() { return bytesOf(home_ / "run.log"); }

    zandrel::xvfb::XvfbServer x_;
    fs::path home_;
    fs::path docs_;
};

TEST_F(KillWhileSaving, TheRecordIsAlwaysWholeAndTheNextSaveClearsAStaleTemporary) {
    zandrel::PlayerData start = zandrel::defaultPlayerData(kMaxVolume);
    start.APP_REVIEWED = 2;  // no rating prompt
    start.STABS = 1234;
    std::ofstream(docs_ / "data.txt", std::ios::binary) << zandrel::dataFileText(start, kMaxVolume);

    std::mt19937 random(40);  // fixed, so a failure replays with the same moments
    std::uniform_int_distribution<int> moment(0, kLatestKillMicros);
    std::int64_t opened = 0;
    int beforeRename = 0, staleTemporaries = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const int watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, docs_.c_str(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE), 0);
        const pid_t pid = launch(300);
        ASSERT_GT(pid, 0) << "the program did not start";
        const bool saving = awaitTemporary(watch, std::chrono::seconds(20));
        close(watch);
        if (saving) std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(saving) << "no save began; the program's output:\n" << runLog();

        const zandrel::PlayerData now = wholeRecord();
        if (HasFailure()) return;
        EXPECT_EQ(now.STABS, start.STABS) << "the record's other fields are kept";
        EXPECT_TRUE(now.APP_OPENED == opened || now.APP_OPENED == opened + 1)
            << "openings went from " << opened << " to " << now.APP_OPENED;
        beforeRename += now.APP_OPENED == opened;
        opened = now.APP_OPENED;
        staleTemporaries += fs::exists(docs_ / "data.txt.tmp");
    }

    // A save that runs to its end removes whatever a killed one left: if no
    // kill left a temporary behind, a half-written one stands in for it.
    if (!fs::exists(docs_ / "data.txt.tmp")) std::ofstream(docs_ / "data.txt.tmp") << "100, 2";
    const pid_t pid = launch(20);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program failed:\n" << runLog();
    EXPECT_FALSE(fs::exists(docs_ / "data.txt.tmp"));
    EXPECT_EQ(wholeRecord().APP_OPENED, opened + 1);
    std::printf("%d kills before the rename, %d after; %d left a temporary behind\n", beforeRename,
                kKills - beforeRename, staleTemporaries);
}

}  // namespace
