#pragma once
// The desktop host's own settings: platform name, window size, documents
// folder, assets root, fallback font and renderer.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine::sdl {

struct WindowSize {
    int width = 540;
    int height = 960;
    bool operator==(const WindowSize&) const = default;
};

struct HostOptions {
    WindowSize window;
    std::filesystem::path documents;  // empty: the platform's per-user folder
    std::filesystem::path assets;
    std::filesystem::path fontFallback;
    bool softwareRenderer = false;  // host.renderer "software"; "auto" tries the graphics card first
};

// Declares the host keys with their defaults (already declared keys keep their values).
void declareHostSettings(Settings& settings);

// "540x960" (blanks allowed around the numbers, 'x' or 'X'); each side 1 to 16384.
std::optional<WindowSize> parseWindowSize(std::string_view text);

// Relative folders are taken beside the executable; a malformed window size
// or an unknown renderer falls back to the default with a log line.
HostOptions readHostOptions(const Settings& settings, const std::filesystem::path& executableDir, Log& log);

}  // namespace engine::sdl
