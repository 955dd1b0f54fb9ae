/*
 * Drives a Runtime frame by frame without a display, with a temporary directory for its documents
 * and analytics recorded in memory. Touches are only queued, and take effect when a frame is
 * stepped, so the gesture helpers alternate touch() with advanceFrames(). The alert and find calls
 * work on the runtime's current state and play no frame themselves.
 */
#include "engine/headless/Harness.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/Analytics.h"
#include "engine/System.h"

namespace engine {

namespace {
std::filesystem::path makeTempDir() {
    // mkdtemp overwrites the X characters in place, hence the mutable string, and creates a
    // directory of its own for each harness.
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-docs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("harness: cannot make a temporary directory");
    return pattern;
}
}  // namespace

Harness::Harness(double startMs, std::uint64_t seed) : documents_(makeTempDir()) {
    RuntimeConfig config;
    config.startMs = startMs;
    config.seed = seed;
    config.documents = documents_;
    config.assets = documents_ / "assets-none";
    rt_ = std::make_unique<Runtime>(config);
    auto analytics = std::make_unique<RecordingAnalytics>();
    // The runtime takes ownership below; this plain pointer is valid only as long as the runtime
    // keeps the object.
    analytics_ = analytics.get();
    rt_->setAnalytics(std::move(analytics));
    // The game seeds its generator from the wall clock; here that clock is the seed.
    rt_->system().setWallSeconds(static_cast<std::int64_t>(seed));
}

Harness::~Harness() {
    // The runtime goes first, so that nothing in it still uses the directory when it is deleted. A
    // failed deletion is ignored.
    rt_.reset();
    std::error_code ec;
    std::filesystem::remove_all(documents_, ec);
}

LiveCounts Harness::live(const std::string& owner) {
    if (!rt_->knownOwner(owner)) throw std::invalid_argument("live: no scope was ever made for owner \"" + owner + "\"");
    return rt_->live(owner);
}

const std::vector<std::string>& Harness::analyticsEvents() const { return analytics_->events(); }

void Harness::stepFrame() { rt_->advanceFrame(); }

void Harness::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) stepFrame();
}

void Harness::advanceMs(double ms) {
    // The target is fixed once and frames are whole, so time can overshoot: if a frame took 40 ms,
    // asking for 100 would play three. Zero plays none.
    const Ticks target = rt_->nowTicks() + msToTicks(ms);
    while (rt_->nowTicks() < target) stepFrame();
}

bool Harness::runUntil(const std::function<bool()>& pred, int maxFrames) {
    // The condition is tested before each frame and once after the last, so one that already holds
    // costs no frame.
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        stepFrame();
    }
    return pred();
}

void Harness::touch(const std::string& phase, double x, double y) { rt_->queueTouch(phase, x, y); }

void Harness::tap(double x, double y) {
    touch("began", x, y);
    advanceFrames(1);
    touch("ended", x, y);
    advanceFrames(1);
}

void Harness::swipe(double x0, double y0, double x1, double y1, int steps) {
    // Guards the division below; a swipe has at least one "moved".
    steps = steps < 1 ? 1 : steps;
    touch("began", x0, y0);
    advanceFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // The last move lands on the end point: from 0 to 100 in 5 steps gives 20, 40, 60, 80,
        // 100. The whole swipe takes steps + 2 frames.
        const double f = static_cast<double>(i) / steps;
        touch("moved", x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
        advanceFrames(1);
    }
    touch("ended", x1, y1);
    advanceFrames(1);
}

bool Harness::alertShowing() { return rt_->system().currentAlert() != nullptr; }

std::string Harness::alertTitle() {
    const Alert* a = rt_->system().currentAlert();
    // No alert and an empty title look the same here; alertShowing() tells them apart.
    return a ? a->title : "";
}

std::string Harness::alertMessage() {
    const Alert* a = rt_->system().currentAlert();
    return a ? a->message : "";
}

std::vector<std::string> Harness::alertButtons() {
    const Alert* a = rt_->system().currentAlert();
    return a ? a->buttons : std::vector<std::string>{};
}

void Harness::answerAlert(int index) { rt_->system().answerAlert(index); }

void Harness::cancelAlert() { rt_->system().cancelAlert(); }

Handle<DisplayObject> Harness::find(const std::string& name) {
    auto all = findAll(name);
    // The first match is the frontmost one, given the order of findAll().
    return all.empty() ? Handle<DisplayObject>{} : all.front();
}

std::vector<Handle<DisplayObject>> Harness::findAll(const std::string& name) {
    // Front to back, hidden objects included.
    std::vector<Handle<DisplayObject>> out;
    rt_->display().frontToBack([&](DisplayObject& o) {
        if (o.name == name) out.push_back(o.handle());
    });
    return out;
}

}  // namespace engine
