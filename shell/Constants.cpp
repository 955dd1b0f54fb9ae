/*
 * Checks the constants table while compiling and lets other code read it by name at run time. A
 * lookup finds the name in a fixed key list, calls that entry's reader on the object, and the
 * reader wraps the member through a matching overload into one variant type. Text lookup narrows
 * that result further, and both setters end in an exception, so nothing here ever changes a
 * constant.
 */
#include "shell/Constants.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "shell/ConstantRules.h"

namespace zandrel {

namespace {

namespace rules = constant_rules;

// The table as the game builds it, checked here so that a value breaking a
// rule of the game stops the build.
constexpr Constants kTable{};
static_assert(rules::volumeScaleValid(kTable.MAX_VOLUME), "MAX_VOLUME must lie in 200..230");
// An odd start such as 5 would count 3, 1, -1 and step over the 0 that ends the countdown.
static_assert(rules::bonusTimeValid(kTable.BONUS_TIME), "BONUS_TIME must be positive and even");
static_assert(rules::charNamesValid(kTable), "character ids: seven distinct texts, none \"normal\" or \"none\"");
static_assert(rules::modeIdsValid(kTable), "mode ids: four distinct texts");
// Six distinct entries drawn from six names make a permutation, so each clan character appears
// exactly once.
static_assert(rules::clanSequenceValid(kTable), "ENEMY_SPECIAL_SEQUENCE: the six clan characters");
static_assert(rules::skillIdsValid(kTable), "skill ids: twelve distinct texts, none \"none\"");
// The list is tied to the floors per stage: its first entry must be 3 * 1 + 1 = 4, the next 3 * 2
// + 1 = 7.
static_assert(rules::runShapeValid(kTable), "three floors a stage; 4, 5, 6 and 6 stages; JUMP_ROUNDS_LIST 4..16");
// Also fails on a special timer of 0 or less, a negative start delay, or a bonus delay set out of
// range, which the message doesn't list.
static_assert(rules::boardValid(kTable), "facing mixes sum to 100; delay sets spawn1 <= spawn2, wait >= 200");
static_assert(rules::staminaValid(kTable), "stamina: hits negative, refills and drain positive, total 190");
static_assert(rules::comboListValid(kTable.KILLS_COMBO_LIST), "KILLS_COMBO_LIST: at most 10 distinct counts");
// With a weakest boss of 100 health, for example, BOSS_DMGED may be 10 at most.
static_assert(rules::bossTuningValid(kTable), "boss tuning: BOSS_DMGED within a tenth of every health");
// Also covers the Two-Face times and the Pretender limits, which must lie in 0..299; look there
// too when this one fails.
static_assert(rules::bossModesValid(kTable), "boss modes: positive speeds, distinct NUM_OF_ITEMS");
static_assert(rules::flipThresholdsValid(kTable), "ENEMY_FLIP_LEFT > 0 > ENEMY_FLIP_RIGHT");

// One overload for each kind of member, so the member's declared type alone picks the variant's
// alternative: an int stays an int and isn't widened to double.
ConstantValue toValue(int v) { return v; }
ConstantValue toValue(double v) { return v; }
ConstantValue toValue(std::string_view v) { return v; }
// The span drops the array's length from the type, so lists of different lengths share one
// alternative. It points into the array and copies nothing, so it is good only as long as the
// Constants object it was read from.
template <std::size_t N>
ConstantValue toValue(const std::array<int, N>& v) {
    return std::span<const int>(v);
}
template <std::size_t N>
ConstantValue toValue(const std::array<std::string_view, N>& v) {
    return std::span<const std::string_view>(v);
}
// Grouped settings are passed on by address, with the same lifetime rule as the spans. The
// argument must be a member of the table, never a temporary.
ConstantValue toValue(const FacingMix& v) { return &v; }
ConstantValue toValue(const BonusDelaySet& v) { return &v; }
ConstantValue toValue(const ModeSet& v) { return &v; }

// A plain function pointer is enough because the readers capture nothing, which also lets the
// whole list be constexpr.
struct Key {
    std::string_view name;
    ConstantValue (*read)(const Constants&);
};

// The key text and the member access come from the same token, so they can't drift apart, and a
// misspelled name doesn't compile.
#define ZANDREL_KEY(name) Key{#name, [](const Constants& c) { return toValue(c.name); }}
// Only names listed here can be looked up; a member added to Constants stays unknown to get()
// until it gets an entry.
constexpr Key kKeys[] = {
    ZANDREL_KEY(BACKGROUND_WIDTH), ZANDREL_KEY(BACKGROUND_HEIGHT), ZANDREL_KEY(ACHIEVE_KILLS_RANK1),
    ZANDREL_KEY(ACHIEVE_KILLS_RANK2), ZANDREL_KEY(ACHIEVE_KILLS_RANK3), ZANDREL_KEY(ACHIEVE_KILLS_RANK4),
    ZANDREL_KEY(ACHIEVE_KILLS_RANK5), ZANDREL_KEY(ACHIEVE_CLANKILLS_RANK1), ZANDREL_KEY(ACHIEVE_CLANKILLS_RANK2),
    ZANDREL_KEY(ACHIEVE_CLANKILLS_RANK3), ZANDREL_KEY(PLAQUE_RANK1_NAME), ZANDREL_KEY(PLAQUE_RANK2_NAME),
    ZANDREL_KEY(PLAQUE_RANK3_NAME), ZANDREL_KEY(PLAQUE_RANK4_NAME), ZANDREL_KEY(PLAQUE_RANK5_NAME),
    ZANDREL_KEY(EGG1_NAME), ZANDREL_KEY(EGG2_NAME), ZANDREL_KEY(EGG3_NAME), ZANDREL_KEY(TROPHY_OLDBIRD_NAME),
    ZANDREL_KEY(TROPHY_SHADOW_NAME), ZANDREL_KEY(TROPHY_TWOFACE_NAME), ZANDREL_KEY(TROPHY_PRETENDER_NAME),
    ZANDREL_KEY(TROPHY_BIMBO_NAME), ZANDREL_KEY(TROPHY_HYPOCRITE_NAME), ZANDREL_KEY(TROPHY_INFECTED_NAME),
    ZANDREL_KEY(PLAQUE_TEXT1_1), ZANDREL_KEY(PLAQUE_TEXT1_2), ZANDREL_KEY(PLAQUE_TEXT1_3),
    ZANDREL_KEY(PLAQUE_TEXT1_4), ZANDREL_KEY(PLAQUE_TEXT2_1), ZANDREL_KEY(PLAQUE_TEXT2_2),
    ZANDREL_KEY(PLAQUE_TEXT2_3), ZANDREL_KEY(PLAQUE_TEXT2_4), ZANDREL_KEY(PLAQUE_TEXT3_1),
    ZANDREL_KEY(PLAQUE_TEXT3_2), ZANDREL_KEY(PLAQUE_TEXT3_3), ZANDREL_KEY(PLAQUE_TEXT3_4),
    ZANDREL_KEY(PLAQUE_TEXT3_5), ZANDREL_KEY(EGG_TEXT1), ZANDREL_KEY(EGG_TEXT2), ZANDREL_KEY(EGG_TEXT3),
    ZANDREL_KEY(EGG_TEXT4), ZANDREL_KEY(EGG1_TEXT1), ZANDREL_KEY(EGG1_TEXT2), ZANDREL_KEY(EGG1_TEXT3),
    ZANDREL_KEY(EGG1_TEXT4), ZANDREL_KEY(EGG2_TEXT1), ZANDREL_KEY(EGG2_TEXT2), ZANDREL_KEY(EGG2_TEXT3),
    ZANDREL_KEY(EGG2_TEXT4), ZANDREL_KEY(EGG3_TEXT1), ZANDREL_KEY(EGG3_TEXT2), ZANDREL_KEY(EGG3_TEXT3),
    ZANDREL_KEY(EGG3_TEXT4), ZANDREL_KEY(TROPHY_TEXT1_1), ZANDREL_KEY(TROPHY_TEXT1_2), ZANDREL_KEY(TROPHY_TEXT1_3),
    ZANDREL_KEY(TROPHY_TEXT1_4), ZANDREL_KEY(TROPHY_TEXT2_1), ZANDREL_KEY(TROPHY_TEXT2_2),
    ZANDREL_KEY(TROPHY_TEXT2_3), ZANDREL_KEY(TROPHY_TEXT2_4), ZANDREL_KEY(TROPHY_TEXT3_1),
    ZANDREL_KEY(TROPHY_TEXT3_2), ZANDREL_KEY(TROPHY_TEXT3_3), ZANDREL_KEY(TROPHY_TEXT3_4),
    ZANDREL_KEY(TROPHY_TEXT3_5), ZANDREL_KEY(MAX_VOLUME), ZANDREL_KEY(BONUS_TIME), ZANDREL_KEY(STAGE_LVLS),
    ZANDREL_KEY(CHAR_NAME1), ZANDREL_KEY(CHAR_NAME2), ZANDREL_KEY(CHAR_NAME3), ZANDREL_KEY(CHAR_NAME4),
    ZANDREL_KEY(CHAR_NAME5), ZANDREL_KEY(CHAR_NAME6), ZANDREL_KEY(CHAR_NAME7), ZANDREL_KEY(MODE_EASY),
    ZANDREL_KEY(MODE_NORMAL), ZANDREL_KEY(MODE_HARD), ZANDREL_KEY(MODE_INSANE), ZANDREL_KEY(EASY_MODE_SET),
    ZANDREL_KEY(NORMAL_MODE_SET), ZANDREL_KEY(HARD_MODE_SET), ZANDREL_KEY(INSANE_MODE_SET),
    ZANDREL_KEY(ENEMY_SPECIAL_SEQUENCE), ZANDREL_KEY(NORMAL_ENEMY_SET1), ZANDREL_KEY(ENEMY_DELAY_BONUS),
    ZANDREL_KEY(JUMP_ROUNDS_LIST), ZANDREL_KEY(ENEMY_STAB_PLUS_STAMINA), ZANDREL_KEY(ENEMY_STAB_MINUS_STAMINA),
    ZANDREL_KEY(SPECIAL_STAB_MINUS_STAMINA), ZANDREL_KEY(HYPOCRYTES_MINUS_STAMINA),
    ZANDREL_KEY(INFECTED_POISON_STAMINA), ZANDREL_KEY(HUD_STAMINA_DECREASE), ZANDREL_KEY(HUD_TOTAL_STAMINA),
    ZANDREL_KEY(KILLS_COMBO_LIST), ZANDREL_KEY(SKILLS_OLDBIRD1_NAME), ZANDREL_KEY(SKILLS_OLDBIRD2_NAME),
    ZANDREL_KEY(SKILLS_SHADOW1_NAME), ZANDREL_KEY(SKILLS_SHADOW2_NAME), ZANDREL_KEY(SKILLS_TWOFACE1_NAME),
    ZANDREL_KEY(SKILLS_TWOFACE2_NAME), ZANDREL_KEY(SKILLS_PRETENDER1_NAME), ZANDREL_KEY(SKILLS_PRETENDER2_NAME),
    ZANDREL_KEY(SKILLS_BIMBO1_NAME), ZANDREL_KEY(SKILLS_BIMBO2_NAME), ZANDREL_KEY(SKILLS_HYPOCRITE1_NAME),
    ZANDREL_KEY(SKILLS_HYPOCRITE2_NAME), ZANDREL_KEY(BOSS_HEALTH), ZANDREL_KEY(BOSS_ATTACK_DMG),
    ZANDREL_KEY(BOSS_DMGED), ZANDREL_KEY(BOSS_STUN_TIMER), ZANDREL_KEY(ENEMY_FLIP_LEFT),
    ZANDREL_KEY(ENEMY_FLIP_RIGHT), ZANDREL_KEY(WIN_NORMAL_TEXT1_1), ZANDREL_KEY(WIN_NORMAL_TEXT1_2),
    ZANDREL_KEY(WIN_NORMAL_TEXT2_1), ZANDREL_KEY(WIN_NORMAL_TEXT2_2), ZANDREL_KEY(WIN_OLDBIRD_TEXT1_1),
    ZANDREL_KEY(WIN_OLDBIRD_TEXT1_2), ZANDREL_KEY(WIN_OLDBIRD_TEXT2_1), ZANDREL_KEY(WIN_OLDBIRD_TEXT2_2),
    ZANDREL_KEY(WIN_SHADOW_TEXT1_1), ZANDREL_KEY(WIN_SHADOW_TEXT1_2), ZANDREL_KEY(WIN_SHADOW_TEXT2_1),
    ZANDREL_KEY(WIN_SHADOW_TEXT2_2), ZANDREL_KEY(WIN_TWOFACE_TEXT1_1), ZANDREL_KEY(WIN_TWOFACE_TEXT1_2),
    ZANDREL_KEY(WIN_TWOFACE_TEXT2_1), ZANDREL_KEY(WIN_TWOFACE_TEXT2_2), ZANDREL_KEY(WIN_PRETENDER_TEXT1_1),
    ZANDREL_KEY(WIN_PRETENDER_TEXT1_2), ZANDREL_KEY(WIN_PRETENDER_TEXT2_1), ZANDREL_KEY(WIN_PRETENDER_TEXT2_2),
    ZANDREL_KEY(WIN_BIMBO_TEXT1_1), ZANDREL_KEY(WIN_BIMBO_TEXT1_2), ZANDREL_KEY(WIN_BIMBO_TEXT2_1),
    ZANDREL_KEY(WIN_BIMBO_TEXT2_2), ZANDREL_KEY(WIN_HYPOCRITE_TEXT1_1), ZANDREL_KEY(WIN_HYPOCRITE_TEXT1_2),
    ZANDREL_KEY(WIN_HYPOCRITE_TEXT2_1), ZANDREL_KEY(WIN_HYPOCRITE_TEXT2_2), ZANDREL_KEY(LOSE_NORMAL_TEXT1),
    ZANDREL_KEY(LOSE_NORMAL_TEXT2), ZANDREL_KEY(LOSE_OLDBIRD_TEXT1), ZANDREL_KEY(LOSE_OLDBIRD_TEXT2),
    ZANDREL_KEY(LOSE_SHADOW_TEXT1), ZANDREL_KEY(LOSE_SHADOW_TEXT2), ZANDREL_KEY(LOSE_TWOFACE_TEXT1),
    ZANDREL_KEY(LOSE_TWOFACE_TEXT2), ZANDREL_KEY(LOSE_PRETENDER_TEXT1), ZANDREL_KEY(LOSE_PRETENDER_TEXT2),
    ZANDREL_KEY(LOSE_BIMBO_TEXT1), ZANDREL_KEY(LOSE_BIMBO_TEXT2), ZANDREL_KEY(LOSE_HYPOCRITE_TEXT1),
    ZANDREL_KEY(LOSE_HYPOCRITE_TEXT2),
};
#undef ZANDREL_KEY

// A number as the error text shows it: whole numbers without a point.
std::string numberText(double value) {
    // The finite test keeps infinity and NaN out of the integer cast, and the 1e15 bound keeps the
    // value far inside the 64-bit range, where the cast would otherwise be undefined. So 5.0 gives
    // "5", while 0.5 and 1e20 go on to the general form below.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<std::int64_t>(value));
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // which fits easily in 64 characters. It adds no terminator, so the end comes from result.ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// Compares names exactly, case included, from the front of the list. An unknown key gives nothing
// rather than an error, and the reader works on this object, so spans and pointers in the result
// refer to its members.
std::optional<ConstantValue> Constants::get(std::string_view key) const {
    const auto it = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const Key& k) { return k.name == key; });
    if (it == std::end(kKeys)) return std::nullopt;
    return it->read(*this);
}

// Gives nothing both for an unknown key and for a constant of another kind, so "BONUS_TIME", a
// number, looks the same as a missing name. The returned view is a copy of the one held in the
// local variant and so outlives it.
std::optional<std::string_view> Constants::text(std::string_view key) const {
    const auto value = get(key);
    if (!value) return std::nullopt;
    if (const auto* t = std::get_if<std::string_view>(&*value)) return *t;
    return std::nullopt;
}

// Throws for every key, listed or not, without looking it up. Both views are copied into the
// message, so the exception doesn't depend on the caller's buffers.
void Constants::set(std::string_view key, std::string_view value) const {
    throw ConstantAssignmentError("attempting to change constant " + std::string(key) + " to " + std::string(value));
}

void Constants::set(std::string_view key, double value) const { set(key, numberText(value)); }

}  // namespace zandrel
