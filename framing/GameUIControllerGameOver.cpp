// The game-over screen: its score counted up once the run is torn down, and
// the touch that shows it whole, blinks the picture and leads to the menu.
#include "engine/Tweens.h"
#include "framing/GameUIController.h"
#include "framing/GameUIDisplayController.h"
#include "game/RankController.h"
#include "shell/Game.h"
#include "shell/MenuController.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {

constexpr const char* kBoardKey = "board";
constexpr const char* kCountKey = "gameOverCountUp";
constexpr double kToMenuMs = 1500;
constexpr double kBlinkMs = 100;
// Six steps of 100 ms with delays from 0 to 500 end at 600 ms, before kToMenuMs opens the menu.
// The count must stay even for the picture to end visible: the last step, i = 5, goes to alpha 1.
constexpr int kBlinks = 6;

}  // namespace

void GameUIController::gameoverScreen() {
    game_.optionsController().stopBossSFX();
    stampTweens_.cancel();
    board_ = Board::GameOver;
    GameUIDisplayController& display = game_.gameUIDisplayController();
    gameOver_ = display.displayGameoverScreen();
    display.animGameoverScreenIn();
    game_.optionsController().playGameOverSFX();
    shownScore_ = 0;
    // Read while the run still stands: the screen's landing tears the run down, and the count-up,
    // the touch and the stamp all work from this copy.
    gameOverTotal_ = game_.rankController().returnHighscoreEarned();
}

void GameUIController::setupGameoverScreen() {
    if (board_ != Board::GameOver || !gameOver_) return;
    scope_.onTouch(gameOver_->hitarea, kBoardKey, [this](const engine::TouchEvent& e) {
        if (e.phase == "ended") onGameOverTouch();
        return engine::Result::Stop;
    });
    scope_.onFrame(kCountKey, [this] { countGameOver(); });
}

void GameUIController::countGameOver() {
    // Nothing is drawn on a screen that has gone.
    if (!gameOver_ || !gameOver_->hitarea.exists()) {
        scope_.removeFrame(kCountKey);
        return;
    }
    // The call after the total is reached closes the count. A total of 40000 shows 16888, 33776
    // and 40000, and the fourth call removes the frame and tries the stamp; a total of 0 gets
    // there on the first call, without a redraw or a sound.
    if (shownScore_ >= gameOverTotal_) {
        scope_.removeFrame(kCountKey);
        applyStampRule(gameOver_->stampChop, 0, gameOverTotal_);
        return;
    }
    shownScore_ += kGameOverCountStep;
    const bool reached = shownScore_ >= gameOverTotal_;
    if (reached) shownScore_ = gameOverTotal_;
    game_.optionsController().playPtsCountSFX(reached);
    // The redisplay deletes the old text objects, so the returned handles must replace the stored
    // ones.
    gameOver_->playerScore = game_.gameUIDisplayController().redisplayGameOverScores(shownScore_, gameOver_->playerScore);
}

void GameUIController::onGameOverTouch() {
    shownScore_ = gameOverTotal_;
    gameOver_->playerScore = game_.gameUIDisplayController().redisplayGameOverScores(shownScore_, gameOver_->playerScore);
    // With the touch and the count gone, a second touch cannot start another blink or restart the
    // menu timer, and no later frame tries the stamp again.
    scope_.removeTouch(gameOver_->hitarea, kBoardKey);
    scope_.removeFrame(kCountKey);

    auto picture = gameOver_->gameOverBG;
    picture->setAlpha(1);
    applyStampRule(gameOver_->stampChop, 0, gameOverTotal_);
    game_.optionsController().playLightsOnOffSFX();
    for (int i = 0; i < kBlinks; ++i) {
        auto blink = engine::timed(kBlinkMs, kBlinkMs * i);
        blink.alpha = i % 2 == 0 ? 0 : 1;
        scope_.to(picture, blink);
    }
    toMenu_.set(scope_.after(kToMenuMs, [this] {
        board_ = Board::None;
        game_.menuController().tabsMenu();
        game_.menuController().mainMenu(true, true);
    }));
}

}  // namespace zandrel
