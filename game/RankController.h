#pragma once
// The run score and the player's title by the floor reached. The calls the
// run driver makes are written to the console so that a run's order of
// calls can be read back.
#include <string>
#include <string_view>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class RankController {
public:
    explicit RankController(Game& game);

    // A kill of that kind ("back", "front", "special", "boss"): the run score
    // grows by its base points times the combo multiplier (a boss hit is
    // never multiplied); the result is the base. An unknown kind scores 0.
    int gainScorePts(std::string_view kind);
    void addScorePts(long long points) { score_ += points; }
    long long returnHighscoreEarned() const { return score_; }
    void resetScorePts();
    // TITLE becomes the title of that floor, and the record is saved.
    void changePlayerTitle(int floor);

private:
    Game& game_;
    engine::Scope scope_;
    long long score_ = 0;
};

}  // namespace zandrel
