#pragma once
// Tutorials and first-visit cards. Until they are built, every tutorial
// and card is done at once and the floor goes on; the combo-skill
// tutorial's demonstration only writes its call to the console.
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class TutorialController {
public:
    explicit TutorialController(Game& game);
    void playTutorial1();
    void playTutorial2();
    void CheckClanEnemyTutorial();
    void CheckBossTutorial();
    void playTutorial6();
    void applyTutSkillOnEnemy();

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
