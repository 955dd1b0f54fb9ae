#pragma once
// Story sequences. Until they are built, a story step is over at once.
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class StoryController {
public:
    explicit StoryController(Game& game);
    void playerClanStartStory();
    void introClanStory();
    // The ending of a won run; until it is built, the run's end goes straight
    // to its character announcement.
    void playerClanEndStory();

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
