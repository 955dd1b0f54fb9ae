#pragma once
// The art of each floor's scene: five layered images per clan, and one
// background per boss.
#include <array>
#include <string_view>

#include "shell/Constants.h"

namespace zandrel {

struct SceneImage {
    std::string_view path;
    double centreY = 0;
    double height = 0;
};

// Images 1 (back) to 5 (front), each 320 wide and centred at x 160.
using SceneArt = std::array<SceneImage, 5>;

// The scene of a clan ("normal" or a character id); the office for any other value.
const SceneArt& sceneArtFor(const Constants& C, std::string_view clan);

// The boss's 320 x 390 background; empty for a character without a boss fight.
std::string_view bossBackgroundFor(const Constants& C, std::string_view boss);

}  // namespace zandrel
