#pragma once
// A player's moves in each boss's front phase, on any host (see BossHands).
// Each boss's moves live in their own file under moves/.
#include "BossHands.h"
#include "shell/Game.h"

namespace zandrel::testing {

// One try of the floor's boss's front phase, won (or, with win false, lost
// on purpose): waits for his game to ask, plays it, and returns once the try
// is judged. False when his game asks for no move (its stand-in wins by
// itself) or no try came within maxFrames.
bool playBossFrontTry(Game& game, BossHands& hands, bool win = true, int maxFrames = 30 * 30);

bool playOldBirdTry(Game& game, BossHands& hands, bool win, int maxFrames);
bool playShadowTry(Game& game, BossHands& hands, bool win, int maxFrames);
bool playTwoFaceTry(Game& game, BossHands& hands, bool win, int maxFrames);
bool playPretenderTry(Game& game, BossHands& hands, bool win, int maxFrames);
bool playBimboTry(Game& game, BossHands& hands, bool win, int maxFrames);
bool playHypocriteTry(Game& game, BossHands& hands, bool win, int maxFrames);

}  // namespace zandrel::testing
