/*
 * Carries the game's requests to the phone platform and hands alert answers and application events
 * back through the poster, not by direct calls. Alert requests join a queue whose front is the
 * alert showing; answering or cancelling it takes it off, which brings up the next one, and posts
 * its callback. An event is posted by name, and its listeners are looked up only when that post
 * runs. Times come from the system clock unless a value was injected.
 */
#include "engine/System.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {

std::string lowered(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative above 0x7f, hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "https://host/..." with a host and no blanks or control characters, which
// a host hook might otherwise pass on to a program as something else.
bool openable(const std::string& url) {
    const std::string lower = lowered(url);
    std::size_t rest = 0;
    if (lower.rfind("http://", 0) == 0)
        rest = 7;
    else if (lower.rfind("https://", 0) == 0)
        rest = 8;
    else
        return false;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Compared as unsigned, so bytes from 0x80 up (UTF-8 text) pass instead of looking like
        // negative control characters.
        return u <= 0x20 || u == 0x7f;
    });
}

// What a refused address may show in the log: its scheme, if it has a
// plausible one, never its host, path or query (addresses come from settings).
std::string schemeOf(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 16) return "none";
    const std::string scheme = url.substr(0, colon);
    const bool plain = std::all_of(scheme.begin(), scheme.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
    return plain ? lowered(scheme) : "none";
}

}  // namespace

System::System(Settings& settings, Log& log, Poster poster)
    : settings_(settings), log_(log), poster_(std::move(poster)) {
    // A key declared earlier keeps its own default.
    if (!settings_.isDeclared(kPlatformKey)) settings_.declare(kPlatformKey, "Android");
}

std::string System::platformName() const {
    const std::string name = settings_.get(kPlatformKey);
    return name.empty() ? "Android" : name;
}

void System::setPlatformName(const std::string& name) { settings_.set(kPlatformKey, name); }

bool System::openURL(const std::string& url) {
    if (!openable(url)) {
        log_.line("system: refused to open an address (scheme " + schemeOf(url) + ")");
        return false;
    }
    // Recorded before the host is asked, so the list also holds addresses the host then fails to
    // open, but not refused ones.
    openedURLs_.push_back(url);
    const bool opened = opener_ ? opener_(url) : true;
    if (!opened) log_.line("system: the host could not open an address");
    return opened;
}

void System::vibrate() {
    ++vibrations_;
    log_.line("vibrate");
}

LocalTime System::localTime() const {
    if (localTime_) return *localTime_;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
#if defined(_WIN32)
    localtime_s(&parts, &now);
#else
    localtime_r(&now, &parts);
#endif
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1; its
    // weekday already has 0 for Sunday.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

std::int64_t System::wallSeconds() const {
    if (wallSeconds_) return *wallSeconds_;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void System::showAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                       AlertCallback callback) {
    // Checked before anything is stored, so a throw leaves the queue and the history as they were.
    if (buttons.empty() || buttons.size() > 3)
        throw std::invalid_argument("System::showAlert: an alert has 1 to 3 buttons");
    Alert alert{title, message, std::move(buttons)};
    alerts_.push_back({alert, std::move(callback)});
    // The history gets the alert when it is asked for, even if it still waits behind another.
    history_.push_back(std::move(alert));
}

bool System::answerAlert(int index) {
    if (alerts_.empty()) return false;
    const int count = static_cast<int>(alerts_.front().alert.buttons.size());
    // With two buttons, 1 and 2 are accepted; 0 or 3 returns false and leaves the alert showing.
    if (index < 1 || index > count) return false;
    close({"clicked", index});
    return true;
}

bool System::cancelAlert() {
    if (alerts_.empty()) return false;
    close({"cancelled", 0});
    return true;
}

// Needs a non-empty queue, which both callers check. The callback is moved out before the pop
// destroys its entry, and it is posted after the pop, so the alert no longer counts as open when
// the callback runs.
void System::close(AlertAnswer answer) {
    AlertCallback callback = std::move(alerts_.front().callback);
    alerts_.pop_front();
    if (callback) poster_([callback = std::move(callback), answer = std::move(answer)] { callback(answer); });
}

void System::addEventListener(const std::string& name, const std::string& owner, const std::string& key,
                              AppEventListener listener) {
    for (const auto& l : listeners_)
        if (l.name == name && l.owner == owner && l.key == key) return;
    // Serials are not reused, so a listener removed and added again under the same key counts as a
    // new one to a dispatch already under way.
    listeners_.push_back({nextSerial_++, name, owner, key, std::move(listener)});
}

void System::removeEventListener(const std::string& name, const std::string& owner, const std::string& key) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.name == name && l.owner == owner && l.key == key; });
}

void System::removeOwner(const std::string& owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner == owner; });
}

int System::countListeners(const std::string& owner) const {
    return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(),
                                          [&](const Listener& l) { return l.owner == owner; }));
}

void System::sendEvent(const std::string& name) {
    // The name is copied into the post, but the System is held by pointer and must still exist
    // when the post runs.
    poster_([this, name] { dispatch(name); });
}

void System::dispatch(const std::string& name) {
    // Who listens now; each is checked again just before its turn, so one
    // removed by an earlier listener is skipped and one added meanwhile waits.
    std::vector<std::uint64_t> due;
    for (const auto& l : listeners_)
        if (l.name == name) due.push_back(l.serial);
    for (const std::uint64_t serial : due) {
        // Looked up by serial because a listener may add or remove entries, which can move the
        // others or invalidate iterators.
        const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                     [&](const Listener& l) { return l.serial == serial; });
        if (it == listeners_.end()) continue;
        const AppEventListener fn = it->fn;  // the entry may go while it runs
        if (fn) fn(name);
    }
}

}  // namespace engine
