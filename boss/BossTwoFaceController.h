#pragma once
// Until it is built, the Two-Face's clock game does nothing: it never runs,
// so its mini-game is never live, and a try asked of it starts nothing.
namespace zandrel {

class Game;

class BossTwoFaceController {
public:
    explicit BossTwoFaceController(Game&) {}
    // From the game's setup to its removal.
    bool returnActive() const { return false; }
    // Without again the first try; with it a later try after delay ms.
    void startTwoFaceGame(bool /*again*/ = false, double /*delay*/ = 400) {}
};

}  // namespace zandrel
