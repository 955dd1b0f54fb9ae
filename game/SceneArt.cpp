/*
 * Holds the image tables of the floor scenes and boss fights and picks from them by character id.
 * Both lookups turn the id into an index through clanIndex and use it on tables kept in the same
 * order; they differ in what an unmatched id gets.
 */
#include "game/SceneArt.h"

namespace zandrel {
namespace {

// Each row is path, centre y and height, listed back to front: the first image, centred at 142 and
// 105 high, spans 89.5 to 194.5.
constexpr SceneArt kOffice{{{"inGame/normalBg1.png", 142, 105},
                            {"inGame/normalBg2.png", 206, 80},
                            {"inGame/normalBg3.png", 242, 105},
                            {"inGame/normalBg4.png", 329, 180},
                            {"inGame/normalBg5.png", 412, 136}}};

// In clan order, CHAR_NAME1 first.
constexpr std::array<SceneArt, 6> kClans{{
    {{{"inGame/oldbirdBg1.png", 148, 115},
      {"inGame/oldbirdBg2.png", 187, 115},
      {"inGame/oldbirdBg3.png", 237, 95},
      {"inGame/oldbirdBg4.png", 305, 150},
      {"inGame/oldbirdBg5.png", 400, 180}}},
    {{{"inGame/shadowBg1.png", 142, 105},
      {"inGame/shadowBg2.png", 188, 80},
      {"inGame/shadowBg3.png", 236, 65},
      {"inGame/shadowBg4.png", 312, 135},
      {"inGame/shadowBg5.png", 406, 160}}},
    {{{"inGame/twoFaceBg1.png", 142, 105},
      {"inGame/twoFaceBg2.png", 209, 60},
      {"inGame/twoFaceBg3.png", 252, 77},
      {"inGame/twoFaceBg4.png", 322, 114},
      {"inGame/twoFaceBg5.png", 395, 167}}},
    {{{"inGame/pretenderBg1.png", 148, 115},
      {"inGame/pretenderBg2.png", 208, 55},
      {"inGame/pretenderBg3.png", 240, 70},
      {"inGame/pretenderBg4.png", 318, 155},
      {"inGame/pretenderBg5.png", 408, 145}}},
    {{{"inGame/bimboBg1.png", 140, 100},
      {"inGame/bimboBg2.png", 178, 115},
      {"inGame/bimboBg3.png", 225, 110},
      {"inGame/bimboBg4.png", 303, 155},
      {"inGame/bimboBg5.png", 409, 145}}},
    {{{"inGame/hypocriteBg1.png", 154, 130},
      {"inGame/hypocriteBg2.png", 168, 155},
      {"inGame/hypocriteBg3.png", 243, 103},
      {"inGame/hypocriteBg4.png", 313, 193},
      {"inGame/hypocriteBg5.png", 404, 153}}},
}};

// Has to keep the order of kClans and of charNames(), since one index serves all three.
constexpr std::array<std::string_view, 6> kBossBackgrounds{
    "inGame/bossBG/oldbirdBossBg.png",   "inGame/bossBG/shadowBossBg.png", "inGame/bossBG/twoFaceBossBg.png",
    "inGame/bossBG/pretenderBossBg.png", "inGame/bossBG/bimbosBossBg.png", "inGame/bossBG/hypocriteBossBg.png",
};

// 0 to 5 for CHAR_NAME1 to CHAR_NAME6, -1 otherwise.
int clanIndex(const Constants& C, std::string_view id) {
    const auto names = C.charNames();
    // Runs to the size of kClans, so charNames() must supply at least that many names.
    for (std::size_t i = 0; i < kClans.size(); ++i)
        if (names[i] == id) return static_cast<int>(i);
    return -1;
}

}  // namespace

// The reference points at constant tables that last for the whole program, so callers may keep it.
// "normal" matches no character and lands on the office.
const SceneArt& sceneArtFor(const Constants& C, std::string_view clan) {
    const int i = clanIndex(C, clan);
    return i < 0 ? kOffice : kClans[static_cast<std::size_t>(i)];
}

// CHAR_NAME3 gives index 2 and so the twoFace background. Callers have to test for the empty view
// before loading an image.
std::string_view bossBackgroundFor(const Constants& C, std::string_view boss) {
    const int i = clanIndex(C, boss);
    return i < 0 ? std::string_view{} : kBossBackgrounds[static_cast<std::size_t>(i)];
}

}  // namespace zandrel
