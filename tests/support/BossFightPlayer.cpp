/*
 * Drives a whole fight by reading the boss state and tapping the back sprite. The front phase is
 * retried until the back phase begins, the sprite is awaited at its standing height, and stabs
 * follow until the finish. Each stage relies on the one before, so win() stops at the first that
 * fails.
 */
#include "BossFightPlayer.h"

#include <algorithm>

#include "BossFrontMoves.h"
#include "boss/BossController.h"

namespace zandrel::testing {

const std::string& BossFightPlayer::state() { return game_.bossController().returnBossState(); }

engine::Handle<engine::Sprite> BossFightPlayer::backSprite() {
    return h_.find("bossBackSprite").as<engine::Sprite>();
}

bool BossFightPlayer::until(const std::string& wanted, int maxFrames) {
    return h_.runUntil([&] { return state() == wanted; }, maxFrames);
}

bool BossFightPlayer::backStands() {
    return state() == "bossBackFace" && backSprite().exists() && backSprite()->y == 330;
}

bool BossFightPlayer::playFrontTry(bool win, int maxFrames) {
    BossHands hands = harnessHands(h_);
    return playBossFrontTry(game_, hands, win, maxFrames);
}

bool BossFightPlayer::winFront(int maxFrames) {
    const double deadline = h_.now() + maxFrames * 1000.0 / 30;
    while (state() != "bossBackFace") {
        if (h_.now() > deadline) return false;
        const bool front = state() == "finishSetupBossType" || state() == "bossFrontFace";
        // Remaining milliseconds become frames at 30 a second: 10000 ms left gives 301, and the
        // added one keeps the limit above zero at the deadline itself.
        const int left = static_cast<int>((deadline - h_.now()) * 30 / 1000) + 1;
        // Without a front phase or a successful try, one frame is advanced so that the loop cannot
        // spin with the clock standing still.
        if (!front || !playFrontTry(true, left)) h_.advanceFrames(1);
    }
    return true;
}

bool BossFightPlayer::untilBackStands(int maxFrames) {
    if (backStands()) return true;
    const double start = h_.now();
    if (!winFront(maxFrames)) return false;
    // The front phase spends from the same budget: of 600 frames, 15 s of fighting leaves 150 for
    // the rise.
    const int left = maxFrames - static_cast<int>((h_.now() - start) * 30 / 1000);
    return h_.runUntil([&] { return backStands(); }, std::max(left, 1));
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
