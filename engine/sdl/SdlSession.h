#pragma once
// SDL and its image, font and mixer libraries, started for the life of the
// host and shut down in reverse order. Audio is optional: a machine without
// a sound device still runs the game, silently.
#include "engine/Log.h"

namespace engine::sdl {

class SdlSession {
public:
    // video: false for offscreen uses (tests, benchmarks) that need no window system.
    SdlSession(Log& log, bool video = true, bool audio = true);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return ok_; }
    bool audio() const { return audio_; }

private:
    bool ok_ = false;
    bool audio_ = false;
    bool video_ = false;
    bool image_ = false;
    bool ttf_ = false;
};

}  // namespace engine::sdl
