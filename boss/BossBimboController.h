#pragma once
// Until it is built, the Bimbo's heart game does nothing: it never runs, so
// its mini-game is never live and the heart never comes out.
namespace zandrel {

class Game;

class BossBimboController {
public:
    explicit BossBimboController(Game&) {}
    // From the game's setup to its removal.
    bool returnActive() const { return false; }
    void startBimboHeartAtk() {}
};

}  // namespace zandrel
