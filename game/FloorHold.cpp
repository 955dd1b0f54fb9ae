/*
 * Tracks a floor's phase beside the reasons that freeze it, and reports through hooks when a
 * freeze begins or the last one ends. Only a floor that play has moved to Playing is restarted by
 * release.
 */
#include "game/FloorHold.h"

#include <algorithm>

namespace zandrel {

void FloorHold::startFloor() {
    phase_ = Phase::Starting;
    held_ = {};
    boardCleared_ = false;
}

void FloorHold::play() {
    if (phase_ == Phase::Starting) phase_ = Phase::Playing;
}

void FloorHold::end() {
    if (phase_ == Phase::Starting || phase_ == Phase::Playing) phase_ = Phase::Ended;
}

void FloorHold::lose() {
    if (phase_ != Phase::Gone) phase_ = Phase::Lost;
}

void FloorHold::teardown() {
    phase_ = Phase::Gone;
    held_ = {};
    boardCleared_ = false;
}

bool FloorHold::frozen() const { return std::any_of(held_.begin(), held_.end(), [](bool h) { return h; }); }

void FloorHold::hold(Reason reason) {
    if (phase_ == Phase::Gone || held(reason)) return;
    held_[index(reason)] = true;
    if (reason != Reason::SkillCast) boardCleared_ = true;
    if (hooks_.freeze) hooks_.freeze(reason);
}

void FloorHold::release(Reason reason) {
    if (!held(reason)) return;
    held_[index(reason)] = false;
    if (frozen()) return;
    // The flag outlives its reason: if Pause is released while SkillCast is still held, the later
    // release of SkillCast still runs resumeRound, not resumeAfterSkill.
    const bool whole = boardCleared_;
    boardCleared_ = false;
    if (phase_ != Phase::Playing) return;
    if (whole) {
        if (hooks_.resumeRound) hooks_.resumeRound();
    } else if (hooks_.resumeAfterSkill) {
        hooks_.resumeAfterSkill();
    }
}

}  // namespace zandrel
