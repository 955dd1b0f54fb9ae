#pragma once
// The game: one instance of every module on one engine runtime. Each test
// builds a fresh Game, so no module keeps state outside it.
#include "engine/Runtime.h"

namespace zandrel {

class Game {
public:
    explicit Game(engine::Runtime& rt);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Runtime& rt() { return rt_; }
    // Runs the entry script.
    void start();

private:
    engine::Runtime& rt_;
};

}  // namespace zandrel
