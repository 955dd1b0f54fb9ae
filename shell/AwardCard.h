#pragma once
// What each award of the achievements page shows for the level the player
// record holds: its page image, and its detail card's layout (images, banner,
// rank, where the card stands) and lines. Plain tables, so the page and the
// card builder read the same rows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Constants.h"
#include "shell/PlayerData.h"

namespace zandrel {

struct AwardCardLayout {
    std::vector<std::string> images;  // first = highest level, drawn on top
    std::string rank;                 // the text under the banner
    double width = 0, height = 0;     // every image's size
    double posX = 0, posY = 0;        // where every image starts
    std::vector<double> spacing;      // one step per image
    double PopoutPosX = 160, PopoutposY = 240;  // centre of the card page
    std::string title;                // banner image
    double W = 0, H = 0;
    double titleOffsetY = 0;  // banner's offset from the card centre
};

struct AwardCardText {
    // The text form: 3 locked, 4 progress, 5 top. An earned egg reads 4.
    int textLines = 3;
    std::optional<std::int64_t> target;      // threshold of the next level
    std::optional<std::int64_t> prevTarget;  // threshold of the level held
    std::string clanName, trophyName1, trophyName2;
    bool lock = false;  // eggs: not earned yet
};

struct CardLine {
    std::string text;
    bool red = false;  // else brown
};

// One clan trophy of the page, in the page's drawing order.
struct ClanAward {
    const char* key;
    std::size_t clan;    // index in clan order (kClanKeys)
    const char* prefix;  // trophy files are "achievements/" prefix and the level's ending
    double width, height, x, y;                   // page image
    double hitWidth, hitHeight, hitX, hitY;       // its hit area
    double startX, startY;                        // card images start here
    double cardDx;                                // card x = startX + cardDx
    std::array<double, 3> cardDy;                 // card y = startY + this, for levels 0-1, 2, 3
    std::array<double, 3> spacing;
    const char* trophyName1;
    const char* trophyName2;
    const std::string_view Constants::*rank;
    const std::string_view Constants::*clanName;
};

const std::array<ClanAward, 7>& clanAwards();
const ClanAward* findClanAward(std::string_view key);

// "plaque", "egg1" to "egg3" and the seven clan keys.
bool isAwardKey(std::string_view key);

// Saved levels limited to what the tables cover, so that a record changed
// outside the loader still picks a row.
int plaqueLevel(const PlayerData& data);
int trophyLevel(const PlayerData& data, std::size_t clan);
bool eggEarned(const PlayerData& data, int egg);

struct PagePlace {
    double x, y, width, height;
};
inline constexpr PagePlace kPlaquePlace{78, 80, 88, 77};
inline constexpr std::array<PagePlace, 3> kEggPlaces{{{163, 73, 59, 83}, {220, 73, 59, 83}, {274, 73, 59, 83}}};

std::string plaqueImage(int level);  // the plaque of the level held; level 0 the locked one
std::string eggImage(int egg, bool earned);
std::string trophyImage(const ClanAward& award, int level);

// An unknown key gives the plaque's card.
AwardCardLayout awardCardLayout(std::string_view key, const PlayerData& data, const Constants& C);
AwardCardText awardCardText(std::string_view key, const PlayerData& data, const Constants& C);
std::vector<CardLine> awardCardLines(std::string_view key, const AwardCardText& text, const PlayerData& data,
                                     const Constants& C);

}  // namespace zandrel
