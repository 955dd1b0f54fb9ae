#pragma once
// A boss fight as a player wins it in the harness. The player wins the
// boss's front phase by his game's own moves (the bosses still standing in
// win theirs on the next frame), waits for the back sprite to stand, stabs
// it until the finish begins, taps it for points while the finish
// countdown runs, and waits for the death to hand the floor back.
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
    // Wins the floor's boss's front phase, as soon as his game asks for it;
    // true at once when a back phase has begun already.
    bool playFront(int maxFrames = 30 * 30);
    // Wins the front phase, then waits for a back phase with its sprite
    // risen to its place.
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
