/*
 * Plays loaded sounds through SDL_mixer and reports which ones ended by themselves. load() hands
 * out handles, play() puts one on a channel, and the mixer's done callback raises that slot's
 * ended flag, which pollFinished() later checks together with active. Channels count from 1 here
 * and from 0 in the mixer. heldBySuspend_ lists the channels to wake when a suspension ends, which
 * keeps them apart from those the game paused itself.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <cmath>
#include <system_error>

#include "engine/sdl/ImageLibrary.h"

namespace engine::sdl {

namespace {

// The effect leaves the samples alone; it exists for its done callback,
// which, unlike the mixer's global one, carries a pointer to our flag.
void passThrough(int, void*, int, void*) {}
// Can run on the mixer's audio thread, so it does no more than one atomic store.
void markEnded(int, void* flag) { static_cast<std::atomic<bool>*>(flag)->store(true); }

bool isFile(const std::filesystem::path& p) {
    // With the error code overload, a failed lookup reads as "not a file" instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(std::filesystem::path assetsRoot, Log& log) : root_(std::move(assetsRoot)), log_(log) {
    // The caller has to start SDL's audio subsystem first; otherwise open_ stays false and load()
    // returns no handles.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        log_.line("host: audio not started, sounds are silent");
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.line(std::string("host: no sound device, sounds are silent: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kAudioChannels);
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    // Halting runs every done callback while the flags still exist.
    Mix_HaltChannel(-1);
    // Chunks go while the mixer is still open.
    chunks_.clear();
    Mix_CloseAudio();
}

std::filesystem::path SdlAudioDevice::resolve(const std::string& path) const {
    if (!staysInside(path)) return {};
    const std::filesystem::path given = root_ / path;
    if (isFile(given)) return given;
    // A missing "theme.mp3" is looked for as "theme.wav", then "theme.ogg"; the first one present
    // wins.
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path other = given;
        other.replace_extension(ext);
        if (isFile(other)) return other;
    }
    return {};
}

std::optional<int> SdlAudioDevice::load(const std::string& path, bool) {
    if (!open_) return std::nullopt;
    const std::filesystem::path file = resolve(path);
    if (file.empty()) return std::nullopt;
    ChunkPtr chunk(Mix_LoadWAV(file.string().c_str()));
    if (!chunk) {
        log_.line("host: cannot decode " + file.filename().string() + ": " + Mix_GetError());
        return std::nullopt;
    }
    // Handles count up and are not reused after release(), so a stale one finds no chunk. Loading
    // a path twice gives two separate handles.
    const int handle = nextHandle_++;
    chunks_.emplace(handle, std::move(chunk));
    return handle;
}

void SdlAudioDevice::release(int handle) {
    const auto it = chunks_.find(handle);
    if (it == chunks_.end()) return;
    // Goes through stop() to clear active. A halt alone would raise ended, and pollFinished()
    // would report the sound as finished.
    for (int ch = 1; ch <= kAudioChannels; ++ch)
        if (Mix_GetChunk(ch - 1) == it->second.get() && Mix_Playing(ch - 1)) stop(ch);
    chunks_.erase(it);  // the mixer also halts any channel still on it
}

void SdlAudioDevice::play(int channel, int handle, int plays) {
    if (!valid(channel)) return;
    const auto it = chunks_.find(handle);
    if (it == chunks_.end()) return;
    const int mix = channel - 1;
    Slot& slot = slots_[static_cast<std::size_t>(mix)];
    slot.active = false;
    Mix_HaltChannel(mix);  // any earlier play's callback runs now, not later
    heldBySuspend_.erase(channel);
    // Reset only after the halt, whose callback raises this flag; in the reverse order the new
    // sound would look finished at once.
    slot.ended.store(false);
    // Registered before the play starts, so even the shortest sound reports its end.
    Mix_RegisterEffect(mix, passThrough, markEnded, &slot.ended);
    // plays is a total, the mixer wants repeats: 3 becomes 2, and 0 or less becomes -1, which
    // loops without end.
    if (Mix_PlayChannel(mix, it->second.get(), plays <= 0 ? -1 : plays - 1) < 0) {
        // Removing the effect also runs markEnded(), but active is still false, so no end is
        // reported.
        Mix_UnregisterAllEffects(mix);
        log_.line(std::string("host: a sound did not start: ") + Mix_GetError());
        return;
    }
    slot.active = true;
    // A sound started during a suspension is held at once and begins when the suspension ends.
    if (suspended_) {
        Mix_Pause(mix);
        heldBySuspend_.insert(channel);
    }
}

void SdlAudioDevice::stop(int channel) {
    if (!valid(channel)) return;
    slots_[static_cast<std::size_t>(channel - 1)].active = false;  // stopped, not ended by itself
    heldBySuspend_.erase(channel);
    Mix_HaltChannel(channel - 1);
}

void SdlAudioDevice::pause(int channel) {
    if (!valid(channel)) return;
    heldBySuspend_.erase(channel);  // the game wants it paused after the suspend too
    Mix_Pause(channel - 1);
}

void SdlAudioDevice::resume(int channel) {
    if (!valid(channel)) return;
    if (suspended_) {
        // Mix_Playing() counts paused channels too, so this only leaves out those with no sound on
        // them.
        if (Mix_Playing(channel - 1)) heldBySuspend_.insert(channel);  // resumes with the application
        return;
    }
    Mix_Resume(channel - 1);
}

void SdlAudioDevice::setVolume(int channel, double volume) {
    if (!valid(channel)) return;
    const double v = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    // Half volume becomes 64 of the mixer's 128.
    Mix_Volume(channel - 1, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

std::vector<int> SdlAudioDevice::pollFinished() {
    std::vector<int> out;
    for (int ch = 1; ch <= kAudioChannels; ++ch) {
        Slot& slot = slots_[static_cast<std::size_t>(ch - 1)];
        if (slot.active && slot.ended.load()) {
            // Clearing active makes each end reported once, though ended stays raised until the
            // next play().
            slot.active = false;
            out.push_back(ch);
        }
    }
    return out;
}

void SdlAudioDevice::setSuspended(bool suspended) {
    // A repeated call with the same state changes nothing.
    if (!open_ || suspended == suspended_) return;
    suspended_ = suspended;
    if (suspended) {
        for (int ch = 1; ch <= kAudioChannels; ++ch)
            if (Mix_Playing(ch - 1) && !Mix_Paused(ch - 1)) {
                Mix_Pause(ch - 1);
                heldBySuspend_.insert(ch);
            }
    } else {
        for (int ch : heldBySuspend_) Mix_Resume(ch - 1);
        heldBySuspend_.clear();
    }
}

}  // namespace engine::sdl
