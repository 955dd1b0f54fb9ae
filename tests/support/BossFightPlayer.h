#pragma once
// A boss fight as a player wins it in the harness: the player wins the
// boss's front phase by the moves of his game (BossFrontMoves), waits
// for the back sprite to stand, stabs it until the finish begins, taps it
// for points while the finish countdown runs, and waits for the death to
// hand the floor back.
#include <string>

#include "engine/headless/Harness.h"
#include "shell/Game.h"

namespace zandrel::testing {

class BossFightPlayer {
public:
    BossFightPlayer(engine::Harness& h, Game& game) : h_(h), game_(game) {}

    const std::string& state();
    engine::Handle<engine::Sprite> backSprite();

    // Waits for the fight to reach the state; false when it does not in time.
    bool until(const std::string& state, int maxFrames = 30 * 20);
    // Plays the front phase until it is won: the back phase has just begun.
    bool winFront(int maxFrames = 30 * 20);
    // Wins the front phase, then waits for the back sprite to rise to its
    // place.
    bool untilBackStands(int maxFrames = 30 * 20);
    // One try of the boss's front phase by its moves, where he has a game
    // of his own: false for the others and when no try came in time.
    bool playFrontTry(bool win = true, int maxFrames = 30 * 20);
    // A tap on the back sprite's middle.
    void tapBack();
    // Stabs until the finish begins; false when the back phase ran out first.
    bool stabToFinish();
    // The whole fight from wherever it stands (also before it begins): the
    // finish's points taps given, then the death until the fight is gone.
    bool win(int pointsTaps = 0);

private:
    bool backStands();

    engine::Harness& h_;
    Game& game_;
};

}  // namespace zandrel::testing
