#pragma once
// The credits page. Until its logo button is built, the page is its picture.
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class CreditsController {
public:
    explicit CreditsController(Game& game);
    void creditsScreen();
    void setupCreditsScreen();
    void removeCreditsListeners();

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
