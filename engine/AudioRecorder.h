#pragma once
// The headless audio device: plays nothing, records every call, and holds a
// channel for a nominal length per play on the virtual clock (500 ms unless
// set for the path), so full channel pools and endings are testable.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/Clock.h"

namespace engine {

struct AudioCall {
    std::string op;  // "load", "release", "play", "stop", "pause", "resume", "volume", "suspend"
    int channel = 0;
    std::string path;  // load, release, play
    int plays = 0;     // play: 0 for ever
    double value = 0;  // volume; load: 1 for a stream; suspend: 1 on, 0 off
    bool operator==(const AudioCall&) const = default;
};

class AudioRecorder : public AudioDevice {
public:
    static constexpr double kDefaultLengthMs = 500;

    explicit AudioRecorder(std::function<Ticks()> clock);

    std::optional<int> load(const std::string& path, bool stream) override;
    void release(int handle) override;
    void play(int channel, int handle, int plays) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int channel, double volume) override;
    std::vector<int> pollFinished() override;
    void setSuspended(bool suspended) override;

    // Test controls.
    void setLength(const std::string& path, double ms);
    void setMissing(const std::string& path);

    const std::vector<AudioCall>& calls() const { return calls_; }
    std::vector<AudioCall> callsOf(const std::string& op) const;
    void clearCalls() { calls_.clear(); }
    // The path playing (or paused) on a channel, empty when idle.
    std::string playing(int channel);

private:
    struct Play {
        std::string path;
        Ticks start = 0;    // shifted by pauses
        Ticks length = 0;   // of all plays; 0 for ever
        bool paused = false;
        Ticks pausedAt = 0;
    };
    // The clock as the mix sees it: held while suspended.
    Ticks now() const { return suspended_ ? suspendedAt_ : clock_(); }
    void settle();
    void forgetFinished(int channel);

    std::function<Ticks()> clock_;
    std::map<int, std::string> handles_;
    int nextHandle_ = 1;
    std::map<std::string, double> lengths_;
    std::set<std::string> missing_;
    std::map<int, Play> plays_;  // by channel
    std::vector<int> finished_;
    std::vector<AudioCall> calls_;
    bool suspended_ = false;
    Ticks suspendedAt_ = 0;
};

}  // namespace engine
