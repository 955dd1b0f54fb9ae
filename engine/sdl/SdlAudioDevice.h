#pragma once
// The engine's audio channels on SDL2_mixer: channel k is mixer channel
// k - 1. Sounds and streams both load as chunks, because the mixer's single
// music stream has no channel volume. A file that is missing is tried as
// ".wav", then ".ogg", before it counts as missing. Endings are reported by
// a per-play effect whose done callback only sets an atomic flag; the frame
// loop collects them.
#include <array>
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/sdl/SdlPtr.h"

namespace engine::sdl {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the mixer; without a sound device every call is a quiet no-op.
    SdlAudioDevice(std::filesystem::path assetsRoot, Log& log);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool open() const { return open_; }

    std::optional<int> load(const std::string& path, bool stream) override;
    void release(int handle) override;
    void play(int channel, int handle, int plays) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int channel, double volume) override;
    std::vector<int> pollFinished() override;
    void setSuspended(bool suspended) override;

    // The file a path resolves to: itself, else ".wav", else ".ogg"; empty when none exists.
    std::filesystem::path resolve(const std::string& path) const;

private:
    struct Slot {
        std::atomic<bool> ended{false};  // set from the mixer's thread
        bool active = false;             // a play we started that has not been reported or stopped
    };
    bool valid(int channel) const { return open_ && channel >= 1 && channel <= kAudioChannels; }

    std::filesystem::path root_;
    Log& log_;
    bool open_ = false;
    std::map<int, ChunkPtr> chunks_;
    int nextHandle_ = 1;
    std::array<Slot, kAudioChannels> slots_;
    bool suspended_ = false;
    std::set<int> heldBySuspend_;  // channels the suspend paused, to resume after it
};

}  // namespace engine::sdl
