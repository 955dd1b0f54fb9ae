#pragma once
// Until it is built, the Bimbo's heart game is the least front phase: her
// scene stands, her sounds are loaded, and every try is won on the next
// frame, so her fight goes from READY to her death.
#include <string>

#include "boss/BossFrontStandIn.h"
#include "boss/BossSceneRecords.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossBimboController {
public:
    explicit BossBimboController(Game& game);

    void setupBimboBossDifficulty(const BimboBossMode& mode) { mode_ = mode; }
    BossHud showBimboBossLvl(const std::string& bossType);
    void setupBimboBoss() { standIn_.setup(); }
    void startBimboGame() { standIn_.start(); }
    // The boss back in front; the stand-in shows him at once, whatever alpha.
    void animBimboFront(double /*alpha*/) { standIn_.front(); }
    void removeBimboListerners() { standIn_.remove(); }
    void resetBimboVariables() { standIn_.reset(); }
    void pauseBossGame() { standIn_.pause(); }
    void resumeBossGame() { standIn_.resume(); }
    // The heart coming out after the kiss; nothing until the heart game is built.
    void startBimboHeartAtk() {}

    // From the game's setup to its removal.
    bool returnActive() const { return standIn_.active(); }

private:
    Game& game_;
    BimboBossMode mode_;
    BossFrontStandIn standIn_;
};

}  // namespace zandrel
