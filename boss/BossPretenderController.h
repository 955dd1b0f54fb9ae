#pragma once
// Until it is built, the Pretender's stopwatch game does nothing: it never
// runs, so its mini-game is never live, and neither the flash nor a try
// asked of it starts.
namespace zandrel {

class Game;

class BossPretenderController {
public:
    explicit BossPretenderController(Game&) {}
    // From the game's setup to its removal.
    bool returnActive() const { return false; }
    void startFlash() {}
    void startPretenderGame() {}
};

}  // namespace zandrel
