/*
 * Wins two front phases by running the game frame by frame and touching the screen only once the
 * awaited moment shows. Both functions first wait for their phase to ask or for the back phase,
 * which counts as won already. They then act and confirm the result through the boss controller's
 * phase or sub-state, and a wait that runs out gives false.
 */
#include "BossClockMoves.h"

#include <string>

#include "boss/BossController.h"
#include "boss/BossPretenderController.h"
#include "boss/BossTwoFaceController.h"

namespace zandrel::testing {
namespace {

bool inBackPhase(Game& game) { return game.bossController().returnBossState() == "bossBackFace"; }

}  // namespace

bool winPretenderFront(engine::Harness& h, Game& game, int maxFrames) {
    BossPretenderController& pretender = game.bossPretenderController();
    auto area = [&] { return h.find("hitarea"); };
    auto asks = [&] {
        auto msg = h.find("bossMsg").as<engine::Image>();
        return pretender.returnActive() && area().exists() && area()->isVisible && msg.exists() &&
               msg->path == "hud/bossHUD/pretenderMsg1.png";
    };
    if (!h.runUntil([&] { return asks() || inBackPhase(game); }, maxFrames)) return false;
    if (inBackPhase(game)) return true;
    h.tap(160, 240);
    auto watch = [&] { return h.find("timeDisplay").as<engine::Text>(); };
    if (!h.runUntil([&] { return pretender.returnPhase() == "timerStarted"; }, 5)) return false;
    // The stop is pressed as the watch shows 04:58, and lifted on the next
    // frame, which the watch ends at 05:00.
    if (!h.runUntil([&] { return watch()->text() == "04:58"; }, 30 * 6)) return false;
    h.touch("began", 160, 240);
    h.advanceFrames(1);
    h.touch("ended", 160, 240);
    // The lift needs a frame of its own before the phase is read.
    h.advanceFrames(1);
    return pretender.returnPhase() == "bossDelayToBackFace";
}

bool winTwoFaceFront(engine::Harness& h, Game& game, int maxFrames) {
    BossTwoFaceController& twoFace = game.bossTwoFaceController();
    auto finding = [&] { return twoFace.returnSubState() == "startFindItemTimer"; };
    if (!h.runUntil([&] { return finding() || inBackPhase(game); }, maxFrames)) return false;
    if (inBackPhase(game)) return true;
    // The item gone from the room is the one to find.
    engine::Handle<engine::DisplayObject> gone;
    // The scan stops at the first item whose alpha is 0; numbers with no item are skipped.
    for (int i = 1; i <= 40 && !gone.exists(); ++i) {
        auto item = h.find("item" + std::to_string(i));
        if (item.exists() && item->alpha() == 0) gone = item;
    }
    if (!gone.exists()) return false;
    // The hidden item still has its position, so its own x and y give the empty place.
    h.tap(gone->x, gone->y);
    return h.runUntil([&] { return twoFace.returnSubState() == "delayBossBackFace"; }, 5);
}

}  // namespace zandrel::testing
