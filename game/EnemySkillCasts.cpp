// The clan skills that act on the board and the HUD: the Shadow clan's
// smoke bomb, the Pretender clan's eye flash, the Two-Face clan's confusion,
// the Office Bimbo clan's seduction and the hypocrites' triple throw.
#include <array>

#include "engine/Sprites.h"
#include "engine/Tweens.h"
#include "game/EnemyController.h"
#include "game/EnemySkillController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "game/SpriteController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {
// Smoke bomb: the puff sits this far above the foot; the rise begins after
// the delay and overshoots the top first.
constexpr double kSmokeShift = -80;
constexpr double kSmokeRiseDelayMs = 200;
constexpr double kRiseOvershoot = 20;
// Eye flash.
constexpr double kFlashHoldMs = 500;
constexpr double kFlashFadeMs = 2000;
// Seduction: the heart above the charmed employee, and his leave.
constexpr const char* kHeartPath = "objects/bimboHeartVFX.png";
constexpr double kHeartW = 67, kHeartH = 50, kHeartLift = 40;
constexpr double kCharmedLeaveMs = 1000;
// Triple throw: where the objects start from the tap area's centre, and
// where each one flies.
constexpr double kThrowFromX = -15, kThrowFromY = -15;
constexpr std::array<engine::Point, 3> kThrowOffsets{{{-20, 40}, {30, -70}, {40, 20}}};
}  // namespace

// Every hidden employee pops up at once in a puff, with the facing he had.
void EnemySkillController::smokeBomb() {
    EnemyController& board = game_.enemyController();
    GameDisplayController& display = game_.gameDisplayController();
    SpriteController& sprites = game_.spriteController();
    bool anyRose = false;
    for (int n = 1; n <= board.returnTotalSpawnPts(); ++n) {
        const EnemyRecord* enemy = board.returnEnemyData(n);
        const auto shown = display.returnDisplayedEnemy(n);
        if (!enemy || !shown || !shown->enemySprite.exists() || enemy->enemyType != "normal") continue;
        if (enemy->state != "down" && enemy->state != "none") continue;
        game_.rt().sprites().pause(shown->enemySprite);
        board.cancelEnemyMotions(n);

        auto smoke = sprites.createEnemyEffect("shadowSotongs", n);
        display.insertEffect(n, smoke, true, true, kSmokeShift);
        sprites.animEnemyEffect("shadowSotongs", smoke, n);

        const double top = shown->enemySprite->y - board.returnPopOutPos(n);
        board.setEnemyMoveUp(n, top, top - kRiseOvershoot, kSmokeRiseDelayMs);
        // He stays the floor's usual time once risen.
        board.setEnemyMoveDown(n, enemy->wait - enemy->spawnDelay + kSmokeRiseDelayMs,
                               board.returnSpawnPtPosition(n).y);
        anyRose = true;
    }
    if (anyRose) game_.optionsController().playStabsSFX("shadowSotongs");
}

// The board goes on under the white; a new flash starts the fade again.
void EnemySkillController::eyeFlash() {
    auto flash = game_.gameDisplayController().returnFlashEffect();
    scope_.cancel(flashFade_);
    flash->setAlpha(1);
    engine::TweenSpec fade = engine::timed(kFlashFadeMs, kFlashHoldMs);
    fade.alpha = 0;
    fade.onComplete = [this] { flashFade_ = {}; };
    flashFade_ = scope_.to(flash, fade);
}

void EnemySkillController::confusion() {
    game_.gameDisplayController().displayConfusionVFX();
    HUDController& hud = game_.hudController();
    hud.resetSkillBtns();
    hud.offSkillBtns();
    game_.killsController().resetComboCount(true);
}

// Each standing employee turns to the player, charmed, and throws unless
// swiped in time. One already dying is dead: he is left to his death.
void EnemySkillController::seduction() {
    EnemyController& board = game_.enemyController();
    GameDisplayController& display = game_.gameDisplayController();
    SpriteController& sprites = game_.spriteController();
    for (int n = 1; n <= board.returnTotalSpawnPts(); ++n) {
        EnemyRecord* enemy = board.returnEnemyData(n);
        const auto shown = display.returnDisplayedEnemy(n);
        EnemySkillRecord* record = returnEnemySkillData(n);
        if (!enemy || !shown || !record || enemy->state != "up" || enemy->enemyType != "normal") continue;
        if (game_.rt().sprites().sequence(shown->enemySprite) == "death") continue;
        board.cancelEnemyMotions(n);
        board.removeAllBlinkTimers(n);

        enemy->currFacing = "front";
        auto charmed = sprites.createEnemyCharmed(enemy->enemyImg, n, "front");
        display.replaceNewSprites(n, charmed, 0);
        sprites.animEnemyHeart(enemy->enemyType, charmed);
        if (charmed.exists()) showHeart(charmed->x, charmed->y - kHeartLift);

        record->posEffect = "enemySeduction";
        board.setEnemyMoveDown(n, kCharmedLeaveMs, board.returnSpawnPtPosition(n).y);
    }
}

void EnemySkillController::showHeart(double x, double y) {
    std::erase_if(hearts_, [](const auto& h) { return !h.exists(); });
    auto heart = scope_.newImageRect({}, kHeartPath, kHeartW, kHeartH);
    heart->name = "bimboHeart";
    heart->x = x;
    heart->y = y;
    heart->xScale = heart->yScale = 0.1;
    heart->setAlpha(0);
    hearts_.push_back(heart);
    engine::TweenSpec grow = engine::timed(200);
    grow.xScale = grow.yScale = 1.1;
    grow.alpha = 1;
    scope_.to(heart, grow);
    engine::TweenSpec settle = engine::timed(100, 200);
    settle.xScale = settle.yScale = 1;
    settle.onComplete = [heart] { heart->removeSelf(); };
    scope_.to(heart, settle);
}

void EnemySkillController::initHypoThrow(int spawnPt) {
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!shown || !shown->hitarea.exists()) return;
    const double x = shown->hitarea->x + kThrowFromX, y = shown->hitarea->y + kThrowFromY;
    const double damage = game_.constants().HYPOCRYTES_MINUS_STAMINA;
    for (const engine::Point& by : kThrowOffsets)
        game_.gameDisplayController().spawnEnemyAtkObjs("hypocrytes", x, y, by, damage);
}

}  // namespace zandrel
