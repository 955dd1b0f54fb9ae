#pragma once
// The HUD's logic: the stamina and its drain, the bonus countdown, the
// score and done texts, the combo counter and its badges, the charge bars
// and skill buttons, the swipe tracking and the slash trail, and the pause
// button. The display module builds the HUD and redraws its texts; this
// module holds the record and drives it every frame.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Scope.h"
#include "game/HudDisplay.h"

namespace zandrel {

class Game;

class HUDController {
public:
    explicit HUDController(Game& game);

    // Builds the HUD and keeps its record; both skill buttons start disabled.
    void setupHUD();
    // A run's start: texts at 0, stamina full, skills uncharged, countdown full.
    void resetHUD();
    void removeHUDListeners();
    // The HUD is gone with its level screen: every loop, listener, pending
    // step and slash line of it goes too.
    void clearHUD();

    // The HUD refresh, the pause button and, off boss floors, the swipe
    // tracking and the slash trail; while it runs the floor can be paused.
    void startUpdateHUD();
    // final: a last refresh, and a confusion effect ends instead of holding.
    void stopUpdateHUD(bool final = false);
    bool returnGamePausable() const { return pausable_; }

    // The per-frame drain, only on floors that are neither bonus nor boss.
    void startStaminaBar();
    void stopStaminaBar();
    bool returnStaminaDrainOn() const { return draining_; }
    // A hit (negative) or a refill; see the stamina rules.
    void adjustStamina(double amount, bool boss = false, bool skill = false);
    void resetStamina();
    int returnStaminaPts() const { return points_; }

    // Goes on from where it stood when stopped.
    void startBonusCountdown();
    void stopBonusCountdown();
    bool returnBonusCountdownOn() const;
    int returnBonusTimer() const { return timer_; }

    void setupSkillBtns();
    // Enables button k when skill k is charged or k is n.
    void onSkillBtns(std::optional<int> n = std::nullopt);
    void offSkillBtns();
    bool returnPlayerSkillState(int n) const;
    void setSkillChargeState(int n);
    // Lights the charge segments the combo count has reached.
    void updateSkillCharge(int combo);
    // Darkens the bars of skills not charged, every bar when all, and bar n.
    void resetSkillCharge(bool all = false, std::optional<int> n = std::nullopt);
    // Both skills uncharged.
    void resetSkillBtns();

    // The combo counter and its pulse, the count's badge over the enemy at
    // spawn point n (none for 0), and the charge bars.
    void updateCombo(int combo, std::optional<int> spawnPt = std::nullopt);
    void removeCombo();
    void setDonePercentText(int value);
    void setScoreText();

    // What the display shows.
    int returnComboShown() const;
    // A badge is up and not yet faded out.
    bool returnComboBadgeShown() const;
    // The lit segments of charge bar n (1 or 2).
    int returnChargeLit(int n) const;
    const HudDisplay& returnHudDisplay() const { return hud_; }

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
    // The run driver's tests read the HUD's calls back from the console.
    void note(const std::string& call);
    bool onBonusFloor() const;
    bool onBossFloor() const;
    // Read at every drain frame and every hit.
    bool cheatOn(std::string_view item) const;

    void drainFrame();
    void countdownFrame();
    void refreshFrame();
    // The run score as the HUD shows it.
    std::string scoreString() const;
    // Sets the stamina lost and redraws the bar; the points and the bar use
    // it clamped to the total, so neither ever overflows.
    void setLost(double lost);
    void loseStamina();
    void flashDamage();
    bool charged(int n) const;
    engine::Handle<engine::Rect> skillBtn(int n) const { return n == 1 ? hud_.skill1Btn : hud_.skill2Btn; }
    engine::Handle<engine::Image> skillIcon(int n) const {
        return n == 1 ? hud_.skillIcons.skill1 : hud_.skillIcons.skill2;
    }
    engine::TweenList& iconTweens(int n) { return n == 1 ? icon1Tweens_ : icon2Tweens_; }
    engine::Result pressSkill(int n);
    void trackSwipe(const engine::TouchEvent& e);
    void drawSlashLine(const engine::TouchEvent& e);
    void showCountdown(bool shown);

    Game& game_;
    engine::Scope scope_;
    HudDisplay hud_;
    bool pausable_ = false;
    bool draining_ = false;
    double lost_ = 1;  // stamina lost, 1 (full) to the total (empty)
    int points_ = 0;
    int timer_ = 0;
    SwipeXs swipe_;
    // The lights-off and floor-end steps after the countdown's end.
    engine::TimerList countdownEnd_;
    engine::TweenList comboPulse_;
    // The charge and the press fade of each skill's icon.
    engine::TweenList icon1Tweens_;
    engine::TweenList icon2Tweens_;
    std::vector<engine::Point> trail_;  // newest first
};

}  // namespace zandrel
