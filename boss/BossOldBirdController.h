#pragma once
// Until it is built, the Old Bird's shell game is the least front phase:
// his scene stands, his sounds are loaded, and every try is won on the next
// frame, so his fight goes from READY to his death.
#include <string>

#include "boss/BossFrontStandIn.h"
#include "boss/BossSceneRecords.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossOldBirdController {
public:
    explicit BossOldBirdController(Game& game);

    void setupOldBirdBossDifficulty(const OldBirdBossMode& mode) { mode_ = mode; }
    BossHud showOldBirdBossLvl(const std::string& bossType);
    void setupOldBirdBoss() { standIn_.setup(); }
    void startOldBirdGame() { standIn_.start(); }
    // The boss back in front; the stand-in shows him at once, whatever alpha.
    void animOldBirdFront(double /*alpha*/) { standIn_.front(); }
    void removeOldBirdListerners() { standIn_.remove(); }
    void resetOldBirdVariables() { standIn_.reset(); }
    void pauseBossGame() { standIn_.pause(); }
    void resumeBossGame() { standIn_.resume(); }

    // From the game's setup to its removal.
    bool returnActive() const { return standIn_.active(); }

private:
    Game& game_;
    OldBirdBossMode mode_;
    BossFrontStandIn standIn_;
};

}  // namespace zandrel
