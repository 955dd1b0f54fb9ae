/*
 * Keeps timers and per-frame listeners in two separate lists, each run by its own call. A timer's
 * due time is computed from its start, its period and the firings since it last started or
 * resumed, and an update fires those that have come due. Callbacks may add or cancel entries while
 * a list is being run, so cancelled entries are first only marked dead and are erased once the
 * pass is over.
 */
#include "engine/Timers.h"

#include <algorithm>

namespace engine {

Timers::Timers(std::function<Ticks()> clock, std::function<std::uint64_t()> frameNumber)
    : clock_(std::move(clock)), frame_(std::move(frameNumber)) {}

Timers::Timer Timers::make(const std::string& owner, Ticks period, int count) {
    Timer t;
    t.serial = nextSerial_++;
    t.owner = owner;
    t.start = clock_();
    t.period = period;
    t.count = count;
    t.armedFrame = frame_();
    return t;
}

TimerId Timers::after(double ms, std::function<void()> fn, const std::string& owner) {
    // A delay of zero or less is due at once, but the armed frame still holds it back until an
    // update in another frame.
    Timer t = make(owner, std::max<Ticks>(0, msToTicks(ms)), 1);
    t.once = std::move(fn);
    timers_.push_back(std::move(t));
    return {timers_.back().serial};
}

TimerId Timers::every(double ms, int count, std::function<void(int)> fn, const std::string& owner) {
    // A period of at least one tick keeps successive due times moving forward. A count of 0 or
    // less means no end.
    Timer t = make(owner, std::max<Ticks>(1, msToTicks(ms)), std::max(0, count));
    t.repeat = std::move(fn);
    timers_.push_back(std::move(t));
    return {timers_.back().serial};
}

Timers::Timer* Timers::findTimer(TimerId id) {
    for (Timer& t : timers_)
        if (t.serial == id.serial && t.alive && id.serial != 0) return &t;
    return nullptr;
}

const Timers::Timer* Timers::findTimer(TimerId id) const { return const_cast<Timers*>(this)->findTimer(id); }

double Timers::pause(TimerId id) {
    Timer* t = findTimer(id);
    if (!t) return 0;
    if (!t->paused) {
        t->paused = true;
        // An overdue timer has 0 left, not a negative time. Pausing again returns the same value,
        // since it is stored only once.
        t->left = std::max<Ticks>(0, t->due() - clock_());
    }
    return ticksToMs(t->left);
}

// Moves the start so that the first due time falls after the time left: with period 100, 30 left
// and now 500, start becomes 430 and firings come due at 530, then 630. The total in `fired` is
// kept, so a limited timer does not regain firings.
void Timers::resume(TimerId id) {
    Timer* t = findTimer(id);
    if (!t || !t->paused) return;
    t->paused = false;
    // The next firing comes `left` from now; later ones keep their period.
    t->start = clock_() + t->left - t->period;
    t->firedThisRun = 0;
    t->armedFrame = frame_();
}

void Timers::cancel(TimerId id) {
    // Only marked, as this may be called from a callback while update is running; update erases it
    // at its end.
    if (Timer* t = findTimer(id)) t->alive = false;
}

bool Timers::pending(TimerId id) const { return findTimer(id) != nullptr; }

void Timers::update() {
    const Ticks now = clock_();
    const std::uint64_t frame = frame_();
    // Serials, not pointers, because a callback that adds a timer may reallocate the list. Each
    // timer enters once, so one that is several periods late fires once per update and catches up
    // over later ones.
    std::vector<std::pair<Ticks, std::uint64_t>> due;
    for (const Timer& t : timers_)
        if (t.alive && !t.paused && t.armedFrame != frame && t.due() <= now) due.emplace_back(t.due(), t.serial);
    std::sort(due.begin(), due.end());
    for (const auto& [when, serial] : due) {
        Timer* t = findTimer(TimerId{serial});
        // An earlier callback may have cancelled, paused or rescheduled this timer.
        if (!t || t->paused || t->due() > now) continue;
        ++t->fired;
        ++t->firedThisRun;
        const int firing = t->fired;
        const bool last = t->count != 0 && t->fired >= t->count;
        // Dead before its callback runs, so inside its last firing the timer is no longer pending
        // or counted.
        if (last) t->alive = false;
        if (t->once) {
            auto fn = std::move(t->once);
            fn();
        } else if (t->repeat) {
            // A timer with firings to come keeps its function, and the call uses a copy because
            // the entry may move meanwhile.
            auto fn = last ? std::move(t->repeat) : t->repeat;
            fn(firing);
        }
    }
    std::erase_if(timers_, [](const Timer& t) { return !t.alive; });
}

void Timers::cancelOwner(const std::string& owner) {
    for (Timer& t : timers_)
        if (t.owner == owner) t.alive = false;
}

int Timers::count(const std::string& owner) const {
    int n = 0;
    for (const Timer& t : timers_) n += (t.alive && t.owner == owner) ? 1 : 0;
    return n;
}

int Timers::count() const {
    int n = 0;
    for (const Timer& t : timers_) n += t.alive ? 1 : 0;
    return n;
}

void FrameListeners::attach(const std::string& owner, const std::string& key, std::function<void()> fn) {
    if (attached(owner, key)) return;
    entries_.push_back(Entry{owner, key, std::move(fn)});
}

void FrameListeners::detach(const std::string& owner, const std::string& key) {
    for (Entry& e : entries_)
        if (e.alive && e.owner == owner && e.key == key) e.alive = false;
    // During a run the entries must keep their indexes, so run does the erasing itself when it
    // ends.
    if (!running_) std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

bool FrameListeners::attached(const std::string& owner, const std::string& key) const {
    for (const Entry& e : entries_)
        if (e.alive && e.owner == owner && e.key == key) return true;
    return false;
}

void FrameListeners::run() {
    running_ = true;
    // The size is fixed here, so entries appended by a listener lie beyond the loop's end.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!entries_[i].alive) continue;
        auto fn = entries_[i].fn;  // the list may grow during the call
        fn();
    }
    running_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

void FrameListeners::removeOwner(const std::string& owner) {
    for (Entry& e : entries_)
        if (e.owner == owner) e.alive = false;
    if (!running_) std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

int FrameListeners::count(const std::string& owner) const {
    int n = 0;
    for (const Entry& e : entries_) n += (e.alive && e.owner == owner) ? 1 : 0;
    return n;
}

}  // namespace engine
