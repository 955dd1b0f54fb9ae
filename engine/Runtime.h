#pragma once
// The engine runtime: one clock, one fixed frame order, and every subsystem
// of the platform layer. Backends (headless, desktop) drive advanceFrame().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Sprites.h"
#include "engine/Timers.h"
#include "engine/Touch.h"
#include "engine/Tweens.h"

namespace engine {

class Files;
class Settings;
class System;
class GameNetwork;
class SocialClient;
class Analytics;

struct RuntimeConfig {
    double startMs = 0;
    std::uint64_t seed = 0;
    std::filesystem::path documents;  // the app's documents directory
    std::filesystem::path assets;     // read-only art and audio
};

// What one owner holds alive, for teardown checks.
struct LiveCounts {
    int objects = 0, timers = 0, tweens = 0, listeners = 0, frameListeners = 0, appListeners = 0;
    int sheets = 0, sprites = 0, sounds = 0, bodies = 0;
    int total() const {
        return objects + timers + tweens + listeners + frameListeners + appListeners + sheets + sprites + sounds +
               bodies;
    }
};

enum class Phase { Idle, Input, Timers, Tweens, Sprites, Frame, Collisions, Particles, Render };

class Runtime {
public:
    explicit Runtime(RuntimeConfig config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Log& log() { return log_; }
    Display& display() { return display_; }
    Touch& touch() { return touch_; }
    Tweens& tweens() { return tweens_; }
    Timers& timers() { return timers_; }
    FrameListeners& frames() { return frames_; }
    Random& random() { return random_; }
    Files& files() { return *files_; }
    Settings& settings() { return *settings_; }
    System& system() { return *system_; }
    GameNetwork& gameNetwork() { return *gameNetwork_; }
    SocialClient& social() { return *social_; }
    Analytics& analytics() { return *analytics_; }
    Sprites& sprites() { return sprites_; }
    Audio& audio() { return audio_; }
    Particles& particles() { return particles_; }
    Physics& physics() { return physics_; }
    void setGameNetwork(std::unique_ptr<GameNetwork> n);
    void setSocialClient(std::unique_ptr<SocialClient> s);
    void setAnalytics(std::unique_ptr<Analytics> a);

    const RuntimeConfig& config() const { return config_; }
    double now() const { return ticksToMs(ticks_); }
    Ticks nowTicks() const { return ticks_; }
    std::uint64_t frame() const { return frame_; }
    Phase phase() const { return phase_; }

    // One engine frame: the clock moves 100 ticks, then input, timers,
    // tweens, sprite events, per-frame listeners, collisions, particles, render.
    void advanceFrame();
    // Runs in the next input phase, in arrival order with the touches.
    void post(std::function<void()> fn);
    // A raw finger event at content coordinates, delivered in the next input phase.
    void queueTouch(const std::string& phase, double x, double y);
    // Phase 8, on the desktop.
    void setRenderer(std::function<void()> render) { render_ = std::move(render); }

    LiveCounts live(const std::string& owner) const;
    // Owners that a Scope was ever made for, also after the scope has gone:
    // a count of an owner never made says nothing, so tests must not ask it.
    void noteOwner(const std::string& owner) { owners_.insert(owner); }
    bool knownOwner(const std::string& owner) const { return owners_.count(owner) != 0; }
    const std::set<std::string>& owners() const { return owners_; }

private:
    struct Input {
        std::string phase;  // empty for a posted callback
        double x = 0, y = 0;
        std::function<void()> fn;
    };
    void runInput();

    RuntimeConfig config_;
    Ticks ticks_;
    std::uint64_t frame_ = 0;
    Phase phase_ = Phase::Idle;
    Log log_;
    Random random_;
    Display display_;
    Touch touch_;
    Tweens tweens_;
    Timers timers_;
    FrameListeners frames_;
    Sprites sprites_;
    Audio audio_;
    Particles particles_;
    Physics physics_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<System> system_;
    std::unique_ptr<GameNetwork> gameNetwork_;
    std::unique_ptr<SocialClient> social_;
    std::unique_ptr<Analytics> analytics_;
    std::vector<Input> inputs_;
    std::function<void()> render_;
    std::set<std::string> owners_;
};

}  // namespace engine
