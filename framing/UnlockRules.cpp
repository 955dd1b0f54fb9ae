/*
 * Reads the player's record and decides which characters have been earned. Each rule looks for a
 * star on the closing stage of a run as one given character, over the modes it accepts, and three
 * of them ask for clan kill trophies as well. Applying the rules only writes 1 into the lock
 * state, which no rule reads, so the order of the characters and repeated calls make no
 * difference.
 */
#include "framing/UnlockRules.h"

#include <algorithm>
#include <array>

namespace zandrel {

namespace {

constexpr std::size_t kOldBird = 0, kShadow = 1, kTwoFace = 2, kPretender = 3, kBimbo = 4, kHypocrite = 5;
constexpr std::size_t kEasy = 0, kNormal = 1, kHard = 2, kInsane = 3;

// A star on the last stage of a run as that character in that mode.
bool finished(const PlayerData& d, std::size_t clan, std::size_t mode) {
    return d.STARAWARDS.of(clan, mode).stage(kModeStages[mode]) > 0;
}

bool finishedAny(const PlayerData& d, std::size_t clan, std::initializer_list<std::size_t> modes) {
    return std::any_of(modes.begin(), modes.end(), [&](std::size_t m) { return finished(d, clan, m); });
}

// Six trophies are checked, the Hypocrite clan's own included, and only the value 3 counts as
// gold.
bool allClanTrophiesGold(const PlayerData& d) {
    for (std::size_t clan = kOldBird; clan <= kHypocrite; ++clan)
        if (d.CLANKILLTROPHY.at(clan) != 3) return false;
    return true;
}

}  // namespace

bool unlockRuleHolds(const PlayerData& d, std::size_t clan) {
    switch (clan) {
        case kOldBird:
            return finishedAny(d, kShadow, {kEasy, kNormal, kHard, kInsane});
        case kTwoFace:
            return finishedAny(d, kOldBird, {kNormal, kHard, kInsane});
        case kPretender:
            return finishedAny(d, kTwoFace, {kNormal, kHard, kInsane}) && d.CLANKILLTROPHY.TWOFACE >= 2;
        case kBimbo:
            return finishedAny(d, kPretender, {kNormal, kHard, kInsane}) && d.CLANKILLTROPHY.PRETENDER == 3;
        case kHypocrite:
            return finishedAny(d, kBimbo, {kHard, kInsane}) && allClanTrophiesGold(d);
        default:
            return false;
    }
}

void applyUnlockRules(PlayerData& d) {
    for (std::size_t clan : {kOldBird, kTwoFace, kPretender, kBimbo, kHypocrite})
        if (unlockRuleHolds(d, clan)) d.CHARLOCKSTATE.at(clan) = 1;
}

}  // namespace zandrel
