// The Old Bird clan's ice wall: it rises over the board and makes every
// enemy standing there untouchable; three touches on it break it (the first
// two crack it) and give the enemies their areas back; a glint runs across
// it now and then. Another old bird's attack makes a standing wall whole.
#include "engine/Sprites.h"
#include "game/EnemyController.h"
#include "game/EnemySkillController.h"
#include "game/GameDisplayController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {
constexpr const char* kWallTouchKey = "iceWall";
constexpr const char* kWallState = "wallState";
constexpr int kLastCrack = 2;
constexpr int kBroken = 3;
constexpr double kHitFlashAlpha = 0.9;
constexpr double kRemovalMs = 250;
constexpr double kFirstGlintMs = 1000;
constexpr double kGlintEveryMs = 5000;
constexpr double kGlintMoveMs = 300;
constexpr double kGlintEndX = 350;
constexpr double kGlintEndY = 520;
}  // namespace

void EnemySkillController::iceWall() {
    if (wallState_ == WallState::Breaking) return;
    OptionsController& sounds = game_.optionsController();
    GameDisplayController& display = game_.gameDisplayController();
    if (wallState_ == WallState::Standing) {
        // The cracks made so far count for nothing.
        sounds.playIceWallSFX("appear");
        wall_.iceWall = display.changeIceWallState(wall_.iceWall, 0);
        wall_.wallState = 0;
        return;
    }
    offAllEnemyListeners();
    wallState_ = WallState::Standing;
    wall_ = display.displayOldBirdIceWall();
    game_.particlesController().playIceFog();
    sounds.playIceWallSFX("appear");
    scope_.onTouch(wall_.hitarea, kWallTouchKey, [this](const engine::TouchEvent& e) { return wallTouched(e); });
    waitForGlint(kFirstGlintMs);
}

void EnemySkillController::checkOldBirdSkillState() {
    scope_.log().line("EnemySkillController: checkOldBirdSkillState");
    if (wallState_ == WallState::Standing) offAllEnemyListeners();
}

void EnemySkillController::offAllEnemyListeners() {
    EnemyController& board = game_.enemyController();
    const int slots = static_cast<int>(game_.gameDisplayController().returnEnemiesGroup().size());
    for (int n = 1; n <= slots; ++n) board.offEnemyListeners(n);
}

// A thrower's or a dying enemy's areas stay hidden: a second throw, or a
// turn played on a throw or death sprite, must never follow from the break.
void EnemySkillController::onStandingEnemyListeners() {
    EnemyController& board = game_.enemyController();
    GameDisplayController& display = game_.gameDisplayController();
    const engine::Sprites& sprites = game_.rt().sprites();
    const int slots = static_cast<int>(display.returnEnemiesGroup().size());
    for (int n = 1; n <= slots; ++n) {
        const EnemyRecord* enemy = board.returnEnemyData(n);
        const auto shown = display.returnDisplayedEnemy(n);
        if (!enemy || !shown || enemy->state == "moveDown") continue;
        const std::string body = sprites.sequence(shown->enemySprite);
        if (body == "throw" || body == "death") continue;
        board.onEnemyListeners(n);
    }
}

// The wall passes every touch on, so that enemies risen behind it since it
// went up can still be stabbed; and it counts touches only while the floor
// is played bare, never one meant for an overlay over it.
engine::Result EnemySkillController::wallTouched(const engine::TouchEvent& e) {
    if (wallState_ != WallState::Standing) return engine::Result::Pass;
    const bool counts = game_.gameDisplayController().iceWallTakesTouch();
    if (e.phase == "began") {
        if (counts) wall_.hitEfx->setAlpha(kHitFlashAlpha);
        return engine::Result::Pass;
    }
    if (e.phase != "ended" && e.phase != "cancelled") return engine::Result::Pass;
    wall_.hitEfx->setAlpha(0);
    if (!counts) return engine::Result::Pass;
    const int state = wall_.iceWall->intValue(kWallState);
    if (state < kLastCrack) {
        game_.optionsController().playIceWallSFX("crack");
        wall_.iceWall = game_.gameDisplayController().changeIceWallState(wall_.iceWall, state + 1);
        wall_.wallState = state + 1;
    } else {
        breakWall();
    }
    return engine::Result::Pass;
}

void EnemySkillController::breakWall() {
    onStandingEnemyListeners();
    stopReflection();
    scope_.removeTouch(wall_.hitarea, kWallTouchKey);
    game_.optionsController().playIceWallSFX("break");
    wall_.iceWall = game_.gameDisplayController().changeIceWallState(wall_.iceWall, kBroken);
    wall_.wallState = kBroken;
    wallState_ = WallState::Breaking;
    wallRemoval_.set(scope_.after(kRemovalMs, [this] {
        wallState_ = WallState::Absent;
        wall_ = {};
        game_.gameDisplayController().removeEnemySkillDisplay();
    }));
}

// Also every particle effect on show, as the wall's own removal does.
void EnemySkillController::removeWall() {
    wallState_ = WallState::Absent;
    wallRemoval_.cancel();
    stopReflection();
    scope_.removeTouch(wall_.hitarea, kWallTouchKey);
    wall_ = {};
    game_.gameDisplayController().removeEnemySkillDisplay();
}

// ---- The glint --------------------------------------------------------------------

void EnemySkillController::waitForGlint(double ms) {
    glintWait_.set(scope_.after(ms, [this] { glint(); }));
}

void EnemySkillController::glint() {
    if (wallState_ != WallState::Standing || !wall_.reflect.exists()) return;
    const double startX = wall_.reflect->x, startY = wall_.reflect->y;
    engine::TweenSpec move = engine::timed(kGlintMoveMs);
    move.x = kGlintEndX;
    move.y = kGlintEndY;
    move.onComplete = [this, startX, startY] {
        glintMove_ = {};
        wall_.reflect->x = startX;
        wall_.reflect->y = startY;
        if (wallState_ == WallState::Standing) waitForGlint(kGlintEveryMs);
    };
    glintMove_ = scope_.to(wall_.reflect, move);
}

void EnemySkillController::stopReflection() {
    glintWait_.cancel();
    scope_.cancel(glintMove_);
    glintMove_ = {};
    wall_.reflect->setAlpha(0);
}

}  // namespace zandrel
