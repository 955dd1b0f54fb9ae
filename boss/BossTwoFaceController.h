#pragma once
// The Two-Face's room. The player memorises the room while the clock's hand
// sweeps once; the boss comes in, the lights flicker out, and in the dark he
// steals one item. With the lights back the player has the find clock's
// turn to tap where the item stood: found, the front phase is won; each tap
// on the room instead costs half a hit; the clock running out shows where
// the item was, and the boss throws his object at the player. A later try
// first puts the last stolen item back in the dark.
//
// One pending timer holds the next step and the hand's sweeps, the boss's
// slides and the flicker are tracked together, so that a pause and the
// removal reach all of it; once removed nothing of the module acts. Both
// tap areas stay hidden but in the find phase.
#include <optional>
#include <string>

#include "boss/BossSceneRecords.h"
#include "engine/Scope.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossTwoFaceController {
public:
    explicit BossTwoFaceController(Game& game);

    // The find time, the memorising time and the room key of the mode.
    void setupTwoFaceBossDifficulty(const TwoFaceBossMode& mode);
    BossHud showTwoFaceBossLvl(const std::string& bossType);
    // Arms both areas' taps and begins the first try.
    void setupTwoFaceBoss();
    // Without again the first try; with it a later try after delay ms.
    void startTwoFaceGame(bool again = false, double delay = 400);
    // The boss stands again, out of sight below the room, in place of his
    // back sprite; the alpha is not read.
    void animTwoFaceFront(double alpha);
    void removeTwoFaceListerners();
    void resetTwoFaceVariables();
    void pauseBossGame();
    void resumeBossGame();

    // From the game's setup to its removal.
    bool returnActive() const { return active_; }
    // "delayStartGame", "restoreAllItems", "startObservationTimer",
    // "startBlackOut", "delayBlackOut", "startFindItemTimer", "bossDmgPlayer",
    // "delayBossBackFace", "bossBackFace"; empty before the first try.
    const std::string& returnSubState() const { return subState_; }
    // The stolen item's place in the room's list, from 1; 0 before the first.
    int returnStolenItem() const { return stolen_; }

private:
    void attachTaps();
    void detachTaps();
    void drawStolenItem();
    void observe();
    void theft();
    void blackOut();
    void inTheDark();
    void findPhase();
    void findClockFrame();
    void endFind();
    void timeOut();
    void found();
    void miss(double x, double y);
    // The hand back at rest and hidden, the clock's loop stopped.
    void stopFindClock();
    void slideBoss(double y);
    void sweepHand(double ms);
    // The boss's front sprite made anew where he stands, playing sequence.
    void anew(const std::string& sequence, bool withHooks = false);
    void message(std::optional<int> number);
    void after(double ms, void (BossTwoFaceController::*step)());

    Game& game_;
    engine::Scope scope_;
    engine::TimerSlot pending_;
    engine::TweenList tweens_;
    std::optional<BossScene> scene_;
    engine::Handle<engine::Image> msg_;

    int findTime_ = 0;   // 1/60 s units
    int countdown_ = 0;  // the find clock, 2 units a frame
    double memorizeMs_ = 0;
    int numOfItems_ = 0;
    bool active_ = false;
    std::string subState_;
    int stolen_ = 0;
    bool spritePaused_ = false;
    double pausedLeftMs_ = 0;  // the pending step's time left at the last pause
};

}  // namespace zandrel
