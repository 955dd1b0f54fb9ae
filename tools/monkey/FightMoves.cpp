// The bot in a boss fight and on the level-end boards.
#include <cmath>

#include "boss/BossController.h"
#include "monkey/Moves.h"
#include "support/BossFrontMoves.h"

namespace zandrel::monkey {

namespace {

// A front try is given this long to come and be judged.
constexpr int kFrontTryFrames = 30 * 30;
// Where the back sprite stands once it has risen, and where the boards'
// buttons rest.
constexpr double kBackStandsY = 330;
constexpr double kBoardButtonY = 416;

// The monkey's own finger and frames, so that every frame of a boss move
// goes through the monkey's checks.
testing::BossHands hands(Play& play) {
    return testing::BossHands{
        play.harness().rt(),
        [&play](engine::Point p) { play.touch("began", p.x, p.y); },
        [&play](engine::Point p) { play.touch("moved", p.x, p.y); },
        [&play](engine::Point p) { play.touch("ended", p.x, p.y); },
        [&play] { play.frames(1); },
    };
}

bool frontPhase(const std::string& state) { return state == "finishSetupBossType" || state == "bossFrontFace"; }

// Taps the board's button once it rests in its place; false when it is not
// shown or still moving.
bool tapButtonAtRest(Play& play, const std::string& name) {
    const auto button = play.sight().find(name);
    if (!button.exists()) return false;
    const engine::Bounds b = button->contentBounds();
    if (std::abs((b.yMin + b.yMax) / 2 - kBoardButtonY) > 1e-6) return false;
    play.tap((b.xMin + b.xMax) / 2, kBoardButtonY);
    return true;
}

}  // namespace

void playBossFight(Play& play) {
    const std::string state = play.game().bossController().returnBossState();
    if (frontPhase(state)) {
        testing::BossHands h = hands(play);
        if (!testing::playBossFrontTry(play.game(), h, true, kFrontTryFrames)) play.frames(1);
        return;
    }
    if (state == "bossBackFace" || state == "bossStun") {
        const auto back = play.sight().find("bossBackSprite");
        if (back.exists() && back->y <= kBackStandsY) return play.tap(back->x, back->y);
    }
    play.frames(1);
}

void leaveResultBoard(Play& play) {
    const int choice = play.pick(1, 50);
    if (choice == 1 && play.sight().has("starBoard")) return play.tap(160, 240);  // skips the count-up
    if (choice == 2 && tapButtonAtRest(play, "boardHomeBtn")) return;
    if (!tapButtonAtRest(play, "boardNextBtn")) play.frames(play.pick(1, 5));
}

void leaveLostBoard(Play& play) {
    if (!tapButtonAtRest(play, "boardNextBtn")) play.frames(play.pick(1, 5));
}

void leaveGameOver(Play& play) {
    const auto screen = play.sight().find("gameOverScreen");
    if (!screen.exists() || screen->y != 0) return play.frames(play.pick(1, 5));
    play.tap(160, 240);
}

}  // namespace zandrel::monkey
