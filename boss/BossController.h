#pragma once
// The boss fights. Until they are built, a boss floor is won as soon as it
// starts; a fight's close only takes down a boss scene, should one stand,
// and a boss's hit costs the damage of the floor's boss order.
#include <string>

#include "engine/Scope.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossController {
public:
    explicit BossController(Game& game);
    void setupAllBossModes(const ModeSet& mode);
    void startBossLevel(const std::string& bossType);
    void pauseBossLvl();
    void resumeBossLvl();
    void removeBossListerners();
    void removeBossLvl();
    // The stamina change of one boss hit.
    int returnBossAtkDmg() const;
    void removeFinishHimBG();

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
