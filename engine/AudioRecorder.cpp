/*
 * Simulates playback on a clock passed in, so that sounds end by time alone. Each play is stored
 * by channel with its start and total length; settle moves those whose time is up into finished_,
 * and pollFinished hands that list out once. Pauses and suspends push the start forward by the
 * time held, so that time does not count as played.
 */
#include "engine/AudioRecorder.h"

#include <algorithm>

namespace engine {

AudioRecorder::AudioRecorder(std::function<Ticks()> clock) : clock_(std::move(clock)) {}

std::optional<int> AudioRecorder::load(const std::string& path, bool stream) {
    calls_.push_back(AudioCall{"load", 0, path, 0, stream ? 1.0 : 0.0});
    if (missing_.count(path)) return std::nullopt;
    const int h = nextHandle_++;
    handles_[h] = path;
    return h;
}

void AudioRecorder::release(int handle) {
    auto it = handles_.find(handle);
    calls_.push_back(AudioCall{"release", 0, it == handles_.end() ? "" : it->second, 0, 0});
    if (it != handles_.end()) handles_.erase(it);
}

void AudioRecorder::play(int channel, int handle, int plays) {
    auto it = handles_.find(handle);
    const std::string path = it == handles_.end() ? "" : it->second;
    calls_.push_back(AudioCall{"play", channel, path, plays, 0});
    auto len = lengths_.find(path);
    // The default 500 ms is 1500 ticks, so three plays in a row last 4500.
    const Ticks one = msToTicks(len == lengths_.end() ? kDefaultLengthMs : len->second);
    // An expired play on this channel is first moved to finished_ and then forgotten there.
    // Otherwise the next poll would report its ending as that of the new play.
    settle();
    forgetFinished(channel);
    plays_[channel] = Play{path, now(), plays <= 0 ? 0 : one * plays, false, 0};
}

void AudioRecorder::stop(int channel) {
    calls_.push_back(AudioCall{"stop", channel, "", 0, 0});
    settle();
    plays_.erase(channel);
    forgetFinished(channel);
}

void AudioRecorder::pause(int channel) {
    calls_.push_back(AudioCall{"pause", channel, "", 0, 0});
    // A play whose time is already up must end here rather than be held as paused.
    settle();
    auto it = plays_.find(channel);
    if (it == plays_.end() || it->second.paused) return;
    it->second.paused = true;
    it->second.pausedAt = now();
}

void AudioRecorder::resume(int channel) {
    calls_.push_back(AudioCall{"resume", channel, "", 0, 0});
    auto it = plays_.find(channel);
    if (it == plays_.end() || !it->second.paused) return;
    // A play started at 0, paused at 600 and resumed at 900 gets start 300, so it has still run
    // for 600 ticks.
    it->second.start += now() - it->second.pausedAt;
    it->second.paused = false;
}

void AudioRecorder::setVolume(int channel, double volume) {
    calls_.push_back(AudioCall{"volume", channel, "", 0, volume});
}

void AudioRecorder::settle() {
    const Ticks t = now();
    for (auto it = plays_.begin(); it != plays_.end();) {
        const Play& p = it->second;
        if (!p.paused && p.length > 0 && t - p.start >= p.length) {
            finished_.push_back(it->first);
            it = plays_.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioRecorder::forgetFinished(int channel) {
    finished_.erase(std::remove(finished_.begin(), finished_.end(), channel), finished_.end());
}

std::vector<int> AudioRecorder::pollFinished() {
    settle();
    std::vector<int> out;
    out.swap(finished_);
    return out;
}

void AudioRecorder::setSuspended(bool suspended) {
    calls_.push_back(AudioCall{"suspend", 0, "", 0, suspended ? 1.0 : 0.0});
    // A repeated suspend must not overwrite suspendedAt_, or the time held so far would count as
    // played.
    if (suspended == suspended_) return;
    if (suspended) {
        settle();
        suspendedAt_ = clock_();
        suspended_ = true;
        return;
    }
    const Ticks held = clock_() - suspendedAt_;
    suspended_ = false;
    for (auto& [channel, p] : plays_) {
        // Both times move, or resume would add the suspended span twice. For a play paused at 600
        // and a suspend from 700 to 1000, start moves by 300 and pausedAt to 900; a resume at 1000
        // adds the other 100, which makes the full 400.
        p.start += held;
        p.pausedAt += held;
    }
}

void AudioRecorder::setLength(const std::string& path, double ms) { lengths_[path] = ms; }

void AudioRecorder::setMissing(const std::string& path) { missing_.insert(path); }

std::vector<AudioCall> AudioRecorder::callsOf(const std::string& op) const {
    std::vector<AudioCall> out;
    for (const AudioCall& c : calls_)
        if (c.op == op) out.push_back(c);
    return out;
}

std::string AudioRecorder::playing(int channel) {
    settle();
    auto it = plays_.find(channel);
    return it == plays_.end() ? std::string{} : it->second.path;
}

}  // namespace engine
