#pragma once
// The boss turned to the player again in each boss game: his idle loop
// plays while his front sprite fades to the alpha asked, after a short
// wait. The fade belongs to the calling game's scope.
#include "boss/BossSpriteController.h"
#include "engine/Scope.h"
#include "engine/Tweens.h"
#include "shell/Game.h"

namespace zandrel {

inline engine::TweenId fadeBossFront(Game& game, engine::Scope& scope, engine::Handle<engine::Sprite> boss,
                                     double alpha) {
    constexpr double kFadeMs = 300;
    constexpr double kFadeDelayMs = 500;
    game.bossSpriteController().animBossIdleSprites(boss);
    auto fade = engine::timed(kFadeMs, kFadeDelayMs);
    fade.alpha = alpha;
    return scope.to(boss, fade);
}

}  // namespace zandrel
