#pragma once
// One-shot and repeating timers, and the per-frame listeners.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Clock.h"

namespace engine {

struct TimerId {
    std::uint64_t serial = 0;
    bool operator==(const TimerId&) const = default;
};

class Timers {
public:
    Timers(std::function<Ticks()> clock, std::function<std::uint64_t()> frameNumber);

    TimerId after(double ms, std::function<void()> fn, const std::string& owner);
    // Fires count times (0: for ever); firing k (from 1) is due at start + k * period.
    TimerId every(double ms, int count, std::function<void(int firing)> fn, const std::string& owner);
    // Returns the ms left; 0 on fired, cancelled or null handles.
    double pause(TimerId id);
    void resume(TimerId id);
    void cancel(TimerId id);
    bool pending(TimerId id) const;

    // The timer phase: due timers by due time, then creation order.
    void update();
    void cancelOwner(const std::string& owner);
    int count(const std::string& owner) const;
    int count() const;

private:
    struct Timer {
        std::uint64_t serial = 0;
        std::string owner;
        Ticks start = 0;  // of the current run of periods
        Ticks period = 0;
        int count = 1;    // 0 for ever
        int fired = 0;
        int firedThisRun = 0;
        std::uint64_t armedFrame = 0;  // never fires in the frame that armed it
        bool paused = false;
        Ticks left = 0;
        bool alive = true;
        std::function<void()> once;
        std::function<void(int)> repeat;
        Ticks due() const { return start + (firedThisRun + 1) * period; }
    };
    Timer make(const std::string& owner, Ticks period, int count);
    Timer* findTimer(TimerId id);
    const Timer* findTimer(TimerId id) const;

    std::function<Ticks()> clock_;
    std::function<std::uint64_t()> frame_;
    std::vector<Timer> timers_;
    std::uint64_t nextSerial_ = 1;
};

class FrameListeners {
public:
    void attach(const std::string& owner, const std::string& key, std::function<void()> fn);
    void detach(const std::string& owner, const std::string& key);
    bool attached(const std::string& owner, const std::string& key) const;
    // Listeners attached while this runs wait for the next frame.
    void run();
    void removeOwner(const std::string& owner);
    int count(const std::string& owner) const;

private:
    struct Entry {
        std::string owner, key;
        std::function<void()> fn;
        bool alive = true;
    };
    std::vector<Entry> entries_;
    bool running_ = false;
};

}  // namespace engine
