#pragma once
// How long something takes on the virtual clock, measured in whole frames.
#include <functional>

#include "engine/headless/Harness.h"

namespace zandrel::testing {

// Milliseconds from now until pred first holds after a whole frame; -1 when
// it does not within maxMs.
inline double msUntil(engine::Harness& h, const std::function<bool()>& pred, double maxMs = 10000) {
    const double start = h.now();
    while (!pred()) {
        if (h.now() - start > maxMs) return -1;
        h.advanceFrames(1);
    }
    return h.now() - start;
}

}  // namespace zandrel::testing
