/*
 * Runs the player's display during a floor: score, percentage done, stamina bar, bonus countdown,
 * skill buttons and combo. setupHUD has the display controller build the objects and keeps their
 * handles in hud_, which the other methods write to, so it comes first. startUpdateHUD and
 * stopUpdateHUD then switch the refresh and the input on and off, while the stamina drain and the
 * countdown have frame listeners of their own. Stamina is held as a loss, lost_, from which the
 * points and the bar are worked out; a loss that reaches the total ends the run through
 * GameController.
 */
#include "game/HUDController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/System.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/HUDSpriteController.h"
#include "game/KillsController.h"
#include "game/RankController.h"
#include "game/SkillsController.h"
#include "shell/CheatController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"

namespace zandrel {

namespace {
// Listeners are added to and removed from scope_ under these names, so both ends must use the same
// one. returnBonusCountdownOn also finds the countdown by its name.
constexpr const char* kDrainKey = "staminaDrain";
constexpr const char* kCountdownKey = "bonusCountdown";
constexpr const char* kRefreshKey = "hudRefresh";
constexpr const char* kPauseKey = "pause";
constexpr const char* kSwipeKey = "swipeTracking";
constexpr const char* kTrailKey = "slashTrail";
constexpr const char* kSkillKey = "skillBtn";
// The newest point counts among these, so this also caps the lines made for one touch event at
// five.
constexpr std::size_t kTrailPoints = 5;

// Whole units of 60, then the rest, two digits each.
std::string formatCountdown(int t) {
    // 125 gives "02:05". Even the longest 32-bit value fits in 16 characters.
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d", t / 60, t % 60);
    return out;
}

}  // namespace

// The tween lists are built on scope_, so it has to be initialised before them.
HUDController::HUDController(Game& game)
    : game_(game),
      scope_(game.rt(), "HUDController"),
      points_(game.constants().HUD_TOTAL_STAMINA),
      timer_(game.constants().BONUS_TIME),
      countdownEnd_(scope_),
      comboPulse_(scope_),
      icon1Tweens_(scope_),
      icon2Tweens_(scope_) {}

void HUDController::note(const std::string& call) { scope_.log().line("HUDController: " + call); }

// The first entry in the list of boss floors is the bonus floor. The list is tested for being
// empty first, because front() on an empty vector is undefined.
bool HUDController::onBonusFloor() const {
    const GameController& run = game_.gameController();
    return !run.returnBossLvls().empty() && run.returnRoundCount() == run.returnBossLvls().front();
}

bool HUDController::onBossFloor() const { return !game_.gameController().returnBossType().empty(); }

bool HUDController::cheatOn(std::string_view item) const {
    return cheatAnswerOn(game_.cheatController().checkCheatItems(item));
}

// ---- Build and reset ------------------------------------------------------------

void HUDController::setupHUD() {
    note("setupHUD");
    // Old listeners, tweens and timers go before hud_ is overwritten, since they act on the old
    // objects.
    clearHUD();
    hud_ = game_.gameDisplayController().displayHUD();
    // The touch listeners go on here; onSkillBtns and offSkillBtns afterwards switch the buttons
    // by visibility alone.
    setupSkillBtns();
    offSkillBtns();
}

void HUDController::resetHUD() {
    game_.gameDisplayController().updateHUDText(&hud_.done, &hud_.score, "0", "0");
    // setLost(1) leaves the points one short of the total, so the full count is written after it.
    // resetStamina and the healing branch of adjustStamina do the same, and the order matters in
    // all three.
    setLost(1);
    points_ = game_.constants().HUD_TOTAL_STAMINA;
    // This puts both icons at alpha 0, so neither skill counts as charged and resetSkillCharge
    // then clears both bars.
    resetSkillBtns();
    resetSkillCharge();
    game_.gameDisplayController().stopConfusionVFX();
    timer_ = game_.constants().BONUS_TIME;
    note("resetHUD");
}

// Drops whatever could still fire into the old display, the delayed end of a bonus floor included.
// The handles in hud_ stay until setupHUD replaces them.
void HUDController::clearHUD() {
    scope_.removeAll();
    countdownEnd_.cancel();
    pausable_ = false;
    draining_ = false;
    trail_.clear();
    swipe_ = {};
}

// Goes further than stopUpdateHUD: the skill buttons lose their listeners too, so setupSkillBtns
// must run again before they answer.
void HUDController::removeHUDListeners() {
    note("removeHUDListeners");
    stopUpdateHUD();
    stopStaminaBar();
    scope_.removeTouch(hud_.skill1Btn, kSkillKey);
    scope_.removeTouch(hud_.skill2Btn, kSkillKey);
}

// ---- Refresh, pause button, tracking and trail -------------------------------------

void HUDController::startUpdateHUD() {
    note("startUpdateHUD");
    scope_.onFrame(kRefreshKey, [this] { refreshFrame(); });
    // Good for one tap: the listener takes itself off, so a second tap cannot pause twice, and
    // startUpdateHUD has to run again before the button answers.
    scope_.onTap(hud_.pauseBtn, kPauseKey, [this](const engine::TapEvent&) {
        game_.gameController().pauseRound();
        scope_.removeTap(hud_.pauseBtn, kPauseKey);
        pausable_ = false;
        return engine::Result::Stop;
    });
    pausable_ = true;
    // Boss floors get only the refresh and the pause button. stopUpdateHUD returns at the matching
    // point.
    if (onBossFloor()) return;
    scope_.onScreenTouch(kTrailKey, [this](const engine::TouchEvent& e) { drawSlashLine(e); });
    scope_.onTouch(hud_.hitarea, kSwipeKey, [this](const engine::TouchEvent& e) {
        trackSwipe(e);
        return engine::Result::Pass;
    });
    game_.gameDisplayController().resumeConfusionVFX();
    // The bonus floor keeps the trail and the swipes, but its skill buttons stay hidden.
    if (!onBonusFloor()) onSkillBtns();
}

// With final set, one more refresh runs after the frame listener has gone, so the last score is on
// show, and the confusion effect ends. Otherwise the effect is only paused, for startUpdateHUD to
// resume. On boss floors the early return skips both.
void HUDController::stopUpdateHUD(bool final) {
    note(final ? "stopUpdateHUD(true)" : "stopUpdateHUD");
    scope_.removeFrame(kRefreshKey);
    scope_.removeTap(hud_.pauseBtn, kPauseKey);
    pausable_ = false;
    if (onBossFloor()) return;
    scope_.removeScreenTouch(kTrailKey);
    scope_.removeTouch(hud_.hitarea, kSwipeKey);
    offSkillBtns();
    if (final) {
        refreshFrame();
        game_.gameDisplayController().stopConfusionVFX();
    } else {
        game_.gameDisplayController().pauseConfusionVFX();
    }
}

std::string HUDController::scoreString() const {
    // Held at 0 before the cast, as a negative score would wrap round to a huge unsigned number.
    const long long score = std::max(0LL, game_.rankController().returnHighscoreEarned());
    return DisplayController::formatNumberText(static_cast<std::uint64_t>(score), false);
}

void HUDController::refreshFrame() {
    const std::string score = scoreString();
    // On the bonus floor the countdown takes the place of the percentage, so the kills are not
    // asked for and both copies of the text are hidden again on each frame.
    const bool bonus = game_.gameController().returnRoundCount() == game_.constants().STAGE_LVLS;
    const int done = bonus ? 0 : game_.killsController().returnDonePercent();
    game_.gameDisplayController().updateHUDText(&hud_.done, &hud_.score, std::to_string(done), score);
    if (bonus) {
        hud_.done.main->setAlpha(0);
        hud_.done.shadow->setAlpha(0);
    }
    // Slash lines are made at the front; the covering art must stay above them.
    game_.displayController().bringBordersFront();
}

void HUDController::setScoreText() {
    game_.gameDisplayController().updateHUDText(nullptr, &hud_.score, "", scoreString());
}

// Sets the same alphas as showCountdown(false). While the refresh runs, its next frame writes its
// own percentage over this value.
void HUDController::setDonePercentText(int value) {
    game_.gameDisplayController().updateHUDText(&hud_.done, nullptr, std::to_string(value), "");
    hud_.done.main->setAlpha(1);
    hud_.done.shadow->setAlpha(0.5);
    hud_.bonus.main->setAlpha(0);
    hud_.bonus.shadow->setAlpha(0);
    hud_.timerBG->setAlpha(0);
    note("setDonePercentText(" + std::to_string(value) + ")");
}

// A touch-down starts a fresh measure: the latest x of an earlier touch
// (cancelled, or cut by a freeze) must not pair with the new start.
void HUDController::trackSwipe(const engine::TouchEvent& e) {
    if (e.phase == "began") {
        swipe_.start = e.x;
        swipe_.latest.reset();
    } else if (e.phase == "moved") {
        // A touch already under way when the listener went on has no start yet, so its first move
        // supplies one. Began at 100, then moved to 140 and 180, gives start 100 and latest 180; a
        // plain tap leaves latest empty.
        if (!swipe_.start)
            swipe_.start = e.x;
        else
            swipe_.latest = e.x;
    } else if (e.phase == "ended") {
        setHitareaStartEndPos();
    }
}

// Each event joins the newest point to every point kept, itself included, which gives a fan of
// lines that is thickest near the finger. Each line fades in 150 ms and then removes itself.
void HUDController::drawSlashLine(const engine::TouchEvent& e) {
    const engine::Point at{e.x, e.y};
    trail_.insert(trail_.begin(), at);
    if (trail_.size() > kTrailPoints) trail_.pop_back();
    for (const engine::Point& from : trail_) {
        auto line = scope_.newLine({}, from.x, from.y, at.x, at.y);
        line->strokeWidth = 5;
        line->name = "slashLine";
        engine::TweenSpec fade = engine::timed(150);
        fade.alpha = 0;
        fade.strokeWidth = 0;
        fade.onComplete = [line] { line->removeSelf(); };
        scope_.to(line, fade);
    }
    // Without this the next swipe would be joined to the end of this one.
    if (e.phase == "ended") trail_.clear();
}

// ---- Stamina ----------------------------------------------------------------------

void HUDController::setLost(double lost) {
    // lost_ itself may pass the total; only the bar and the points use the capped value. With a
    // total of 300, a loss of 40 gives 260 points, and a loss of 310 is kept as 310 while the bar
    // shows 300 and the points 0.
    const int total = game_.constants().HUD_TOTAL_STAMINA;
    lost_ = lost;
    const double shown = std::min<double>(lost_, total);
    points_ = static_cast<int>(std::lround(total - shown));
    // The numbers are kept even when there is no bar to draw them on. The centre piece is
    // stretched by the loss and the left piece moves the same distance, so that the two stay
    // joined.
    if (hud_.stamina.center.exists()) {
        hud_.stamina.center->xScale = shown;
        hud_.stamina.left->x = hud_.stamina.center->x - shown;
    }
}

// The bar fully covered and the points at 1, the last value a lost run shows.
void HUDController::loseStamina() {
    setLost(game_.constants().HUD_TOTAL_STAMINA);
    // Written after setLost, which would leave the points at 0.
    points_ = 1;
}

void HUDController::startStaminaBar() {
    note("startStaminaBar");
    // Returning here leaves draining_ unset, and adjustStamina then ignores ordinary hits; only
    // those flagged boss or skill count.
    if (onBonusFloor() || onBossFloor()) return;
    scope_.onFrame(kDrainKey, [this] { drainFrame(); });
    draining_ = true;
}

void HUDController::stopStaminaBar() {
    scope_.removeFrame(kDrainKey);
    draining_ = false;
    note("stopStaminaBar");
}

// A frame that carries the loss past the total only drains; the next one
// loses the run.
void HUDController::drainFrame() {
    const int total = game_.constants().HUD_TOTAL_STAMINA;
    if (lost_ < total) {
        // The cheat holds the loss still but keeps the listener, so the drain goes on once the
        // cheat is off.
        if (!cheatOn("stopStamina")) setLost(lost_ + game_.constants().HUD_STAMINA_DECREASE);
        return;
    }
    scope_.removeFrame(kDrainKey);
    loseStamina();
    game_.gameController().endGame();
}

// The red appears at once, holds for 80 ms and fades over 150. With no effect object on show the
// hit still counts, only unseen.
void HUDController::flashDamage() {
    auto flash = game_.gameDisplayController().returnDmgEffect();
    if (!flash.exists()) return;
    flash->setFillColor(200, 0, 0);
    flash->setAlpha(0.5);
    engine::TweenSpec fade = engine::timed(150, 80);
    fade.alpha = 0;
    scope_.to(flash, fade);
}

// A negative amount is damage, others heal. An ordinary change counts only while the drain runs
// and off the bonus floor; one flagged boss or skill counts without a drain.
void HUDController::adjustStamina(double amount, bool boss, bool skill) {
    // Once the run is lost (or torn down) a late hit must not lose it again.
    const FloorHold::Phase phase = game_.gameController().floorHold().phase();
    if (phase == FloorHold::Phase::Lost || phase == FloorHold::Phase::Gone) return;
    const bool flagged = boss || skill;
    const bool bonusFloor = game_.gameController().returnRoundCount() == game_.constants().STAGE_LVLS;
    if (!(draining_ && !bonusFloor) && !flagged) return;
    const int total = game_.constants().HUD_TOTAL_STAMINA;
    // The drain is taken off for the change and put back below.
    if (!flagged) stopStaminaBar();
    if (amount < 0) {
        if (!cheatOn("godMode")) {
            const double size = -amount;
            // A blow as large as the whole total fills the loss outright, without the flash. Under
            // the cheat neither the loss nor the vibration happens.
            if (size < total) {
                flashDamage();
                setLost(lost_ + size);
            } else {
                setLost(total);
            }
            if (game_.loadDataController().data().VIBRATION == 1) game_.rt().system().vibrate();
        }
    } else if (amount < lost_) {
        // With 30 lost, healing 10 leaves 20 lost; healing 30 or more takes the other branch and
        // restores the full count.
        setLost(lost_ - amount);
    } else {
        setLost(1);
        points_ = total;
    }
    // An ordinary hit that uses up the stamina is left to the restarted drain, whose next frame
    // ends the run. A flagged one may come with no drain running, so the run is ended here.
    if (!flagged) {
        startStaminaBar();
    } else if (lost_ >= total) {
        loseStamina();
        game_.gameController().endGame();
    }
}

void HUDController::resetStamina() {
    setLost(1);
    points_ = game_.constants().HUD_TOTAL_STAMINA;
    note("resetStamina");
}

// ---- Bonus countdown ----------------------------------------------------------------

void HUDController::showCountdown(bool shown) {
    hud_.bonus.main->setAlpha(shown ? 1 : 0);
    hud_.bonus.shadow->setAlpha(shown ? 1 : 0);
    hud_.timerBG->setAlpha(shown ? 1 : 0);
    hud_.done.main->setAlpha(shown ? 0 : 1);
    hud_.done.shadow->setAlpha(shown ? 0 : 0.5);
}

// Counts on from the current timer_, so stopping and starting again resumes the countdown. Only
// resetHUD and the end of a countdown refill it.
void HUDController::startBonusCountdown() {
    scope_.onFrame(kCountdownKey, [this] { countdownFrame(); });
    showCountdown(true);
    note("startBonusCountdown");
}

void HUDController::stopBonusCountdown() {
    scope_.removeFrame(kCountdownKey);
    note("stopBonusCountdown");
}

bool HUDController::returnBonusCountdownOn() const { return scope_.hasFrame(kCountdownKey); }

void HUDController::countdownFrame() {
    // The test is for exactly zero and the step is 2, so BONUS_TIME has to be even and not
    // negative: 4 shows 2, then 0, and the third frame ends the floor.
    if (timer_ != 0) {
        timer_ -= 2;
        const std::string shown = formatCountdown(timer_);
        hud_.bonus.main->setText(shown);
        hud_.bonus.shadow->setText(shown);
        return;
    }
    hud_.bonus.main->setText("00:00");
    hud_.bonus.shadow->setText("00:00");
    timer_ = game_.constants().BONUS_TIME;
    scope_.removeFrame(kCountdownKey);
    // Input and enemies go first, so nothing more can be hit once the floor counts as ended.
    stopUpdateHUD();
    game_.enemyController().removeAllEnemies();
    // Without a target the kill check never ends the floor; it must not
    // outlive it.
    game_.killsController().stopKillsCheck();
    GameController& run = game_.gameController();
    // Must come before the timers below are set to work, since each of them acts only while the
    // phase is still Ended.
    run.floorEnded();
    // A teardown or a loss meanwhile takes the floor's end away.
    auto stillEnded = [&run] { return run.floorHold().phase() == FloorHold::Phase::Ended; };
    // Clears timers left from an earlier end. The lights then go out after 1000 ms and the round
    // ends after 1500.
    countdownEnd_.cancel();
    countdownEnd_.add(scope_.after(1000, [&run, stillEnded] {
        if (stillEnded()) run.offBGLights();
    }));
    countdownEnd_.add(scope_.after(1500, [&run, stillEnded] {
        if (stillEnded()) run.roundEnd();
    }));
}

// ---- Skill buttons and charge bars ---------------------------------------------------

bool HUDController::charged(int n) const {
    // The icon's alpha is the only record of a charge. It has to be exactly 1, so a skill still
    // fading in does not count yet.
    auto icon = skillIcon(n);
    return icon.exists() && icon->alpha() == 1;
}

void HUDController::setupSkillBtns() {
    for (int n = 1; n <= 2; ++n)
        scope_.onTouch(skillBtn(n), kSkillKey, [this, n](const engine::TouchEvent&) { return pressSkill(n); });
}

// Acts on the first phase that arrives; the button is disabled at once,
// so the rest of the touch finds nothing here.
engine::Result HUDController::pressSkill(int n) {
    if (!charged(n)) return engine::Result::Pass;
    game_.skillsController().showSkillAnim(n);
    game_.killsController().resetComboCount();
    (n == 1 ? hud_.skill1 : hud_.skill2)->setAlpha(0);
    skillBtn(n)->isVisible = false;
    auto icon = skillIcon(n);
    engine::TweenList& tweens = iconTweens(n);
    // A charging pulse may still be settling and would pull against the scales set below.
    tweens.cancel();
    engine::TweenSpec shrink = engine::timed(100);
    shrink.xScale = shrink.yScale = 0.8;
    tweens.add(scope_.to(icon, shrink));
    engine::TweenSpec fade = engine::timed(100, 200);
    fade.alpha = 0;
    fade.xScale = fade.yScale = 1.3;
    // The empty charge bar comes back only once the icon has faded, 300 ms after the press.
    fade.onComplete = [this, n] { (n == 1 ? hud_.charge1Group : hud_.charge2Group)->setAlpha(1); };
    tweens.add(scope_.to(icon, fade));
    // The icon is still at alpha 1 here, so the skill looks charged and its bar would be spared;
    // naming n clears it all the same.
    resetSkillCharge(false, n);
    return engine::Result::Stop;
}

void HUDController::onSkillBtns(std::optional<int> n) {
    for (int k = 1; k <= 2; ++k)
        if (charged(k) || n == k) skillBtn(k)->isVisible = true;
    note(n ? "onSkillBtns(" + std::to_string(*n) + ")" : std::string("onSkillBtns"));
}

void HUDController::offSkillBtns() {
    for (int k = 1; k <= 2; ++k) skillBtn(k)->isVisible = false;
    note("offSkillBtns");
}

bool HUDController::returnPlayerSkillState(int n) const {
    if (n != 1 && n != 2) return false;
    auto button = skillBtn(n);
    return button.exists() && button->isVisible;
}

void HUDController::setSkillChargeState(int n) {
    if (n != 1 && n != 2) return;
    auto icon = skillIcon(n);
    engine::TweenList& tweens = iconTweens(n);
    // The icon grows to 1.3 while it fades in over 100 ms, then settles to 1 between 200 and 300.
    // Older tweens are cancelled first, or the fade-out of a recent press could hide it again.
    tweens.cancel();
    icon->xScale = icon->yScale = 1;
    engine::TweenSpec grow = engine::timed(100);
    grow.alpha = 1;
    grow.xScale = grow.yScale = 1.3;
    tweens.add(scope_.to(icon, grow));
    engine::TweenSpec settle = engine::timed(100, 200);
    settle.xScale = settle.yScale = 1;
    tweens.add(scope_.to(icon, settle));
    (n == 1 ? hud_.charge1Group : hud_.charge2Group)->setAlpha(0);
    (n == 1 ? hud_.skill1 : hud_.skill2)->setAlpha(1);
}

// Every second hit lights a segment: a combo of 7 lights three of the first bar, and 14 lights two
// of the second. Past 20 nothing changes. Segments are only lit here; resetSkillCharge darkens
// them.
void HUDController::updateSkillCharge(int combo) {
    for (int i = 1; i <= 5; ++i) {
        const std::size_t s = static_cast<std::size_t>(i - 1);
        if (combo <= 10 && combo >= 2 * i) hud_.skillBar1[s]->setAlpha(1);
        if (combo > 10 && combo <= 20 && combo >= 10 + 2 * i) hud_.skillBar2[s]->setAlpha(1);
    }
}

void HUDController::resetSkillCharge(bool all, std::optional<int> n) {
    for (int k = 1; k <= 2; ++k) {
        // A charged skill keeps its bar unless all is set or the skill is named, so a charge
        // already earned outlasts a broken combo.
        if (!(all || n == k || !charged(k))) continue;
        for (auto& segment : k == 1 ? hud_.skillBar1 : hud_.skillBar2) segment->setAlpha(0);
    }
}

// A charge still fading in is cancelled too, or it would end charged.
void HUDController::resetSkillBtns() {
    for (int n = 1; n <= 2; ++n) {
        iconTweens(n).cancel();
        auto icon = skillIcon(n);
        icon->setAlpha(0);
        icon->xScale = icon->yScale = 1;
        (n == 1 ? hud_.skill1 : hud_.skill2)->setAlpha(0);
        (n == 1 ? hud_.charge1Group : hud_.charge2Group)->setAlpha(1);
    }
}

int HUDController::returnChargeLit(int n) const {
    if (n != 1 && n != 2) return 0;
    int lit = 0;
    // Counts segments at full alpha; true adds 1.
    for (const auto& segment : n == 1 ? hud_.skillBar1 : hud_.skillBar2)
        lit += segment.exists() && segment->alpha() == 1;
    return lit;
}

// ---- Combo ------------------------------------------------------------------------

void HUDController::updateCombo(int combo, std::optional<int> spawnPt) {
    GameDisplayController& display = game_.gameDisplayController();
    // Pads 1 to 9 to two digits: 7 reads "07", while 0 stays "0".
    const std::string shown = combo >= 1 && combo <= 9 ? "0" + std::to_string(combo) : std::to_string(combo);
    display.updateComboText(hud_.comboText, shown);

    // Back to the resting scale before a new pulse, so quick hits do not build on a half-grown
    // size.
    hud_.comboGroup->xScale = hud_.comboGroup->yScale = 0.5;
    comboPulse_.cancel();
    engine::TweenSpec up = engine::timed(100);
    up.xScale = up.yScale = 0.7;
    comboPulse_.add(scope_.to(hud_.comboGroup, up));
    engine::TweenSpec back = engine::timed(100, 100);
    back.xScale = back.yScale = 0.5;
    comboPulse_.add(scope_.to(hud_.comboGroup, back));

    // An empty result leaves hud_.combo as it was. Given a spawn point whose enemy still has a
    // sprite, the badge moves to 50 points above it; otherwise it stays where it was made.
    if (auto badge = display.updateComboDisplay(hud_.combo, combo); badge.exists()) {
        hud_.combo = badge;
        if (spawnPt) {
            if (const auto enemy = display.returnDisplayedEnemy(*spawnPt); enemy && enemy->enemySprite.exists()) {
                badge->x = enemy->enemySprite->x;
                badge->y = enemy->enemySprite->y - 50;
            }
        }
        // Four steps of 100 ms end to end make two beats, and the badge fades between 800 and 1100
        // ms.
        const std::pair<double, double> steps[] = {{0, 1.1}, {100, 1}, {200, 1.1}, {300, 1}};
        for (const auto& [delay, scale] : steps) {
            engine::TweenSpec pulse = engine::timed(100, delay);
            pulse.xScale = pulse.yScale = scale;
            scope_.to(badge, pulse);
        }
        engine::TweenSpec fade = engine::timed(300, 800);
        fade.alpha = 0;
        scope_.to(badge, fade);
    }
    updateSkillCharge(combo);
}

void HUDController::removeCombo() {
    hud_.combo->removeSelf();
    hud_.combo = {};
}

int HUDController::returnComboShown() const {
    if (!hud_.comboText.main.exists()) return 0;
    // Read back from the text itself; atoi takes "07" as decimal 7.
    return std::atoi(hud_.comboText.main->text().c_str());
}

bool HUDController::returnComboBadgeShown() const {
    // A badge that has faded out still exists, so its alpha decides whether it is on show.
    return hud_.combo.exists() && hud_.combo->name == "comboBadge" && hud_.combo->alpha() > 0;
}

// ---- Portrait -----------------------------------------------------------------------

void HUDController::animPortraitState(const std::string& state) {
    note("animPortraitState(" + state + ")");
    game_.hudSpriteController().animPortraitSprites(state, hud_.portrait);
}

}  // namespace zandrel
