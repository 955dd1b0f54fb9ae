#pragma once
// The story layer: the ending picture and its message.
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class StoryDisplayController {
public:
    explicit StoryDisplayController(Game& game);
    void removeStoryDisplayed();

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
