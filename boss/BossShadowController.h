#pragma once
// Until it is built, the Shadow's bomb game is the least front phase: her
// scene stands, her sounds are loaded, and every try is won on the next
// frame, so her fight goes from READY to her death.
#include <string>

#include "boss/BossFrontStandIn.h"
#include "boss/BossSceneRecords.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossShadowController {
public:
    explicit BossShadowController(Game& game);

    void setupShadowBossDifficulty(const ShadowBossMode& mode) { mode_ = mode; }
    BossHud showShadowBossLvl(const std::string& bossType);
    void setupShadowBoss() { standIn_.setup(); }
    // After a back phase with again.
    void startShadowGame(bool /*again*/ = false) { standIn_.start(); }
    // The boss back in front; the stand-in shows him at once, whatever alpha.
    void animShadowFront(double /*alpha*/) { standIn_.front(); }
    void removeShadowListerners() { standIn_.remove(); }
    void resetShadowVariables() { standIn_.reset(); }
    void pauseBossGame() { standIn_.pause(); }
    void resumeBossGame() { standIn_.resume(); }

    // From the game's setup to its removal.
    bool returnActive() const { return standIn_.active(); }

private:
    Game& game_;
    ShadowBossMode mode_;
    BossFrontStandIn standIn_;
};

}  // namespace zandrel
