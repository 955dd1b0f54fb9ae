#include "BossFightPlayer.h"

#include "boss/BossController.h"
#include "game/GameController.h"
#include "support/BimboHeartMoves.h"
#include "support/BossMoveFinger.h"
#include "support/ShadowFlightMoves.h"

namespace zandrel::testing {

const std::string& BossFightPlayer::state() { return game_.bossController().returnBossState(); }

engine::Handle<engine::Sprite> BossFightPlayer::backSprite() {
    return h_.find("bossBackSprite").as<engine::Sprite>();
}

bool BossFightPlayer::winFront(int maxFrames) {
    const std::string& fight = state();
    for (const char* won : {"bossBackFace", "finishHimText", "finishHimTextFinish", "bossStun", "bossStunFinish"})
        if (fight == won) return true;
    const BossMoveFinger finger{[this](engine::Point p) { h_.touch("began", p.x, p.y); },
                                [this](engine::Point p) { h_.touch("ended", p.x, p.y); },
                                [this] { h_.advanceFrames(1); }};
    const Constants& C = game_.constants();
    const std::string& boss = game_.gameController().returnBossType();
    if (boss == C.CHAR_NAME2) return catchShadow(game_, h_.rt().display(), finger, maxFrames);
    if (boss == C.CHAR_NAME5) return shootBimboHeart(game_, h_.rt().display(), finger, maxFrames);
    return true;
}

bool BossFightPlayer::until(const std::string& wanted, int maxFrames) {
    return h_.runUntil([&] { return state() == wanted; }, maxFrames);
}

bool BossFightPlayer::untilBackStands(int maxFrames) {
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
    // A back phase that runs out brings a front phase again.
    bool finishing = false;
    for (int round = 0; round < 3 && !finishing; ++round) {
        if (!winFront() || !untilBackStands(30 * 30)) return false;
        finishing = stabToFinish();
    }
    if (!finishing || !until("bossStun", 30 * 3)) return false;
    for (int i = 0; i < pointsTaps && state() == "bossStun"; ++i) tapBack();
    // The countdown, the death's 4 s and the hand-over 1.5 s after it.
    return h_.runUntil([&] { return state().empty(); }, 30 * 15);
}

}  // namespace zandrel::testing
