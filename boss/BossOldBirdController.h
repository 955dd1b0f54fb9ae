#pragma once
// The Old Bird's shell game, the front phase of his fight. The prize lies
// under the second shell of the list, named "correct", wherever it stands.
// A try shows it lifted for 2 s, closes the shells, and after 1 s the boss
// shuffles them by ten swaps of a drawn plan, one swap a frame after the
// last; then the shells take one pick. The right shell wins the front phase
// (the back phase follows); a wrong one makes the boss throw, and a new try
// begins 2 s later. There is no limit on tries.
//
// One pending timer carries the next delayed step. Nothing acts between the
// removal and the next setup: a swap ending, the retry and the throw's hook
// all look at `returnActive()` first.
#include <array>
#include <string>

#include "boss/BossSceneRecords.h"
#include "boss/ShellSwapPlan.h"
#include "engine/Scope.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossOldBirdController {
public:
    explicit BossOldBirdController(Game& game);

    // Keeps the two swap times of the run's mode.
    void setupOldBirdBossDifficulty(const OldBirdBossMode& mode) { mode_ = mode; }
    // Builds the scene, loads his sounds, sets him idling, raises the borders.
    BossHud showOldBirdBossLvl(const std::string& bossType);
    // A plan, the shells' taps, and the first try a second later.
    void setupOldBirdBoss();
    // One try: the prize shown, the shells closed, the shuffle, the pick.
    void startOldBirdGame();
    // After a back phase: the idle boss in place of the back sprite, his
    // alpha going to the value given.
    void animOldBirdFront(double alpha);
    // Idempotent: no timer, tap or shuffle acts any more.
    void removeOldBirdListerners();
    void resetOldBirdVariables();
    void pauseBossGame();
    void resumeBossGame();

    // From the game's setup to its removal.
    bool returnActive() const { return active_; }

private:
    enum class SubState { None, MoveShell, StopShell, ThrowAttack };

    void selectPair(int index);
    void closeShells();
    void beginShuffle();
    void shuffleFrame();
    void startSwap();
    void swapEnded();
    void endShuffle();
    engine::Result tapShell(std::size_t listPosition);
    void setShellsTakePick(bool take);
    void showFrame(engine::Handle<engine::Sprite> shell, int frame);
    // The boss's sprite in a new form; he is live again.
    void showBoss(const std::string& form);

    static constexpr const char* kShellTapKey = "shellPick";
    static constexpr const char* kShuffleKey = "shuffle";

    Game& game_;
    engine::Scope scope_;
    engine::TimerSlot pending_;
    OldBirdBossMode mode_;

    BossScene scene_;
    engine::Handle<engine::Image> msg_;
    std::array<bool, 3> takesPick_{};  // each shell's `state`
    SubState subState_ = SubState::None;
    bool active_ = false;
    bool bossSpriteLive_ = false;
    // The boss sprite a pause stopped, to be played on at the resume.
    engine::Handle<engine::Sprite> heldBoss_;

    ShellSwapPlan plan_{};
    int swapIndex_ = 1;  // the swap at hand, 1 to 10; 11 once all are done
    engine::Handle<engine::Sprite> pairFirst_, pairSecond_;
    double swapMs_ = 0;
    bool swapRunning_ = false;
    // A swap's end comes in the tween phase, before the driver's turn in
    // the same frame: the driver lets that frame pass before acting again.
    bool swapJustEnded_ = false;
    bool shuffling_ = false;  // the driver belongs on the frame event
};

}  // namespace zandrel
