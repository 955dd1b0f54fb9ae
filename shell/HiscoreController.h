#pragma once
// The leaderboard service. Until its registration is built, the hiscore tab
// only opens the service's own screen.
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class HiscoreController {
public:
    explicit HiscoreController(Game& game);
    // Registration with the leaderboard service at every start.
    void connectToGameNetwork();
    void hiscoreScreen();

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
