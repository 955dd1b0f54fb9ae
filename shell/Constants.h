#pragma once
// The constants table C: built once, read by every module, never changed.
// Every key is a const member of the spelling the game uses, so a typo is a
// compile error; get() serves keys composed at run time (such as a board's
// "WIN_" + clan + "_TEXT1_1"), and set() is the one way to "assign", which
// always fails.
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace zandrel {

// Percent chances that a new employee rises with his back or his face to the
// player; the two sum to 100.
struct FacingMix {
    int back = 0;
    int front = 0;
};

// Rise delay drawn from spawn1 to spawn2 ms; he leaves `wait` ms after he was
// due to rise.
struct DelaySet {
    int spawn1 = 0;
    int spawn2 = 0;
    int wait = 0;
};

// The bonus floor's delays: rise delay 1 to SPAWN ms, stay WAIT plus that.
struct BonusDelaySet {
    int SPAWN = 1;
    int WAIT = 0;
};

struct OldBirdBossMode {
    int SPEED1 = 0;  // ms of a swap of the two outer shells
    int SPEED2 = 0;  // ms of a swap of neighbouring shells
};

struct ShadowBossMode {
    int MOVE_SPEED = 0;  // ms of one flight across the screen
};

struct TwoFaceBossMode {
    int TIME = 0;           // seconds to find the stolen item
    int MEMORIZE_TIME = 0;  // ms to memorise the room
    int NUM_OF_ITEMS = 0;   // the room key, told apart by equality
};

struct PretenderBossMode {
    int TIME_MIN = 0;  // sixtieths of a second below 5 s
    int TIME_MAX = 0;  // sixtieths of a second above 5 s
};

struct BimboBossMode {
    double HEART_SPEED = 0;     // points per frame
    double CROSSBOW_SPEED = 0;  // points per frame
};

struct HypocriteBossMode {
    double ARROW_SPEED = 0;  // points per frame
};

inline constexpr std::size_t kStartSpawnDelayCount = 5;

// One difficulty mode's parameters, handed whole to a run.
struct ModeSet {
    int STAGES = 0;
    std::array<int, 2> ENEMY_SPECIAL_TIMER{};  // ms, clan floors of set 1 and 2
    FacingMix ENEMY_SET1;
    FacingMix ENEMY_SET2;
    DelaySet ENEMY_DELAY_SET;
    // Read-only: a run that reorders them works on its own copy.
    std::array<int, kStartSpawnDelayCount> START_SPAWN_DELAYS{};
    OldBirdBossMode OLDBIRD_BOSS_MODE;
    ShadowBossMode SHADOW_BOSS_MODE;
    TwoFaceBossMode TWOFACE_BOSS_MODE;
    PretenderBossMode PRETENDER_BOSS_MODE;
    BimboBossMode BIMBO_BOSS_MODE;
    HypocriteBossMode HYPOCRITE_BOSS_MODE;
};

// Thrown by every attempt to assign to the table.
class ConstantAssignmentError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// What get() gives for a key: numbers, texts, lists or a nested record.
using ConstantValue = std::variant<int, double, std::string_view, std::span<const int>,
                                   std::span<const std::string_view>, const FacingMix*, const BonusDelaySet*,
                                   const ModeSet*>;

// An aggregate of const members, so that a whole table can be checked at
// compile time (Constants.cpp) and a test can build a variant of it with
// designated initialisers.
struct Constants {
    const int BACKGROUND_WIDTH = 320;
    const int BACKGROUND_HEIGHT = 480;

    // Awards.
    const int ACHIEVE_KILLS_RANK1 = 100;
    const int ACHIEVE_KILLS_RANK2 = 1000;
    const int ACHIEVE_KILLS_RANK3 = 3000;
    const int ACHIEVE_KILLS_RANK4 = 8000;
    const int ACHIEVE_KILLS_RANK5 = 20000;
    const int ACHIEVE_CLANKILLS_RANK1 = 30;
    const int ACHIEVE_CLANKILLS_RANK2 = 80;
    const int ACHIEVE_CLANKILLS_RANK3 = 150;
    const std::string_view PLAQUE_RANK1_NAME = "Slyvaner";
    const std::string_view PLAQUE_RANK2_NAME = "Stabbing Master";
    const std::string_view PLAQUE_RANK3_NAME = "Murderer";
    const std::string_view PLAQUE_RANK4_NAME = "Psycho Maniac";
    const std::string_view PLAQUE_RANK5_NAME = "Slyvane Grand Master";
    const std::string_view EGG1_NAME = "The Very Helpful";
    const std::string_view EGG2_NAME = "The Very Touchy";
    const std::string_view EGG3_NAME = "The Very Curious";
    const std::string_view TROPHY_OLDBIRD_NAME = "Old Bird Hunter";
    const std::string_view TROPHY_SHADOW_NAME = "Shadow Ninja Butcher";
    const std::string_view TROPHY_TWOFACE_NAME = "Two - Face Detester";
    const std::string_view TROPHY_PRETENDER_NAME = "Pretender Murderer";
    const std::string_view TROPHY_BIMBO_NAME = "Office Bimbo Hater";
    const std::string_view TROPHY_HYPOCRITE_NAME = "Hypocrite Loather";
    const std::string_view TROPHY_INFECTED_NAME = "Zombie Killer";

    // Card texts; leading and trailing blanks join a piece to a number.
    const std::string_view PLAQUE_TEXT1_1 = "You have to back-stab";
    const std::string_view PLAQUE_TEXT1_2 = " employees";
    const std::string_view PLAQUE_TEXT1_3 = "to unlock this plaque.";
    const std::string_view PLAQUE_TEXT1_4 = " stabs";
    const std::string_view PLAQUE_TEXT2_1 = "You have back-stabbed";
    const std::string_view PLAQUE_TEXT2_2 = " employees!";
    const std::string_view PLAQUE_TEXT2_3 = "Next plaque - ";
    const std::string_view PLAQUE_TEXT2_4 = " stabs";
    const std::string_view PLAQUE_TEXT3_1 = "You have back-stabbed";
    const std::string_view PLAQUE_TEXT3_2 = " employees!";
    const std::string_view PLAQUE_TEXT3_3 = "No next plaque.";
    const std::string_view PLAQUE_TEXT3_4 = "You are indeed a";
    const std::string_view PLAQUE_TEXT3_5 = "Slyvane Grand Master!";
    const std::string_view EGG_TEXT1 = "If we tell you how to";
    const std::string_view EGG_TEXT2 = "get this, it wouldn't";
    const std::string_view EGG_TEXT3 = "be an easter egg now,";
    const std::string_view EGG_TEXT4 = "would it?";
    const std::string_view EGG1_TEXT1 = "You tapped on the";
    const std::string_view EGG1_TEXT2 = "review link to";
    const std::string_view EGG1_TEXT3 = "review the game!";
    const std::string_view EGG1_TEXT4 = "Thank you!";
    const std::string_view EGG2_TEXT1 = "You tapped on the";
    const std::string_view EGG2_TEXT2 = "game logo on the main";
    const std::string_view EGG2_TEXT3 = "menu once!";
    const std::string_view EGG2_TEXT4 = "Incredible!";
    const std::string_view EGG3_TEXT1 = "You read through the";
    const std::string_view EGG3_TEXT2 = "game stories found in";
    const std::string_view EGG3_TEXT3 = "the story page once!";
    const std::string_view EGG3_TEXT4 = "Unbelievable!";
    const std::string_view TROPHY_TEXT1_1 = "You have to back-stab";
    const std::string_view TROPHY_TEXT1_2 = " times.";
    const std::string_view TROPHY_TEXT1_3 = "to unlock this trophy.";
    const std::string_view TROPHY_TEXT1_4 = " stabs";
    const std::string_view TROPHY_TEXT2_1 = "You have back-stabbed";
    const std::string_view TROPHY_TEXT2_2 = " times!";
    const std::string_view TROPHY_TEXT2_3 = "Next trophy - ";
    const std::string_view TROPHY_TEXT2_4 = " stabs";
    const std::string_view TROPHY_TEXT3_1 = "You have back-stabbed";
    const std::string_view TROPHY_TEXT3_2 = " of them!";
    const std::string_view TROPHY_TEXT3_3 = "No next trophy.";
    const std::string_view TROPHY_TEXT3_4 = "You are indeed the";
    const std::string_view TROPHY_TEXT3_5 = "!";

    // Volumes are points of slider length; the playback level is a volume
    // divided by this.
    const int MAX_VOLUME = 200;
    // 1/60 s, falling 2 a frame: 15 s.
    const int BONUS_TIME = 900;
    const int STAGE_LVLS = 3;

    // Ids of the characters (and of their clans and bosses), in clan order.
    const std::string_view CHAR_NAME1 = "Old Bird";
    const std::string_view CHAR_NAME2 = "Shadow";
    const std::string_view CHAR_NAME3 = "Two-Face";
    const std::string_view CHAR_NAME4 = "Pretender";
    const std::string_view CHAR_NAME5 = "Bimbo";
    const std::string_view CHAR_NAME6 = "Hypocrite";
    const std::string_view CHAR_NAME7 = "Infected";

    const std::string_view MODE_EASY = "Easy";
    const std::string_view MODE_NORMAL = "Normal";
    const std::string_view MODE_HARD = "Hard";
    const std::string_view MODE_INSANE = "Insane";

    // Spawn delays loosen from easy to insane; `wait` is the stay time.
    const ModeSet EASY_MODE_SET{
        .STAGES = 4,
        .ENEMY_SPECIAL_TIMER = {9000, 7000},
        .ENEMY_SET1 = {70, 30},
        .ENEMY_SET2 = {60, 40},
        .ENEMY_DELAY_SET = {1000, 3000, 2500},
        .START_SPAWN_DELAYS = {400, 800, 1200, 1600, 2000},
        .OLDBIRD_BOSS_MODE = {600, 450},
        .SHADOW_BOSS_MODE = {2600},
        .TWOFACE_BOSS_MODE = {20, 5000, 10},
        .PRETENDER_BOSS_MODE = {30, 30},
        .BIMBO_BOSS_MODE = {4, 4},
        .HYPOCRITE_BOSS_MODE = {6},
    };
    const ModeSet NORMAL_MODE_SET{
        .STAGES = 5,
        .ENEMY_SPECIAL_TIMER = {8000, 6000},
        .ENEMY_SET1 = {65, 35},
        .ENEMY_SET2 = {55, 45},
        .ENEMY_DELAY_SET = {800, 2600, 2100},
        .START_SPAWN_DELAYS = {300, 700, 1100, 1500, 1900},
        .OLDBIRD_BOSS_MODE = {500, 380},
        .SHADOW_BOSS_MODE = {2200},
        .TWOFACE_BOSS_MODE = {20, 5000, 20},
        .PRETENDER_BOSS_MODE = {24, 24},
        .BIMBO_BOSS_MODE = {6, 6},
        .HYPOCRITE_BOSS_MODE = {8},
    };
    const ModeSet HARD_MODE_SET{
        .STAGES = 6,
        .ENEMY_SPECIAL_TIMER = {7000, 5000},
        .ENEMY_SET1 = {60, 40},
        .ENEMY_SET2 = {50, 50},
        .ENEMY_DELAY_SET = {600, 2200, 1700},
        .START_SPAWN_DELAYS = {300, 600, 900, 1200, 1500},
        .OLDBIRD_BOSS_MODE = {420, 320},
        .SHADOW_BOSS_MODE = {1800},
        .TWOFACE_BOSS_MODE = {25, 6000, 30},
        .PRETENDER_BOSS_MODE = {18, 18},
        .BIMBO_BOSS_MODE = {7, 8},
        .HYPOCRITE_BOSS_MODE = {10},
    };
    const ModeSet INSANE_MODE_SET{
        .STAGES = 6,
        .ENEMY_SPECIAL_TIMER = {6000, 4000},
        .ENEMY_SET1 = {55, 45},
        .ENEMY_SET2 = {45, 55},
        .ENEMY_DELAY_SET = {400, 1800, 1400},
        .START_SPAWN_DELAYS = {200, 500, 800, 1100, 1400},
        .OLDBIRD_BOSS_MODE = {350, 260},
        .SHADOW_BOSS_MODE = {1500},
        .TWOFACE_BOSS_MODE = {25, 6000, 40},
        .PRETENDER_BOSS_MODE = {12, 12},
        .BIMBO_BOSS_MODE = {9, 10},
        .HYPOCRITE_BOSS_MODE = {12},
    };

    // Enemy board.
    // The clans of stages 2, 3, ..., the player's own left out.
    const std::array<std::string_view, 6> ENEMY_SPECIAL_SEQUENCE{CHAR_NAME1, CHAR_NAME2, CHAR_NAME3,
                                                                 CHAR_NAME4, CHAR_NAME5, CHAR_NAME6};
    const FacingMix NORMAL_ENEMY_SET1{80, 20};
    const BonusDelaySet ENEMY_DELAY_BONUS{800, 1500};
    const std::array<int, 5> JUMP_ROUNDS_LIST{4, 7, 10, 13, 16};

    // Stamina: a full bar is HUD_TOTAL_STAMINA; the drain takes 6 points a
    // second, so about 0.75 kills a second hold the bar.
    const int ENEMY_STAB_PLUS_STAMINA = 8;
    const int ENEMY_STAB_MINUS_STAMINA = -25;
    const int SPECIAL_STAB_MINUS_STAMINA = -35;
    const int HYPOCRYTES_MINUS_STAMINA = -15;
    const int INFECTED_POISON_STAMINA = -10;
    const double HUD_STAMINA_DECREASE = 0.2;
    const int HUD_TOTAL_STAMINA = 190;
    const std::array<int, 10> KILLS_COMBO_LIST{5, 10, 15, 20, 30, 40, 50, 60, 80, 100};

    // Player-skill ids, two per playable character.
    const std::string_view SKILLS_OLDBIRD1_NAME = "greatReversal";
    const std::string_view SKILLS_OLDBIRD2_NAME = "innerPeace";
    const std::string_view SKILLS_SHADOW1_NAME = "smokeBomb";
    const std::string_view SKILLS_SHADOW2_NAME = "actBlur";
    const std::string_view SKILLS_TWOFACE1_NAME = "stealCredits";
    const std::string_view SKILLS_TWOFACE2_NAME = "multiStab";
    const std::string_view SKILLS_PRETENDER1_NAME = "pretendersStare";
    const std::string_view SKILLS_PRETENDER2_NAME = "fakeCall";
    const std::string_view SKILLS_BIMBO1_NAME = "loveForYou";
    const std::string_view SKILLS_BIMBO2_NAME = "droppedMyPen";
    const std::string_view SKILLS_HYPOCRITE1_NAME = "untouchables";
    const std::string_view SKILLS_HYPOCRITE2_NAME = "sowDiscord";

    // Bosses, by boss order 1 to 5 (entry 0 is boss 1). The last health also
    // scales every finish countdown: 300 units for the strongest boss.
    const std::array<int, 5> BOSS_HEALTH{50, 60, 70, 80, 100};
    const std::array<int, 5> BOSS_ATTACK_DMG{-20, -24, -28, -32, -36};
    const int BOSS_DMGED = 5;
    const int BOSS_STUN_TIMER = 240;  // 1/60 s: a 4 s back phase

    // Tutorial swipe: a turn past 30 points right or left.
    const int ENEMY_FLIP_LEFT = 30;
    const int ENEMY_FLIP_RIGHT = -30;

    // Level-end boards: won (set 1, set 2) and lost, two lines each.
    const std::string_view WIN_NORMAL_TEXT1_1 = "Floor cleared!";
    const std::string_view WIN_NORMAL_TEXT1_2 = "Nobody saw a thing.";
    const std::string_view WIN_NORMAL_TEXT2_1 = "Another floor done!";
    const std::string_view WIN_NORMAL_TEXT2_2 = "Your desk is spotless.";
    const std::string_view WIN_OLDBIRD_TEXT1_1 = "The old birds fell!";
    const std::string_view WIN_OLDBIRD_TEXT1_2 = "Early retirement.";
    const std::string_view WIN_OLDBIRD_TEXT2_1 = "No more old stories!";
    const std::string_view WIN_OLDBIRD_TEXT2_2 = "The pension fund smiles.";
    const std::string_view WIN_SHADOW_TEXT1_1 = "Out of the shadows!";
    const std::string_view WIN_SHADOW_TEXT1_2 = "No ninja left standing.";
    const std::string_view WIN_SHADOW_TEXT2_1 = "The smoke has cleared!";
    const std::string_view WIN_SHADOW_TEXT2_2 = "The dark is quiet now.";
    const std::string_view WIN_TWOFACE_TEXT1_1 = "Both faces fell!";
    const std::string_view WIN_TWOFACE_TEXT1_2 = "Honesty wins today.";
    const std::string_view WIN_TWOFACE_TEXT2_1 = "No more double talk!";
    const std::string_view WIN_TWOFACE_TEXT2_2 = "Credit where it's due.";
    const std::string_view WIN_PRETENDER_TEXT1_1 = "The act is over!";
    const std::string_view WIN_PRETENDER_TEXT1_2 = "Curtain down.";
    const std::string_view WIN_PRETENDER_TEXT2_1 = "Nobody is fooled now!";
    const std::string_view WIN_PRETENDER_TEXT2_2 = "No more fake calls.";
    const std::string_view WIN_BIMBO_TEXT1_1 = "The charm wore off!";
    const std::string_view WIN_BIMBO_TEXT1_2 = "No more winks today.";
    const std::string_view WIN_BIMBO_TEXT2_1 = "The office is calm!";
    const std::string_view WIN_BIMBO_TEXT2_2 = "Hearts left unbroken.";
    const std::string_view WIN_HYPOCRITE_TEXT1_1 = "The crawlers are gone!";
    const std::string_view WIN_HYPOCRITE_TEXT1_2 = "No more sweet talk.";
    const std::string_view WIN_HYPOCRITE_TEXT2_1 = "Every flatterer fell!";
    const std::string_view WIN_HYPOCRITE_TEXT2_2 = "Straight talk at last.";
    const std::string_view LOSE_NORMAL_TEXT1 = "Worked to death.";
    const std::string_view LOSE_NORMAL_TEXT2 = "HR will call you.";
    const std::string_view LOSE_OLDBIRD_TEXT1 = "Grounded by the elders.";
    const std::string_view LOSE_OLDBIRD_TEXT2 = "Respect your seniors.";
    const std::string_view LOSE_SHADOW_TEXT1 = "Stabbed from the dark.";
    const std::string_view LOSE_SHADOW_TEXT2 = "You never saw it coming.";
    const std::string_view LOSE_TWOFACE_TEXT1 = "They took your credit.";
    const std::string_view LOSE_TWOFACE_TEXT2 = "Trust no smile.";
    const std::string_view LOSE_PRETENDER_TEXT1 = "Fooled by a pretender.";
    const std::string_view LOSE_PRETENDER_TEXT2 = "That stare got you.";
    const std::string_view LOSE_BIMBO_TEXT1 = "Charmed and defeated.";
    const std::string_view LOSE_BIMBO_TEXT2 = "Love hurts.";
    const std::string_view LOSE_HYPOCRITE_TEXT1 = "Smooth talk won.";
    const std::string_view LOSE_HYPOCRITE_TEXT2 = "Back to the bottom.";

    // The character ids in clan order (CHAR_NAME1 first).
    constexpr std::array<std::string_view, 7> charNames() const {
        return {CHAR_NAME1, CHAR_NAME2, CHAR_NAME3, CHAR_NAME4, CHAR_NAME5, CHAR_NAME6, CHAR_NAME7};
    }
    // The mode ids and their records in order of difficulty (easy first).
    constexpr std::array<std::string_view, 4> modeIds() const { return {MODE_EASY, MODE_NORMAL, MODE_HARD, MODE_INSANE}; }
    constexpr std::array<const ModeSet*, 4> modeSets() const {
        return {&EASY_MODE_SET, &NORMAL_MODE_SET, &HARD_MODE_SET, &INSANE_MODE_SET};
    }

    // The value of a key, or nothing when the table holds no such key.
    std::optional<ConstantValue> get(std::string_view key) const;
    // A text key's value, or nothing when the key is unknown or not a text.
    std::optional<std::string_view> text(std::string_view key) const;

    // Nobody may change the table: these always throw ConstantAssignmentError
    // "attempting to change constant <key> to <value>".
    [[noreturn]] void set(std::string_view key, std::string_view value) const;
    [[noreturn]] void set(std::string_view key, double value) const;
};

}  // namespace zandrel
