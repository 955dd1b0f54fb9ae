/*
 * Writes usage events to a log file or keeps them in memory, depending on the class. Neither keeps
 * events that come before an init with a non-empty key: the file writer logs this once, the
 * in-memory one counts them. A later init with an empty key does not undo a start.
 */
#include "engine/Analytics.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// One event is one line, whatever its name holds.
std::string oneLine(std::string text) {
    // Without the cast, UTF-8 bytes from 0x80 up could be negative and would turn into spaces.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return text;
}

}  // namespace

LocalAnalytics::LocalAnalytics(Files& files, const System& system, std::function<double()> clockMs, Log& log)
    : files_(files), system_(system), clockMs_(std::move(clockMs)), log_(log) {}

void LocalAnalytics::init(const std::string& key) {
    if (key.empty()) {
        log_.line("analytics: no application key; events are not recorded");
        return;
    }
    started_ = true;
}

void LocalAnalytics::logEvent(const std::string& name) {
    if (!started_) {
        if (!warned_) log_.line("analytics: events before the start are dropped");
        warned_ = true;
        return;
    }
    const LocalTime t = system_.localTime();
    // Calling an empty std::function would throw, so a missing clock is written as 0.
    const long long ms = clockMs_ ? std::llround(clockMs_()) : 0;
    char stamp[128];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d %lld ", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, ms);
    files_.append(kFileName, stamp + oneLine(name) + "\n");
}

void RecordingAnalytics::logEvent(const std::string& name) {
    if (started_)
        events_.push_back(name);
    else
        ++dropped_;
}

}  // namespace engine
