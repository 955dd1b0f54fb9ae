// The Two-Face's room, as a player finds the stolen item: when the lights
// come back and the boss asks for it, the one item missing from the room is
// tapped where it stood. Lost on purpose, the find clock is left to run out.
#include <string>

#include "FrontPhaseWait.h"
#include "ScreenLook.h"
#include "support/BossFrontMoves.h"

namespace zandrel::testing {
namespace {

// The room's item that is gone; none while every item shows.
engine::Handle<engine::DisplayObject> missingItem(engine::Runtime& rt) {
    for (int i = 1;; ++i) {
        auto item = onScreen(rt, "item" + std::to_string(i));
        if (!item.exists()) return {};
        if (item->alpha() == 0) return item;
    }
}

bool asksToFind(engine::Runtime& rt) {
    return pictureOf(rt, "bossMsg") == "twoFaceBossMsg2.png" && missingItem(rt).exists();
}

bool circled(engine::Runtime& rt) {
    auto circle = onScreen(rt, "circle");
    return circle.exists() && circle->alpha() == 1;
}

}  // namespace

bool playTwoFaceTry(Game&, BossHands& hands, bool win, int maxFrames) {
    engine::Runtime& rt = hands.rt;
    FrontPhaseWait waitFor(hands, maxFrames);
    if (!waitFor([&] { return asksToFind(rt); })) return false;
    if (win) hands.tap(middleOf(missingItem(rt)));
    // The circle marks the item's place, found or not.
    return waitFor([&] { return circled(rt); });
}

}  // namespace zandrel::testing
