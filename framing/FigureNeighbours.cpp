/*
 * Forwards each call to the controller that Game hands out at that moment, keeping nothing but the
 * Game reference; only runGone works something out, being true when the floor hold's phase is
 * Gone.
 */
#include "framing/FigureNeighbours.h"

#include "framing/StoryDisplayController.h"
#include "game/GameController.h"
#include "shell/Game.h"
#include "shell/ParticlesController.h"

namespace zandrel {

bool GameFigureNeighbours::runGone() const {
    return game_.gameController().floorHold().phase() == FloorHold::Phase::Gone;
}

void GameFigureNeighbours::removeAllEmitters() { game_.particlesController().removeAllEmitters(); }

void GameFigureNeighbours::removeStoryDisplayed() { game_.storyDisplayController().removeStoryDisplayed(); }

void GameFigureNeighbours::checkGameRound() { game_.gameController().checkGameRound(); }

}  // namespace zandrel
