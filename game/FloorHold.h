#pragma once
// The one owner of a floor's freezes. The pause board, an award pop-up, the
// combo-skill tutorial and a skill cut-in each stop the floor and each wants
// it back; they may overlap, so none of them restarts the floor itself. Each
// holds the floor for its reason and releases it, and the floor restarts
// once, when the last reason is gone, and only while it is still being
// played: a floor that was won, lost or torn down under a freeze stays still.
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

namespace zandrel {

class FloorHold {
public:
    enum class Phase {
        Starting,  // lift, gates and lead-in: not yet played
        Playing,   // from the lead-in's end (or the boss fight's hand-over)
        Ended,     // won: kill target, countdown end or boss death
        Lost,      // the run is lost
        Gone,      // no floor: before a run and after its teardown
    };
    enum class Reason { Pause, Award, ComboTutorial, SkillCast };

    struct Hooks {
        // The stop steps of one freeze; each step must be harmless when
        // already done.
        std::function<void(Reason)> freeze;
        // A fresh board, the drain, the kill check and the HUD.
        std::function<void()> resumeRound;
        // Only what a skill cut-in stopped: the HUD refresh and the drain.
        std::function<void()> resumeAfterSkill;
    };

    explicit FloorHold(Hooks hooks) : hooks_(std::move(hooks)) {}

    // A new floor begins: Starting, nothing held.
    void startFloor();
    // Starting to Playing; any other phase stays.
    void play();
    // Starting or Playing to Ended.
    void end();
    // To Lost unless already Gone.
    void lose();
    // To Gone: every reason is dropped and nothing restarts.
    void teardown();

    // Adds the reason and runs its stop steps; a reason already held, or a
    // hold on no floor, changes nothing.
    void hold(Reason reason);
    // Drops the reason; the floor restarts when none is left and it is being
    // played. Releasing a reason not held changes nothing.
    void release(Reason reason);

    Phase phase() const { return phase_; }
    bool held(Reason reason) const { return held_[index(reason)]; }
    bool frozen() const;
    // Playing with nothing held.
    bool running() const { return phase_ == Phase::Playing && !frozen(); }

private:
    static std::size_t index(Reason reason) { return static_cast<std::size_t>(reason); }

    Hooks hooks_;
    Phase phase_ = Phase::Gone;
    std::array<bool, 4> held_{};
    // Whether anything but a skill cut-in froze the floor since it last ran:
    // then the board was cleared and the whole floor must restart.
    bool boardCleared_ = false;
};

}  // namespace zandrel
