#pragma once
// A headless harness with a fresh Game on top.
#include <memory>

#include "engine/headless/Harness.h"
#include "shell/Game.h"

namespace zandrel::testing {

class GameHarness : public engine::Harness {
public:
    explicit GameHarness(double startMs = 10000, std::uint64_t seed = 1)
        : engine::Harness(startMs, seed), game_(std::make_unique<Game>(rt())) {}
    ~GameHarness() override { game_.reset(); }
    Game& game() { return *game_; }

private:
    std::unique_ptr<Game> game_;
};

}  // namespace zandrel::testing
