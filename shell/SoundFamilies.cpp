/*
 * Holds the names of the game's sounds in two forms: lists of what belongs together, and lookups
 * from a game event to one sound. The lists cover the menu, the floors and the extra sounds of
 * single bosses. A lookup compares its key exactly and returns nothing for an unknown one, so a
 * caller has to be ready for no sound. Each sound a lookup can return also stands in one of the
 * lists, and a sound added to a lookup needs its place there too. The tables are constant, so the
 * functions share no changing state.
 */
#include "shell/SoundFamilies.h"

#include <utility>

#include "shell/Constants.h"

namespace zandrel {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Scans in table order and returns the first match. The result is a copied view of the sound name,
// not a reference into the table, so it stays valid when the table is a temporary, as with
// byCharacter.
template <std::size_t N>
std::optional<std::string_view> lookup(const std::array<Pair, N>& table, std::string_view key) {
    for (const auto& [k, sound] : table)
        if (k == key) return sound;
    return std::nullopt;
}

// The array size is written by hand: a name too many does not compile, but a name too few leaves
// an empty view at the end. The cries at the end are the ones characterCrySound returns.
constexpr std::array<std::string_view, 17> kMenuFamily{
    // Heard in both families.
    "sfx/subMenu", "sfx/subMenuBtn", "sfx/dropMenu", "sfx/menuGong", "sfx/unlockPrize",
    // The menu's own.
    "sfx/menuTabBtn", "sfx/menuPaperBtn", "sfx/menuPageFlip", "sfx/offOnSwitch", "sfx/backBtn",
    "sfx/charSelectCharMove",
    // Character select cries.
    "sfx/charSelectOldBird", "sfx/charSelectShadow", "sfx/charSelectTwoFace", "sfx/charSelectPretender",
    "sfx/charSelectBimbo", "sfx/charSelectHypocrite"};

// Holds the sounds that stabSound, skillSound, iceWallSound, liftSound, bossCueSound,
// bossDeathSound and starAwardSound can return. Besides the five names at the top,
// "sfx/offOnSwitch" also stands in both families.
constexpr std::array<std::string_view, 45> kInGameFamily{
    // Heard in both families.
    "sfx/subMenu", "sfx/subMenuBtn", "sfx/dropMenu", "sfx/menuGong", "sfx/unlockPrize",
    // Stab cries.
    "sfx/inGameOuchNormal1", "sfx/inGameOuchNormal2", "sfx/inGameOuchNormal3", "sfx/inGameOuchOldBirds",
    "sfx/inGameOuchShadow", "sfx/inGameOuchTwoFace", "sfx/inGameOuchPretender", "sfx/inGameOuchBimbo",
    "sfx/inGameOuchHypocrite",
    // The floor.
    "sfx/inGamePop1", "sfx/inGameFlip", "sfx/inGameSkillGong", "sfx/charging", "sfx/skillAuraFinish",
    "sfx/iceWall", "sfx/iceCrack", "sfx/iceBreak", "sfx/inGameLiftDoor", "sfx/inGameLiftBell",
    "sfx/inGameGlassBreak", "sfx/flashTransit",
    // Every boss fight.
    "sfx/hitSFX", "sfx/right", "sfx/wrong", "sfx/ready", "sfx/fight",
    "sfx/bossOldBirdEcho", "sfx/bossShadowEcho", "sfx/bossTwoFaceEcho", "sfx/bossPretenderEcho",
    "sfx/bossBimboEcho", "sfx/bossHypocriteEcho",
    // Boards.
    "sfx/starExplode", "sfx/inGameStarAward1", "sfx/inGameStarAward2", "sfx/inGameStarAward3",
    "sfx/inGameCounter", "sfx/inGameCounterEnd", "sfx/offOnSwitch", "sfx/gameOverTune"};

constexpr std::array<std::string_view, 1> kOldBirdSet{"sfx/switchShell"};
constexpr std::array<std::string_view, 3> kShadowSet{"sfx/shadowBossMove", "sfx/shadowBossBomb",
                                                     "sfx/shadowBossBombExplode"};
// "sfx/offOnSwitch" belongs to both families as well, so this set is not made up of sounds heard
// only in this fight.
constexpr std::array<std::string_view, 2> kTwoFaceSet{"sfx/twoFaceBossTick", "sfx/offOnSwitch"};
// The explosion is shared with kShadowSet, so the boss sets overlap; code that drops one set by
// name would drop a sound of the other.
constexpr std::array<std::string_view, 4> kBimboSet{"sfx/bimboBossReload", "sfx/bimboBossKiss", "sfx/bimboBossFire",
                                                    "sfx/shadowBossBombExplode"};

// The keys are clan identifiers, not the character names used by byCharacter, and must match
// letter for letter, "hypocrytes" included.
constexpr std::array<Pair, 6> kClanStabs{{{"oldBirds", "sfx/inGameOuchOldBirds"},
                                          {"shadowSotongs", "sfx/inGameOuchShadow"},
                                          {"twoFace", "sfx/inGameOuchTwoFace"},
                                          {"pretenders", "sfx/inGameOuchPretender"},
                                          {"officeBimbos", "sfx/inGameOuchBimbo"},
                                          {"hypocrytes", "sfx/inGameOuchHypocrite"}}};
// Position 0 holds cry 1; stabSound subtracts one and takes its upper bound from the size of this
// table.
constexpr std::array<std::string_view, 3> kNormalStabs{"sfx/inGameOuchNormal1", "sfx/inGameOuchNormal2",
                                                       "sfx/inGameOuchNormal3"};

constexpr std::array<Pair, 2> kSkill{{{"charge", "sfx/charging"}, {"aura", "sfx/skillAuraFinish"}}};
constexpr std::array<Pair, 3> kIceWall{{{"appear", "sfx/iceWall"}, {"crack", "sfx/iceCrack"}, {"break", "sfx/iceBreak"}}};
constexpr std::array<Pair, 2> kLift{{{"door", "sfx/inGameLiftDoor"}, {"bell", "sfx/inGameLiftBell"}}};
constexpr std::array<Pair, 5> kBossCues{{{"hit", "sfx/hitSFX"},
                                         {"right", "sfx/right"},
                                         {"wrong", "sfx/wrong"},
                                         {"ready", "sfx/ready"},
                                         {"fight", "sfx/fight"}}};

// The six fighting characters in clan order, against one sound each.
std::array<Pair, 6> byCharacter(const Constants& C, const std::array<std::string_view, 6>& sounds) {
    return {{{C.CHAR_NAME1, sounds[0]},
             {C.CHAR_NAME2, sounds[1]},
             {C.CHAR_NAME3, sounds[2]},
             {C.CHAR_NAME4, sounds[3]},
             {C.CHAR_NAME5, sounds[4]},
             {C.CHAR_NAME6, sounds[5]}}};
}

}  // namespace

// The span looks straight into the constant table, which lives as long as the program, so it can
// be kept without a copy.
std::span<const std::string_view> menuFamilySounds() { return kMenuFamily; }

std::span<const std::string_view> inGameFamilySounds() { return kInGameFamily; }

// CHAR_NAME4 and CHAR_NAME6 have no sounds of their own and get an empty span, the same answer as
// a name that is not known at all.
std::span<const std::string_view> bossSetSounds(const Constants& C, std::string_view bossType) {
    if (bossType == C.CHAR_NAME1) return kOldBirdSet;
    if (bossType == C.CHAR_NAME2) return kShadowSet;
    if (bossType == C.CHAR_NAME3) return kTwoFaceSet;
    if (bossType == C.CHAR_NAME5) return kBimboSet;
    return {};
}

// normalCry counts only for the kind "normal", where 2 gives "sfx/inGameOuchNormal2" and 0 or 4
// gives nothing; for a clan kind it is ignored.
std::optional<std::string_view> stabSound(std::string_view kind, int normalCry) {
    if (kind == "normal") {
        if (normalCry < 1 || normalCry > static_cast<int>(kNormalStabs.size())) return std::nullopt;
        return kNormalStabs[static_cast<std::size_t>(normalCry - 1)];
    }
    return lookup(kClanStabs, kind);
}

// These cries are listed in the menu family only, while the sounds of bossDeathSound, keyed by the
// same six names, are listed in the in-game family only.
std::optional<std::string_view> characterCrySound(const Constants& C, std::string_view character) {
    return lookup(byCharacter(C, {"sfx/charSelectOldBird", "sfx/charSelectShadow", "sfx/charSelectTwoFace",
                                  "sfx/charSelectPretender", "sfx/charSelectBimbo", "sfx/charSelectHypocrite"}),
                  character);
}

std::optional<std::string_view> bossDeathSound(const Constants& C, std::string_view bossType) {
    return lookup(byCharacter(C, {"sfx/bossOldBirdEcho", "sfx/bossShadowEcho", "sfx/bossTwoFaceEcho",
                                  "sfx/bossPretenderEcho", "sfx/bossBimboEcho", "sfx/bossHypocriteEcho"}),
                  bossType);
}

std::optional<std::string_view> skillSound(std::string_view kind) { return lookup(kSkill, kind); }

std::optional<std::string_view> iceWallSound(std::string_view kind) { return lookup(kIceWall, kind); }

std::optional<std::string_view> liftSound(std::string_view kind) { return lookup(kLift, kind); }

std::optional<std::string_view> bossCueSound(std::string_view kind) { return lookup(kBossCues, kind); }

std::optional<std::string_view> starAwardSound(int star) {
    switch (star) {
        case 1: return "sfx/inGameStarAward1";
        case 2: return "sfx/inGameStarAward2";
        case 3: return "sfx/inGameStarAward3";
        default: return std::nullopt;
    }
}

// The three kinds cover exactly the names in kShadowSet, so a change to one has to be made in the
// other.
std::optional<BossEffect> shadowBossEffect(std::string_view kind) {
    if (kind == "move") return BossEffect{"sfx/shadowBossMove", true};
    if (kind == "fuse") return BossEffect{"sfx/shadowBossBomb", true};
    if (kind == "explode") return BossEffect{"sfx/shadowBossBombExplode", false};
    return std::nullopt;
}

std::optional<BossEffect> twoFaceBossEffect(std::string_view kind) {
    if (kind == "tick") return BossEffect{"sfx/twoFaceBossTick", true};
    // Reuses the switch sound of the menus and boards, which is why kTwoFaceSet lists it too.
    if (kind == "switch") return BossEffect{"sfx/offOnSwitch", false};
    return std::nullopt;
}

std::optional<BossEffect> bimboBossEffect(std::string_view kind) {
    if (kind == "reload") return BossEffect{"sfx/bimboBossReload", false};
    if (kind == "kiss") return BossEffect{"sfx/bimboBossKiss", false};
    if (kind == "fire") return BossEffect{"sfx/bimboBossFire", false};
    // Plays the same explosion as shadowBossEffect; kBimboSet names it itself, so this fight does
    // not depend on kShadowSet for it.
    if (kind == "explode") return BossEffect{"sfx/shadowBossBombExplode", false};
    return std::nullopt;
}

}  // namespace zandrel
