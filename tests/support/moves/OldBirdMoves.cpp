// The shell game played as a player does: watch which shell is lifted over
// the prize, follow that shell through the shuffle and, once the pick is
// asked, tap it (or, to lose on purpose, another one). A try joined after
// the lift guesses the leftmost shell.
#include "support/BossFrontMoves.h"
#include "support/moves/ShellAndBarView.h"

namespace zandrel::testing {

bool playOldBirdTry(Game&, BossHands& hands, bool win, int maxFrames) {
    engine::Handle<engine::Sprite> prize;
    for (int i = 0; i < maxFrames; ++i) {
        const auto all = moves::shells(hands.rt);
        int lifted = 0;
        for (const auto& shell : all) lifted += shell->sheetFrame == moves::kLiftedFrame;
        if (all.size() == 3 && lifted == 1)
            for (const auto& shell : all)
                if (shell->sheetFrame == moves::kLiftedFrame) prize = shell;
        if (all.size() == 3 && moves::imageShown(hands.rt, moves::kPickMessage)) {
            auto pick = all.front();
            if (prize.exists()) {
                pick = prize;
                if (!win)
                    for (const auto& shell : all)
                        if (shell != prize) pick = shell;
            }
            hands.tap({pick->x, pick->y});
            return true;
        }
        hands.frame();
    }
    return false;
}

}  // namespace zandrel::testing
