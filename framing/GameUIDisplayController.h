#pragma once
// The level-end boards' display: the game-over layer.
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class GameUIDisplayController {
public:
    explicit GameUIDisplayController(Game& game);
    void removeGameOverScreen();

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
