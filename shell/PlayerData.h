#pragma once
// The player record: all the game remembers between runs of the program.
// Every module reads and changes its fields in place; LoadDataController
// loads it and writes it whole to "data.txt".
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/SaveFileFormat.h"

namespace zandrel {

// Adds to one of the record's counts (stabs, misses, openings, clan kills).
// The file holds at most save_format::kWholeLimit, so a count stops there in
// memory too: otherwise the record would run ahead of what a reload gives,
// and an opening count one past the limit would look new at every start.
inline void addToCount(std::int64_t& count, std::int64_t amount) {
    constexpr std::int64_t limit = save_format::kWholeLimit;
    if (amount <= 0) return;
    count = count >= limit - amount ? limit : count + amount;
}

// Record keys of the clans, in clan order (the order of CHAR_NAME1..7).
inline constexpr std::array<std::string_view, 7> kClanKeys{"OLDBIRD", "SHADOW",    "TWOFACE", "PRETENDER",
                                                           "BIMBO",   "HYPOCRITE", "INFECTED"};
// Record keys of the modes, easy first, and their stages.
inline constexpr std::array<std::string_view, 4> kModeKeys{"EASY", "NORMAL", "HARD", "INSANE"};
inline constexpr std::array<int, 4> kModeStages{4, 5, 6, 6};

// One whole number per clan.
struct ClanRecord {
    std::int64_t OLDBIRD = 0;
    std::int64_t SHADOW = 0;
    std::int64_t TWOFACE = 0;
    std::int64_t PRETENDER = 0;
    std::int64_t BIMBO = 0;
    std::int64_t HYPOCRITE = 0;
    std::int64_t INFECTED = 0;

    // By clan index, 0 for OLDBIRD; an index past INFECTED throws.
    std::int64_t& at(std::size_t clan) { return this->*field(clan); }
    std::int64_t at(std::size_t clan) const { return this->*field(clan); }

    bool operator==(const ClanRecord&) const = default;

private:
    static std::int64_t ClanRecord::*field(std::size_t clan) {
        constexpr std::array<std::int64_t ClanRecord::*, 7> fields{
            &ClanRecord::OLDBIRD, &ClanRecord::SHADOW,    &ClanRecord::TWOFACE, &ClanRecord::PRETENDER,
            &ClanRecord::BIMBO,   &ClanRecord::HYPOCRITE, &ClanRecord::INFECTED};
        return fields.at(clan);
    }
};

// Best stars (0 to 3) per stage. Easy records use S1-S4 and normal ones
// S1-S5: only the stages of the record's mode are saved.
struct StarRecord {
    std::int64_t S1 = 0;
    std::int64_t S2 = 0;
    std::int64_t S3 = 0;
    std::int64_t S4 = 0;
    std::int64_t S5 = 0;
    std::int64_t S6 = 0;

    // By stage number, 1 for S1; a number outside 1..6 throws.
    std::int64_t& stage(int number) { return this->*field(number); }
    std::int64_t stage(int number) const { return this->*field(number); }

    bool operator==(const StarRecord&) const = default;

private:
    static std::int64_t StarRecord::*field(int number) {
        constexpr std::array<std::int64_t StarRecord::*, 6> fields{&StarRecord::S1, &StarRecord::S2,
                                                                   &StarRecord::S3, &StarRecord::S4,
                                                                   &StarRecord::S5, &StarRecord::S6};
        return fields.at(static_cast<std::size_t>(number - 1));
    }
};

// One StarRecord per character and mode: the clan key, "_", the mode key.
struct StarAwards {
    StarRecord OLDBIRD_EASY, OLDBIRD_NORMAL, OLDBIRD_HARD, OLDBIRD_INSANE;
    StarRecord SHADOW_EASY, SHADOW_NORMAL, SHADOW_HARD, SHADOW_INSANE;
    StarRecord TWOFACE_EASY, TWOFACE_NORMAL, TWOFACE_HARD, TWOFACE_INSANE;
    StarRecord PRETENDER_EASY, PRETENDER_NORMAL, PRETENDER_HARD, PRETENDER_INSANE;
    StarRecord BIMBO_EASY, BIMBO_NORMAL, BIMBO_HARD, BIMBO_INSANE;
    StarRecord HYPOCRITE_EASY, HYPOCRITE_NORMAL, HYPOCRITE_HARD, HYPOCRITE_INSANE;
    StarRecord INFECTED_EASY, INFECTED_NORMAL, INFECTED_HARD, INFECTED_INSANE;

    // By clan index and mode index (0 for OLDBIRD and EASY); out of range throws.
    StarRecord& of(std::size_t clan, std::size_t mode) { return this->*member(clan, mode); }
    const StarRecord& of(std::size_t clan, std::size_t mode) const { return this->*member(clan, mode); }

    bool operator==(const StarAwards&) const = default;

private:
    static StarRecord StarAwards::*member(std::size_t clan, std::size_t mode) {
        using S = StarAwards;
        constexpr std::array<StarRecord S::*, 28> members{
            &S::OLDBIRD_EASY,     &S::OLDBIRD_NORMAL,   &S::OLDBIRD_HARD,     &S::OLDBIRD_INSANE,
            &S::SHADOW_EASY,      &S::SHADOW_NORMAL,    &S::SHADOW_HARD,      &S::SHADOW_INSANE,
            &S::TWOFACE_EASY,     &S::TWOFACE_NORMAL,   &S::TWOFACE_HARD,     &S::TWOFACE_INSANE,
            &S::PRETENDER_EASY,   &S::PRETENDER_NORMAL, &S::PRETENDER_HARD,   &S::PRETENDER_INSANE,
            &S::BIMBO_EASY,       &S::BIMBO_NORMAL,     &S::BIMBO_HARD,       &S::BIMBO_INSANE,
            &S::HYPOCRITE_EASY,   &S::HYPOCRITE_NORMAL, &S::HYPOCRITE_HARD,   &S::HYPOCRITE_INSANE,
            &S::INFECTED_EASY,    &S::INFECTED_NORMAL,  &S::INFECTED_HARD,    &S::INFECTED_INSANE};
        if (mode >= kModeKeys.size()) throw std::out_of_range("no such mode");
        return members.at(clan * kModeKeys.size() + mode);
    }
};

// The bonus-floor card, each clan's boss card and the last-boss card, in
// the file's order.
struct BossTutorialFlags {
    std::int64_t BONUS = 0;
    std::int64_t OLDBIRD = 0;
    std::int64_t SHADOW = 0;
    std::int64_t TWOFACE = 0;
    std::int64_t PRETENDER = 0;
    std::int64_t BIMBO = 0;
    std::int64_t HYPOCRITE = 0;
    std::int64_t INFECTED = 0;
    std::int64_t LASTBOSS = 0;

    bool operator==(const BossTutorialFlags&) const = default;
};

struct EasterEggs {
    std::int64_t EGG1 = 0;
    std::int64_t EGG2 = 0;
    std::int64_t EGG3 = 0;

    bool operator==(const EasterEggs&) const = default;
};

// Whole numbers are never negative; flags are 0 or 1.
struct PlayerData {
    double MUSIC_VOL = 0;  // 0 to MAX_VOLUME, may hold a fraction
    double SOUND_VOL = 0;
    std::int64_t HIGHSCORE = 0;
    std::int64_t STABS = 0;
    std::int64_t MISSES = 0;
    std::int64_t FLAGTUT = 1;  // 1 tutorial 1 due, 2 tutorial 2 due, 3 both done
    std::int64_t FLAGTUTSTAMINA = 0;
    std::int64_t FLAGTUTSTABFRONT = 0;
    std::int64_t FLAGTUTDONE = 0;
    std::int64_t FLAGTUTCOMBOSKILL = 0;
    std::int64_t TUTSTATE = 1;
    std::int64_t VIBRATION = 1;
    std::int64_t APP_REVIEWED = 0;  // 0 none, 1 rated, 2 never ask again
    std::int64_t APP_OPENED = 0;
    std::int64_t STORY_READ = 0;
    std::int64_t GONG_HIT = 0;
    ClanRecord CHARLOCKSTATE{.SHADOW = 1};  // 1 playable
    ClanRecord FLAGCLANTUT;
    BossTutorialFlags FLAGBOSSTUT;
    ClanRecord CLANKILLS;
    std::string TITLE = "A Nobody";
    std::int64_t KILLTROPHY = 0;  // 0 to 5
    ClanRecord CLANKILLTROPHY;    // each 0 to 3
    std::int64_t BOSSKILLTROPHY = 0;
    EasterEggs EASTEREGG;
    StarAwards STARAWARDS;

    bool operator==(const PlayerData&) const = default;
};

// A record of the defaults: music at half of maxVolume, effects at full.
inline PlayerData defaultPlayerData(double maxVolume) {
    PlayerData data;
    data.MUSIC_VOL = maxVolume * 0.5;
    data.SOUND_VOL = maxVolume;
    return data;
}

}  // namespace zandrel
