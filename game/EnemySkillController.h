#pragma once
// The clan enemies' skills. For now no clan skill is ever cast, so no ice
// wall ever stands; the one call the run driver makes is written to the
// console so that the run's order of calls can be read back.
#include "engine/Scope.h"

namespace zandrel {

class Game;

class EnemySkillController {
public:
    explicit EnemySkillController(Game& game);
    // Keeps every enemy untouchable while a clan ice wall stands.
    void checkOldBirdSkillState();

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
