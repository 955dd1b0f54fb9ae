#pragma once
// The HUD's logic: stamina, the bonus countdown, the skill buttons and the
// pausable flag. For now it keeps the numbers and runs the drain and the
// countdown on the virtual clock without drawing them; every call the run
// driver makes is written to the console so that the run's order of calls
// can be read back.
#include <optional>
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class HUDController {
public:
    explicit HUDController(Game& game);

    void setupHUD();
    void resetHUD();
    void removeHUDListeners();

    // The HUD refresh; while it runs the floor can be paused.
    void startUpdateHUD();
    void stopUpdateHUD(bool final = false);
    bool returnGamePausable() const { return pausable_; }

    // The per-frame drain, only on floors that are neither bonus nor boss.
    void startStaminaBar();
    void stopStaminaBar();
    bool returnStaminaDrainOn() const;
    // A hit (negative) or a refill; see the stamina rules.
    void adjustStamina(double amount, bool boss = false, bool skill = false);
    void resetStamina();
    int returnStaminaPts() const { return points_; }

    // Goes on from where it stood when stopped.
    void startBonusCountdown();
    void stopBonusCountdown();
    bool returnBonusCountdownOn() const;
    int returnBonusTimer() const { return timer_; }

    // Enables button k when skill k is charged or k is n.
    void onSkillBtns(std::optional<int> n = std::nullopt);
    void offSkillBtns();
    bool returnPlayerSkillState(int n) const;
    void setSkillChargeState(int n);
    void setDonePercentText(int value);

    // The combo counter and its badge near spawn point n (none for 0), and
    // the charge bars: for now only the numbers shown are kept.
    void updateCombo(int combo, std::optional<int> spawnPt = std::nullopt);
    void removeCombo() { comboBadge_ = false; }
    // Empties the bars of skills not charged, every bar when all, and bar n.
    void resetSkillCharge(bool all = false, std::optional<int> n = std::nullopt);
    int returnComboShown() const { return comboShown_; }
    bool returnComboBadgeShown() const { return comboBadge_; }
    // The lit segments of charge bar n (1 or 2).
    int returnChargeLit(int n) const { return (n == 1 || n == 2) ? chargeLit_[n - 1] : 0; }

    // The swipe under way: the x where it began and its latest x, each
    // empty between touches; the board empties both after turning an enemy.
    struct SwipeXs {
        std::optional<double> start;
        std::optional<double> latest;
    };
    SwipeXs returnHitareaStartEndPos() const { return swipe_; }
    void setHitareaStartEndPos() { swipe_ = {}; }
    // Plays the HUD portrait's "dmg" or "happy" look.
    void animPortraitState(const std::string& state);

private:
    void note(const std::string& call);
    bool onBonusFloor() const;
    bool onBossFloor() const;
    void drainFrame();
    void countdownFrame();
    void setLost(double lost);

    Game& game_;
    engine::Scope scope_;
    bool pausable_ = false;
    double lost_ = 1;  // stamina lost, 1 (full) to the total (empty)
    int points_ = 0;
    int timer_ = 0;
    bool charged_[2] = {false, false};
    bool enabled_[2] = {false, false};
    int comboShown_ = 0;
    bool comboBadge_ = false;
    int chargeLit_[2] = {0, 0};
    SwipeXs swipe_;
};

}  // namespace zandrel
