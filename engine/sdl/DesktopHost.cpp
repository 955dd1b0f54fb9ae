/*
 * Runs the engine in an SDL window: each pass of iterate handles waiting events, runs the engine
 * frames the clock says are due and presents at most one picture. Drawing happens inside the
 * engine's frame through the renderer callback, which drawInRender_ turns on for the frame worth
 * showing; drawn_ then tells iterate there is something to present. The constructor hangs
 * callbacks into the runtime that use objects owned here, and the destructor takes them out, so
 * the runtime must outlive the host. Callers check ok() after construction, because a failed
 * window or renderer leaves the later members null, and call start before the first iterate.
 */
#include "engine/sdl/DesktopHost.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/System.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlAudioDevice.h"

namespace engine::sdl {

namespace {

RendererPtr makeRenderer(SDL_Window* window, bool software, Log& log) {
    RendererPtr r;
    if (!software) r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Reached when software was asked for or the accelerated renderer could not be made, so a null
    // result means that the software one failed as well.
    if (!r) r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!r) log.line(std::string("host: no renderer: ") + SDL_GetError());
    return r;
}

}  // namespace

DesktopHost::DesktopHost(Runtime& rt, const HostConfig& config)
    : rt_(rt),
      log_(rt.log()),
      clock_(config.counterFrequency ? config.counterFrequency : SDL_GetPerformanceFrequency()) {
    // SDL would otherwise back the software renderer's window with a GL
    // texture, loading the whole GL driver for a picture drawn on the CPU.
    if (config.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.window.width,
                                   config.window.height, SDL_WINDOW_RESIZABLE));
    if (!window_) {
        log_.line(std::string("host: no window: ") + SDL_GetError());
        return;
    }
    renderer_ = makeRenderer(window_.get(), config.softwareRenderer, log_);
    if (!renderer_) return;

    // Members are destroyed in reverse order of declaration: router, overlay, scene and the caches
    // go before the renderer and window they work with. Keep that order in the header when adding
    // one.
    images_ = std::make_unique<ImageLibrary>(renderer_.get(), config.assets, log_);
    fonts_ = std::make_unique<FontCache>(FontLocator(config.assets / "fonts", config.fontFallback), log_);
    scene_ = std::make_unique<SceneRenderer>(renderer_.get(), *images_, *fonts_);
    // The measurer holds the bare cache pointer and is used by both the overlay and the display.
    // The destructor gives the display another measurer before the cache goes away.
    FontCache* fonts = fonts_.get();
    const TextMeasurer measure = [fonts](const std::string& font, double size, const std::string& text) {
        return fonts->measure(font, size, text);
    };
    overlay_ = std::make_unique<AlertOverlay>(rt_.system(), measure);
    // Capturing the mouse keeps motion and release events coming when a drag leaves the window, so
    // a touch begun inside can still end.
    router_ = std::make_unique<InputRouter>(
        *overlay_, [this](const std::string& phase, double x, double y) { rt_.queueTouch(phase, x, y); },
        [](bool on) { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); });

    Display& display = rt_.display();
    display.setTextMeasurer(measure);
    ImageLibrary* images = images_.get();
    display.setImageSizeProvider(
        [images](const std::string& path, double& w, double& h) { return images->fileSize(path, w, h); });
    rt_.system().setURLOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    if (!rt_.audio().setDevice(std::make_unique<SdlAudioDevice>(config.assets, log_)))
        log_.line("host: sounds were loaded before the host started; they stay silent");
    Sprites& sprites = rt_.sprites();
    scene_->setSheets([&sprites](int id) { return sprites.sheet(id); });
    Particles& particles = rt_.particles();
    scene_->setParticles([&particles](int id, const std::function<void(const ParticleView&)>& visit) {
        particles.forEachParticle(id, visit);
    });
    // Catch-up frames and the last frame run by exit pass through here with drawInRender_ off and
    // cost no drawing.
    rt_.setRenderer([this] {
        if (drawInRender_) drawAll();
    });
    // Saves sync to disk after the frame is shown, in the wait for the next.
    rt_.files().setDeferredCommits(true);
    // Sets the letterbox and the pointer mapping now, as the first frame may come before any
    // resize event.
    resized();
}

// The body runs while the members still exist, so the callbacks are gone before the caches and the
// scene they point to. It also runs after a failed construction, where it merely resets the hooks.
DesktopHost::~DesktopHost() {
    rt_.files().setDeferredCommits(false);
    rt_.setRenderer(nullptr);
    rt_.system().setURLOpener(nullptr);
    rt_.display().setTextMeasurer(headlessTextSize);
    rt_.display().setImageSizeProvider(nullptr);
}

void DesktopHost::stopAfterFrame(std::uint64_t frame, std::filesystem::path screenshot) {
    stopFrame_ = frame;
    screenshot_ = std::move(screenshot);
}

void DesktopHost::resized() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    if (pw <= 0 || ph <= 0) return;  // minimised
    rt_.display().setPhysicalSize(pw, ph);
    box_ = Letterbox::fromScreen(rt_.display().screen());
    // Mouse events come in window units, the letterbox in output pixels. A window 540 units wide
    // with an output of 1080 pixels gives a factor of 2; a window size of 0 gives 1 instead of a
    // division by zero.
    router_->setMapping(box_, ww > 0 ? static_cast<double>(pw) / ww : 1, wh > 0 ? static_cast<double>(ph) / wh : 1);
}

// Clears the whole output to black first, so the area around the content holds no remains of
// earlier pictures, and draws the overlay after the scene to put it on top. Nothing reaches the
// screen until iterate presents it.
void DesktopHost::drawAll() {
    SDL_Renderer* r = renderer_.get();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(r, &pw, &ph);
    scene_->draw(rt_.display(), box_);
    overlay_->draw(*scene_, box_, pw, ph);
    scene_->endPass();
    drawn_ = true;
}

void DesktopHost::runFrame(bool draw) {
    drawInRender_ = draw;
    rt_.advanceFrame();
    drawInRender_ = false;
    // A stopFrame_ of 0 means no stop was asked for. Testing for "less than" rather than "not
    // equal" also ends the run when the stop frame had already passed at the time of the request.
    if (stopFrame_ == 0 || rt_.frame() < stopFrame_ || quit_) return;
    // A catch-up frame was not drawn, so its picture is made here. The screenshot must be taken
    // before the picture is presented, as SDL leaves the back buffer undefined afterwards, and
    // before exit advances the engine by one more frame.
    if (!draw) drawAll();
    if (!screenshot_.empty()) screenshotSaved_ = saveScreenshot(renderer_.get(), screenshot_, log_);
    exit();
}

void DesktopHost::exit() {
    if (quit_) return;
    // Set before the last frame runs, so a second close or quit event cannot send the exit event
    // again.
    quit_ = true;
    // The exit event gets one last input phase; whatever it saves is on
    // disk when the loop ends.
    rt_.system().sendEvent("applicationExit");
    rt_.advanceFrame();
    rt_.files().commitPending();
}

void DesktopHost::suspend() {
    // Minimising can bring both a minimised and a focus-lost event; the second one finds
    // suspended_ set and does nothing.
    if (suspended_ || quit_) return;
    router_->focusLost();
    rt_.system().sendEvent("applicationSuspend");
    runFrame(true);  // delivers the event (and a cancelled touch) before time stops
    // The frame just run may have been the stop frame, in which case exit has already done its
    // work.
    if (quit_) return;
    suspended_ = true;
    clock_.pause();
    rt_.audio().setSuspended(true);
}

// Unlike suspend, this runs no frame: the event waits for the next one due. The clock restarts at
// the reading of the current pass, so the time away is not counted and this same pass finds 0
// frames due.
void DesktopHost::resume(std::uint64_t counterNow) {
    if (!suspended_ || quit_) return;
    suspended_ = false;
    clock_.resume(counterNow);
    rt_.audio().setSuspended(false);
    rt_.system().sendEvent("applicationResume");
}

void DesktopHost::handleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_CLOSE:
            exit();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            resized();
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            suspend();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Focus and restore events can come in either order. Each resumes only when the other
            // condition holds too, so a restored window without focus stays suspended.
            if (!(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)) resume(now_);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) resume(now_);
            break;
        default:
            break;
    }
}

void DesktopHost::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        exit();
    } else if (e.type == SDL_WINDOWEVENT) {
        // Window and quit events get through even while suspended, since they are what can wake or
        // end the host; other input is dropped until then.
        handleWindow(e.window);
    } else if (!suspended_) {
        router_->handle(e);
    }
}

void DesktopHost::start(std::uint64_t counterNow) {
    now_ = counterNow;
    clock_.start(counterNow);
    exposed_ = true;
}

bool DesktopHost::iterate(std::uint64_t counterNow) {
    if (!ok() || quit_) return false;
    now_ = counterNow;
    SDL_Event e;
    while (!quit_ && SDL_PollEvent(&e)) handle(e);
    const int due = quit_ ? 0 : clock_.framesDue(counterNow);
    // Only the last frame of a late iteration is drawn: the others would be
    // overwritten before anyone saw them.
    for (int i = 0; i < due && !quit_; ++i) runFrame(i == due - 1);
    // Repaints an uncovered or resized window when no frame was drawn in this pass, for instance
    // while suspended, without advancing the engine.
    if (!quit_ && !drawn_ && exposed_) drawAll();
    if (drawn_) {
        SDL_RenderPresent(renderer_.get());
        // The start-up benchmark times the program up to this line.
        if (!shownOnce_) log_.line("host: first frame shown");
        shownOnce_ = true;
    }
    drawn_ = false;
    exposed_ = false;
    rt_.files().commitPending();
    return !quit_;
}

int DesktopHost::run() {
    if (!ok()) return 1;
    const std::uint64_t freq = SDL_GetPerformanceFrequency();
    start(SDL_GetPerformanceCounter());
    while (iterate(SDL_GetPerformanceCounter())) {
        if (suspended_) {
            // With a null event pointer SDL leaves the event in the queue, where iterate picks it
            // up. The loop thus sleeps until something happens or 250 ms pass.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }
        // Counter units become whole milliseconds, rounded down so as to wake early rather than
        // late: 20,500 units at 1,000,000 per second give 20 ms. The cap of 33 ms, about one
        // frame, keeps events from waiting longer.
        const std::uint64_t wait = clock_.untilNext(SDL_GetPerformanceCounter()) * 1000 / freq;
        if (wait > 0) SDL_Delay(static_cast<Uint32>(std::min<std::uint64_t>(wait, 33)));
    }
    return 0;
}

}  // namespace engine::sdl
