#pragma once
// The game: one instance of every module on one engine runtime. Each test
// builds a fresh Game, so no module keeps state outside it.
#include <memory>

#include "engine/Runtime.h"
#include "shell/Constants.h"

namespace zandrel {

class DeviceController;
class LoadDataController;

class Game {
public:
    explicit Game(engine::Runtime& rt);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Runtime& rt() { return rt_; }
    const Constants& constants() const { return C; }
    DeviceController& deviceController() { return *deviceController_; }
    LoadDataController& loadDataController() { return *loadDataController_; }
    // Runs the entry script.
    void start();

private:
    engine::Runtime& rt_;
    const Constants C;
    std::unique_ptr<DeviceController> deviceController_;
    std::unique_ptr<LoadDataController> loadDataController_;
};

}  // namespace zandrel
