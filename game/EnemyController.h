#pragma once
// The enemy board. For now it knows only the floor plan every run shares:
// the office on stage 1, then clan stages; the board itself comes with the
// game round.
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class EnemyController {
public:
    explicit EnemyController(Game& game);

    // The current clan back to "normal" (the office).
    void resetDifficulty();
    // "normal" on the first stage, otherwise the stage clan's character id.
    const std::string& returnCurrSpecialEnemy() const { return currSpecialEnemy_; }
    // The floor's enemy set: 1, 2 and 3 (the bonus floor) on the first stage,
    // 1 and 2 on the first two floors of a clan stage, 0 on a boss floor.
    int returnCurrEnemySet(int floor) const;

private:
    Game& game_;
    engine::Scope scope_;
    std::string currSpecialEnemy_ = "normal";
};

}  // namespace zandrel
