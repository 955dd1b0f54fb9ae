#pragma once
// The award service. Until the awards are built, the achievements page is
// its background alone and no award is ever due.
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class AchievementsController {
public:
    explicit AchievementsController(Game& game);
    void achievementScreen();
    void setupAchievementScreen();
    void removeAchievementListeners(bool closeCard);
    // The chain of pending easter eggs at start-up, and the logo's egg.
    void checkReviewEggAchievements();
    void checkHitGongEggAchievements();
    // After every kill: the plaque and clan awards (none are due yet).
    void checkKillAchievements();
    // The story egg, once the story page has been read to its egg page.
    void checkStoryReadEggAchievements();

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
