/*
 * Drives the desktop host from outside: the tests push SDL events into the queue, call iterate()
 * with counter readings of their own choosing, then compare the frames run, the application
 * events, the touches, the files or the pixels with fixed expectations. SetUp() builds the session
 * and the runtime, startHost() opens the window on them, and record() has to run before the events
 * it is meant to catch. A pushed event waits in the queue until the next at(). In the default 600
 * x 600 window the 320 x 480 content is drawn at scale 1.25, with a band 100 pixels wide on the
 * left and on the right.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/TestScene.h"
#include "engine/Files.h"
#include "engine/Runtime.h"
#include "engine/System.h"
#include "engine/sdl/AlertLayout.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/sdl/SdlSession.h"

namespace engine::sdl {
namespace {

constexpr std::uint64_t kFreq = test::kCounterFreq;
constexpr std::uint64_t kFrame = test::kCounterFrame;

// The host in a window of the offscreen video driver, driven by counter
// readings the test chooses.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test::freshDir("host");
        test::useHeadlessDrivers();
        session_ = std::make_unique<SdlSession>(log_, true, false);
        ASSERT_TRUE(session_->ok());
        rt_ = std::make_unique<Runtime>(test::runtimeIn(dir_));
    }
    // Takes things down in the reverse of the order they were built: the host was constructed on
    // *rt_ and has to go before it, and the session that opened SDL goes last. Resetting an empty
    // pointer does nothing, so a test that never started a host, or has already called this
    // itself, can still pass through here.
    void TearDown() override {
        host_.reset();
        rt_.reset();
        session_.reset();
    }
    void startHost(int w = 600, int h = 600) {
        host_ = std::make_unique<DesktopHost>(*rt_, test::offscreenHost(dir_ / "assets", w, h));
        ASSERT_TRUE(host_->ok());
        // Counter reading 0 is the origin for the readings given to at(), so at(kFrame) is one
        // frame later.
        host_->start(0);
        // Pumping first moves what the window's creation caused into SDL's queue, where the flush
        // can drop it. Left there, such events would be handled in the first at() together with
        // the test's own.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
    }
    // Iterates at the given counter reading.
    bool at(std::uint64_t counter) { return host_->iterate(counter); }
    // SDL_PushEvent takes a non-const pointer but copies the event into its queue, so a caller's
    // local event may go out of scope straight afterwards.
    void push(const SDL_Event& e) { SDL_PushEvent(const_cast<SDL_Event*>(&e)); }
    // Needs startHost() first, since the event carries the ID of the host's window. Only the event
    // is made: the real window is neither minimised nor closed nor deprived of focus by it.
    void window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        e.window.windowID = SDL_GetWindowID(host_->window());
        push(e);
    }
    void mouse(Uint32 type, Point windowPoint, Uint8 button = SDL_BUTTON_LEFT) {
        test::pushMouse(type, windowPoint, button);
    }
    void key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        push(e);
    }
    // Records application events and screen-wide touches with the frame they arrive in.
    void record() {
        // The frame number is read when the listener runs, not when the event was pushed, so
        // "applicationSuspend@3" means that frame 3 delivered it.
        for (const char* name : {"applicationSuspend", "applicationResume", "applicationExit"})
            rt_->system().addEventListener(name, "test", "rec", [this](const std::string& n) {
                events_.push_back(n + "@" + std::to_string(rt_->frame()));
            });
        // Coordinates are content points cut to whole numbers: a press at window point (300, 300)
        // is logged as "began 160,240", from (300 - 100) / 1.25 and 300 / 1.25.
        rt_->touch().addScreen("test", "rec", [this](const TouchEvent& e) {
            touches_.push_back(e.phase + " " + std::to_string(static_cast<int>(e.x)) + "," +
                               std::to_string(static_cast<int>(e.y)));
        });
    }

    // Declared ahead of the session that is given it, so it is destroyed after the session.
    Log log_;
    std::filesystem::path dir_;
    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<DesktopHost> host_;
    // Neither this nor touches_ is emptied by SetUp() or TearDown(), so a test that calls those
    // itself has to clear what it reads again.
    std::vector<std::string> events_;
    std::vector<std::string> touches_;
};

TEST_F(DesktopHostTest, EngineFramesFollowTheCounterInFixedStepsAtMostFourAtATime) {
    startHost();
    struct Step {
        std::uint64_t counter;
        std::uint64_t frames;  // total so far
    };
    // One frame is due per 1000 counts. The jump from 3000 to 30,000 makes 27 due, but only four
    // run, giving 7 in total. The other 23 are dropped, not owed: 30,999 adds nothing and the next
    // frame comes at 31,000.
    for (const Step s : {Step{999, 0}, Step{1000, 1}, Step{2500, 2}, Step{3000, 3}, Step{30'000, 7}, Step{30'999, 7},
                         Step{31'000, 8}}) {
        at(s.counter);
        EXPECT_EQ(rt_->frame(), s.frames) << "at counter " << s.counter;
    }
    // Engine time follows the frames run, not the counter: 8 frames of 1000 / 30 ms each, about
    // 266.7 ms, though the counter has passed 31 frames' worth.
    EXPECT_DOUBLE_EQ(rt_->now(), 8 * 100 / 3.0);
}

TEST_F(DesktopHostTest, FocusLossSuspendsUntilFocusReturns) {
    startHost();
    record();
    at(kFrame);
    mouse(SDL_MOUSEBUTTONDOWN, {300, 300});
    at(2 * kFrame);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Only 10 counts after frame 2, so no frame is due by the clock; frame 3 is run just to
    // deliver the suspend.
    at(2 * kFrame + 10);
    EXPECT_TRUE(host_->suspended());
    // The suspend and the cancelled touch arrive in the one frame run for them.
    EXPECT_EQ(events_, std::vector<std::string>{"applicationSuspend@3"});
    EXPECT_EQ(touches_, (std::vector<std::string>{"began 160,240", "cancelled 160,240"}));
    // No time passes while suspended, however long it lasts.
    at(500 * kFrame);
    at(900 * kFrame);
    EXPECT_EQ(rt_->frame(), 3u);
    mouse(SDL_MOUSEBUTTONDOWN, {300, 300});  // ignored while suspended
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The resume itself runs no frame. Its event is delivered in the next regular one, frame 4,
    // and the 998 frames' worth of counts since the suspend are not made up.
    at(1000 * kFrame);
    EXPECT_FALSE(host_->suspended());
    EXPECT_EQ(rt_->frame(), 3u) << "the interval restarts at the resume";
    at(1001 * kFrame);
    EXPECT_EQ(rt_->frame(), 4u);
    EXPECT_EQ(events_, (std::vector<std::string>{"applicationSuspend@3", "applicationResume@4"}));
    EXPECT_EQ(touches_.size(), 2u);
}

TEST_F(DesktopHostTest, MinimisingSuspendsAndRestoringWithFocusResumes) {
    startHost();
    record();
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_FOCUS_LOST);  // comes with it: one suspend only
    at(kFrame);
    EXPECT_TRUE(host_->suspended());
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    at(5 * kFrame);
    at(6 * kFrame);
    EXPECT_EQ(events_, (std::vector<std::string>{"applicationSuspend@1", "applicationResume@2"}));
}

TEST_F(DesktopHostTest, ClosingTheWindowSendsExitInOneLastFrameAndQuits) {
    for (const bool viaQuit : {false, true}) {
        // A host that has quit stays quit, so each way of closing gets a session, runtime and host
        // of its own.
        SetUp();
        startHost();
        record();
        at(3 * kFrame);
        if (viaQuit) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            push(e);
        } else {
            window(SDL_WINDOWEVENT_CLOSE);
        }
        // Three frames have run and the fourth is not yet due, so frame 4 is the extra one that
        // carries the exit. The later reading of 100 frames adds none.
        EXPECT_FALSE(at(3 * kFrame + 10));
        EXPECT_TRUE(host_->quit());
        EXPECT_EQ(events_, std::vector<std::string>{"applicationExit@4"});
        EXPECT_FALSE(at(100 * kFrame));
        EXPECT_EQ(rt_->frame(), 4u);
        // The next round expects exactly one exit event, and the list outlives TearDown().
        events_.clear();
        TearDown();
    }
}

// A save's sync to disk waits until the frame that made it is shown; the
// exit frame's save is on disk when the host has quit.
TEST_F(DesktopHostTest, SavesReachTheDiskAfterTheirFrameIsShown) {
    startHost();
    // Reads with a plain stream instead of rt_->files(), so it sees what has reached the disk and
    // not a write still pending. If the file is missing, getline leaves the line empty.
    const auto onDisk = [this] {
        std::ifstream in(dir_ / "documents" / "data.txt");
        std::string line;
        std::getline(in, line);
        return line;
    };
    std::vector<std::string> seenInFrame;
    rt_->timers().after(0, [&] { rt_->files().writeWhole("data.txt", "first\n"); }, "test");
    rt_->frames().attach("test", "look", [&] { seenInFrame.push_back(onDisk()); });
    rt_->system().addEventListener("applicationExit", "test", "save",
                                   [&](const std::string&) { rt_->files().writeWhole("data.txt", "exit\n"); });
    at(kFrame);
    EXPECT_EQ(seenInFrame, std::vector<std::string>{""}) << "not yet within the frame";
    EXPECT_EQ(onDisk(), "first");
    EXPECT_EQ(rt_->files().readLines("data.txt").lines, std::vector<std::string>{"first"});
    window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(at(2 * kFrame));
    EXPECT_EQ(onDisk(), "exit");
    EXPECT_EQ(rt_->files().pendingCommits(), 0u);
}

TEST_F(DesktopHostTest, TheMouseIsOneFingerAtContentPointsEvenOutsideTheWindow) {
    startHost();  // 600 x 600: scale 1.25, content from x 100
    record();
    // Window points become content points by (x - 100) / 1.25 and y / 1.25. So (150, 100) gives
    // 40,80, and the release at (-20, 700) gives -96,560: it is not clamped to the window, and the
    // finger still gets its end.
    mouse(SDL_MOUSEBUTTONDOWN, {150, 100});
    mouse(SDL_MOUSEMOTION, {200, 125});
    mouse(SDL_MOUSEBUTTONDOWN, {10, 10}, SDL_BUTTON_RIGHT);  // other buttons are not fingers
    mouse(SDL_MOUSEBUTTONUP, {-20, 700});
    mouse(SDL_MOUSEMOTION, {300, 300});  // no button held: nothing
    at(kFrame);
    EXPECT_EQ(touches_, (std::vector<std::string>{"began 40,80", "moved 80,100", "ended -96,560"}));
}

TEST_F(DesktopHostTest, AnAlertIsAModalPanelAnsweredByAClickWhileTheClockRuns) {
    startHost();
    record();
    std::vector<std::string> answers;
    rt_->system().showAlert("Game Network Init Failed", "No keys.", {"Cancel", "Learn More"},
                            [&](const AlertAnswer& a) { answers.push_back(a.kind + std::to_string(a.index)); });
    const TextMeasurer measure = [this](const std::string& f, double s, const std::string& t) {
        return host_->fonts().measure(f, s, t);
    };
    // Laid out with the host's own fonts, because the buttons' places depend on measured text.
    const AlertLayout layout = layoutAlert(*rt_->system().currentAlert(), measure);
    const Bounds& second = layout.buttons[1];
    const Point onSecond = host_->letterbox().toWindow({(second.xMin + second.xMax) / 2, (second.yMin + second.yMax) / 2});
    const Point onFirst = host_->letterbox().toWindow({layout.buttons[0].xMin + 3, layout.buttons[0].yMin + 3});

    // Pressed on one button and released on the other: no answer.
    mouse(SDL_MOUSEBUTTONDOWN, onFirst);
    mouse(SDL_MOUSEBUTTONUP, onSecond);
    at(kFrame);
    at(2 * kFrame);
    EXPECT_TRUE(rt_->system().modalOpen());
    EXPECT_EQ(rt_->frame(), 2u) << "the game clock runs under the alert";
    // What counts is where the button goes down and where it comes up: the motion to (10, 10) in
    // between does not spoil the click. Answers count buttons from 1, so the second one gives
    // "clicked2".
    mouse(SDL_MOUSEBUTTONDOWN, onSecond);
    mouse(SDL_MOUSEMOTION, {10, 10});
    mouse(SDL_MOUSEBUTTONUP, onSecond);
    at(3 * kFrame);
    EXPECT_FALSE(rt_->system().modalOpen());
    EXPECT_EQ(answers, std::vector<std::string>{"clicked2"});
    EXPECT_TRUE(touches_.empty()) << "clicks on the panel never reach the game";

    rt_->system().showAlert("Success", "The photo has been uploaded.", {"OK"},
                            [&](const AlertAnswer& a) { answers.push_back(a.kind + std::to_string(a.index)); });
    // Escape answers without choosing a button, which is reported as "cancelled" with index 0.
    key(SDLK_ESCAPE);
    at(4 * kFrame);
    EXPECT_EQ(answers, (std::vector<std::string>{"clicked2", "cancelled0"}));
    mouse(SDL_MOUSEBUTTONDOWN, onSecond);
    at(5 * kFrame);
    // The button's centre need not fall on a whole content point, so the expected touch goes
    // through the host's own conversion and the same rounding.
    const Point c = host_->input().toContent(static_cast<int>(onSecond.x), static_cast<int>(onSecond.y));
    EXPECT_EQ(touches_, std::vector<std::string>{"began " + std::to_string(static_cast<int>(roundPoint(c.x))) + "," +
                                                 std::to_string(static_cast<int>(roundPoint(c.y)))})
        << "with no alert the mouse is the finger again";
}

TEST_F(DesktopHostTest, TextsAndOwnSizeImagesGetTheirRealSizes) {
    test::writePng(dir_ / "assets" / "iceWall.png", 30, 20, [](int, int) { return test::Rgba{9, 9, 9, 255}; });
    startHost();
    auto text = rt_->display().newText({}, "Floor 12", kSystemBold, 20, "test");
    EXPECT_DOUBLE_EQ(text->width(), host_->fonts().measure(kSystemBold, 20, "Floor 12").width);
    // Guards the check above: if the runtime still used its headless text sizes, the two widths
    // would be equal.
    EXPECT_NE(text->width(), headlessTextSize(kSystemBold, 20, "Floor 12").width);
    rt_->display().declareImageSize("iceWall.png", 300, 200);
    auto wall = rt_->display().newImage({}, "iceWall.png", "test");
    EXPECT_DOUBLE_EQ(wall->width(), 30) << "the file's own size wins on the desktop";
    EXPECT_DOUBLE_EQ(wall->height(), 20);
}

TEST_F(DesktopHostTest, AResizedWindowKeepsTheContentLetterboxed) {
    startHost(600, 600);
    EXPECT_DOUBLE_EQ(rt_->display().screen().screenOriginX, -80);
    SDL_SetWindowSize(host_->window(), 320, 960);
    window(SDL_WINDOWEVENT_SIZE_CHANGED);
    at(kFrame);
    // For 320 x 960 the width is the tighter limit, so the scale is 320 / 320 = 1 and the 480
    // spare pixels of height split into bands of 240. Window point (0, 240) is then content point
    // (0, 0).
    EXPECT_DOUBLE_EQ(rt_->display().screen().contentScale, 1);
    EXPECT_DOUBLE_EQ(rt_->display().screen().screenOriginX, 0);
    EXPECT_DOUBLE_EQ(rt_->display().screen().screenOriginY, -240);
    record();
    mouse(SDL_MOUSEBUTTONDOWN, {0, 240});
    at(2 * kFrame);
    EXPECT_EQ(touches_, std::vector<std::string>{"began 0,0"});
}

// The software renderer draws into the window's own surface: SDL is told not
// to back that surface with a texture of an accelerated renderer, which
// would load the GL driver for nothing.
TEST_F(DesktopHostTest, TheSoftwareRendererKeepsTheWindowSurfaceOffTheGraphicsDriver) {
    // Drops any value set in the program before this point, so the "0" found below was set by
    // startHost().
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    startHost();
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(host_->renderer(), &info), 0);
    EXPECT_STREQ(info.name, "software");
    ASSERT_NE(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), nullptr);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "0");
}

TEST_F(DesktopHostTest, AScreenshotAfterTheLastFrameHoldsTheTestScene) {
    startHost(600, 600);
    zandrel::app::TestScene scene(*rt_);
    scene.start();
    const auto shot = dir_ / "shot.png";
    host_->stopAfterFrame(5, shot);
    // The host ends the loop by returning false once the requested frame is done. The limit of 100
    // frames makes the test fail instead of running forever if it never does.
    std::uint64_t t = 0;
    while (at(t += kFrame)) ASSERT_LT(t, 100 * kFrame);
    EXPECT_EQ(rt_->frame(), 6u) << "five frames and the exit frame";
    ASSERT_TRUE(host_->screenshotSaved());
    SurfacePtr file(IMG_Load(shot.c_str()));
    const test::Picture image(file.get());
    ASSERT_TRUE(image.ok());
    ASSERT_EQ(image.width(), 600);
    ASSERT_EQ(image.height(), 600);
    // Probes are given in content points while the picture is in window pixels, so each one goes
    // through the letterbox first.
    const auto pixel = [&](double x, double y) {
        const Point p = host_->letterbox().toWindow({x, y});
        return image.at(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    namespace pr = zandrel::app::probes;
    for (const zandrel::app::Probe& p : {pr::kBackground, pr::kSolidRect, pr::kHalfWhite, pr::kFillAlpha,
                                         pr::kTurnedCentre, pr::kTurnedCorner, pr::kScaledFar, pr::kLine})
        EXPECT_TRUE(test::colourNear(pixel(p.x, p.y), p.r, p.g, p.b, 4)) << "at (" << p.x << ", " << p.y << ")";
    // The content covers x from 100 to 500 in the picture, so 50 and 560 both lie in the bands.
    EXPECT_TRUE(test::colourNear(image.at(50, 300), 0, 0, 0)) << "the left band is black";
    EXPECT_TRUE(test::colourNear(image.at(560, 20), 0, 0, 0)) << "the right band is black";
}

}  // namespace
}  // namespace engine::sdl
