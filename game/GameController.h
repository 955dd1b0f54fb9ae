#pragma once
// The run and level driver. For now it prepares a run for its mode, builds a
// plain level screen beneath the stage list and starts the chosen floor on
// it; the floor gates, play, pausing and scoring come with the game round.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class GameController {
public:
    explicit GameController(Game& game);

    // Makes the mode the run's mode and derives the run's floors from it:
    // the total, the clan-start floors {4, 7, ...} and the stage-end floors
    // {3, 6, ...}. An unknown mode id leaves the run unprepared.
    void setupGameDifficulty(std::string_view mode);
    // Builds the level screen with its lights off and keeps a showing stage
    // list above it.
    void setupGameScreen();
    // Starts the run on its first floor.
    void startGameScreen(int firstFloor);
    // Counts the next floor and shows it.
    void setupCurrentRound();

    // Floor gates and play still to come: each logs its call.
    void checkGameStory();
    void checkGameRound();
    void checkGameType();
    void saveTutAndStartGame();
    void resumeGameFromTut();
    void roundEnd();
    void endGame();
    void calScores(bool suspend = false);
    void onBGLights();
    void offBGLights();

    // Clears the run: floor 0, no mode, start floor, floor lists or boss type.
    void resetAllGameVars();

    // Empty when no run is prepared.
    const std::string& returnGameMode() const { return mode_; }
    int returnRoundCount() const { return roundCount_; }
    int returnTotalLvls() const { return totalLvls_; }
    const std::vector<int>& returnBossLvls() const { return bossLvls_; }
    // The current floor's boss, empty on every other floor.
    const std::string& returnBossType() const { return bossType_; }

private:
    void notYet(const char* operation);

    Game& game_;
    engine::Scope scope_;
    std::string mode_;
    int totalLvls_ = 0;
    std::vector<int> clanStartLvls_;
    std::vector<int> bossLvls_;
    int startFloor_ = 0;
    int roundCount_ = 0;
    std::string bossType_;
};

}  // namespace zandrel
