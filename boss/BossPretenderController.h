#pragma once
// Until it is built, the Pretender's stopwatch game is the least front
// phase: his scene stands and every try is won on the next frame, so his
// fight goes from READY to his death.
#include <string>

#include "boss/BossFrontStandIn.h"
#include "boss/BossSceneRecords.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossPretenderController {
public:
    explicit BossPretenderController(Game& game);

    void setupPretenderBossDifficulty(const PretenderBossMode& mode) { mode_ = mode; }
    BossHud showPretenderBossLvl(const std::string& bossType);
    void setupPretenderBoss() { standIn_.setup(); }
    void startPretenderGame() { standIn_.start(); }
    // The boss back in front; the stand-in shows him at once, whatever alpha.
    void animPretenderFront(double /*alpha*/) { standIn_.front(); }
    void removePretenderListerners() { standIn_.remove(); }
    void resetPretenderVariables() { standIn_.reset(); }
    void pauseBossGame() { standIn_.pause(); }
    void resumeBossGame() { standIn_.resume(); }
    // The white flash of a try; nothing until the stopwatch game is built.
    void startFlash() {}

    // From the game's setup to its removal.
    bool returnActive() const { return standIn_.active(); }

private:
    Game& game_;
    PretenderBossMode mode_;
    BossFrontStandIn standIn_;
};

}  // namespace zandrel
