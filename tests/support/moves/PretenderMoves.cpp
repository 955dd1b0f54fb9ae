// Until the boss's game is built, his stand-in wins its front phase by
// itself and asks for no move.
#include "support/BossFrontMoves.h"

namespace zandrel::testing {

bool playPretenderTry(Game&, BossHands&, bool, int) { return false; }

}  // namespace zandrel::testing
