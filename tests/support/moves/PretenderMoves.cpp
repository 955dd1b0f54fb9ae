// The Pretender's stopwatch, as a player stops it: a tap on the screen when
// the boss asks for the start, and the stop pressed as the watch reads 04:58
// and lifted on the next frame, which the watch ends on 05:00. Lost on
// purpose, the stop comes two thirds of a second after the start.
#include <string>

#include "FrontPhaseWait.h"
#include "ScreenLook.h"
#include "support/BossFrontMoves.h"

namespace zandrel::testing {
namespace {

constexpr engine::Point kScreenMiddle{160, 240};
constexpr int kEarlyStopFrames = 20;

bool asksFor(engine::Runtime& rt, const char* message) {
    return shows(onScreen(rt, "hitarea")) && pictureOf(rt, "bossMsg") == message;
}

std::string watch(engine::Runtime& rt) {
    auto text = onScreen(rt, "timeDisplay").as<engine::Text>();
    return text.exists() ? text->text() : "";
}

bool judged(engine::Runtime& rt) { return pictureOf(rt, "bossMsg").rfind("pretenderBossState", 0) == 0; }

}  // namespace

bool playPretenderTry(Game&, BossHands& hands, bool win, int maxFrames) {
    engine::Runtime& rt = hands.rt;
    FrontPhaseWait waitFor(hands, maxFrames);
    if (!waitFor([&] { return asksFor(rt, "pretenderMsg1.png"); })) return false;
    hands.tap(kScreenMiddle);
    if (!waitFor([&] { return asksFor(rt, "pretenderMsg2.png"); })) return false;
    if (win) {
        if (!waitFor([&] { return watch(rt) == "04:58"; })) return false;
    } else {
        for (int i = 0; i < kEarlyStopFrames; ++i) hands.frame();
    }
    hands.tap(kScreenMiddle);
    return waitFor([&] { return judged(rt); });
}

}  // namespace zandrel::testing
