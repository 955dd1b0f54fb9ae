// The board's touch rules: the stab on a tap (a kill, or a throw when he
// faces the player), the turn on a swipe across him, and the death.
#include "engine/Sprites.h"
#include "game/EnemyController.h"
#include "game/EnemySlots.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "game/RankController.h"
#include "game/SpriteController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {
constexpr const char* kStabKey = "enemyStab";
constexpr const char* kSwipeKey = "enemySwipe";
constexpr double kTurnedLeaveMs = 2000;
}  // namespace

void EnemyController::addEnemyListeners(int spawnPt) {
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!shown) return;
    scope_.onTap(shown->hitarea, kStabKey, [this, spawnPt](const engine::TapEvent&) {
        stabEnemy(spawnPt);
        return engine::Result::Stop;
    });
    // The bonus floor's employees show their backs and cannot be turned.
    if (bonus_) return;
    // Swipe areas overlap, so each passes the touch on to its neighbours.
    scope_.onTouch(shown->hitarea2, kSwipeKey, swipeAreaHandler([this, spawnPt](const engine::TouchEvent& e) {
                       swipeHandler(spawnPt, e.phase);
                   }));
}

void EnemyController::removeEnemyListeners(int spawnPt) {
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!shown) return;
    scope_.removeTap(shown->hitarea, kStabKey);
    scope_.removeTouch(shown->hitarea2, kSwipeKey);
}

// ---- Stab --------------------------------------------------------------------

void EnemyController::stabEnemy(int spawnPt) {
    EnemyRecord* r = returnEnemyData(spawnPt);
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!r || !shown) return;
    const Constants& C = game_.constants();
    const std::string mark = negEffect(spawnPt);
    if (r->currFacing == "back" || mark == C.SKILLS_SHADOW2_NAME) {
        --r->health;
        engine::Sprites& sprites = game_.rt().sprites();
        if (shown->health.exists()) sprites.setFrame(shown->health, sprites.frame(shown->health) + 1);
        healthHitDisplay(spawnPt);
        if (r->health < 1) killEnemy(spawnPt);
    } else if (mark != C.SKILLS_HYPOCRITE1_NAME) {
        throwOnTap(spawnPt);
    }
}

// The kill's steps in their order. The stab count's award check may clear
// the board, so everything read of the record is read before it.
void EnemyController::killEnemy(int spawnPt) {
    const EnemyRecord r = *returnEnemyData(spawnPt);
    const DisplayedEnemy shown = *game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    const Constants& C = game_.constants();
    KillsController& kills = game_.killsController();
    std::string killKind = r.facing;
    if (r.enemyType != "normal") {
        kills.checkSpecialKilled(r.enemyType);
        killKind = "special";
    }
    const int base = game_.rankController().gainScorePts(killKind);
    const SpawnPoint* point = spawnPoint(spawnPt);
    game_.gameDisplayController().displayPointsEarned(base, shown.enemySprite->xScale, shown.hitarea->x,
                                                      shown.hitarea->y, point ? point->pointsLift : 0);
    playEnemyDeath(shown.enemySprite, spawnPt);
    game_.hudController().adjustStamina(C.ENEMY_STAB_PLUS_STAMINA);
    game_.optionsController().playStabsSFX(r.enemyType);
    kills.addComboCount(spawnPt);
    kills.addStabCount();
    game_.hudController().animPortraitState("happy");
}

// He faces the player: he throws at once, and his sink counts a second miss.
void EnemyController::throwOnTap(int spawnPt) {
    EnemyRecord* r = returnEnemyData(spawnPt);
    if (!r) return;
    removeAllBlinkTimers(spawnPt);
    cancelLeave(*r);
    SpriteController& sprites = game_.spriteController();
    const ShiftedSprite thrower = sprites.createEnemyThrow(r->enemyImg, r->enemyType, spawnPt);
    game_.gameDisplayController().replaceNewSprites(spawnPt, thrower.sprite, thrower.dy);
    sprites.animEnemyThrow(thrower.sprite, spawnPt);
    KillsController& kills = game_.killsController();
    kills.addMissCount();
    offEnemyListeners(spawnPt);
    kills.resetComboCount();
}

void EnemyController::playEnemyDeath(engine::Handle<engine::Sprite> sprite, int spawnPt) {
    if (game_.rt().sprites().sequence(sprite) == "death") return;
    EnemyRecord* r = returnEnemyData(spawnPt);
    if (!r) return;
    removeAllBlinkTimers(spawnPt);
    removeEnemyListeners(spawnPt);
    cancelLeave(*r);
    SpriteController& sprites = game_.spriteController();
    const ShiftedSprite death = sprites.createEnemyDeath(r->enemyImg, r->enemyType, spawnPt);
    game_.gameDisplayController().replaceNewSprites(spawnPt, death.sprite, death.dy);
    sprites.animEnemyDeath(death.sprite, spawnPt, false);
}

// ---- Swipe -------------------------------------------------------------------

// A touch's first phase never turns anybody: only a finger that has moved
// across an enemy does.
void EnemyController::swipeHandler(int spawnPt, const std::string& phase) {
    if (phase == "began") return;
    const HUDController::SwipeXs xs = game_.hudController().returnHitareaStartEndPos();
    checkEnemySwipe(spawnPt, xs.start, xs.latest);
}

void EnemyController::checkEnemySwipe(int spawnPt, std::optional<double> startX, std::optional<double> latestX) {
    EnemyRecord* r = returnEnemyData(spawnPt);
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!r || !shown || !startX || !latestX) return;
    const double areaX = shown->hitarea2->x;
    const bool across = (*startX < areaX && areaX < *latestX) || (*latestX < areaX && areaX < *startX);
    if (!across) return;
    r->flipEnemy = true;
    turnEnemy(spawnPt);
}

void EnemyController::turnEnemy(int spawnPt) {
    GameDisplayController& display = game_.gameDisplayController();
    SpriteController& sprites = game_.spriteController();
    const double posY = returnSpawnPtPosition(spawnPt).y;
    EnemyRecord* r = returnEnemyData(spawnPt);

    // A clan enemy in his attack, or a charmed employee, first gets his
    // turning sprite back, and with it a fresh leave.
    if (!sprites.returnSpriteState(spawnPt)) {
        display.removeEnemyEffect(spawnPt);
        sprites.resetEnemySpriteVar(spawnPt);
        cancelMotions(*r);
        removeAllBlinkTimers(spawnPt);
        const FlipSprite flip = sprites.createEnemyFlip(r->enemyImg, r->enemyType, spawnPt);
        display.replaceNewSprites(spawnPt, flip.sprite, 0);
        setEnemyMoveDown(spawnPt, r->wait, posY);
    }

    const auto shown = display.returnDisplayedEnemy(spawnPt);
    const auto sprite = shown ? shown->enemySprite : engine::Handle<engine::Sprite>{};
    if (r->currFacing == "back") {
        sprites.animEnemyFlip(sprite, true);
        r->currFacing = "front";
    } else {
        sprites.animEnemyFlip(sprite, false);
        r->currFacing = "back";
    }
    // A warned enemy turned in time leaves without throwing.
    if (r->blinkTimer.serial != 0) {
        removeAllBlinkTimers(spawnPt);
        setEnemyMoveDown(spawnPt, kTurnedLeaveMs, posY, true);
    }
    game_.optionsController().playSwipeSFX();
    r->flipEnemy = false;
    game_.hudController().setHitareaStartEndPos();
}

}  // namespace zandrel
