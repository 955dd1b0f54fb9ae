#pragma once
// Which characters the player has earned. Each rule is a star on the last
// stage of a run played as the previous character (in the modes the rule
// names), some with a clan kill trophy as well. Shadow is playable from the
// start and Infected has no rule.
#include <cstddef>

#include "shell/PlayerData.h"

namespace zandrel {

// Whether the unlock rule of the character (clan index, 0 for Old Bird)
// holds on the record; false for a character without a rule.
bool unlockRuleHolds(const PlayerData& data, std::size_t clan);

// Marks every character whose rule holds as playable. No rule looks at the
// current lock state and none ever locks a character again.
void applyUnlockRules(PlayerData& data);

}  // namespace zandrel
