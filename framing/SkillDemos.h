#pragma once
// What each skill's looping demo on its description board shows and does:
// the actors it is made of and, for each step of a cycle, the moves that run
// when that step's timer ends. Constant tables only; CharacterDisplayController
// makes the actors and plays the steps.
#include <cstddef>
#include <string_view>
#include <vector>

namespace zandrel {

enum class DemoMove {
    Pop,        // the icons swell in and settle back
    Fly,        // the Inner Peace icon shows, rises above the boards and flies in
    Flicker,    // the first figure blinks red four times
    HideIcons,  // both icons alpha 0
    HideHand,   // the hand alpha 0
    Play,       // the figures play "play" once
    Drop,       // the figures sink behind the bottom board
    Jump,       // the first figure jumps up from behind the bottom board
    Press,      // the hand slides left and presses
    ShowFrame,  // the first figure shows `frame` and moves `dx` sideways
    Rewind,     // the figures rest on their first frame again
    UndoDrop,   // the figures are set back up by the drop's distance
    UndoJump,   // the first figure is set back down by the jump's rise
    IconHome,   // the Inner Peace icon waits at its start again
    HandHome,   // the hand is back where it began, unpressed and shown
};

struct DemoStep {
    DemoMove move;
    int frame = 0;  // ShowFrame only
    double dx = 0;  // ShowFrame only
};

struct SkillDemoScript {
    std::string_view icon;
    bool innerPeace = false;   // a larger icon that waits near its select-screen place and flies in
    std::string_view sprite1;  // preview kind, "intro1" to "intro5"
    int sprite1Frame = 1;
    std::string_view sprite2;  // empty: one figure
    int sprite2Frame = 1;
    double dx = -12;         // of the first figure from x 160
    double y = 185;          // of both figures
    double iconOffset = 10;  // of each icon from its figure
    bool hand = false;
    // The moves at the end of the lead-in, the first stage, the second stage
    // (none in a one-stage demo) and the hold, which puts the actors back.
    std::vector<DemoStep> leadIn, firstStage, secondStage, reset;

    bool twoStage() const { return !secondStage.empty(); }
};

// By clan index (0 for Old Bird) and skill number; nothing for the seventh
// character or another skill number.
const SkillDemoScript* skillDemoScript(std::size_t clan, int skillNo);

}  // namespace zandrel
