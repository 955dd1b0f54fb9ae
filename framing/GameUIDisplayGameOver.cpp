// The game-over screen: the character's two pictures over the whole screen,
// the score and the stamp; its arrival tears the run down beneath it.
#include <algorithm>
#include <array>
#include <cstdint>

#include "boss/BossController.h"
#include "engine/Tweens.h"
#include "framing/CharacterController.h"
#include "framing/CharacterIds.h"
#include "framing/GameUIController.h"
#include "framing/GameUIDisplayController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {

constexpr double kScoreSize = 65;

// The first and second pictures of the six playable characters, in clan order.
struct GameOverPictures {
    const char* first;
    const char* second;
};
// Indexed by the result of clanIndexOf, so the rows must keep the clan order; another order would
// show the wrong character.
constexpr std::array<GameOverPictures, 6> kGameOverPictures{{
    {"inGame/liftOldBirdGameOver.png", "inGame/liftOldBird2GameOver.png"},
    {"inGame/liftShadowGameOver.png", "inGame/liftShadow2GameOver.png"},
    {"inGame/liftTwoFaceGameOver.png", "inGame/liftTwoFace2GameOver.png"},
    {"inGame/liftPretenderGameOver.png", "inGame/liftPretender2GameOver.png"},
    {"inGame/liftBimboGameOver.png", "inGame/liftBimbo2GameOver.png"},
    {"inGame/liftHypocriteGameOver.png", "inGame/liftHypocrite2GameOver.png"},
}};

}  // namespace

// On top of everything, the covering art included: the pictures cover the screen.
GameOverBoard GameUIDisplayController::displayGameoverScreen() {
    gameOverGroup_->removeSelf();
    gameOverGroup_ = scope_.newGroup();
    gameOverGroup_->name = "gameOverScreen";

    GameOverBoard board;
    board.hitarea = scope_.newRect(gameOverGroup_, 160, 240, 320, 480);
    // Invisible: it marks the whole screen as the area whose touch setupGameoverScreen wires.
    board.hitarea->setFillColor(0, 0, 0, 0);
    board.hitarea->name = "gameOverHitArea";

    // The selection is read while it still stands; tearRunDown resets it when the screen has
    // landed.
    const std::string& character = game_.characterController().returnCharSelected();
    const auto clan = clanIndexOf(game_.constants(), character);
    if (clan && *clan < kGameOverPictures.size()) {
        const GameOverPictures& pictures = kGameOverPictures[*clan];
        auto first = scope_.newImageRect(gameOverGroup_, pictures.first, 320, 480);
        first->x = 160;
        first->y = 240;
        first->name = "gameOverBG1";
        board.gameOverBG = scope_.newImageRect(gameOverGroup_, pictures.second, 320, 480);
        board.gameOverBG->x = 160;
        board.gameOverBG->y = 240;
        // Hidden over the first picture until onGameOverTouch sets its alpha to 1 and blinks it.
        board.gameOverBG->setAlpha(0);
        board.gameOverBG->name = "gameOverBG2";
    } else {
        scope_.log().line("GameUIDisplayController: no game-over pictures for \"" + character + "\"");
    }

    // Right-aligned at x = 215, so a growing number extends to the left.
    board.playerScore = game_.displayController().setTextShadow(gameOverGroup_, "0", kScoreSize, 215, 113, "right");
    board.playerScore.main->name = "gameOverScore";

    stamp_ = scope_.newImageRect(gameOverGroup_, "inGameUI/hiscoreStamp.png", 234, 116);
    stamp_->x = 160;
    stamp_->y = 60;
    stamp_->setAlpha(0);
    stamp_->name = "hiscoreStamp";
    // The controller gets the same stamp through the board and passes it to applyStampRule.
    board.stampChop = stamp_;
    return board;
}

ShadowText GameUIDisplayController::redisplayGameOverScores(long long number, const ShadowText& old) {
    // The place is taken from the old text before it is deleted, so the right end stays put
    // through each step of the count. The main text and its shadow are separate objects and both
    // must go, or old digits would remain under the new ones.
    const double x = old.main->x, y = old.main->y;
    old.main->removeSelf();
    old.shadow->removeSelf();
    // The clamp comes before the cast: -1 turned straight into an unsigned 64-bit value would be
    // 18446744073709551615.
    ShadowText t = game_.displayController().setTextShadow(
        gameOverGroup_, DisplayController::formatNumberText(static_cast<std::uint64_t>(std::max(0LL, number)), true),
        kScoreSize, x, y, "right");
    t.main->name = "gameOverScore";
    return t;
}

void GameUIDisplayController::animGameoverScreenIn() {
    gameOverGroup_->y = -480;
    auto fall = engine::timed(200);
    fall.y = 25;
    scope_.to(gameOverGroup_, fall);
    auto settle = engine::timed(50, 200);
    settle.y = 0;
    // The screen lands after 250 ms and covers the level, so the teardown is not seen. The touch
    // and the count-up are armed only after it, so that the way to the menu cannot open while the
    // run still stands.
    settle.onComplete = [this] {
        tearRunDown();
        game_.gameUIController().setupGameoverScreen();
    };
    scope_.to(gameOverGroup_, settle);
}

// The boss level first, then the lift, HUD and scenery, then the run's variables.
void GameUIDisplayController::tearRunDown() {
    // The boss type is read before the run's variables are cleared.
    if (!game_.gameController().returnBossType().empty()) game_.bossController().removeBossLvl();
    GameDisplayController& level = game_.gameDisplayController();
    level.removeLiftTransit();
    level.removeHUD();
    level.removeGameBG();
    game_.enemyController().resetDifficulty();
    game_.characterController().resetAllCharSelectVars();
    game_.gameController().resetAllGameVars();
}

void GameUIDisplayController::removeGameOverScreen() {
    // A repeated call does nothing, because the handle is emptied below.
    if (!gameOverGroup_.exists()) return;
    gameOverGroup_->removeSelf();
    gameOverGroup_ = {};
}

}  // namespace zandrel
