#pragma once
// Audio channels 1..32 over an AudioDevice: reserved channels, automatic
// choice of a free channel, kept per-channel volumes, and sounds and streams
// loaded by path. Runtime owns one, on the headless recorder by default.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/AudioDevice.h"

namespace engine {

class Log;
class AudioRecorder;

struct SoundId {
    int value = 0;  // 0: never returned by a load
    bool isNull() const { return value == 0; }
    bool operator==(const SoundId&) const = default;
};

// How many times a play runs.
struct Loops {
    int plays = 1;  // 0 for ever
    static Loops once() { return {1}; }
    static Loops times(int n) { return {n < 1 ? 1 : n}; }
    static Loops forever() { return {0}; }
};

struct PlayOptions {
    std::optional<int> channel;  // none: the lowest channel neither reserved nor busy
    Loops loops = Loops::once();
};

class Audio {
public:
    Audio(Log& log, std::unique_ptr<AudioDevice> device);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Swaps the backend; refused (logged) once anything is loaded.
    bool setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }
    // The headless recorder, while it is the device; else null.
    AudioRecorder* recorder() { return recorder_; }

    // Channels 1..n are never chosen automatically.
    void reserveChannels(int n);
    int reservedChannels() const { return reserved_; }

    // A missing file gives a silent placeholder handle and a log line.
    SoundId loadSound(const std::string& path, const std::string& owner);
    SoundId loadStream(const std::string& path, const std::string& owner);
    // Stops the channels it plays on and releases it; a second call does nothing.
    void dispose(SoundId sound);
    bool loaded(SoundId sound) const;
    bool isPlaceholder(SoundId sound) const;

    // The channel it plays on, or none when no channel is free (or the call
    // is refused). A given channel is stopped first.
    std::optional<int> play(SoundId sound, PlayOptions options = {});

    // Channel 0 or above 32 is a logged no-op; the *All functions act on all.
    void stop(int channel);
    void stopAll();
    void pause(int channel);
    void pauseAll();
    void resume(int channel);
    void resumeAll();
    // Clamped to [0, 1] and kept across plays.
    void setVolume(double volume, int channel);
    double volume(int channel) const;

    bool isPlaying(int channel);  // playing and not paused
    bool isPaused(int channel);
    bool isBusy(int channel);  // playing or paused
    // What the channel plays, or a null id.
    SoundId soundOn(int channel);

    // Host suspend: the mix holds, channel states stay.
    void setSuspended(bool suspended);

    void disposeOwner(const std::string& owner);
    int countSounds(const std::string& owner) const;

private:
    struct Sound {
        std::string path;
        std::string owner;
        bool stream = false;
        std::optional<int> handle;  // none: placeholder
    };
    struct Channel {
        int sound = 0;  // 0: idle
        bool paused = false;
        double volume = 1;
    };
    SoundId load(const std::string& path, bool stream, const std::string& owner);
    bool validChannel(int channel, const char* what);
    void collectFinished();
    void stopChannel(int channel);
    Channel& at(int channel) { return channels_[static_cast<std::size_t>(channel - 1)]; }
    const Channel& at(int channel) const { return channels_[static_cast<std::size_t>(channel - 1)]; }

    Log& log_;
    std::unique_ptr<AudioDevice> device_;
    AudioRecorder* recorder_ = nullptr;
    std::array<Channel, kAudioChannels> channels_{};
    std::map<int, Sound> sounds_;
    int nextSound_ = 1;
    int reserved_ = 0;
    bool everLoaded_ = false;
};

}  // namespace engine
