/*
 * Builds the list of images for a boss room from one fixed table. A room size selects the rows
 * whose firstIn is not above it, a sort on drawn puts them bottom first, and each row then becomes
 * a piece with its image path. The size itself comes from matching an item count against the
 * modes, and the 0 given for an unknown count leads to an empty room.
 */
#include "boss/TwoFaceRoom.h"

#include <algorithm>
#include <array>

namespace zandrel {
namespace {

// The tables have negative ids, so a test for item > 0 is enough to tell them from the items 1 to
// 40.
constexpr int kLeftTable = -1;
constexpr int kRightTable = -2;

struct RoomRow {
    int item;  // or one of the tables
    double w, h, x, y;
    int firstIn;  // the smallest room that holds it
    int drawn;    // its place in the 40-item room's drawing order, 1 at the bottom
};

constexpr std::array<RoomRow, 42> kRows{{
    {1, 16, 22, 58, 310, 40, 4},      {2, 32, 21, 48, 322, 30, 5},      {3, 52, 40, 90, 306, 20, 6},
    {4, 24, 43, 116, 307, 30, 7},     {5, 48, 68, 83, 356, 10, 8},      {6, 31, 38, 18, 333, 10, 2},
    {7, 68, 75, 33, 289, 10, 1},      {8, 39, 25, 285, 352, 20, 12},    {9, 25, 20, 258, 364, 40, 14},
    {10, 16, 16, 258, 348, 40, 15},   {11, 55, 30, 230, 358, 20, 13},   {12, 42, 67, 300, 364, 10, 9},
    {13, 50, 66, 206, 366, 10, 10},   {14, 34, 29, 272, 300, 30, 16},   {15, 39, 32, 165, 292, 30, 17},
    {16, 39, 26, 228, 300, 30, 19},   {17, 39, 26, 210, 290, 40, 18},   {18, 20, 20, 252, 289, 40, 20},
    {19, 35, 20, 188, 302, 20, 21},   {20, 44, 62, 300, 290, 10, 26},   {21, 57, 77, 292, 252, 10, 25},
    {22, 40, 37, 233, 266, 20, 24},   {23, 85, 45, 236, 252, 10, 23},   {24, 33, 30, 192, 242, 20, 22},
    {25, 26, 35, 232, 162, 20, 27},   {26, 34, 22, 302, 184, 20, 28},   {27, 25, 44, 256, 162, 30, 29},
    {28, 20, 15, 50, 179, 40, 30},    {29, 30, 30, 78, 166, 30, 31},    {30, 19, 27, 194, 166, 30, 32},
    {31, 21, 25, 130, 167, 30, 33},   {32, 31, 28, 15, 180, 20, 34},    {33, 34, 20, 128, 249, 30, 42},
    {34, 25, 19, 66, 256, 40, 41},    {35, 23, 17, 72, 254, 40, 40},    {36, 13, 22, 88, 250, 40, 38},
    {37, 13, 22, 98, 250, 40, 39},    {38, 44, 30, 112, 238, 10, 35},   {39, 32, 30, 80, 242, 20, 36},
    {40, 66, 47, 164, 214, 10, 37},   {kLeftTable, 125, 57, 83, 334, 10, 3},
    {kRightTable, 111, 63, 255, 374, 10, 11},
}};

std::string pathOf(int item) {
    if (item == kLeftTable) return "inGame/bossBG/twoFaceBossBgTableLeft.png";
    if (item == kRightTable) return "inGame/bossBG/twoFaceBossBgTableRight.png";
    return "inGame/bossBG/twoFaceBossBgItem" + std::to_string(item) + ".png";
}

}  // namespace

// A match at index 2 gives 10 * 3 = 30. If two modes shared a count, the earlier one would win.
int twoFaceRoomSize(const Constants& C, int numOfItems) {
    const auto modes = C.modeSets();
    for (std::size_t i = 0; i < modes.size(); ++i)
        if (modes[i]->TWOFACE_BOSS_MODE.NUM_OF_ITEMS == numOfItems) return 10 * static_cast<int>(i + 1);
    return 0;
}

std::vector<RoomPiece> twoFaceRoom(int roomSize) {
    if (roomSize != 10 && roomSize != 20 && roomSize != 30 && roomSize != 40) return {};
    std::vector<const RoomRow*> rows;
    // Size 10 keeps ten items and both tables, so the room has 12 pieces.
    for (const RoomRow& row : kRows)
        if (row.firstIn <= roomSize) rows.push_back(&row);
    // The places 1 to 42 are all different, so the order is fully determined although std::sort is
    // not stable.
    std::sort(rows.begin(), rows.end(), [](const RoomRow* a, const RoomRow* b) { return a->drawn < b->drawn; });
    std::vector<RoomPiece> out;
    out.reserve(rows.size());
    for (const RoomRow* row : rows)
        out.push_back({row->item > 0 ? row->item : 0, pathOf(row->item), row->w, row->h, row->x, row->y});
    return out;
}

}  // namespace zandrel
