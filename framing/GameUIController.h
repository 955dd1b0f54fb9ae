#pragma once
// The level-end controller: what happens between the end of a floor and the
// next step of the run. It shows the won board, the stage's star board with
// its count-up, stars and high-score stamp, the lost board and the game-over
// screen, wires their touches, counts their numbers up frame by frame,
// starts their music and effect cues, decides whether the stamp shows and
// where each button leads. Its display counterpart builds and moves the
// boards and calls back here when a move ends.
#include <optional>

#include "engine/Scope.h"
#include "framing/LevelEndBoards.h"

namespace zandrel {

class Game;

class GameUIController {
public:
    // Each number of a count-up advances this much a frame.
    static constexpr long long kStarCountStep = 688;
    static constexpr long long kGameOverCountStep = 16888;

    explicit GameUIController(Game& game);

    // Called by the run driver.
    void winClanScreen();
    void loseClanScreen();
    // The stage-end values for the star board shown next.
    void setStarRatingScore(long long staminaScore, long long timeBonus, int stars);
    void starRatingScreen();
    // The stored best as it stood before a settlement of the run.
    void setPrevHighscore(long long highscore);
    // A new run begins: no remembered best and no shown total, so that the
    // stamp compares this run with the best as it stands now.
    void clearRunScores();

    // Called by the star bursts: pops awarded star i of the star board on
    // show; without one it does nothing.
    void showStarsAwarded(int star);

    // Called by the display.
    int returnStarRating() const { return stars_; }
    // The star board has dropped in: the count-up starts, unless a tap
    // started it earlier.
    void startStarRating();
    // The lost board has left.
    void gameoverScreen();
    // The game-over screen has arrived and the run is torn down.
    void setupGameoverScreen();

    std::optional<long long> prevHighscore() const { return prevHighscore_; }

private:
    enum class Board { None, Won, Lost, Star, GameOver };

    void removeWinClanListerners();
    void removeLoseClanListerners();
    void removeStarRatingScreenListerners();
    void startCue(bool won);

    // The star board's count-up start: the stage bonus goes to the run score
    // once, at the drop-in's end or at an earlier tap; withFrames also starts
    // the per-frame count.
    void beginStarCount(bool withFrames);
    void countStarRating();
    void onStarPageTap();
    void onStarNext();
    // Home, and the lone Next of the run's last floor.
    void onStarHome();

    void countGameOver();
    void onGameOverTouch();

    // Shows the stamp after delayMs when it is hidden and the run score
    // beats the best.
    void applyStampRule(engine::Handle<engine::Image> stamp, double delayMs, long long runScore);

    Game& game_;
    engine::Scope scope_;

    Board board_ = Board::None;
    std::optional<ResultBoard> result_;
    std::optional<StarBoard> starBoard_;
    std::optional<GameOverBoard> gameOver_;
    bool lastFloor_ = false;

    long long staminaScore_ = 0;
    long long timeBonus_ = 0;
    int stars_ = 0;

    long long shownStamina_ = 0;
    long long shownBonus_ = 0;
    std::optional<long long> shownTotal_;
    long long newTotal_ = 0;
    bool countStarted_ = false;

    long long shownScore_ = 0;
    long long gameOverTotal_ = 0;

    std::optional<long long> prevHighscore_;
    engine::TweenList stampTweens_{scope_};
    // The won and lost boards' jingle and effect cue.
    engine::TimerSlot cue_{scope_};
    // The game-over screen's way back to the menu.
    engine::TimerSlot toMenu_{scope_};
};

}  // namespace zandrel
