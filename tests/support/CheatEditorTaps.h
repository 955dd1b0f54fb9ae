#pragma once
// Where the cheat editor's targets lie, and the switches set by tapping them
// the way a player would: open the editor, tap, close.
#include "engine/Geometry.h"
#include "engine/headless/Harness.h"
#include "shell/CheatController.h"
#include "shell/Game.h"

namespace zandrel::testing {

namespace cheat_taps {
inline constexpr engine::Point kJump{250, 80};
inline constexpr engine::Point kOvertime{250, 160};  // no stamina drain
inline constexpr engine::Point kGod{250, 240};       // no damage
inline constexpr engine::Point kSlyvane{250, 320};   // ten kills a stab
inline constexpr engine::Point kReset{70, 390};
inline constexpr engine::Point kUnlock{220, 390};
inline constexpr engine::Point kDefault{80, 450};
inline constexpr engine::Point kClose{250, 450};
}  // namespace cheat_taps

struct CheatPicks {
    int jumpTaps = 0;
    bool overtime = false;
    bool god = false;
    bool slyvane = false;
};

inline void tapCheat(engine::Harness& h, engine::Point p) { h.tap(p.x, p.y); }

// Opens the editor, taps the picks and closes it again.
inline void setCheats(engine::Harness& h, Game& game, const CheatPicks& picks) {
    using namespace cheat_taps;
    game.cheatController().startCheatEditor();
    for (int i = 0; i < picks.jumpTaps; ++i) tapCheat(h, kJump);
    if (picks.overtime) tapCheat(h, kOvertime);
    if (picks.god) tapCheat(h, kGod);
    if (picks.slyvane) tapCheat(h, kSlyvane);
    tapCheat(h, kClose);
}

}  // namespace zandrel::testing
