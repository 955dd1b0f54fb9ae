#pragma once
// Usage analytics: started once with the application key, then named events.
// Events before a start with a key are dropped, as the real service would.
// The key itself is never written anywhere.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/System.h"

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void init(const std::string& key) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

// Appends "YYYY-MM-DD HH:MM:SS <clock ms> <name>" lines to "analytics.log";
// the clock is the engine's (whole ms), the date and time the local ones.
class LocalAnalytics final : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.log";

    LocalAnalytics(Files& files, const System& system, std::function<double()> clockMs, Log& log);

    void init(const std::string& key) override;
    void logEvent(const std::string& name) override;

private:
    Files& files_;
    const System& system_;
    std::function<double()> clockMs_;
    Log& log_;
    bool started_ = false;
    bool warned_ = false;
};

// Keeps the events in memory for tests and the harness.
class RecordingAnalytics final : public Analytics {
public:
    void init(const std::string& key) override { started_ = started_ || !key.empty(); }
    void logEvent(const std::string& name) override;

    bool started() const { return started_; }
    const std::vector<std::string>& events() const { return events_; }
    std::size_t dropped() const { return dropped_; }

private:
    bool started_ = false;
    std::vector<std::string> events_;
    std::size_t dropped_ = 0;
};

}  // namespace engine
