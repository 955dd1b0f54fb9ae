#pragma once
// The player record as the 14 lines of "data.txt", and back.
//   1      MUSIC_VOL, SOUND_VOL
//   2      HIGHSCORE .. GONG_HIT (14 numbers)
//   3-6    CHARLOCKSTATE, FLAGCLANTUT, FLAGBOSSTUT (9), CLANKILLS
//   7      TITLE, KILLTROPHY, CLANKILLTROPHY, BOSSKILLTROPHY, EGG1-EGG3
//   8-14   the stars of one character: easy S1-S4, normal S1-S5, hard and
//          insane S1-S6 (21 numbers)
// A line that does not match keeps the values its fields held; a field
// outside its range keeps its value while the rest of the line loads.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "shell/PlayerData.h"

namespace zandrel {

inline constexpr int kDataLineCount = 14;

std::string writeVolumeLine(const PlayerData& data, double maxVolume);
// Lines 2 to 14.
std::vector<std::string> writeDataLines(const PlayerData& data);
// The whole file: all 14 lines, each ended by a line feed.
std::string dataFileText(const PlayerData& data, double maxVolume);

// The record a file of these lines holds: the defaults, each line read over
// them in turn (line 14 and every later line as the last star line), and the
// first character playable whatever the file says.
PlayerData readDataFile(const std::vector<std::string>& lines, double maxVolume);

// Reads one line by its line counter (1 to 14); volumes are clamped to
// 0..maxVolume.
void readDataLine(PlayerData& data, int counter, std::string_view line, double maxVolume);
// 21 numbers into the easy, normal, hard and insane records of one clan.
void readStarLine(PlayerData& data, std::size_t clan, std::string_view line);

}  // namespace zandrel
