#pragma once
// What a sound backend offers the channel logic of Audio: loading by path,
// playing on a numbered channel (1..32) and reporting channels that ended.
// The headless recorder and the desktop mixer implement it.
#include <optional>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kAudioChannels = 32;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // A device handle for the file, or none when it is missing or unreadable.
    // Streams (music, jingles) and sounds (effects) play alike on channels.
    virtual std::optional<int> load(const std::string& path, bool stream) = 0;
    virtual void release(int handle) = 0;

    // plays: how many times in a row; 0 for ever. The channel is idle when
    // called (Audio stops it first). A channel's volume holds across plays.
    virtual void play(int channel, int handle, int plays) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;  // 0..1

    // Channels whose sound ended by itself since the last call; a channel
    // stopped through stop() is not reported.
    virtual std::vector<int> pollFinished() = 0;

    // The whole mix held while the application is suspended; channel states
    // set by the game are kept.
    virtual void setSuspended(bool suspended) = 0;
};

}  // namespace engine
