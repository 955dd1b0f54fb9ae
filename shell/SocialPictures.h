#pragma once
// The pictures a shared award is posted with, relative to the assets root.
// The placeholder-art generator writes one under every name here, so this
// header holds names only and needs nothing of the game.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace zandrel {

// By plaque level, 1 first.
inline constexpr std::array<std::string_view, 5> kPlaquePictures{
    "social/plaque1.jpg", "social/plaque2.jpg", "social/plaque3.jpg", "social/plaque4.jpg", "social/plaque5.jpg"};

// By clan (Old Bird first; the Infected have no trophy picture), then
// bronze, silver, gold.
inline constexpr std::array<std::array<std::string_view, 3>, 6> kTrophyPictures{{
    {"social/oldBirdBronze.jpg", "social/oldBirdSilver.jpg", "social/oldBirdGold.jpg"},
    {"social/shadowBronze.jpg", "social/shadowSilver.jpg", "social/shadowGold.jpg"},
    {"social/twoFaceBronze.jpg", "social/twoFaceSilver.jpg", "social/twoFaceGold.jpg"},
    {"social/pretenderBronze.jpg", "social/pretenderSilver.jpg", "social/pretenderGold.jpg"},
    {"social/bimboBronze.jpg", "social/bimboSilver.jpg", "social/bimboGold.jpg"},
    {"social/hypocriteBronze.jpg", "social/hypocriteSilver.jpg", "social/hypocriteGold.jpg"},
}};

// By the egg's own number, 1 first.
inline constexpr std::array<std::string_view, 3> kEggPictures{"social/easterEgg1.jpg", "social/easterEgg2.jpg",
                                                              "social/easterEgg3.jpg"};

// By character in clan order; empty where no character is ever announced
// (the Shadow is playable from the start, the Infected never).
inline constexpr std::array<std::string_view, 7> kUnlockPictures{
    "social/unlockOldBird.jpg", "", "social/unlockTwoFace.jpg", "social/unlockPretender.jpg",
    "social/unlockBimbo.jpg",   "social/unlockHypocrite.jpg", ""};

// Every name above, once.
inline std::vector<std::string_view> allSocialPictures() {
    std::vector<std::string_view> all(kPlaquePictures.begin(), kPlaquePictures.end());
    for (const auto& clan : kTrophyPictures) all.insert(all.end(), clan.begin(), clan.end());
    all.insert(all.end(), kEggPictures.begin(), kEggPictures.end());
    for (std::string_view picture : kUnlockPictures)
        if (!picture.empty()) all.push_back(picture);
    return all;
}

}  // namespace zandrel
