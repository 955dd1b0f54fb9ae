#pragma once
// What the game's rules require of the constants table. Constants.cpp checks
// the table with static_assert, so a value that breaks a rule stops the build.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "shell/Constants.h"

namespace zandrel::constant_rules {

constexpr bool distinctTexts(std::span<const std::string_view> texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i] == texts[j]) return false;
    return true;
}

constexpr bool noneEmptyOrEqualTo(std::span<const std::string_view> texts, std::string_view reserved) {
    return std::none_of(texts.begin(), texts.end(),
                        [&](std::string_view t) { return t.empty() || t == reserved; });
}

// A draw above back + front would leave a spawn point without an enemy.
constexpr bool facingMixValid(FacingMix m) { return m.back >= 0 && m.front >= 0 && m.back + m.front == 100; }

// An employee is fully up for wait - 200 ms, so a shorter wait sends him
// down before he has risen.
constexpr bool delaySetValid(DelaySet d) { return d.spawn1 >= 0 && d.spawn1 <= d.spawn2 && d.wait >= 200; }

// The slider of that length must fit the options page.
constexpr bool volumeScaleValid(int maxVolume) { return maxVolume >= 200 && maxVolume <= 230; }

// The countdown falls by 2 and ends only on exactly 0.
constexpr bool bonusTimeValid(int bonusTime) { return bonusTime > 0 && bonusTime % 2 == 0; }

// Seven distinct readable names; "normal" is the first stage's clan and
// "none" the empty mark, so neither may name a character.
constexpr bool charNamesValid(const Constants& c) {
    const auto names = c.charNames();
    return distinctTexts(names) && noneEmptyOrEqualTo(names, "normal") && noneEmptyOrEqualTo(names, "none");
}

constexpr bool modeIdsValid(const Constants& c) {
    const auto ids = c.modeIds();
    return distinctTexts(ids) && noneEmptyOrEqualTo(ids, "");
}

// Six distinct entries, each one of the six clan characters.
constexpr bool clanSequenceValid(const Constants& c) {
    const auto names = c.charNames();
    const auto clans = std::span(names).first(6);
    return distinctTexts(c.ENEMY_SPECIAL_SEQUENCE) &&
           std::all_of(c.ENEMY_SPECIAL_SEQUENCE.begin(), c.ENEMY_SPECIAL_SEQUENCE.end(), [&](std::string_view e) {
               return std::find(clans.begin(), clans.end(), e) != clans.end();
           });
}

constexpr bool skillIdsValid(const Constants& c) {
    const std::array ids{c.SKILLS_OLDBIRD1_NAME,   c.SKILLS_OLDBIRD2_NAME,   c.SKILLS_SHADOW1_NAME,
                         c.SKILLS_SHADOW2_NAME,    c.SKILLS_TWOFACE1_NAME,   c.SKILLS_TWOFACE2_NAME,
                         c.SKILLS_PRETENDER1_NAME, c.SKILLS_PRETENDER2_NAME, c.SKILLS_BIMBO1_NAME,
                         c.SKILLS_BIMBO2_NAME,     c.SKILLS_HYPOCRITE1_NAME, c.SKILLS_HYPOCRITE2_NAME};
    return distinctTexts(ids) && noneEmptyOrEqualTo(ids, "none");
}

// Three floors a stage (the lift labels "-A", "-B", "BOSS"); the star
// records fix 4, 5, 6 and 6 stages; the stage list starts stage k + 1 on
// floor 3k + 1.
constexpr bool runShapeValid(const Constants& c) {
    if (c.STAGE_LVLS != 3) return false;
    if (c.EASY_MODE_SET.STAGES != 4 || c.NORMAL_MODE_SET.STAGES != 5 || c.HARD_MODE_SET.STAGES != 6 ||
        c.INSANE_MODE_SET.STAGES != 6)
        return false;
    for (std::size_t k = 0; k < c.JUMP_ROUNDS_LIST.size(); ++k)
        if (c.JUMP_ROUNDS_LIST[k] != c.STAGE_LVLS * static_cast<int>(k + 1) + 1) return false;
    return true;
}

constexpr bool modeSetValid(const ModeSet& m) {
    return facingMixValid(m.ENEMY_SET1) && facingMixValid(m.ENEMY_SET2) && delaySetValid(m.ENEMY_DELAY_SET) &&
           m.ENEMY_SPECIAL_TIMER[0] > 0 && m.ENEMY_SPECIAL_TIMER[1] > 0 &&
           std::all_of(m.START_SPAWN_DELAYS.begin(), m.START_SPAWN_DELAYS.end(), [](int d) { return d >= 0; });
}

constexpr bool boardValid(const Constants& c) {
    const auto sets = c.modeSets();
    return std::all_of(sets.begin(), sets.end(), [](const ModeSet* m) { return modeSetValid(*m); }) &&
           facingMixValid(c.NORMAL_ENEMY_SET1) && c.ENEMY_DELAY_BONUS.SPAWN >= 1 && c.ENEMY_DELAY_BONUS.WAIT >= 0;
}

// Hits are negative, refills positive; the full bar is 190 points.
constexpr bool staminaValid(const Constants& c) {
    return c.HUD_TOTAL_STAMINA == 190 && c.HUD_STAMINA_DECREASE > 0 && c.ENEMY_STAB_PLUS_STAMINA > 0 &&
           c.ENEMY_STAB_MINUS_STAMINA < 0 && c.SPECIAL_STAB_MINUS_STAMINA < 0 && c.HYPOCRYTES_MINUS_STAMINA < 0;
}

// Only ten badge images exist; a count met twice would show two badges.
constexpr bool comboListValid(std::span<const int> counts) {
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] <= 0) return false;
        for (std::size_t j = i + 1; j < counts.size(); ++j)
            if (counts[i] == counts[j]) return false;
    }
    return counts.size() <= 10;
}

// The health never falls below 0 (a stab takes at most a tenth of the
// weakest boss), hits hurt, and the hand hint's 1050 ms wait (63 units)
// ends inside a back phase.
constexpr bool bossTuningValid(const Constants& c) {
    const int weakest = *std::min_element(c.BOSS_HEALTH.begin(), c.BOSS_HEALTH.end());
    return weakest > 0 && c.BOSS_DMGED > 0 && c.BOSS_DMGED * 10 <= weakest &&
           std::all_of(c.BOSS_ATTACK_DMG.begin(), c.BOSS_ATTACK_DMG.end(), [](int d) { return d < 0; }) &&
           c.BOSS_STUN_TIMER > 63;
}

// Each mini-game's settings: the Two-Face room is chosen by equality with
// the four modes' keys, so they differ; the arrow turns by the sign of its
// speed; the stopwatch window stays inside 0..10 s.
constexpr bool bossModesValid(const Constants& c) {
    const auto sets = c.modeSets();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const ModeSet& m = *sets[i];
        if (m.OLDBIRD_BOSS_MODE.SPEED1 <= 0 || m.OLDBIRD_BOSS_MODE.SPEED2 <= 0) return false;
        if (m.SHADOW_BOSS_MODE.MOVE_SPEED <= 0) return false;
        if (m.TWOFACE_BOSS_MODE.TIME <= 0 || m.TWOFACE_BOSS_MODE.MEMORIZE_TIME <= 0) return false;
        if (m.PRETENDER_BOSS_MODE.TIME_MIN < 0 || m.PRETENDER_BOSS_MODE.TIME_MIN >= 300) return false;
        if (m.PRETENDER_BOSS_MODE.TIME_MAX < 0 || m.PRETENDER_BOSS_MODE.TIME_MAX >= 300) return false;
        if (m.BIMBO_BOSS_MODE.HEART_SPEED <= 0 || m.BIMBO_BOSS_MODE.CROSSBOW_SPEED <= 0) return false;
        if (m.HYPOCRITE_BOSS_MODE.ARROW_SPEED <= 0) return false;
        for (std::size_t j = i + 1; j < sets.size(); ++j)
            if (m.TWOFACE_BOSS_MODE.NUM_OF_ITEMS == sets[j]->TWOFACE_BOSS_MODE.NUM_OF_ITEMS) return false;
    }
    return true;
}

// A drag right past the first or left past the second turns the co-worker.
constexpr bool flipThresholdsValid(const Constants& c) { return c.ENEMY_FLIP_LEFT > 0 && c.ENEMY_FLIP_RIGHT < 0; }

constexpr bool allRulesHold(const Constants& c) {
    return volumeScaleValid(c.MAX_VOLUME) && bonusTimeValid(c.BONUS_TIME) && charNamesValid(c) && modeIdsValid(c) &&
           clanSequenceValid(c) && skillIdsValid(c) && runShapeValid(c) && boardValid(c) && staminaValid(c) &&
           comboListValid(c.KILLS_COMBO_LIST) && bossTuningValid(c) && bossModesValid(c) && flipThresholdsValid(c);
}

}  // namespace zandrel::constant_rules
