#pragma once
// Until it is built, the boss scene and HUD do nothing: no boss floor has a
// scene, and a thrown object that a boss's attack sequence asks for is never
// made.
#include <string>

namespace zandrel {

class Game;

class BossDisplayController {
public:
    explicit BossDisplayController(Game&) {}
    // One thrown object of that boss from (x, y).
    void spawnBossAtkObjs(const std::string&, double, double) {}
};

}  // namespace zandrel
