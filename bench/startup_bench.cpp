// The desktop program's start and memory, in a window of a fresh Xvfb
// server: the time from its launch to its first shown frame, and its peak
// resident memory over 600 frames of the game, for the renderer the
// settings choose (auto) and for --software, with the goals beside them.
// The program plays sound on SDL's dummy driver and keeps its documents in
// a temporary folder, so the player's own save is never touched.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "xvfb/XvfbServer.h"

namespace {

constexpr double kStartGoalMs = 150;
constexpr double kMemoryGoalMb = 80;
constexpr int kLaunches = 5;
constexpr const char* kShownLine = "host: first frame shown";

using Clock = std::chrono::steady_clock;
using zandrel::xvfb::argvOf;

struct Launch {
    bool ok = false;
    double startMs = 0;  // launch to the first shown frame
    double peakMb = 0;
};

// Runs the program once; its log comes through a pipe and is read to its end.
Launch launch(const std::vector<std::string>& flags, const std::string& display,
              const std::filesystem::path& dataHome) {
    std::vector<std::string> args{ZANDREL_PROGRAM};
    args.insert(args.end(), flags.begin(), flags.end());
    std::vector<std::string> env = zandrel::xvfb::environmentWith(
        {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dataHome.string()});
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    pid_t pid = 0;
    const Clock::time_point t0 = Clock::now();
    const int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argvOf(args).data(), argvOf(env).data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Launch result;
    if (rc != 0) {
        close(out[0]);
        return result;
    }
    std::string text;
    char buffer[4096];
    bool shown = false;
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
        if (!shown && text.find(kShownLine) != std::string::npos) {
            shown = true;
            result.startMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return result;
    result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
    result.ok = shown && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!result.ok) std::fprintf(stderr, "the program failed; its output:\n%s\n", text.c_str());
    return result;
}

}  // namespace

int main() {
    zandrel::xvfb::XvfbServer x;
    if (!x.start("1280x1024x24")) {
        std::fprintf(stderr, "startup_bench: Xvfb did not start\n");
        return 1;
    }
    const std::filesystem::path dataHome =
        std::filesystem::temp_directory_path() / ("zandrel-startup-bench-" + std::to_string(getpid()));
    std::printf("The desktop program in a 540 x 960 window under Xvfb (%s), sound on SDL's dummy driver\n",
                x.display().c_str());
    std::printf("  %-22s %-34s %s\n", "renderer", "launch to first frame shown", "peak memory over 600 frames");
    struct Row {
        const char* name;
        std::vector<std::string> flags;
    };
    int failures = 0;
    for (const Row& row : {Row{"host.renderer auto", {}}, Row{"--software", {"--software"}}}) {
        std::vector<double> starts;
        for (int i = 0; i < kLaunches; ++i) {
            std::filesystem::remove_all(dataHome);
            std::vector<std::string> flags = row.flags;
            flags.insert(flags.end(), {"--frames", "30"});
            const Launch l = launch(flags, x.display(), dataHome);
            if (l.ok) starts.push_back(l.startMs);
        }
        std::vector<std::string> flags = row.flags;
        flags.insert(flags.end(), {"--frames", "600"});
        const Launch long600 = launch(flags, x.display(), dataHome);
        if (starts.empty() || !long600.ok) {
            std::printf("  %-22s the program did not run\n", row.name);
            ++failures;
            continue;
        }
        std::sort(starts.begin(), starts.end());
        char start[64], memory[64];
        std::snprintf(start, sizeof start, "%.0f ms (%zu launches, slowest %.0f)", starts.front(), starts.size(),
                      starts.back());
        std::snprintf(memory, sizeof memory, "%.1f MB", long600.peakMb);
        std::printf("  %-22s %-34s %s\n", row.name, start, memory);
    }
    char start[32], memory[32];
    std::snprintf(start, sizeof start, "under %.0f ms", kStartGoalMs);
    std::snprintf(memory, sizeof memory, "under %.0f MB", kMemoryGoalMb);
    std::printf("  %-22s %-34s %s\n", "goal", start, memory);
    std::filesystem::remove_all(dataHome);
    return failures ? 1 : 0;
}
