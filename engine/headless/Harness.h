#pragma once
// The headless harness: a runtime on the virtual clock with a fresh temporary
// documents directory, driven by input at content coordinates.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

class RecordingAnalytics;

class Harness {
public:
    explicit Harness(double startMs = 10000, std::uint64_t seed = 1);
    virtual ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Runtime& rt() { return *rt_; }
    const std::filesystem::path& documents() const { return documents_; }
    double now() const { return rt_->now(); }

    void advanceFrames(int n = 1);
    // Advances whole frames until at least ms have passed.
    void advanceMs(double ms);
    // Advances until pred holds; false when maxFrames pass first.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 30 * 60);

    // Input, queued and then played frame by frame.
    void touch(const std::string& phase, double x, double y);  // queued for the next frame only
    void tap(double x, double y);                              // "began", a frame, "ended", a frame
    void swipe(double x0, double y0, double x1, double y1, int steps = 5);
    void drag(double x0, double y0, double x1, double y1, int steps = 5) { swipe(x0, y0, x1, y1, steps); }

    // The alert on screen, and answers to it (1-based button index).
    bool alertShowing();
    std::string alertTitle();
    std::string alertMessage();
    std::vector<std::string> alertButtons();
    void answerAlert(int index);
    void cancelAlert();

    Handle<DisplayObject> find(const std::string& name);
    std::vector<Handle<DisplayObject>> findAll(const std::string& name);
    std::string dump() { return rt_->display().dump(); }
    // What one owner holds. An owner that no Scope was ever made for throws,
    // which fails the test: a renamed owner would otherwise count zero for ever.
    LiveCounts live(const std::string& owner);
    const std::vector<std::string>& logLines() { return rt_->log().lines(); }
    // Analytics events, kept in memory instead of the documents directory.
    const std::vector<std::string>& analyticsEvents() const;

protected:
    // Every frame the harness plays, by any of the calls above, is this one
    // call, so that a harness of its own (the benchmarks') sees each frame.
    virtual void stepFrame();

private:
    std::filesystem::path documents_;
    std::unique_ptr<Runtime> rt_;
    RecordingAnalytics* analytics_ = nullptr;
};

}  // namespace engine
