#pragma once
// The waits of one try at a boss's front game: frames are played until what
// the move waits for shows, all the waits sharing one budget of frames.
#include "ScreenLook.h"
#include "support/BossHands.h"

namespace zandrel::testing {

class FrontPhaseWait {
public:
    FrontPhaseWait(BossHands& hands, int maxFrames) : hands_(hands), maxFrames_(maxFrames) {}

    // False when the budget runs out or the front phase ends first.
    template <class Seen>
    bool operator()(Seen&& seen) {
        while (!seen()) {
            if (frames_++ >= maxFrames_ || !inFrontPhase(hands_.rt)) return false;
            hands_.frame();
        }
        return true;
    }

private:
    BossHands& hands_;
    int maxFrames_;
    int frames_ = 0;
};

}  // namespace zandrel::testing
