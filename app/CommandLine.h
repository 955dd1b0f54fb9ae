#pragma once
// The desktop program's flags, for tests and screenshots:
//   --frames N          quit after N engine frames
//   --screenshot FILE   save the window as a PNG after the last frame (needs --frames)
//   --scene test        show the test scene (every kind of object) instead of the game
//   --window WxH        window size, overriding the host setting
//   --software          draw with SDL's software renderer
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/HostSettings.h"

namespace zandrel::app {

struct CommandLine {
    std::uint64_t frames = 0;  // 0: until the window closes
    std::string screenshot;
    bool testScene = false;
    std::optional<engine::sdl::WindowSize> window;
    bool software = false;
    bool help = false;
};

struct ParsedCommandLine {
    std::optional<CommandLine> line;
    std::string error;  // set when line is empty
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usage();

}  // namespace zandrel::app
