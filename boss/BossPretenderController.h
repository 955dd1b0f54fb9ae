#pragma once
// The Pretender's stopwatch. A first tap starts the watch; a second stops it,
// and a stop within the mode's window around 5 s wins the front phase. A
// second after the start the boss flashes and the screen turns white over
// the watch, so the player counts blind. A stop outside the window makes
// him throw his object at the player, and its end starts a new try.
//
// The watch sums whole clock ticks and is judged, shown and windowed in
// ticks, so 5000 ms is met exactly and no sixtieth is lost to rounding.
// One pending timer holds the module's next step; once the module is
// removed nothing of it acts, neither the flash nor a late try.
#include <optional>
#include <string>

#include "boss/BossSceneRecords.h"
#include "engine/Clock.h"
#include "engine/Scope.h"
#include "shell/Constants.h"

namespace zandrel {

class Game;

class BossPretenderController {
public:
    explicit BossPretenderController(Game& game);

    // The stop window of the mode.
    void setupPretenderBossDifficulty(const PretenderBossMode& mode);
    BossHud showPretenderBossLvl(const std::string& bossType);
    // Arms the watch and asks for the start tap.
    void setupPretenderBoss();
    // A new try: the watch at "00:00", the boss idle, the start asked for.
    void startPretenderGame();
    // The boss stands again in place of his back sprite, fading to alpha.
    void animPretenderFront(double alpha);
    void removePretenderListerners();
    void resetPretenderVariables();
    void pauseBossGame();
    void resumeBossGame();

    // The watch starts from the clock's reading.
    void startPretenderTimer();
    // The white layer fades in over the running watch; called as the boss's
    // "flash" ends.
    void startFlash();

    // From the game's setup to its removal.
    bool returnActive() const { return active_; }
    // "", "timerStarted", "bossDelayToBackFace", "bossBackFaced", "bossAttack".
    const std::string& returnPhase() const { return phase_; }
    // The watch's time in ticks.
    engine::Ticks returnElapsedTicks() const { return elapsed_; }

private:
    void watchFrame();
    // The elapsed ticks up to now, shown.
    void addToWatch();
    void showWatch();
    void onTap();
    void startTap();
    void stopTap();
    void goodStop(bool exact);
    void badStop();
    // The boss's front sprite in place of the one shown, playing sequence.
    void frontSprite(const std::string& sequence);

    Game& game_;
    engine::Scope scope_;
    engine::TimerSlot pending_;
    engine::TweenId flashTween_;
    engine::TweenId frontFade_;
    std::optional<BossScene> scene_;
    engine::Handle<engine::Image> msg_;
    engine::Handle<engine::Image> badge_;

    engine::Ticks low_ = 0, high_ = 0;  // the window, in ticks of watch time
    bool active_ = false;
    bool timerTapped_ = false;  // the next tap stops the watch
    std::string phase_;
    bool tryOpen_ = true;
    engine::Ticks elapsed_ = 0;
    engine::Ticks lastReading_ = 0;
    bool attackPaused_ = false;
};

}  // namespace zandrel
