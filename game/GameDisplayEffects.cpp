// What the lift, pause board and in-level effects share: their timers and
// the clean-up of everything they left over the level when the level screen
// is torn down.
#include <algorithm>

#include "game/GameDisplayController.h"
#include "shell/Game.h"

namespace zandrel {

void GameDisplayController::afterMs(double ms, std::function<void()> fn) {
    effectTimers_.add(scope_.after(ms, std::move(fn)));
}

void GameDisplayController::keepOnStage(engine::Handle<engine::DisplayObject> object) {
    // Gone objects need no more clean-up.
    std::erase_if(stageEffects_, [](const auto& kept) { return !kept.exists(); });
    stageEffects_.push_back(object);
}

// Removing twice is harmless: every handle here is inert once removed.
void GameDisplayController::removeEffects() {
    effectTimers_.cancel();
    removeCharSkills();
    pauseLayer_->removeSelf();
    for (auto& object : stageEffects_) object->removeSelf();
    stageEffects_.clear();
}

}  // namespace zandrel
