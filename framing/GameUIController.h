#pragma once
// The level-end boards. Until they are built, a won floor goes straight to
// the next one, a lost run straight back to the menu, and a finished run to
// its ending story.
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class GameUIController {
public:
    explicit GameUIController(Game& game);
    void setPrevHighscore(long long highscore);
    void setStarRatingScore(long long staminaScore, long long timeBonus, int stars);
    void starRatingScreen();
    void showStarsAwarded(int star);
    void winClanScreen();
    void loseClanScreen();
    long long prevHighscore() const { return prevHighscore_; }
    int stars() const { return stars_; }

private:
    long long prevHighscore_ = 0;
    long long staminaScore_ = 0;
    long long timeBonus_ = 0;
    int stars_ = 0;

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
