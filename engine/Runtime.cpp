/*
 * Builds the subsystems around one clock and steps them through each frame in a fixed order.
 * post() and queueTouch() only append to inputs_, and runInput() hands the entries out when the
 * next input phase comes. Subsystems that need the time read it through callbacks, so they see the
 * value advanceFrame() set before the first phase.
 */
#include "engine/Runtime.h"

#include "engine/Analytics.h"
#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "engine/GameNetwork.h"
#include "engine/Settings.h"
#include "engine/SocialClient.h"
#include "engine/System.h"

namespace engine {

Runtime::Runtime(RuntimeConfig config)
    : config_(std::move(config)),
      ticks_(msToTicks(config_.startMs)),
      random_(config_.seed),
      display_(log_),
      touch_(display_, [this] { return now(); }),
      tweens_(display_, [this] { return ticks_; }),
      timers_([this] { return ticks_; }, [this] { return frame_; }),
      sprites_(display_, log_, [this] { return ticks_; }),
      audio_(log_, std::make_unique<AudioRecorder>([this] { return ticks_; })),
      particles_(display_, random_, log_, [this] { return ticks_; }),
      physics_(display_, log_) {
    const Poster poster = [this](std::function<void()> fn) { post(std::move(fn)); };
    // The order matters: system_ is built on settings_, and the three services below dereference
    // files_ and, for two of them, system_, so those must exist first.
    settings_ = std::make_unique<Settings>(log_);
    files_ = std::make_unique<Files>(config_.documents, log_);
    system_ = std::make_unique<System>(*settings_, log_, poster);
    gameNetwork_ = std::make_unique<LocalGameNetwork>(*files_, *system_, log_, poster);
    social_ = std::make_unique<LocalSocialClient>(*files_, config_.assets, poster, log_);
    analytics_ = std::make_unique<LocalAnalytics>(*files_, *system_, [this] { return now(); }, log_);
}

// Defined here, where the types that the header only forward-declares are complete, as unique_ptr
// needs in order to delete them.
Runtime::~Runtime() = default;

void Runtime::setGameNetwork(std::unique_ptr<GameNetwork> n) { gameNetwork_ = std::move(n); }
void Runtime::setSocialClient(std::unique_ptr<SocialClient> s) { social_ = std::move(s); }
void Runtime::setAnalytics(std::unique_ptr<Analytics> a) { analytics_ = std::move(a); }

void Runtime::post(std::function<void()> fn) { inputs_.push_back(Input{"", 0, 0, std::move(fn)}); }

void Runtime::queueTouch(const std::string& phase, double x, double y) { inputs_.push_back(Input{phase, x, y, {}}); }

void Runtime::runInput() {
    std::vector<Input> batch;
    batch.swap(inputs_);  // what arrives meanwhile waits for the next frame
    for (Input& in : batch) {
        if (in.fn) {
            // Posted callbacks run even while an alert is open. The modal state is asked anew for
            // each touch, so an alert opened by a callback already affects the touches behind it
            // in the batch.
            in.fn();
        } else if (!system_->modalOpen()) {
            touch_.feed(in.phase, in.x, in.y);
        } else if (touch_.touchActive()) {
            // An alert took the screen mid-touch: the touch ends there for the game.
            touch_.feed("cancelled", in.x, in.y);
        }
    }
}

void Runtime::advanceFrame() {
    ticks_ += kTicksPerFrame;
    ++frame_;
    phase_ = Phase::Input;
    runInput();
    phase_ = Phase::Timers;
    timers_.update();
    phase_ = Phase::Tweens;
    tweens_.update();
    phase_ = Phase::Sprites;
    sprites_.update();
    phase_ = Phase::Frame;
    frames_.run();
    phase_ = Phase::Collisions;
    // Comes after timers, tweens and frame listeners, so overlaps are judged on the places objects
    // have reached in this frame.
    physics_.update();
    phase_ = Phase::Particles;
    particles_.update();
    phase_ = Phase::Render;
    if (render_) render_();
    phase_ = Phase::Idle;
}

LiveCounts Runtime::live(const std::string& owner) const {
    LiveCounts c;
    c.objects = display_.liveObjects(owner);
    c.timers = timers_.count(owner);
    c.tweens = tweens_.count(owner);
    c.listeners = touch_.countListeners(owner);
    c.frameListeners = frames_.count(owner);
    c.appListeners = system_->countListeners(owner);
    // Touch, sprite and physics listeners share one figure, while frame and app listeners keep
    // their own.
    c.listeners += sprites_.countListeners(owner) + physics_.countListeners(owner);
    c.sheets = sprites_.countSheets(owner);
    c.sprites = sprites_.countSprites(owner);
    c.sounds = audio_.countSounds(owner);
    c.bodies = physics_.countBodies(owner);
    return c;
}

}  // namespace engine
