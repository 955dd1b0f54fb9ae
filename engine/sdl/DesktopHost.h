#pragma once
// The desktop host: a resizable window showing the 320 x 480 content
// letterboxed at any size, the frame loop on fixed 1/30 s steps, the mouse
// as one finger, window events as application events, and the system's
// alerts as a modal panel. It also gives the runtime its desktop services:
// real text metrics, image file sizes, the mixer as audio device and the
// system's way to open web addresses.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/sdl/AlertOverlay.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/FrameClock.h"
#include "engine/sdl/HostSettings.h"
#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/InputRouter.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlPtr.h"

namespace engine::sdl {

struct HostConfig {
    std::string title;
    WindowSize window;
    std::filesystem::path assets;
    std::filesystem::path fontFallback;
    std::uint64_t counterFrequency = 0;  // 0: the performance counter's
    bool softwareRenderer = false;
};

class DesktopHost {
public:
    DesktopHost(Runtime& rt, const HostConfig& config);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    bool ok() const { return renderer_ != nullptr; }

    // After engine frame `frame` has been drawn: save the picture (when a
    // path is given) and quit as if the window had been closed.
    void stopAfterFrame(std::uint64_t frame, std::filesystem::path screenshot = {});

    // The real-time loop until the window closes; 0 on a clean end.
    int run();
    // One pass of the loop at a counter reading: window and input events,
    // the engine frames now due, drawing. False once the host has quit.
    void start(std::uint64_t counterNow);
    bool iterate(std::uint64_t counterNow);

    bool suspended() const { return suspended_; }
    bool quit() const { return quit_; }
    const Letterbox& letterbox() const { return box_; }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    SDL_Window* window() const { return window_.get(); }
    ImageLibrary& images() { return *images_; }
    FontCache& fonts() { return *fonts_; }
    SceneRenderer& scene() { return *scene_; }
    InputRouter& input() { return *router_; }
    bool screenshotSaved() const { return screenshotSaved_; }

private:
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& w);
    void suspend();
    void resume(std::uint64_t counterNow);
    void exit();
    void resized();
    void drawAll();
    void runFrame(bool draw);

    Runtime& rt_;
    Log& log_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<ImageLibrary> images_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<AlertOverlay> overlay_;
    std::unique_ptr<InputRouter> router_;
    FrameClock clock_;
    Letterbox box_;
    bool drawInRender_ = false;
    bool drawn_ = false;
    bool shownOnce_ = false;
    bool suspended_ = false;
    bool quit_ = false;
    bool exposed_ = false;
    std::uint64_t stopFrame_ = 0;
    std::filesystem::path screenshot_;
    bool screenshotSaved_ = false;
    std::uint64_t now_ = 0;
};

}  // namespace engine::sdl
