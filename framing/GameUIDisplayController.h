#pragma once
// The level-end display: it builds the won and lost boards, the star board
// and the game-over screen over the level, moves them in and out over the
// level's black overlay, and at the end of each move calls the next step:
// back into GameUIController, into the run driver, into the menu or into the
// ending story. The controller wires the touches and counts the numbers up.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scope.h"
#include "framing/LevelEndBoards.h"

namespace zandrel {

class Game;

class GameUIDisplayController {
public:
    explicit GameUIDisplayController(Game& game);

    // The won board of the floor's enemy kind ("normal" or a clan's id) and
    // set (1 or 2), with its figure playing and its effect prepared.
    ResultBoard displayWinClanScreen(const std::string& kind, int set);
    void animWinClanScreenIn();
    // At its end the board goes; then the menu (home) or the next floor.
    void animWinClanScreenOut(bool home);

    // The lost board of the kind: Next only.
    ResultBoard displayLoseClanScreen(const std::string& kind);
    void animLoseClanScreenIn();
    // At its end the board goes and the game-over screen comes.
    void animLoseClanScreenOut();

    StarBoard displayStarRatingScreen();
    // Replaces the number's text by one of the full form at the same right
    // end; the stamp stays above it.
    ShadowText redisplayStarRatingScores(long long number, const ShadowText& old, bool isTotal);
    // Its drop-in's end starts the count-up.
    void animStarRatingScreenIn();
    // At its end the board and its bursts go; then the menu or the ending
    // story (home, on the run's last floor), or the next floor.
    void animStarRatingScreenOut(bool home);

    GameOverBoard displayGameoverScreen();
    // The new text lies above the stamp.
    ShadowText redisplayGameOverScores(long long number, const ShadowText& old);
    // At its end the run is torn down beneath the screen, which is then armed.
    void animGameoverScreenIn();
    // Empties the game-over screen; nothing when there is none.
    void removeGameOverScreen();
    // The run's level taken down beneath the screen and its variables
    // cleared, for the game-over screen's way out and the menu's way back.
    void tearRunDown();

private:
    struct BoardBack {
        engine::Handle<engine::Button> homeBtn, nextBtn;
        engine::Handle<engine::Image> page;
    };
    // The string, the buttons (Home only when asked) and the board image.
    BoardBack addBoardBack(engine::Handle<engine::Group> group, bool withHome);
    // Back group, second particle layer, front group, borders above them.
    void makeResultLayers(engine::Handle<engine::Group>& back, engine::Handle<engine::Group>& front,
                          const std::string& name);
    void addResultFront(engine::Handle<engine::Group> front, engine::Handle<engine::Sprite> figure, double xOffset,
                        double yOffset, const std::string& line1, const std::string& line2);
    // The text of a board key; empty, and logged, when the table has none.
    std::string boardText(const std::string& key);
    // The two lines of a board: "WIN_<clan>_TEXT<set>_" or "LOSE_<clan>_TEXT"
    // followed by the line; empty, and logged, for a kind without texts.
    std::pair<std::string, std::string> boardLines(const std::string& kind, const std::string& prefix,
                                                   const std::string& infix);
    void dropIn(const std::vector<engine::Handle<engine::Group>>& groups, std::function<void()> landed = {});
    void liftOut(const std::vector<engine::Handle<engine::Group>>& groups, std::function<void()> gone);
    void removeResultBoard(engine::Handle<engine::Group>& back, engine::Handle<engine::Group>& front);

    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> winBack_, winFront_;
    engine::Handle<engine::Group> loseBack_, loseFront_;
    engine::Handle<engine::Group> starGroup_;
    engine::Handle<engine::Group> gameOverGroup_;
    // The stamp of the star board or the game-over screen, whichever came last.
    engine::Handle<engine::Image> stamp_;
    // A board's drop-in, cut short when it leaves before it has landed.
    engine::TweenList entry_{scope_};
};

}  // namespace zandrel
