#pragma once
// The scene's neighbours were a stand-in until the enemy board was built;
// the scene still makes them by their old name.
#include "game/SceneNeighboursOfGame.h"

namespace zandrel {

using StandInSceneNeighbours = GameSceneNeighbours;

}  // namespace zandrel
