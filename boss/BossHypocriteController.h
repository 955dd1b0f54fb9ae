#pragma once
// Until it is built, the Hypocrite's timing-bar game is the least front
// phase: his scene stands and every try is won on the next frame, so his
// fight goes from READY to his death.
#include <string>

#include "boss/BossFrontStandIn.h"
#include "boss/BossSceneRecords.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossHypocriteController {
public:
    explicit BossHypocriteController(Game& game);

    void setupHypocriteBossDifficulty(const HypocriteBossMode& mode) { mode_ = mode; }
    BossHud showHypocriteBossLvl(const std::string& bossType);
    void setupHypocriteBoss() { standIn_.setup(); }
    void startHypocriteGame() { standIn_.start(); }
    // The boss back in front; the stand-in shows him at once, whatever alpha.
    void animHypocriteFront(double /*alpha*/) { standIn_.front(); }
    void removeHypocriteListerners() { standIn_.remove(); }
    void resetHypocriteVariables() { standIn_.reset(); }
    void pauseBossGame() { standIn_.pause(); }
    void resumeBossGame() { standIn_.resume(); }

    // From the game's setup to its removal.
    bool returnActive() const { return standIn_.active(); }

private:
    Game& game_;
    HypocriteBossMode mode_;
    BossFrontStandIn standIn_;
};

}  // namespace zandrel
