#pragma once
// The clock bosses' front phases won as a player wins them, by touches at
// content points: the Pretender's watch started and stopped on 05:00, the
// Two-Face's stolen item tapped where it stood. Each waits for its game to
// ask, and returns true at once when the back phase has come already.
#include "engine/headless/Harness.h"
#include "shell/Game.h"

namespace zandrel::testing {

// Starts the watch when the Pretender asks for it, and stops it when it
// shows 5 s exactly; false when the watch never asks or misses the mark.
bool winPretenderFront(engine::Harness& h, Game& game, int maxFrames = 30 * 30);
// In the find phase, a tap on the place the stolen item left empty; false
// when the find phase never comes or the tap does not find it.
bool winTwoFaceFront(engine::Harness& h, Game& game, int maxFrames = 30 * 30);

}  // namespace zandrel::testing
