// The Shadow's flight: a touch that ends on her where no bomb covers her
// wins the try; one that ends on a bomb loses it. Either hides her area,
// which is how the screen says the try was judged; a catch is over once her
// back phase shows.
#include "support/BossFrontMoves.h"
#include "support/moves/ShadowFlightMoves.h"

namespace zandrel::testing {

bool playShadowTry(Game&, BossHands& hands, bool win, int maxFrames) {
    const engine::Display& display = hands.rt.display();
    auto aim = [&] { return shadowCatchPoint(display) ? (win ? shadowCatchPoint(display) : shadowBombPoint(display))
                                                      : std::nullopt; };
    for (int frames = 0; frames < maxFrames; ++frames) {
        const auto at = aim();
        if (!at) {
            hands.frame();
            continue;
        }
        hands.down(*at);
        hands.frame();
        // She and the bombs fly on while the finger is down; a touch that
        // can no longer end on its aim ends above the stage, on nothing.
        const auto still = aim();
        hands.up(still ? *still : engine::Point{160, 40});
        hands.frame();
        ++frames;
        if (!still || shownObject(display, "bossHitarea")) continue;
        // Caught, she hands over to her back phase 700 ms later: the try
        // is over once her back has risen in her place.
        for (int wait = 0; win && wait < 30 && !shownObject(display, "bossBackSprite"); ++wait) hands.frame();
        return true;
    }
    return false;
}

}  // namespace zandrel::testing
