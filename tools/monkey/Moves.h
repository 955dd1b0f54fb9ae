#pragma once
// The bot's moves that take more than a line: the floor, the boss fight, the
// level-end boards, the tutorials and the road from the menu into a run.
#include "monkey/Play.h"

namespace zandrel::monkey {

// A floor being played: breaks an ice wall, casts a charged skill now and
// then, else stabs the turned backs and swipes the faces round, up to four
// risen enemies, faces first.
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
// A playable stage, mostly the furthest one.
void chooseStage(Play& play);
// The pause board: mostly play on, now and then home or a skill's
// description.
void leavePauseBoard(Play& play);

// A boss fight: his front phase played by the moves of his game, stabs on
// his turned back, taps for points in the finish; else a frame's wait.
void playBossFight(Play& play);
// The won or star board: mostly Next once it rests, now and then Home or,
// on the star board, a tap that skips the count-up.
void leaveResultBoard(Play& play);
// The lost board: Next once it rests.
void leaveLostBoard(Play& play);
// The game-over screen: a touch once it has come down.
void leaveGameOver(Play& play);

}  // namespace zandrel::monkey
