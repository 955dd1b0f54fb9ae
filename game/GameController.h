#pragma once
// The run and level driver: it prepares a run for its mode, counts the
// floors, takes each floor through the lift ride and the story and tutorial
// gates to its lead-in or its boss fight, freezes and resumes a floor,
// settles the run into the player record and rates every stage. It draws
// nothing itself; the scene, HUD, lift and pause board are the display
// module's and the board is the enemy module's.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scope.h"
#include "game/EffectsRecords.h"
#include "game/FloorHold.h"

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
    // Starts the run: its first floor is startFloor (1 or a stage's first).
    void startGameScreen(int startFloor);
    // Starts the next floor: through the lift ride, except on the first.
    void setupCurrentRound();
    // The lift has arrived: the next floor is lit and built 500 ms later.
    void setupLiftTransit();

    // The floor's gates, in their order.
    void checkGameStory();
    void checkGameRound();
    void saveTutAndStartGame();
    void checkGameType();

    // The combo-skill tutorial over the frozen floor ("comboSkill" only).
    void startTutPhase(std::string_view kind);
    void resumeGameFromTut();
    // Freezes a running floor under the pause board.
    void pauseRound();

    // Every freeze of a floor goes through these; the floor restarts once,
    // when the last freeze is released, and only while it is played.
    void holdFloor(FloorHold::Reason reason);
    void releaseFloor(FloorHold::Reason reason);
    const FloorHold& floorHold() const { return hold_; }

    // The floor is won (kill target, countdown end, boss death); roundEnd
    // follows 1500 ms later.
    void floorEnded();
    void roundEnd();
    // The run is lost; a loss under the pause board waits for its play button.
    void endGame();
    // Adds what the run earned since the last settlement to the record and
    // saves it; suspend is the application being put away mid-floor.
    void calScores(bool suspend = false);
    void onBGLights();
    void offBGLights();

    // Clears the run: floor 0, no mode, floor lists, boss type or pending
    // timers; a floor frozen at that moment never resumes.
    void resetAllGameVars();

    // Empty when no run is prepared.
    const std::string& returnGameMode() const { return mode_; }
    int returnRoundCount() const { return roundCount_; }
    int returnTotalLvls() const { return totalLvls_; }
    const std::vector<int>& returnBossLvls() const { return bossLvls_; }
    // The current floor's boss, empty on every other floor.
    const std::string& returnBossType() const { return bossType_; }
    bool returnPaused() const { return paused_; }
    const std::optional<PauseBoard>& returnPauseBoard() const { return pauseBoard_; }

private:
    enum class PendingTutorial { None, Tutorial1, Tutorial2, ComboSkill };

    bool isBonusFloor() const;
    bool isClanStartFloor() const;
    bool isStageEndFloor() const;
    bool isLastFloor() const { return totalLvls_ > 0 && roundCount_ == totalLvls_; }
    bool chainLive() const { return hold_.phase() == FloorHold::Phase::Starting; }
    void after(double ms, std::function<void()> fn);
    int levelJumpFloor() const;

    void liftTransit();
    void liftArrived();
    void startGame();
    void leadInEnded();

    void freezeFloor(FloorHold::Reason reason);
    void resumeRound();
    void resumeAfterSkill();
    void openComboTutorial();

    void rateStage();
    void loseRun();

    void attachAppEvents();
    void detachAppEvents();
    void onAppEvent(const std::string& name);

    void attachPauseBoard();
    void detachPauseBoard();
    void onPauseHome();
    void onPausePlay();
    void onPauseSkill(int skill);

    Game& game_;
    engine::Scope scope_;
    // The run's one-shot timers (lift, lead-in, banner, tutorial, loss); the
    // teardown cancels them.
    engine::TimerList runTimers_;
    FloorHold hold_;

    std::string mode_;
    int totalLvls_ = 0;
    std::vector<int> clanStartLvls_;
    std::vector<int> bossLvls_;
    int startFloor_ = 0;
    int roundCount_ = 0;
    std::string bossType_;
    PendingTutorial pendingTut_ = PendingTutorial::None;
    bool paused_ = false;
    engine::Handle<engine::Rect> lights_;
    std::optional<PauseBoard> pauseBoard_;
    std::optional<LiftTransitDisplay> lift_;

    // The bonus countdown ran when a freeze stopped it.
    bool countdownHeld_ = false;
    // The combo-skill tutorial was due while another overlay was up.
    bool tutorialWaiting_ = false;
    // The run was lost while the pause board was up.
    bool lossWaiting_ = false;
    // roundEnd has run for this floor.
    bool floorSettled_ = false;
};

}  // namespace zandrel
