// Starts the real desktop program in a real X window (a fresh Xvfb server
// for each run), lets it draw the test scene and checks its screenshot.
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/TestScene.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/sdl/Letterbox.h"
#include "sheets/enemyHitVFX.h"

// Handed to the spawned program, so the variables the test sets with setenv reach it.
extern char** environ;

namespace zandrel::app {
namespace {

using engine::sdl::test::Rgba;

// One expected colour. Points are in the game's content coordinates, so the same check serves
// windows of different sizes, and a negative coordinate reaches into the bands around the content.
struct Check {
    const char* what;
    double x, y;  // content point
    int r, g, b;
};

// The name becomes both the test's name and part of its folder name, so it has to be unique and
// made of letters and digits.
struct WindowRun {
    const char* name;
    int w, h;
    std::vector<Check> checks;
};

Check probe(const char* what, const Probe& p) { return {what, p.x, p.y, p.r, p.g, p.b}; }

std::vector<Check> sceneChecks() {
    return {probe("background", probes::kBackground),   probe("solid rectangle", probes::kSolidRect),
            probe("white at half alpha", probes::kHalfWhite), probe("fill alpha", probes::kFillAlpha),
            probe("turned square", probes::kTurnedCentre), probe("outside the turned square", probes::kTurnedCorner),
            probe("scaled square", probes::kScaledFar),     probe("thick line", probes::kLine)};
}

// Takes base by value and extends that copy, so each window size gets the common scene checks
// followed by its own band checks.
std::vector<Check> with(std::vector<Check> base, const std::vector<Check>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// Runs a program without a shell; its output goes to a log file.
int runLogged(const std::vector<std::string>& args, const std::filesystem::path& logFile) {
    // The pointers borrow the strings in args, which outlive the call. The cast only satisfies the
    // signature, as posix_spawnp leaves the arguments unchanged, and the list must end with a null
    // pointer.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Has to follow the open: descriptor 2 copies what 1 is at that moment, so the other order
    // would send error output to the test's own stdout.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    // Looks the program up in PATH and returns an error number instead of setting errno.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A normal exit gives its code, 0 to 255. A program killed by a signal gives -1, so a crash
    // can't pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that can't be opened gives an empty string, which is enough for a failure message.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class SmokeTest : public ::testing::TestWithParam<WindowRun> {};

TEST_P(SmokeTest, TheProgramDrawsTheTestSceneInARealWindow) {
    const WindowRun& run = GetParam();
    const auto dir = engine::sdl::test::freshDir(std::string("smoke-") + run.name);
    const auto shot = dir / "shot.png";
    const std::string size = std::to_string(run.w) + "x" + std::to_string(run.h);
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed; the mixer still opens
    // In a sanitizer build, the X and GL libraries' own leftovers are not ours to report.
    setenv("LSAN_OPTIONS", "suppressions=" ZANDREL_LSAN_SUPPRESSIONS, 1);
    // The -a option lets xvfb-run find a free server number, so runs can overlap. The 1280x1024
    // screen is larger than each window tested, the tallest being 960.
    const int rc = runLogged({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", ZANDREL_PROGRAM, "--scene", "test",
                              "--frames", "20", "--window", size, "--screenshot", shot.string()},
                             dir / "run.log");
    // Stops here on failure, since the checks below need the screenshot.
    ASSERT_EQ(rc, 0) << "the program failed; its output:\n" << readAll(dir / "run.log");

    engine::sdl::SurfacePtr file(IMG_Load(shot.c_str()));
    const engine::sdl::test::Picture image(file.get());
    ASSERT_TRUE(image.ok()) << "no screenshot at " << shot;
    ASSERT_EQ(image.width(), run.w);
    ASSERT_EQ(image.height(), run.h);

    // Works out, from the window size alone, where content points should land, using the engine's
    // own display and letterbox code.
    engine::Log log;
    engine::Display display(log);
    display.setPhysicalSize(run.w, run.h);
    const engine::sdl::Letterbox box = engine::sdl::Letterbox::fromScreen(display.screen());
    const auto pixel = [&](double x, double y) {
        const engine::Point at = box.toWindow({x, y});
        // The cast drops the fraction and so picks the pixel that contains the point: 12.7 reads
        // pixel 12.
        return image.at(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    for (const Check& c : run.checks)
        EXPECT_TRUE(engine::sdl::test::colourNear(pixel(c.x, c.y), c.r, c.g, c.b, 4))
            << run.name << ": " << c.what << " at content (" << c.x << ", " << c.y << ")";

    // The title is written: light pixels in its line, none of them magenta or red.
    int light = 0;
    // Half-unit steps make 42 rows of 440 samples, 18480 in all. The limit of 400 therefore counts
    // samples, and one window pixel may be counted more than once.
    for (double y = 205; y < 226; y += 0.5)
        for (double x = 50; x < 270; x += 0.5) {
            const Rgba p = pixel(x, y);
            light += p.r > 200 && p.g > 200 && p.b > 200;
        }
    EXPECT_GT(light, 400) << run.name << ": the title's text";

    // The sprite shows frame 1 of its sheet: the pixels of the sheet image
    // where the frame's texture rectangle says, placed by its colour rectangle.
    const std::filesystem::path sheetFile = std::filesystem::path(ZANDREL_ASSETS) / kSpriteSheet;
    // Without the sheet image the sprite part is skipped and the test still passes.
    if (!std::filesystem::exists(sheetFile)) return;
    engine::sdl::SurfacePtr sheetFileImage(IMG_Load(sheetFile.c_str()));
    const engine::sdl::test::Picture sheet(sheetFileImage.get());
    ASSERT_TRUE(sheet.ok());
    const engine::SpriteFrame frame = sheets::enemyHitVFX::getSpriteSheetData().frames.at(0);
    // Offsets from the frame's top left corner. The same offset is used in the sheet and in the
    // drawn sprite, which ties the two rectangles together.
    for (const auto& [du, dv] : {std::pair{12, 80}, std::pair{60, 78}, std::pair{100, 82}, std::pair{100, 50}}) {
        const int u = frame.textureRect.x + du, v = frame.textureRect.y + dv;
        const Rgba want = sheet.at(u, v);
        // A see-through pixel would be blended with the background and could not be compared with
        // the sheet's colour.
        ASSERT_EQ(want.a, 255) << "the probe needs an opaque sheet pixel";
        // Adding 0.5 aims at the middle of the scaled sheet pixel, away from its edges, where
        // rounding could pick a neighbour.
        const double x = kSpriteLeft + kSpriteScale * (frame.spriteColorRect.x + du + 0.5);
        const double y = kSpriteTop + kSpriteScale * (frame.spriteColorRect.y + dv + 0.5);
        // The tolerance is 6 here, against 4 for the scene's checks.
        EXPECT_TRUE(engine::sdl::test::colourNear(pixel(x, y), want.r, want.g, want.b, 6))
            << run.name << ": sheet pixel (" << u << ", " << v << ") drawn at content (" << x << ", " << y << ")";
    }
}

// The three shapes put the bands in different places: at the sides for 600 x 600, above and below
// for the others. The last argument names each test after its run.
INSTANTIATE_TEST_SUITE_P(
    WindowSizes, SmokeTest,
    ::testing::Values(
        WindowRun{"default", 540, 960,
                  with(sceneChecks(), {{"cover in the top band", probes::kTopCover.x, probes::kTopCover.y,
                                        probes::kTopCover.r, probes::kTopCover.g, probes::kTopCover.b},
                                       {"bottom band", 160, 500, 0, 0, 0}})},
        // Not 2:3: black bands left and right.
        WindowRun{"square", 600, 600,
                  with(sceneChecks(), {{"left band", -40, 240, 0, 0, 0}, {"right band", 360, 240, 0, 0, 0},
                                       {"left band, top", -70, 10, 0, 0, 0}})},
        // Tall: bands above and below, the covering art showing in the top one.
        WindowRun{"tall", 400, 900,
                  with(sceneChecks(), {{"cover in the top band", probes::kTopCover.x, probes::kTopCover.y,
                                        probes::kTopCover.r, probes::kTopCover.g, probes::kTopCover.b},
                                       {"top band above the cover", 160, -100, 0, 0, 0},
                                       {"bottom band", 160, 560, 0, 0, 0}})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::app
