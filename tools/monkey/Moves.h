#pragma once
// The bot's moves that take more than a line: the floor, the tutorials and
// the road from the menu into a run.
#include "monkey/Play.h"

namespace zandrel::monkey {

// A floor being played: breaks an ice wall, casts a charged skill now and
// then, else stabs the first turned back or swipes across the first face.
void playFloor(Play& play);
// The tutorial or card on screen, one step of it.
void playTutorial(Play& play);

// The main menu: mostly the start button, sometimes another page.
void leaveMainMenu(Play& play);
// A menu page: mostly back home, sometimes something on the page.
void leaveMenuPage(Play& play);
// Character select: mostly the front character, sometimes another one or
// a skill's description.
void chooseCharacter(Play& play);
void chooseMode(Play& play);
// A playable stage, the furthest one as often as any other.
void chooseStage(Play& play);
// The pause board: mostly play on, now and then home or a skill's
// description.
void leavePauseBoard(Play& play);

}  // namespace zandrel::monkey
