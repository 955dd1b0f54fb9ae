#pragma once
// How every menu page leaves: in 350 ms to rotation -30, vertical scale 0.1
// and y -500.
#include "engine/Tweens.h"

namespace zandrel {

inline constexpr double kPageFoldMs = 350;

inline engine::TweenSpec pageFoldSpec() {
    engine::TweenSpec fold = engine::timed(kPageFoldMs);
    fold.rotation = -30;
    fold.yScale = 0.1;
    fold.y = -500;
    return fold;
}

}  // namespace zandrel
