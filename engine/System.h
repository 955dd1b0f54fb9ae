#pragma once
// System services of the phone platform: its name, web addresses, vibration,
// local time, native alerts and the application's suspend/resume/exit events.
// Nothing here blocks: alert answers and events reach the game through the
// Poster, in a later input phase.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {

struct LocalTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 = Sunday .. 6 = Saturday
};

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

// kind "clicked" with the button's 1-based index (the phone platform counts
// buttons from 1), or kind "cancelled" with index 0.
struct AlertAnswer {
    std::string kind;
    int index = 0;
};

using AlertCallback = std::function<void(const AlertAnswer&)>;
using AppEventListener = std::function<void(const std::string& name)>;
using URLOpener = std::function<bool(const std::string& url)>;

class System {
public:
    static constexpr const char* kPlatformKey = "host.platform";

    // Declares "host.platform" (default "Android") if nobody has yet.
    System(Settings& settings, Log& log, Poster poster);

    std::string platformName() const;
    void setPlatformName(const std::string& name);

    // Only http:// and https:// addresses are opened; others are refused and
    // logged by their scheme only. Returns whether the address was opened:
    // the host hook's answer, or true when no hook is set (headless).
    bool openURL(const std::string& url);
    void setURLOpener(URLOpener opener) { opener_ = std::move(opener); }
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }

    void vibrate();
    int vibrations() const { return vibrations_; }

    // The real clock unless a value is injected.
    LocalTime localTime() const;
    void setLocalTime(std::optional<LocalTime> time) { localTime_ = time; }
    std::int64_t wallSeconds() const;
    void setWallSeconds(std::optional<std::int64_t> seconds) { wallSeconds_ = seconds; }

    // Alerts are shown one at a time in the order asked. 1 to 3 buttons, else
    // std::invalid_argument. The callback may be empty.
    void showAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                   AlertCallback callback);
    const Alert* currentAlert() const { return alerts_.empty() ? nullptr : &alerts_.front().alert; }
    std::size_t alertsWaiting() const { return alerts_.empty() ? 0 : alerts_.size() - 1; }
    // Every alert shown so far, in order, for tests and the harness.
    const std::vector<Alert>& alertHistory() const { return history_; }
    // Close the shown alert (false when there is none or the index is not one
    // of its buttons) and post its answer.
    bool answerAlert(int index);
    bool cancelAlert();
    // While an alert is showing the game gets no input.
    bool modalOpen() const { return !alerts_.empty(); }

    // Keyed by (name, owner, key): adding an existing key or removing a
    // missing one does nothing; both are safe during a dispatch, and a
    // listener added during one misses that event.
    void addEventListener(const std::string& name, const std::string& owner, const std::string& key,
                          AppEventListener listener);
    void removeEventListener(const std::string& name, const std::string& owner, const std::string& key);
    void removeOwner(const std::string& owner);
    int countListeners(const std::string& owner) const;
    // Posts the dispatch ("applicationSuspend", "applicationResume",
    // "applicationExit") to the next input phase.
    void sendEvent(const std::string& name);

private:
    struct QueuedAlert {
        Alert alert;
        AlertCallback callback;
    };
    struct Listener {
        std::uint64_t serial;
        std::string name;
        std::string owner;
        std::string key;
        AppEventListener fn;
    };

    void close(AlertAnswer answer);
    void dispatch(const std::string& name);

    Settings& settings_;
    Log& log_;
    Poster poster_;
    URLOpener opener_;
    std::vector<std::string> openedURLs_;
    int vibrations_ = 0;
    std::optional<LocalTime> localTime_;
    std::optional<std::int64_t> wallSeconds_;
    std::deque<QueuedAlert> alerts_;
    std::vector<Alert> history_;
    std::vector<Listener> listeners_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
