#include "shell/Game.h"

namespace zandrel {

Game::Game(engine::Runtime& rt) : rt_(rt) {}

Game::~Game() = default;

void Game::start() { rt_.log().line("game: started"); }

}  // namespace zandrel
