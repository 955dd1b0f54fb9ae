/*
 * Holds the constant sprite tables and finds a row by boss id. A form is reached through the
 * boss's clan index into one array, an object by comparing the id and the kind. The rows are
 * function-local statics, built at first use and kept to the end of the program, so callers may
 * keep the pointers and references but never own them. A lookup without a row gives null, which
 * the caller has to test.
 */
#include "boss/BossSpriteSets.h"

#include <array>
#include <optional>

#include "framing/CharacterIds.h"

namespace zandrel {
namespace {

constexpr double kBossScale = 0.8;
constexpr double kTwoFaceFrontScale = 0.7;
constexpr double kBackDeathScale = 0.85;
constexpr double kObjectScale = 0.7;

// The six bosses in clan order (Old Bird first).
struct BossForms {
    // Empty for a boss without an idle sheet, which bossFormRow reports as null.
    std::optional<BossSpriteRow> idle;
    BossSpriteRow front;
    BossSpriteRow backDeath;
};

// Every boss turns away, flinches and dies on the same frames of its own sheet.
BossSpriteRow backDeathRow(std::string_view descriptor) {
    // The first two numbers of a sequence are its first sheet frame and its frame count: 2 and 7
    // cover frames 2 to 8, the last of the set. "hitDown" and "death" share those frames and
    // differ only in the fourth number.
    return {descriptor,
            8,
            kBackDeathScale,
            {{"hit", 1, 2, 10, -1}, {"hitDown", 2, 7, 300, 1}, {"death", 2, 7, 4000, 1}}};
}

BossSpriteRow idleRow(std::string_view descriptor) { return {descriptor, 5, kBossScale, {{"idle", 1, 5, 1000, 0}}}; }

// The entries must stay in clan order, since formsOf uses the clan index as the array index. Front
// sequences share out the frames of one set: the Two-Face's "steal" takes 3 and 4 and his "attack"
// 5 to 7, so a hook on the attack's second frame acts on sheet frame 6.
const std::array<BossForms, 6>& bossForms() {
    static const std::array<BossForms, 6> forms{{
        {idleRow("oldBirdBossIdle"),
         {"oldBirdBossFrontAttack", 8, kBossScale, {{"attack", 1, 5, 400, 0}, {"throw", 6, 3, 450, 1}}},
         backDeathRow("oldBirdBossBackDeath")},
        {idleRow("shadowBossIdle"),
         {"shadowBossFrontAttack", 5, kBossScale, {{"attack", 1, 4, 100, 0}, {"hit", 5, 1, 2000, 0}}},
         backDeathRow("shadowBossBackDeath")},
        {std::nullopt,
         {"twoFaceBossFrontAttack",
          7,
          kTwoFaceFrontScale,
          {{"idle", 1, 1, 400, 1}, {"hit", 2, 1, 400, 1}, {"steal", 3, 2, 300, 0}, {"attack", 5, 3, 100, 1}}},
         backDeathRow("twoFaceBossBackDeath")},
        {idleRow("pretenderBossIdle"),
         {"pretenderBossFrontAttack",
          9,
          kBossScale,
          {{"flash", 1, 5, 300, 1}, {"attack", 6, 3, 400, 1}, {"hit", 9, 1, 400, 1}}},
         backDeathRow("pretenderBossBackDeath")},
        {idleRow("bimboBossIdle"),
         {"bimboBossFrontAttack", 7, kBossScale, {{"attack", 1, 6, 400, 1}, {"hit", 7, 1, 400, 1}}},
         backDeathRow("bimboBossBackDeath")},
        {idleRow("hypocriteBossIdle"),
         {"hypocriteBossFrontAttack", 4, kBossScale, {{"attack", 1, 4, 400, 1}}},
         backDeathRow("hypocriteBossBackDeath")},
    }};
    return forms;
}

const BossForms* formsOf(const Constants& C, std::string_view bossId) {
    const std::optional<std::size_t> i = clanIndexOf(C, bossId);
    // An index past the sixth boss gives null too, instead of a read beyond the array.
    if (!i || *i >= bossForms().size()) return nullptr;
    return &bossForms()[*i];
}

}  // namespace

const BossSpriteRow* bossFormRow(const Constants& C, std::string_view bossId, BossForm form) {
    const BossForms* forms = formsOf(C, bossId);
    if (!forms) return nullptr;
    switch (form) {
        case BossForm::Idle:
            return forms->idle ? &*forms->idle : nullptr;
        case BossForm::Front:
            return &forms->front;
        case BossForm::BackDeath:
            return &forms->backDeath;
    }
    // Reached only with a value outside the enum.
    return nullptr;
}

const BossSpriteRow* bossObjectRow(const Constants& C, std::string_view bossId, std::string_view kind) {
    // The shell's frame is set by number, so it has no sequence of its own.
    static const BossSpriteRow shell{"oldBirdBossShell", 3, kObjectScale, {}};
    static const BossSpriteRow heart{"bimboBossHeart", 2, kObjectScale, {{"attack", 1, 2, 50, 0}}};
    static const BossSpriteRow crossBow{
        "bimboBossCrossbow", 4, kObjectScale, {{"reload", 1, 3, 200, 1}, {"shoot", 4, 1, 100, 1}}};
    if (bossId == C.CHAR_NAME1) return &shell;
    if (bossId == C.CHAR_NAME5 && kind == "heart") return &heart;
    if (bossId == C.CHAR_NAME5 && kind == "crossBow") return &crossBow;
    return nullptr;
}

const BossSpriteRow& handTapRow() {
    static const BossSpriteRow row{"handTap", 2, kObjectScale, {{"tap", 1, 2, 100, 0}}};
    return row;
}

const BossSpriteRow& stabEfxRow() {
    static const BossSpriteRow row{"enemyHitVFX", 3, kObjectScale, {{"hitEfx", 1, 3, 100, 1}}};
    return row;
}

}  // namespace zandrel
