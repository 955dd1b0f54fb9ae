#pragma once
// What a boss's front sequence sets off, and when: a thrown object leaving
// on a given frame, the Hypocrite's blow, the Bimbo's kiss, and at the
// sequence's end the next step of the boss's mini-game.
#include <span>
#include <string>
#include <string_view>

#include "shell/Constants.h"

namespace zandrel {

class BossSpriteNeighbours;

enum class HookWhen {
    Played,  // as the sequence starts
    Frame,   // each time the frame (counted within the sequence) is shown
    End,     // at the sequence's end event
};

enum class HookAction {
    ThrowObject,       // a thrown object from the sprite's place
    NextTwoFaceTry,    // the Two-Face's next try, 2000 ms on
    StartFlash,        // the Pretender's white flash
    NextPretenderTry,  // the Pretender's next try
    Kiss,              // the Bimbo's kiss sound
    HeartOut,          // the Bimbo's heart comes out
    HypocriteBlow,     // the player takes the boss's attack, with the hit sound
    NextHypocriteTry,  // the Hypocrite's next try
};

struct BossHook {
    HookWhen when;
    int frame;  // for HookWhen::Frame
    HookAction action;
};

// The hooks of the pair, in table order; none for a pair outside the table.
std::span<const BossHook> bossHooks(const Constants& C, std::string_view bossId, std::string_view sequence);

// Carries the action out; (x, y) is the sprite's place as the hook acts.
void actBossHook(HookAction action, BossSpriteNeighbours& neighbours, const std::string& bossId, double x, double y);

}  // namespace zandrel
