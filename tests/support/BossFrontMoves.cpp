/*
 * Picks the front-phase routine by comparing the current boss type with the names in the game's
 * constants, and passes the hands, the win flag and the frame limit on unchanged.
 */
#include "BossFrontMoves.h"

#include <string>

#include "game/GameController.h"

namespace zandrel::testing {

bool playBossFrontTry(Game& game, BossHands& hands, bool win, int maxFrames) {
    const Constants& C = game.constants();
    const std::string& boss = game.gameController().returnBossType();
    if (boss == C.CHAR_NAME1) return playOldBirdTry(game, hands, win, maxFrames);
    if (boss == C.CHAR_NAME2) return playShadowTry(game, hands, win, maxFrames);
    if (boss == C.CHAR_NAME3) return playTwoFaceTry(game, hands, win, maxFrames);
    if (boss == C.CHAR_NAME4) return playPretenderTry(game, hands, win, maxFrames);
    if (boss == C.CHAR_NAME5) return playBimboTry(game, hands, win, maxFrames);
    if (boss == C.CHAR_NAME6) return playHypocriteTry(game, hands, win, maxFrames);
    // No routine matched, so no frame has been played here.
    return false;
}

}  // namespace zandrel::testing
