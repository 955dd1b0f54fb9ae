/*
 * Keeps the kill, miss and combo counts of a run and decides when a floor is won. A per-frame poll
 * compares the floor's kills with the target of the current enemy set; on a win it stops the HUD,
 * clears the enemies and leaves two timers to switch the lights off and end the round. Stab kills
 * feed the floor count through addStabCount and the combo through addComboCount, which also
 * charges the two skills. The poll reads the set that startKillsCheck stored, so a floor's start
 * has to go through there.
 */
#include "game/KillsController.h"

#include "framing/CharacterController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillRules.h"
#include "shell/AchievementsController.h"
#include "shell/CheatController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {
// Adding, removing and querying the poll go through this one key; with differing keys a stop would
// leave the poll running.
constexpr const char* kCheckKey = "killsCheck";
}

// floorEnd_ is built from scope_, so scope_ has to stay declared before it in the class.
KillsController::KillsController(Game& game)
    : game_(game), scope_(game.rt(), "KillsController"), floorEnd_(scope_) {}

void KillsController::note(const std::string& call) { scope_.log().line("KillsController: " + call); }

bool KillsController::onBonusFloor() const { return floor_ == game_.constants().STAGE_LVLS; }

// A kill counts ten while the cheat switch "stabMore" is on.
int KillsController::killWeight() const {
    return cheatAnswerOn(game_.cheatController().checkCheatItems("stabMore")) ? 10 : 1;
}

void KillsController::startKillsCheck(int floor, bool noCheck) {
    floor_ = floor;
    // A set of 0 or less is ignored and the previous one stays in force, and with it the previous
    // target.
    if (const int set = game_.enemyController().returnCurrEnemySet(floor); set > 0) set_ = set;
    checkStartFrame_ = game_.rt().frame();
    if (!noCheck) scope_.onFrame(kCheckKey, [this] { checkKills(); });
    note("startKillsCheck(" + std::to_string(floor) + (noCheck ? ", true)" : ")"));
}

// Ends only the poll. Floor-end timers already started by a win keep running, and roundEnded_
// stays as it is.
void KillsController::stopKillsCheck() {
    scope_.removeFrame(kCheckKey);
    note("stopKillsCheck");
}

// Asks the scope instead of a flag of its own, so it also turns false when a win removes the poll.
bool KillsController::returnKillsCheckOn() const { return scope_.hasFrame(kCheckKey); }

// Moves the floor number alone: the set, and so the target, stays that of the last
// startKillsCheck.
void KillsController::updateRoundCounter(int floor) {
    floor_ = floor;
    note("updateRoundCounter(" + std::to_string(floor) + ")");
}

// A floor without a target (the bonus floor) is never won here: its
// countdown ends it.
void KillsController::checkKills() {
    // It acts from the frame after its start: a floor resumed with its
    // target already reached ends over the fresh board, a frame later.
    if (game_.rt().frame() == checkStartFrame_) return;
    const int target = killTarget(set_);
    // At or above, not equal: with kills counting ten, 35 goes to 45 and steps over a target of
    // 40.
    if (target == 0 || floorKills_ < target) return;
    floorKills_ = 0;
    // combo_ is kept, so a combo of 25 drops to multiplier 1 here and the next combo step, 26,
    // brings back 2.
    multiplier_ = 1;
    roundEnded_ = true;
    scope_.removeFrame(kCheckKey);
    HUDController& hud = game_.hudController();
    hud.stopStaminaBar();
    hud.stopUpdateHUD(true);
    game_.enemyController().removeAllEnemies();
    // Given outright because floorKills_ is already 0, from which returnDonePercent would work out
    // 0.
    hud.setDonePercentText(100);
    GameController& run = game_.gameController();
    run.floorEnded();
    // A teardown or a loss meanwhile takes the floor's end away.
    auto stillEnded = [this] { return game_.gameController().floorHold().phase() == FloorHold::Phase::Ended; };
    floorEnd_.add(scope_.after(1000, [this, stillEnded] {
        if (stillEnded()) game_.gameController().offBGLights();
    }));
    // The flag is cleared even if the phase has moved on, so it can't stick, and before roundEnd,
    // which therefore already finds the round no longer ended.
    floorEnd_.add(scope_.after(1500, [this, stillEnded] {
        floorEnd_.cancel();
        roundEnded_ = false;
        if (stillEnded()) game_.gameController().roundEnd();
    }));
}

void KillsController::addStabCount() {
    // Read once, so both counters grow by the same amount even though the cheat can be switched.
    const int n = killWeight();
    runStabs_ += n;
    if (!onBonusFloor()) floorKills_ += n;
    game_.achievementsController().checkKillAchievements();
}

void KillsController::resetStabCount(bool keepFloor) {
    runStabs_ = 0;
    if (!keepFloor) {
        floorKills_ = 0;
        // Set 1 means a target of 40 until startKillsCheck supplies another set.
        set_ = 1;
        // A new run drops what was left of the last one's floor end.
        floorEnd_.cancel();
        roundEnded_ = false;
    }
    note(std::string("resetStabCount(") + (keepFloor ? "true" : "false") + ")");
}

void KillsController::resetMissCount() {
    runMisses_ = 0;
    note("resetMissCount");
}

void KillsController::addComboCount(int n) {
    // Under confusion the combo neither grows nor breaks.
    if (onBonusFloor() || game_.gameDisplayController().returnConfuseState()) return;
    const int c = ++combo_;
    HUDController& hud = game_.hudController();
    // A skill still charged keeps its charge: no gong, no second charge.
    auto charge = [&](int skill) {
        if (hud.returnPlayerSkillState(skill)) return false;
        game_.optionsController().playGameGongSFX();
        hud.setSkillChargeState(skill);
        hud.onSkillBtns(skill);
        return true;
    };
    // Equality makes this a single chance per combo: a skill spent at combo 15 isn't charged again
    // until a new combo reaches 10. The tutorial follows only a charge that really took place.
    if (c == kSkill1Charge && charge(1)) {
        const bool tutorialSeen = game_.loadDataController().data().FLAGTUTCOMBOSKILL != 0;
        if (!tutorialSeen && game_.characterController().returnCharSelected() == game_.constants().CHAR_NAME2)
            game_.gameController().startTutPhase("comboSkill");
    }
    if (c == kSkill2Charge) charge(2);
    multiplier_ = comboMultiplier(c);
    hud.updateCombo(c, n);
}

void KillsController::resetComboCount(bool all) {
    combo_ = 0;
    multiplier_ = 1;
    HUDController& hud = game_.hudController();
    hud.updateCombo(0);
    hud.removeCombo();
    hud.resetSkillCharge(all);
    note(all ? "resetComboCount(true)" : "resetComboCount");
}

int KillsController::returnDonePercent() const {
    const int target = killTarget(set_);
    if (target == 0 || floor_ >= game_.gameController().returnTotalLvls()) return 0;
    // Multiplied before dividing, then rounded down: 33 kills of 40 give 3300 / 40 = 82.
    return floorKills_ * 100 / target;
}

void KillsController::checkSpecialKilled(std::string_view kind) {
    const auto entry = clanKillEntry(kind);
    if (!entry) return;
    // A reference into the record, so the line logged below shows the new total. Nothing is saved
    // here.
    std::int64_t& total = game_.loadDataController().data().CLANKILLS.at(entry->clan);
    addToCount(total, 1);
    scope_.log().line(std::string(entry->consoleName) + ": " + std::to_string(total));
}

}  // namespace zandrel
