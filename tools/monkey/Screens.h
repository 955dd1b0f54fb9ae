#pragma once
// The screens the monkey knows, by name, front to back: how to tell that
// each is shown and the bot's best move there. The report's "screens
// reached" lists the names of those ever shown; the bot's move for an event
// is the move of the first shown screen that has one.
//
// A new screen is one entry in the table of Screens.cpp: its name, what
// shows it (usually a named layer) and, if the bot should act there, its
// move.
#include <functional>
#include <string>
#include <vector>

#include "monkey/Play.h"

namespace zandrel::monkey {

struct Screen {
    std::string name;
    // Whether the screen is shown in this sight.
    std::function<bool(Play&)> shown;
    // The bot's move while the screen is the front-most one shown; empty
    // when the bot leaves it to the screens beneath.
    std::function<void(Play&)> move;
};

// Front to back.
const std::vector<Screen>& screens();

}  // namespace zandrel::monkey
