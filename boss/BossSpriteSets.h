#pragma once
// Which sheet, set, scale and sequences each boss sprite is made from: a
// boss's idle, front and back-and-death forms, the Old Bird's shell, the
// Bimbo's heart and crossbow, the hand-tap hint and the stab effect.
// Constant tables only; the boss sprite module loads what they name.
#include <string_view>
#include <vector>

#include "engine/Sprites.h"
#include "shell/Constants.h"

namespace zandrel {

struct BossSpriteRow {
    std::string_view descriptor;  // the sheet's frame table, named after its image
    int setFrames = 0;            // the set covers sheet frames 1..setFrames
    double scale = 1;
    std::vector<engine::SequenceSpec> sequences;
};

enum class BossForm { Idle, Front, BackDeath };

// Nothing for an id that is no boss, and no idle form for the Two-Face, who
// stands on his front set's "idle".
const BossSpriteRow* bossFormRow(const Constants& C, std::string_view bossId, BossForm form);
// The Old Bird's shell (whatever the kind), the Bimbo's "heart" or
// "crossBow"; nothing for any other boss or kind.
const BossSpriteRow* bossObjectRow(const Constants& C, std::string_view bossId, std::string_view kind);
const BossSpriteRow& handTapRow();
const BossSpriteRow& stabEfxRow();

}  // namespace zandrel
