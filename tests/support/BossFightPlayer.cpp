#include "BossFightPlayer.h"

#include <algorithm>

#include "BossClockMoves.h"
#include "boss/BossController.h"
#include "game/GameController.h"

namespace zandrel::testing {

const std::string& BossFightPlayer::state() { return game_.bossController().returnBossState(); }

engine::Handle<engine::Sprite> BossFightPlayer::backSprite() {
    return h_.find("bossBackSprite").as<engine::Sprite>();
}

bool BossFightPlayer::until(const std::string& wanted, int maxFrames) {
    return h_.runUntil([&] { return state() == wanted; }, maxFrames);
}

bool BossFightPlayer::playFront(int maxFrames) {
    const Constants& C = game_.constants();
    const std::string& boss = game_.gameController().returnBossType();
    if (boss == C.CHAR_NAME3) return winTwoFaceFront(h_, game_, maxFrames);
    if (boss == C.CHAR_NAME4) return winPretenderFront(h_, game_, maxFrames);
    return true;
}

bool BossFightPlayer::untilBackStands(int maxFrames) {
    if (!playFront(std::max(maxFrames, 30 * 30))) return false;
    return h_.runUntil([&] { return state() == "bossBackFace" && backSprite().exists() && backSprite()->y == 330; },
                       maxFrames);
}

void BossFightPlayer::tapBack() {
    auto back = backSprite();
    h_.tap(back->x, back->y);
}

bool BossFightPlayer::stabToFinish() {
    for (int i = 0; i < 100 && state() == "bossBackFace"; ++i) tapBack();
    return state() == "finishHimText";
}

bool BossFightPlayer::win(int pointsTaps) {
    if (!untilBackStands(30 * 30) || !stabToFinish() || !until("bossStun", 30 * 3)) return false;
    for (int i = 0; i < pointsTaps && state() == "bossStun"; ++i) tapBack();
    // The countdown, the death's 4 s and the hand-over 1.5 s after it.
    return h_.runUntil([&] { return state().empty(); }, 30 * 15);
}

}  // namespace zandrel::testing
