#include "boss/ShellSwapPlan.h"

namespace zandrel {

ShellSwapPlan drawShellSwapPlan(engine::Random& random) {
    ShellSwapPlan plan;
    for (ShellPair& pair : plan) {
        pair.first = random.integer(1, 3);
        // The second draw picks one of the two others, in ascending order.
        const int other = random.integer(1, 2);
        pair.second = other < pair.first ? other : other + 1;
    }
    return plan;
}

}  // namespace zandrel
