#pragma once
// The story page. Until its pager is built, the page is its first picture.
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class InfoController {
public:
    explicit InfoController(Game& game);
    void storyScreen();
    void setupStoryScreen();
    void removeStoryListeners();

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
