#pragma once
// Until it is built, the Two-Face's clock game is the least front phase: his
// room stands with him on his front sprite, his sounds are loaded, and every
// try is won on the next frame, so his fight goes from READY to his death.
#include <string>

#include "boss/BossFrontStandIn.h"
#include "boss/BossSceneRecords.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossTwoFaceController {
public:
    explicit BossTwoFaceController(Game& game);

    void setupTwoFaceBossDifficulty(const TwoFaceBossMode& mode) { mode_ = mode; }
    BossHud showTwoFaceBossLvl(const std::string& bossType);
    void setupTwoFaceBoss() { standIn_.setup(); }
    // Without again the first try; with it a later try after delay ms.
    void startTwoFaceGame(bool /*again*/ = false, double /*delay*/ = 400) { standIn_.start(); }
    // The boss back in front; the stand-in shows him at once, whatever alpha.
    void animTwoFaceFront(double /*alpha*/) { standIn_.front(); }
    void removeTwoFaceListerners() { standIn_.remove(); }
    void resetTwoFaceVariables() { standIn_.reset(); }
    void pauseBossGame() { standIn_.pause(); }
    void resumeBossGame() { standIn_.resume(); }

    // From the game's setup to its removal.
    bool returnActive() const { return standIn_.active(); }

private:
    Game& game_;
    TwoFaceBossMode mode_;
    BossFrontStandIn standIn_;
};

}  // namespace zandrel
