/*
 * Finds the hooks of a front sequence by boss id and sequence name in one constant table, and
 * turns a hook's action into calls on the neighbours. The two halves do not call each other: the
 * player of the sequence asks for its hooks, watches for their moment and then has the action
 * carried out.
 */
#include "boss/BossSpriteHooks.h"

#include <array>
#include <string>
#include <vector>

#include "boss/BossSpriteNeighbours.h"

namespace zandrel {
namespace {

constexpr double kTwoFaceRetryMs = 2000;

struct HookRow {
    std::size_t boss;  // clan order, Old Bird 0
    std::string_view sequence;
    std::vector<BossHook> hooks;
};

// Built at the first call and kept to the end of the program, so the spans that bossHooks hands
// out stay valid.
const std::vector<HookRow>& hookTable() {
    static const std::vector<HookRow> rows{
        {0, "throw", {{HookWhen::End, 0, HookAction::ThrowObject}}},
        {2,
         "attack",
         {{HookWhen::Frame, 2, HookAction::ThrowObject}, {HookWhen::End, 0, HookAction::NextTwoFaceTry}}},
        {3, "flash", {{HookWhen::End, 0, HookAction::StartFlash}}},
        {3,
         "attack",
         {{HookWhen::Frame, 2, HookAction::ThrowObject}, {HookWhen::End, 0, HookAction::NextPretenderTry}}},
        {4, "attack", {{HookWhen::Played, 0, HookAction::Kiss}, {HookWhen::End, 0, HookAction::HeartOut}}},
        {5,
         "attack",
         {{HookWhen::Frame, 3, HookAction::HypocriteBlow}, {HookWhen::End, 0, HookAction::NextHypocriteTry}}},
    };
    return rows;
}

}  // namespace

std::span<const BossHook> bossHooks(const Constants& C, std::string_view bossId, std::string_view sequence) {
    const auto names = C.charNames();
    // row.boss indexes the names unchecked, so the list must hold at least six. The fifth name
    // with "attack" matches the row of boss 4 and gives two hooks.
    for (const HookRow& row : hookTable())
        if (names[row.boss] == bossId && row.sequence == sequence) return row.hooks;
    return {};
}

void actBossHook(HookAction action, BossSpriteNeighbours& n, const std::string& bossId, double x, double y) {
    switch (action) {
        case HookAction::ThrowObject:
            n.spawnBossAtkObjs(bossId, x, y);
            return;
        case HookAction::NextTwoFaceTry:
            // true asks for a later try, which puts the last stolen item back; a first try would
            // leave it missing.
            n.startTwoFaceGame(true, kTwoFaceRetryMs);
            return;
        case HookAction::StartFlash:
            n.startFlash();
            return;
        case HookAction::NextPretenderTry:
            n.startPretenderGame();
            return;
        case HookAction::Kiss:
            n.playBimboBossSFX("kiss");
            return;
        case HookAction::HeartOut:
            n.startBimboHeartAtk();
            return;
        case HookAction::HypocriteBlow:
            n.adjustStamina(n.returnBossAtkDmg(), true);
            n.playBossSFX("hit");
            return;
        case HookAction::NextHypocriteTry:
            n.startHypocriteGame();
            return;
    }
}

}  // namespace zandrel
