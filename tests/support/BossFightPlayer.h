#pragma once
// A boss fight as a player wins it in the harness: the front phase won
// through touches where the boss's game is built (the other modules win
// theirs on the next frame), the back sprite stabbed once it stands until
// the finish begins, tapped for points while the finish countdown runs, and
// the death waited for until it hands the floor back.
#include <string>

#include "engine/headless/Harness.h"
#include "shell/Game.h"

namespace zandrel::testing {

class BossFightPlayer {
public:
    BossFightPlayer(engine::Harness& h, Game& game) : h_(h), game_(game) {}

    const std::string& state();
    engine::Handle<engine::Sprite> backSprite();

    // Wins the front phase on show, or the next one; true at once in a back
    // phase or later.
    bool winFront(int maxFrames = 30 * 60);
    // Waits for the fight to reach the state; false when it does not in time.
    bool until(const std::string& state, int maxFrames = 30 * 20);
    // Waits for a back phase with its sprite risen to its place.
    bool untilBackStands(int maxFrames = 30 * 20);
    // A tap on the back sprite's middle.
    void tapBack();
    // Stabs until the finish begins; false when the back phase ran out first.
    bool stabToFinish();
    // The whole fight from wherever it stands (also before it begins): the
    // finish's points taps given, then the death until the fight is gone.
    bool win(int pointsTaps = 0);

private:
    engine::Harness& h_;
    Game& game_;
};

}  // namespace zandrel::testing
