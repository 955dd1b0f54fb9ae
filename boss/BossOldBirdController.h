#pragma once
// Until it is built, the Old Bird's shell game does nothing: it never runs,
// so its mini-game is never live and its sprites' hooks never act.
namespace zandrel {

class Game;

class BossOldBirdController {
public:
    explicit BossOldBirdController(Game&) {}
    // From the game's setup to its removal.
    bool returnActive() const { return false; }
};

}  // namespace zandrel
