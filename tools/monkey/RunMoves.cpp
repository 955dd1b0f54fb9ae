// The bot on a floor, in the tutorials and on the pause board.
#include <optional>

#include "engine/Runtime.h"
#include "engine/Sprites.h"
#include "framing/TutorialController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "monkey/Moves.h"

namespace zandrel::monkey {

namespace {

// Anywhere on a tutorial's full-screen hit area, clear of the co-worker.
constexpr double kTutorialTapX = 160, kTutorialTapY = 100;
constexpr int kLongestWaitForEnemy = 20;
constexpr int kMostEnemiesAMove = 4;
// Frames for a swiped face to turn his back.
constexpr int kTurnWait = 10;

// The middle of the tap area of a risen enemy at spawn point n.
std::optional<engine::Point> standingEnemy(Play& play, int n) {
    Game& game = play.game();
    const EnemyRecord* enemy = game.enemyController().returnEnemyData(n);
    if (!enemy || enemy->state != "up") return std::nullopt;
    const auto slot = game.gameDisplayController().returnDisplayedEnemy(n);
    if (!slot || !slot->hitarea.exists() || !slot->hitarea->isVisible) return std::nullopt;
    const engine::Bounds b = slot->hitarea->contentBounds();
    return engine::Point{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

bool facesAway(Play& play, int n) {
    const EnemyRecord* enemy = play.game().enemyController().returnEnemyData(n);
    return enemy && enemy->currFacing == "back";
}

// A kill, faces first (they throw), then backs, front rows first: a stab
// for a turned back; a face is swiped round and stabbed once his back shows.
// False when no enemy has risen.
bool stabOrTurn(Play& play) {
    const EnemyController& board = play.game().enemyController();
    int target = 0;
    for (int n = 1; n <= board.returnTotalSpawnPts() && target == 0; ++n)
        if (standingEnemy(play, n) && !facesAway(play, n)) target = n;
    for (int n = 1; n <= board.returnTotalSpawnPts() && target == 0; ++n)
        if (standingEnemy(play, n)) target = n;
    if (target > 0) {
        const int n = target;
        const auto at = standingEnemy(play, n);
        if (!facesAway(play, n)) {
            play.swipe(at->x - 45, at->y, at->x + 45, at->y, 4);
            for (int wait = 0; wait < kTurnWait && !facesAway(play, n) && standingEnemy(play, n); ++wait) play.frames(1);
            if (!facesAway(play, n) || !standingEnemy(play, n)) return true;
        }
        play.tap(at->x, at->y);
        return true;
    }
    return false;
}

// The co-worker's upper half: what rises above the scenery.
void tapCoWorker(Play& play) {
    auto layer = play.sight().find("tutorialLayer").as<engine::Group>();
    if (!layer.exists() || layer->numChildren() < 2) return play.frames(1);
    const engine::Bounds b = layer->child(2)->contentBounds();
    play.tap((b.xMin + b.xMax) / 2, b.yMin + (b.yMax - b.yMin) / 4);
}

}  // namespace

void playFloor(Play& play) {
    Game& game = play.game();
    if (game.gameDisplayController().iceWallTakesTouch() && play.tapNamed("iceWallHitarea")) return;
    for (int n = 1; n <= 2; ++n)
        if (game.hudController().returnPlayerSkillState(n) && play.chance(0.3) &&
            play.tapNamed(n == 1 ? "skill1Btn" : "skill2Btn"))
            return;
    // Without a risen enemy the best move is to wait for one; with several,
    // to deal with each before he throws.
    int dealt = 0;
    for (int wait = 0; wait < kLongestWaitForEnemy && dealt < kMostEnemiesAMove; ++wait) {
        if (!game.gameController().floorHold().running()) return;
        if (stabOrTurn(play)) {
            ++dealt;
            continue;
        }
        if (dealt > 0) return;
        play.frames(1);
    }
}

void playTutorial(Play& play) {
    const TutorialController& tutorials = play.game().tutorialController();
    const std::string& kind = tutorials.returnTutorialKind();
    const int slide = tutorials.returnSlideCount();
    if (kind == "card") {
        if (play.harness().live("TutorialController").listeners == 0) return play.frames(1);
        return play.tap(kTutorialTapX, kTutorialTapY);
    }
    if (kind == "tut6") {
        if (slide == 1 && play.tapNamed("tutSkillBtn")) return;
        return play.tap(kTutorialTapX, kTutorialTapY);
    }
    if (slide != 2) return play.tap(kTutorialTapX, kTutorialTapY);
    // The hand shows the move; it taps once the co-worker can be stabbed.
    const auto hand = play.sight().find("tutHand").as<engine::Sprite>();
    if (!hand.exists() || hand->alpha() < 1) return play.frames(1);
    if (play.harness().rt().sprites().isPlaying(hand)) return tapCoWorker(play);
    if (kind == "tut2") return play.swipe(100, 320, 200, 320, 5);
    play.frames(1);
}

void leavePauseBoard(Play& play) {
    // The buttons take taps as soon as the board is there, while it slides in.
    const auto& board = play.game().gameController().returnPauseBoard();
    if (!board) return play.frames(1);
    const int choice = play.pick(1, 50);
    if (choice == 1) return play.tapOn(board->homeBtn);
    if (choice <= 4) return play.tapOn(choice % 2 ? board->skill1 : board->skill2);  // a skill's description
    play.tapOn(board->playBtn);
}

}  // namespace zandrel::monkey
