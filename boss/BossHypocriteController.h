#pragma once
// Until it is built, the Hypocrite's timing-bar game does nothing: it never
// runs, so its mini-game is never live, and a try asked of it starts nothing.
namespace zandrel {

class Game;

class BossHypocriteController {
public:
    explicit BossHypocriteController(Game&) {}
    // From the game's setup to its removal.
    bool returnActive() const { return false; }
    void startHypocriteGame() {}
};

}  // namespace zandrel
