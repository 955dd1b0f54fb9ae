#pragma once
// The Two-Face's room: 10, 20, 30 or 40 items, the rooms nested, so that
// every item of a smaller room stands in the larger ones as it is; the two
// tables are in every room and are never items.
#include <string>
#include <vector>

#include "shell/Constants.h"

namespace zandrel {

struct RoomPiece {
    int item = 0;  // 1 to 40; 0 for a table
    std::string path;
    double w = 0, h = 0, x = 0, y = 0;
};

// The room whose key is the mode's `NUM_OF_ITEMS`: the easy mode's key gives
// 10 items, then 20, 30 and 40 in mode order; 0 for a key of no mode.
int twoFaceRoomSize(const Constants& C, int numOfItems);

// The room's images, bottom first; a smaller room keeps the order of the
// largest one without its absent items. Nothing for a size not 10 to 40.
std::vector<RoomPiece> twoFaceRoom(int roomSize);

}  // namespace zandrel
