// The board's enemies come and go: new enemies with their delays, the board
// fill, the respawn of one point and the board clear.
#include "engine/Sprites.h"
#include "engine/Tweens.h"
#include "game/EnemyController.h"
#include "game/EnemyKinds.h"
#include "game/EnemySkillController.h"
#include "game/GameDisplayController.h"
#include "game/SpriteController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {
// Shared by the sinking motion and the slot removal timer in removeAllEnemies, so that the slots
// stay until the motion has had its time.
constexpr double kSinkAtClearMs = 200;
}

// Takes a random entry out and puts it at the back, as many times as there are entries, so no
// delay is lost or doubled. With 100, 200, 300 and draws 1, 1, 2 the list becomes 300, 200, 100.
// An empty list skips the loop, so no draw from 1 to 0 is asked for.
void EnemyController::shuffleStartDelays() {
    engine::Random& random = game_.rt().random();
    const int n = static_cast<int>(startSpawnDelays_.size());
    for (int i = 0; i < n; ++i) {
        const auto at = startSpawnDelays_.begin() + (random.integer(1, n) - 1);
        const int delay = *at;
        startSpawnDelays_.erase(at);
        startSpawnDelays_.push_back(delay);
    }
    spawnCursor_ = 0;
}

// The first new enemies after each shuffle, whatever made them, rise after
// the start delays in their shuffled order.
void EnemyController::drawDelays(EnemyRecord& r) {
    engine::Random& random = game_.rt().random();
    if (bonusFloor()) {
        const BonusDelaySet& bonus = game_.constants().ENEMY_DELAY_BONUS;
        r.spawnDelay = random.integer(1, bonus.SPAWN);
        r.wait = bonus.WAIT + r.spawnDelay;
        return;
    }
    r.spawnDelay = random.integer(enemyDelaySet_.spawn1, enemyDelaySet_.spawn2);
    r.wait = enemyDelaySet_.wait + r.spawnDelay;
    // A start delay replaces the random one, and the wait must be worked out again from it: a set
    // wait of 1000 with a start delay of 300 gives 1300, whatever was drawn above.
    if (spawnCursor_ < startSpawnDelays_.size()) {
        r.spawnDelay = startSpawnDelays_[spawnCursor_++];
        r.wait = enemyDelaySet_.wait + r.spawnDelay;
    }
}

// Makes the record only; the caller stores it and gives it a serial. A clan enemy comes from the
// flag the clan timer raised or, at a fill, from the pick.
EnemyRecord EnemyController::newEnemy(bool fill, int madeSoFar) {
    const Constants& C = game_.constants();
    engine::Random& random = game_.rt().random();
    // The pick is drawn once and kept for the whole fill. kClanPickAdded also counts as a value,
    // so it blocks a second draw until removeAllEnemies or resetDifficulty empties the pick.
    if (fill && !clanPick_) clanPick_ = random.integer(1, kSpawnPoints);
    const int r = random.integer(1, 100);
    const std::optional<ClanKind> clan = clanKindOf(C, currSpecialEnemy_);
    const bool clanFloor = clan && floor() > C.STAGE_LVLS;

    bool clanEnemy = false;
    // startSpecialEnemyTimer lowers the flag again, so one run of the timer yields one clan enemy.
    if (clanNext_ && clanFloor) {
        clanEnemy = true;
        startSpecialEnemyTimer();
    } else if (fill && clanFloor && clanPick_ == madeSoFar) {
        // A pick of 3 is met once three records exist, which makes the enemy of spawn point 4 the
        // clan one. The marker never equals a count, so the pick gives no second clan enemy.
        clanPick_ = kClanPickAdded;
        clanEnemy = true;
    }

    EnemyRecord made;
    if (clanEnemy) {
        made.enemyImg = made.enemyType = std::string(clan->enemyType);
        made.facing = made.currFacing = "front";
        const int f = floor();
        // Clan health grows with the floor: 1 below the list's second entry, 2 from there to just
        // below the fourth, 3 from the fourth on.
        made.health = f < C.JUMP_ROUNDS_LIST[1] ? 1 : (f < C.JUMP_ROUNDS_LIST[3] ? 2 : 3);
    } else {
        made.enemyImg = clan ? std::string(clan->employeeLook) : "enemy";
        made.enemyType = "normal";
        // The mixes sum to 100; a draw past the back share faces the player.
        const FacingMix mix = facingMix_.value_or(C.NORMAL_ENEMY_SET1);
        made.facing = made.currFacing = r <= mix.back ? "back" : "front";
        made.health = 1;
    }
    drawDelays(made);
    return made;
}

std::string EnemyController::negEffect(int spawnPt) const {
    const EnemySkillRecord* s = game_.enemySkillController().returnEnemySkillData(spawnPt);
    return s && s->negEffect ? *s->negEffect : std::string();
}

std::string EnemyController::posEffect(int spawnPt) const {
    const EnemySkillRecord* s = game_.enemySkillController().returnEnemySkillData(spawnPt);
    return s && s->posEffect ? *s->posEffect : std::string();
}

// Setting the serial to 0 makes current() fail for steps still waiting on this enemy. The entry in
// enemies_ stays, since the callers clear or overwrite it themselves.
void EnemyController::forgetRecord(int spawnPt) {
    if (spawnPt < 1 || spawnPt > kSpawnPoints) return;
    const auto i = static_cast<std::size_t>(spawnPt - 1);
    serials_[i] = 0;
    Pulse& pulse = pulses_[i];
    scope_.cancel(pulse.grow);
    scope_.cancel(pulse.shrink);
    // A pulse cut short must not leave the bar enlarged for the next enemy.
    if (pulse.bar.exists()) {
        pulse.bar->xScale = pulse.restX;
        pulse.bar->yScale = pulse.restY;
    }
    pulse = Pulse{};
}

void EnemyController::randomiseAllEnemyTypes() {
    note("randomiseAllEnemyTypes");
    // The last board's slots go before this board's are built.
    if (slotRemoval_.pending()) removeSlotsNow();
    EnemySkillController& skills = game_.enemySkillController();
    if (!enemies_.empty()) {
        // Never a second board on top of the first: the old records and
        // everything they had running go.
        for (int n = 1; n <= static_cast<int>(enemies_.size()); ++n) {
            removeAllBlinkTimers(n);
            cancelMotions(enemies_[static_cast<std::size_t>(n - 1)]);
            forgetRecord(n);
        }
        enemies_.clear();
        skills.removeAllEnemySkillData();
    }
    for (int n = 1; n <= kSpawnPoints; ++n) {
        enemies_.push_back(newEnemy(true, n - 1));
        // Serials keep counting up from board to board, so one kept from an earlier board cannot
        // match a new enemy.
        serials_[static_cast<std::size_t>(n - 1)] = ++lastSerial_;
        const EnemyRecord& r = enemies_.back();
        const auto clan = clanKindOf(game_.constants(), currSpecialEnemy_);
        skills.setupEnemySkill(r.enemyType != "normal" && clan ? std::string(clan->enemySkill) : "none");
    }
}

void EnemyController::respawnEnemy(int spawnPt) {
    // A point of a cleared board takes nobody back.
    if (!returnEnemyData(spawnPt)) return;
    GameDisplayController& display = game_.gameDisplayController();
    SpriteController& sprites = game_.spriteController();
    removeAllBlinkTimers(spawnPt);
    onOffHealthDisplay(spawnPt, 0);
    // The running motions are cancelled through the old record, so this must come before
    // newEnemy's result overwrites it.
    cancelMotions(*returnEnemyData(spawnPt));
    removeEnemyListeners(spawnPt);
    display.removeEnemyEffect(spawnPt);
    sprites.resetEnemySpriteVar(spawnPt);

    forgetRecord(spawnPt);
    EnemyRecord& r = *returnEnemyData(spawnPt);
    // Without the fill flag the pick is neither drawn nor compared, so a respawn yields a clan
    // enemy only through clanNext_, and the 0 goes unused.
    r = newEnemy(false, 0);
    serials_[static_cast<std::size_t>(spawnPt - 1)] = ++lastSerial_;
    EnemySkillController& skills = game_.enemySkillController();
    const auto clan = clanKindOf(game_.constants(), currSpecialEnemy_);
    if (r.enemyType != "normal" && clan)
        skills.resetupSpecialSkillData(spawnPt, std::string(clan->enemySkill));
    else
        skills.resetupEnemySkillData(spawnPt);

    display.checkEnemySpawnPoint(spawnPt, true);
    moveEnemy(spawnPt);
}

void EnemyController::removeSlotsNow() {
    // When randomiseAllEnemyTypes calls this directly, the pending timer must stop, or it would
    // fire later and take the new board's slots.
    slotRemoval_.cancel();
    game_.gameDisplayController().removeAllEnemyDisplayed();
}

void EnemyController::removeAllEnemies() {
    note("removeAllEnemies");
    clanPick_.reset();
    clanNext_ = false;  // the clan timer itself runs on
    // A second clear, within the first one's slot removal or later, finds
    // nothing to clear; the slots of a newer board are never its business.
    if (enemies_.empty()) return;

    GameDisplayController& display = game_.gameDisplayController();
    SpriteController& sprites = game_.spriteController();
    EnemySkillController& skills = game_.enemySkillController();
    bool anyUp = false;
    for (int n = 1; n <= static_cast<int>(enemies_.size()); ++n) {
        EnemyRecord& r = enemies_[static_cast<std::size_t>(n - 1)];
        const auto shown = display.returnDisplayedEnemy(n);
        if (!shown) {
            forgetRecord(n);
            continue;
        }
        onOffHealthDisplay(n, 0);
        cancelMotions(r);
        removeAllBlinkTimers(n);
        game_.rt().sprites().pause(shown->enemySprite);
        removeEnemyListeners(n);
        sprites.resetEnemySpriteVar(n);
        display.removeEnemyEffect(n);
        display.removeEnemyHitarea(n);
        skills.removeEnemySkillData(n);
        if (r.state == "up") {
            engine::TweenSpec sink;
            sink.time = kSinkAtClearMs;
            sink.y = returnSpawnPtPosition(n).y;
            scope_.to(shown->enemySprite, sink);
            anyUp = true;
        } else {
            sprites.removeEnemySpriteSheet(n);
        }
        forgetRecord(n);
    }
    if (anyUp)
        slotRemoval_.set(scope_.after(kSinkAtClearMs, [this] { removeSlotsNow(); }));
    else
        removeSlotsNow();
    skills.removeAllEnemySkillData();
    // The records go at once while slots may linger for 200 ms, so returnEnemyData gives nullptr
    // and a late respawnEnemy does nothing.
    enemies_.clear();
    shuffleStartDelays();
}

}  // namespace zandrel
