#include "shell/Game.h"

#include "shell/DeviceController.h"
#include "shell/LoadDataController.h"

namespace zandrel {

Game::Game(engine::Runtime& rt)
    : rt_(rt),
      deviceController_(std::make_unique<DeviceController>(*this)),
      loadDataController_(std::make_unique<LoadDataController>(*this)) {}

Game::~Game() = default;

void Game::start() { rt_.log().line("game: started"); }

}  // namespace zandrel
