#include "game/HUDController.h"

#include <algorithm>
#include <cmath>

#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/KillsController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {
constexpr const char* kDrainKey = "staminaDrain";
constexpr const char* kCountdownKey = "bonusCountdown";
}

HUDController::HUDController(Game& game)
    : game_(game),
      scope_(game.rt(), "HUDController"),
      points_(game.constants().HUD_TOTAL_STAMINA),
      timer_(game.constants().BONUS_TIME) {}

void HUDController::note(const std::string& call) { scope_.log().line("HUDController: " + call); }

bool HUDController::onBonusFloor() const {
    const GameController& run = game_.gameController();
    return !run.returnBossLvls().empty() && run.returnRoundCount() == run.returnBossLvls().front();
}

bool HUDController::onBossFloor() const { return !game_.gameController().returnBossType().empty(); }

void HUDController::setupHUD() {
    note("setupHUD");
    game_.gameDisplayController().displayHUD();
    offSkillBtns();
}

void HUDController::resetHUD() {
    lost_ = 1;
    points_ = game_.constants().HUD_TOTAL_STAMINA;
    charged_[0] = charged_[1] = false;
    resetSkillCharge();
    timer_ = game_.constants().BONUS_TIME;
    note("resetHUD");
}

void HUDController::removeHUDListeners() {
    note("removeHUDListeners");
    stopUpdateHUD();
    stopStaminaBar();
}

void HUDController::startUpdateHUD() {
    note("startUpdateHUD");
    pausable_ = true;
    if (!onBossFloor() && !onBonusFloor()) onSkillBtns();
}

void HUDController::stopUpdateHUD(bool final) {
    note(final ? "stopUpdateHUD(true)" : "stopUpdateHUD");
    pausable_ = false;
    if (!onBossFloor()) offSkillBtns();
}

void HUDController::startStaminaBar() {
    note("startStaminaBar");
    if (onBonusFloor() || onBossFloor()) return;
    scope_.onFrame(kDrainKey, [this] { drainFrame(); });
}

void HUDController::stopStaminaBar() {
    scope_.removeFrame(kDrainKey);
    note("stopStaminaBar");
}

bool HUDController::returnStaminaDrainOn() const { return scope_.hasFrame(kDrainKey); }

void HUDController::setLost(double lost) {
    const int total = game_.constants().HUD_TOTAL_STAMINA;
    lost_ = lost;
    points_ = static_cast<int>(std::lround(total - std::min<double>(lost_, total)));
}

void HUDController::drainFrame() {
    const int total = game_.constants().HUD_TOTAL_STAMINA;
    if (lost_ < total) {
        setLost(lost_ + game_.constants().HUD_STAMINA_DECREASE);
        return;
    }
    scope_.removeFrame(kDrainKey);
    lost_ = total;
    points_ = 1;
    game_.gameController().endGame();
}

void HUDController::adjustStamina(double amount, bool boss, bool skill) {
    const FloorHold::Phase phase = game_.gameController().floorHold().phase();
    if (phase == FloorHold::Phase::Lost || phase == FloorHold::Phase::Gone) return;
    const bool draining = returnStaminaDrainOn();
    if (!(draining && !onBonusFloor()) && !boss && !skill) return;
    const bool flagged = boss || skill;
    const int total = game_.constants().HUD_TOTAL_STAMINA;
    if (!flagged) stopStaminaBar();
    if (amount < 0) {
        setLost(-amount < total ? lost_ - amount : total);
    } else if (amount < lost_) {
        setLost(lost_ - amount);
    } else {
        lost_ = 1;
        points_ = total;
    }
    if (!flagged) {
        startStaminaBar();
    } else if (lost_ >= total) {
        lost_ = total;
        points_ = 1;
        game_.gameController().endGame();
    }
}

void HUDController::resetStamina() {
    lost_ = 1;
    points_ = game_.constants().HUD_TOTAL_STAMINA;
    note("resetStamina");
}

void HUDController::startBonusCountdown() {
    scope_.onFrame(kCountdownKey, [this] { countdownFrame(); });
    note("startBonusCountdown");
}

void HUDController::stopBonusCountdown() {
    scope_.removeFrame(kCountdownKey);
    note("stopBonusCountdown");
}

bool HUDController::returnBonusCountdownOn() const { return scope_.hasFrame(kCountdownKey); }

void HUDController::countdownFrame() {
    if (timer_ != 0) {
        timer_ -= 2;
        return;
    }
    timer_ = game_.constants().BONUS_TIME;
    scope_.removeFrame(kCountdownKey);
    stopUpdateHUD();
    game_.enemyController().removeAllEnemies();
    // Without a target the kill check never ends the floor; it must not
    // outlive it.
    game_.killsController().stopKillsCheck();
    game_.gameController().floorEnded();
    scope_.after(1000, [this] { game_.gameController().offBGLights(); });
    scope_.after(1500, [this] { game_.gameController().roundEnd(); });
}

void HUDController::onSkillBtns(std::optional<int> n) {
    for (int k = 1; k <= 2; ++k)
        if (charged_[k - 1] || n == k) enabled_[k - 1] = true;
    note(n ? "onSkillBtns(" + std::to_string(*n) + ")" : std::string("onSkillBtns"));
}

void HUDController::offSkillBtns() {
    enabled_[0] = enabled_[1] = false;
    note("offSkillBtns");
}

bool HUDController::returnPlayerSkillState(int n) const { return (n == 1 || n == 2) && enabled_[n - 1]; }

void HUDController::setSkillChargeState(int n) {
    if (n == 1 || n == 2) charged_[n - 1] = true;
}

// Each bar has five segments: skill 1 fills at a combo of 10, skill 2 at 20.
void HUDController::updateCombo(int combo, std::optional<int> spawnPt) {
    comboShown_ = combo;
    if (spawnPt) comboBadge_ = true;
    for (int k = 0; k < 2; ++k) {
        const int lit = std::min(5, combo * 5 / (10 * (k + 1)));
        chargeLit_[k] = std::max(chargeLit_[k], lit);
    }
}

void HUDController::resetSkillCharge(bool all, std::optional<int> n) {
    for (int k = 1; k <= 2; ++k)
        if (all || n == k || !charged_[k - 1]) chargeLit_[k - 1] = 0;
}

void HUDController::setDonePercentText(int value) { note("setDonePercentText(" + std::to_string(value) + ")"); }

void HUDController::animPortraitState(const std::string& state) { note("animPortraitState(" + state + ")"); }

}  // namespace zandrel
