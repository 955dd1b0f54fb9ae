// The desktop program: the game (or the test scene) in a window.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/TestScene.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/sdl/HostSettings.h"
#include "engine/sdl/SdlSession.h"
#include "shell/Game.h"

namespace {

// SDL hands over a string the caller must free, so it is copied into the path first. On failure it
// is null: the working directory stands in, and SDL_free does nothing.
std::filesystem::path executableDir() {
    char* base = SDL_GetBasePath();
    std::filesystem::path dir = base ? std::filesystem::path(base) : std::filesystem::current_path();
    SDL_free(base);
    return dir;
}

// The host setting wins, then SDL's per-user folder, then a folder under the system's temporary
// directory when SDL has none to give.
std::filesystem::path documentsDir(const engine::sdl::HostOptions& options) {
    if (!options.documents.empty()) return options.documents;
    char* pref = SDL_GetPrefPath("Zandrel", "Slyvane");
    std::filesystem::path dir = pref ? std::filesystem::path(pref) : std::filesystem::temp_directory_path() / "zandrel";
    SDL_free(pref);
    return dir;
}

// The host keys are needed before the runtime exists (its documents folder
// is one of them), so they are read once on their own first.
engine::sdl::HostOptions readHostKeys(const std::filesystem::path& settingsFile, const std::filesystem::path& exeDir,
                                      engine::Log& log) {
    engine::Log quiet;  // the game's keys are not declared yet
    // These settings live only for this call. The same file is loaded again into the runtime's own
    // settings once the game or scene exists.
    engine::Settings settings(quiet);
    engine::sdl::declareHostSettings(settings);
    settings.loadFile(settingsFile);
    return engine::sdl::readHostOptions(settings, exeDir, log);
}

// Builds each part after the ones it needs: SDL session, host keys, documents folder, runtime,
// window host, then game or scene. The locals go in reverse order, so the game or scene is
// destroyed while the host and runtime still stand, and the session outlives them all. Keep that
// order when adding a local.
int runProgram(const zandrel::app::CommandLine& cmd) {
    engine::Log bootLog;
    bootLog.setEcho(true);
    engine::sdl::SdlSession session(bootLog);
    if (!session.ok()) return 1;

    const std::filesystem::path exeDir = executableDir();
    const std::filesystem::path settingsFile = exeDir / "data" / "settings.ini";
    engine::sdl::HostOptions options = readHostKeys(settingsFile, exeDir, bootLog);
    if (cmd.window) options.window = *cmd.window;
    const std::filesystem::path documents = documentsDir(options);
    std::error_code ec;
    // The error_code form keeps a failure from throwing, so startup goes on even if the folder
    // could not be made.
    std::filesystem::create_directories(documents, ec);

    engine::RuntimeConfig config;
    config.startMs = 0;
    // Whole seconds since the clock's epoch, so runs started in different seconds get different
    // seeds.
    config.seed = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    config.documents = documents;
    config.assets = options.assets;
    engine::Runtime rt(config);
    rt.log().setEcho(true);
    // The runtime has settings of its own, so the host keys are declared here again before the
    // file that holds them is loaded below.
    engine::sdl::declareHostSettings(rt.settings());

    engine::sdl::HostConfig host;
    host.title = "Zandrel: Slyvane";
    host.window = options.window;
    host.assets = options.assets;
    host.fontFallback = options.fontFallback;
    // The flag can only switch the software renderer on; leaving it out does not override a
    // setting that asks for it.
    host.softwareRenderer = cmd.software || options.softwareRenderer;
    engine::sdl::DesktopHost desktop(rt, host);
    if (!desktop.ok()) return 1;
    // With frames at 0 no limit is set and the program runs until the window closes.
    if (cmd.frames > 0) desktop.stopAfterFrame(cmd.frames, cmd.screenshot);

    std::unique_ptr<zandrel::Game> game;
    std::unique_ptr<zandrel::app::TestScene> scene;
    if (cmd.testScene) {
        scene = std::make_unique<zandrel::app::TestScene>(rt);
        rt.settings().loadFile(settingsFile);
        scene->start();
    } else {
        game = std::make_unique<zandrel::Game>(rt);
        rt.settings().loadFile(settingsFile);  // after the game has declared its keys
        game->start();
    }
    const int rc = desktop.run();
    // A screenshot that was asked for but not saved turns the exit status to 1, so a script can
    // tell even when the run itself ended well.
    if (!cmd.screenshot.empty() && !desktop.screenshotSaved()) return 1;
    return rc;
}

}  // namespace

// Exit status 2 means a bad command line, with the reason and usage on stderr. Help goes to stdout
// with 0, and anything else is runProgram()'s result.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const zandrel::app::ParsedCommandLine parsed = zandrel::app::parseCommandLine(args);
    if (!parsed.line) {
        std::fprintf(stderr, "zandrel: %s\n%s\n", parsed.error.c_str(), zandrel::app::usage().c_str());
        return 2;
    }
    if (parsed.line->help) {
        std::printf("%s\n", zandrel::app::usage().c_str());
        return 0;
    }
    return runProgram(*parsed.line);
}
