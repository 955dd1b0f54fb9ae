/*
 * Turns an enemy's look and kind into the sheet, frame count, sequences and offsets for one of his
 * sprites. For flips, deaths and throws the kind "normal" sends the lookup to the employee's look,
 * while another kind ignores the look and goes to the clan tables. Flip and death sheets get their
 * names from a stem plus a suffix; clan throws and the attack chain carry full names in their
 * rows. A look or kind with no match gives an empty result, which the caller has to test for.
 */
#include "game/EnemySheets.h"

#include <array>

namespace zandrel {
namespace {

// The sheet-name stem of a clan kind.
struct ClanStem {
    std::string_view kind;
    std::string_view stem;
};

// A clan's flip and death need a row here and one in their own table under the same kind; with
// either missing the pick is empty.
constexpr std::array<ClanStem, 6> kClanStems{{
    {"oldBirds", "oldBird"},
    {"shadowSotongs", "shadow"},
    {"twoFace", "twoFace"},
    {"pretenders", "pretender"},
    {"officeBimbos", "bimbo"},
    {"hypocrytes", "hypocrite"},
}};

std::optional<std::string> clanStem(std::string_view kind) {
    for (const ClanStem& c : kClanStems)
        if (c.kind == kind) return std::string(c.stem);
    return std::nullopt;
}

// "enemy" is the office worker's look, "enemy1" to "enemy6" the employees of
// the six clans' floors; the sheets are "normal" and "normal1" to "normal6".
std::optional<std::string> employeeStem(std::string_view look) {
    if (look == "enemy") return std::string("normal");
    // The length is tested first, so reading look[5] stays in range. "enemy3" gives "normal3",
    // while "enemy7" and "enemy12" give nothing.
    if (look.size() == 6 && look.substr(0, 5) == "enemy" && look[5] >= '1' && look[5] <= '6')
        return "normal" + std::string(1, look[5]);
    return std::nullopt;
}

struct FlipOffsets {
    std::string_view kind;
    double dx, dy;
};

constexpr std::array<FlipOffsets, 6> kClanFlipOffsets{{
    {"oldBirds", 0, -6},
    {"shadowSotongs", 8, -2},
    {"twoFace", 3, -1},
    {"pretenders", -4, -2},
    {"officeBimbos", 2, -2},
    {"hypocrytes", -7, 0},
}};

struct DeathRow {
    std::string_view kind;
    int frames;
    double speed, dy;
};

constexpr std::array<DeathRow, 6> kClanDeaths{{
    {"oldBirds", 12, 450, -5},
    {"shadowSotongs", 11, 400, 0},
    {"twoFace", 10, 400, 0},
    {"pretenders", 11, 400, 0},
    {"officeBimbos", 10, 400, 10},
    {"hypocrytes", 9, 300, 0},
}};

// The descriptor is spelled out in full, as it cannot always be built from the stem: "oldBird"
// goes with "oldbirdThrow".
struct ThrowRow {
    std::string_view kind;
    std::string_view descriptor;
    int setFrames;
    engine::SequenceSpec sequence;
    double dy;
};

const std::array<ThrowRow, 6>& clanThrows() {
    static const std::array<ThrowRow, 6> rows{{
        {"oldBirds", "oldbirdThrow", 3, {"throw", 1, 3, 450, 1}, -5},
        {"shadowSotongs", "shadowThrow", 3, {"throw", 1, 3, 400, 1}, -8},
        {"twoFace", "twoFaceThrow", 3, {"throw", 1, 3, 400, 1}, 0},
        {"pretenders", "pretenderThrow", 3, {"throw", 1, 3, 400, 1}, 0},
        {"officeBimbos", "bimboThrow", 3, {"throw", 1, 3, 400, 1}, 10},
        // The hypocrite throws from his attack sheet.
        {"hypocrytes", "hypocriteAttack", 10, {"throw", 2, 7, 300, 1}, 0},
    }};
    return rows;
}

struct ClanChainRow {
    std::string_view kind;
    std::string_view descriptor;
    int setFrames;
    engine::SequenceSpec sequence;
};

// Picks the rows of one stage. A sheet can serve several stages with different frames: of the 14
// frames of "bimboAttack", blink takes 1 to 2, attack 3 to 12 and transit 13 to 14, so its set
// size must agree in all three tables.
const std::vector<ClanChainRow>& clanChain(ClanStage stage) {
    static const std::vector<ClanChainRow> blink{
        {"oldBirds", "oldBirdAtk", 7, {"blink", 2, 2, 50, 5}},
        {"shadowSotongs", "shadowLoop", 7, {"blink", 2, 2, 50, 5}},
        {"twoFace", "twoFaceAttack", 16, {"blink", 1, 2, 50, 5}},
        {"pretenders", "pretenderAttack", 11, {"blink", 1, 2, 50, 5}},
        {"officeBimbos", "bimboAttack", 14, {"blink", 1, 2, 50, 5}},
        {"hypocrytes", "hypocriteAttack", 10, {"blink", 1, 2, 50, 5}},
    };
    static const std::vector<ClanChainRow> attack{
        {"oldBirds", "oldBirdAtk", 7, {"attack", 4, 4, 300, 1}},
        {"shadowSotongs", "shadowAttack", 12, {"attack", 1, 12, 400, 1}},
        {"twoFace", "twoFaceAttack", 16, {"attack", 3, 14, 500, 1}},
        {"pretenders", "pretenderAttack", 11, {"attack", 3, 7, 300, 1}},
        {"officeBimbos", "bimboAttack", 14, {"attack", 3, 10, 350, 1}},
        {"hypocrytes", "hypocriteAttack", 10, {"attack", 3, 8, 300, 1}},
    };
    // Only two kinds have this stage; clanSheet returns nothing for the other four.
    static const std::vector<ClanChainRow> transit{
        {"oldBirds", "oldBirdAtkLoop", 5, {"transit", 4, 2, 200, 1}},
        {"officeBimbos", "bimboAttack", 14, {"transit", 13, 2, 150, 1}},
    };
    switch (stage) {
        case ClanStage::Blink: return blink;
        case ClanStage::Attack: return attack;
        // Transit leaves the switch for the final return, so the function has a result on every
        // path.
        case ClanStage::Transit: break;
    }
    return transit;
}

}  // namespace

std::optional<SheetPick> flipSheet(std::string_view enemyImg, std::string_view enemyType) {
    // Both turns play from one seven-frame set, so the same sprite can turn and turn back.
    const std::vector<engine::SequenceSpec> turns{{"flip", 1, 6, 300, 1}, {"flipback", 1, 7, 300, -1}};
    if (enemyType == "normal") {
        const auto stem = employeeStem(enemyImg);
        if (!stem) return std::nullopt;
        // The employees share one sideways shift; vertically, "enemy1" is moved by -5 and the
        // other looks by 6.
        return SheetPick{*stem + "Flip", 7, turns, -3, enemyImg == "enemy1" ? -5.0 : 6.0};
    }
    const auto stem = clanStem(enemyType);
    if (!stem) return std::nullopt;
    for (const FlipOffsets& o : kClanFlipOffsets)
        if (o.kind == enemyType) return SheetPick{*stem + "Flip", 7, turns, o.dx, o.dy};
    return std::nullopt;
}

std::optional<SheetPick> clanSheet(std::string_view enemyType, ClanStage stage) {
    for (const ClanChainRow& row : clanChain(stage))
        if (row.kind == enemyType) return SheetPick{std::string(row.descriptor), row.setFrames, {row.sequence}};
    return std::nullopt;
}

std::optional<SheetPick> deathSheet(std::string_view enemyImg, std::string_view enemyType) {
    if (enemyType == "normal") {
        const auto stem = employeeStem(enemyImg);
        if (!stem) return std::nullopt;
        // The count sets both the size of the set and the length of the sequence, so "enemy2" gets
        // "normal2Death" with nine frames in each.
        const int frames = enemyImg == "enemy2" ? 9 : 8;
        return SheetPick{*stem + "Death", frames, {{"death", 1, frames, 300, 1}}};
    }
    const auto stem = clanStem(enemyType);
    for (const DeathRow& row : kClanDeaths)
        if (stem && row.kind == enemyType)
            return SheetPick{*stem + "Death", row.frames, {{"death", 1, row.frames, row.speed, 1}}, 0, row.dy};
    return std::nullopt;
}

std::optional<SheetPick> throwSheet(std::string_view enemyImg, std::string_view enemyType) {
    if (enemyType == "normal") {
        const auto stem = employeeStem(enemyImg);
        if (!stem) return std::nullopt;
        return SheetPick{*stem + "Throw", 3, {{"throw", 1, 3, 400, 1}}, 0, -7};
    }
    for (const ThrowRow& row : clanThrows())
        if (row.kind == enemyType)
            return SheetPick{std::string(row.descriptor), row.setFrames, {row.sequence}, 0, row.dy};
    return std::nullopt;
}

// Only "front" gives a pick, and it is the facing that seduction sets and passes on.
std::optional<SheetPick> charmedSheet(std::string_view facing) {
    if (facing != "front") return std::nullopt;
    return SheetPick{"charmFront", 6, {{"heartRotate", 1, 3, 300, 0}}};
}

std::optional<SheetPick> smokeSheet(std::string_view enemyType) {
    if (enemyType != "shadowSotongs") return std::nullopt;
    return SheetPick{"shadowVFX", 4, {{"start", 1, 4, 300, 1}}};
}

SheetPick hitEffectSheet() { return {"enemyHitVFX", 3, {{"playHit", 1, 3, 200, 1}}}; }

// This and the hit effect depend on no look or kind, so they return a pick outright. The bar has
// nine frames and no sequence.
SheetPick hpBarSheet() { return {"lifeBar", 9, {}}; }

}  // namespace zandrel
