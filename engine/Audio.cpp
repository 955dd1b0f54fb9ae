/*
 * Maps sounds and numbered channels onto a device. Sounds are kept under ids that count up from 1,
 * and each channel holds the id it plays, or 0 when idle, with its pause flag and volume. The
 * device ends sounds by itself, so channel state can be stale until collectFinished has run; the
 * calls that read or change what a channel plays run it first. A device must be in place before
 * the others are used, as they call it without a check.
 */
#include "engine/Audio.h"

#include <algorithm>

#include "engine/AudioRecorder.h"
#include "engine/Log.h"

namespace engine {

Audio::Audio(Log& log, std::unique_ptr<AudioDevice> device) : log_(log) { setDevice(std::move(device)); }

Audio::~Audio() = default;

bool Audio::setDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) return false;
    // Handles in sounds_ belong to the device that gave them out and mean nothing to another. The
    // flag stays set even after every sound is disposed.
    if (everLoaded_) {
        log_.line("audio: the device cannot change once sounds are loaded");
        return false;
    }
    device_ = std::move(device);
    // A borrowed pointer into device_, renewed with each swap so that it cannot outlive its
    // device.
    recorder_ = dynamic_cast<AudioRecorder*>(device_.get());
    // A new device is taken to start at volume 1, so only channels with another volume are sent to
    // it.
    for (int ch = 1; ch <= kAudioChannels; ++ch)
        if (at(ch).volume != 1) device_->setVolume(ch, at(ch).volume);
    return true;
}

void Audio::reserveChannels(int n) {
    if (n < 0 || n > kAudioChannels) log_.line("audio: " + std::to_string(n) + " channels cannot be reserved");
    // Reserving 40 is logged and becomes 32, after which a play without a given channel finds
    // none.
    reserved_ = std::clamp(n, 0, kAudioChannels);
}

SoundId Audio::load(const std::string& path, bool stream, const std::string& owner) {
    // Set before the result is known, so even a missing file fixes the device.
    everLoaded_ = true;
    Sound s{path, owner, stream, device_->load(path, stream)};
    if (!s.handle) log_.line("audio: " + path + " not found; it plays silent");
    const int id = nextSound_++;
    sounds_[id] = std::move(s);
    return SoundId{id};
}

SoundId Audio::loadSound(const std::string& path, const std::string& owner) { return load(path, false, owner); }

SoundId Audio::loadStream(const std::string& path, const std::string& owner) { return load(path, true, owner); }

bool Audio::loaded(SoundId sound) const { return sounds_.count(sound.value) != 0; }

bool Audio::isPlaceholder(SoundId sound) const {
    auto it = sounds_.find(sound.value);
    return it != sounds_.end() && !it->second.handle;
}

void Audio::dispose(SoundId sound) {
    auto it = sounds_.find(sound.value);
    if (it == sounds_.end()) return;
    // A channel whose sound has already ended becomes idle here, and so gets no needless stop
    // below.
    collectFinished();
    for (int ch = 1; ch <= kAudioChannels; ++ch)
        if (at(ch).sound == sound.value) stopChannel(ch);
    // The channels are stopped first, so the device is not still playing the handle it gives up.
    if (it->second.handle) device_->release(*it->second.handle);
    sounds_.erase(it);
}

bool Audio::validChannel(int channel, const char* what) {
    if (channel >= 1 && channel <= kAudioChannels) return true;
    log_.line(std::string("audio: ") + what + " on channel " + std::to_string(channel) + " ignored");
    return false;
}

void Audio::collectFinished() {
    // Channel numbers are checked because at() indexes the array without a check. The volume is
    // left as it is, since it outlasts the sound.
    for (int ch : device_->pollFinished()) {
        if (ch < 1 || ch > kAudioChannels) continue;
        at(ch).sound = 0;
        at(ch).paused = false;
    }
}

void Audio::stopChannel(int channel) {
    Channel& c = at(channel);
    if (c.sound == 0) return;
    device_->stop(channel);
    c.sound = 0;
    c.paused = false;
}

std::optional<int> Audio::play(SoundId sound, PlayOptions options) {
    auto it = sounds_.find(sound.value);
    if (it == sounds_.end()) {
        log_.line("audio: play of a sound that is not loaded");
        return std::nullopt;
    }
    collectFinished();
    int channel = 0;
    if (options.channel) {
        if (!validChannel(*options.channel, "play")) return std::nullopt;
        channel = *options.channel;
        // The device expects an idle channel. This runs before the placeholder test below, so a
        // silent sound also cuts off what the channel was playing.
        stopChannel(channel);
    } else {
        // With 4 channels reserved the search starts at 5 and ends at the first idle one.
        for (int ch = reserved_ + 1; ch <= kAudioChannels && channel == 0; ++ch)
            if (at(ch).sound == 0) channel = ch;
        if (channel == 0) return std::nullopt;
    }
    // A placeholder keeps the call sound (the caller gets its channel) but plays nothing.
    if (!it->second.handle) return channel;
    device_->play(channel, *it->second.handle, options.loops.plays);
    at(channel).sound = sound.value;
    at(channel).paused = false;
    return channel;
}

void Audio::stop(int channel) {
    if (!validChannel(channel, "stop")) return;
    collectFinished();
    stopChannel(channel);
}

void Audio::stopAll() {
    collectFinished();
    for (int ch = 1; ch <= kAudioChannels; ++ch) stopChannel(ch);
}

void Audio::pause(int channel) {
    if (!validChannel(channel, "pause")) return;
    collectFinished();
    Channel& c = at(channel);
    if (c.sound == 0 || c.paused) return;
    device_->pause(channel);
    c.paused = true;
}

void Audio::pauseAll() {
    for (int ch = 1; ch <= kAudioChannels; ++ch) pause(ch);
}

void Audio::resume(int channel) {
    if (!validChannel(channel, "resume")) return;
    collectFinished();
    Channel& c = at(channel);
    if (c.sound == 0 || !c.paused) return;
    device_->resume(channel);
    c.paused = false;
}

// Also resumes channels that were paused one by one before a pauseAll, since nothing records which
// call paused them.
void Audio::resumeAll() {
    for (int ch = 1; ch <= kAudioChannels; ++ch) resume(ch);
}

void Audio::setVolume(double volume, int channel) {
    if (!validChannel(channel, "volume")) return;
    const double v = volume >= 0 ? std::min(volume, 1.0) : 0.0;  // NaN counts as silence
    at(channel).volume = v;
    device_->setVolume(channel, v);
}

double Audio::volume(int channel) const {
    return channel >= 1 && channel <= kAudioChannels ? at(channel).volume : 0;
}

bool Audio::isBusy(int channel) {
    if (channel < 1 || channel > kAudioChannels) return false;
    collectFinished();
    return at(channel).sound != 0;
}

bool Audio::isPlaying(int channel) { return isBusy(channel) && !at(channel).paused; }

bool Audio::isPaused(int channel) { return isBusy(channel) && at(channel).paused; }

SoundId Audio::soundOn(int channel) { return isBusy(channel) ? SoundId{at(channel).sound} : SoundId{}; }

void Audio::setSuspended(bool suspended) { device_->setSuspended(suspended); }

void Audio::disposeOwner(const std::string& owner) {
    // The ids are gathered first because dispose erases from sounds_, which would invalidate the
    // iterator of a loop over it.
    std::vector<int> mine;
    for (const auto& [id, s] : sounds_)
        if (s.owner == owner) mine.push_back(id);
    for (int id : mine) dispose(SoundId{id});
}

int Audio::countSounds(const std::string& owner) const {
    int n = 0;
    for (const auto& [id, s] : sounds_)
        if (s.owner == owner) ++n;
    return n;
}

}  // namespace engine
