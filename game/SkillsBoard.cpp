// The board around a skill: its freeze under the cut-in, its resume at the
// end of the action, and the skill kill.
#include <algorithm>

#include "engine/Sprites.h"
#include "game/EnemyController.h"
#include "game/EnemySkillController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "game/RankController.h"
#include "game/SkillsController.h"
#include "game/SpriteController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {
constexpr double kRestartMs = 500;
// How far above his tap area's centre a skill kill's points show, by spawn point.
constexpr std::array<double, SkillsController::kSpawnPoints> kKillTextLift{75, 75, 75, 50, 50, 45, 45, 37, 35, 40};
}  // namespace

// The HUD refresh and the drain were stopped by the floor's cast hold.
void SkillsController::freezeBoard() {
    frozenSprites_ = {};
    for (int n = 1; n <= game_.enemyController().returnEnemyRecordCount(); ++n) freezePoint(n);
}

// Every enemy is stopped where he is on a standing sprite: one rising is put
// at the top, one standing stays, every other goes to the bottom to rise
// again at the resume.
void SkillsController::freezePoint(int spawnPt) {
    EnemyController& board = game_.enemyController();
    GameDisplayController& display = game_.gameDisplayController();
    SpriteController& sprites = game_.spriteController();
    engine::Sprites& frames = game_.rt().sprites();
    auto shown = display.returnDisplayedEnemy(spawnPt);
    if (!board.returnEnemyData(spawnPt) || !shown || !shown->enemySprite.exists()) return;
    // A dying enemy is dead: his death would otherwise be replaced below,
    // and he would stand up again. He is renewed at once, and his successor
    // waits at the bottom like every hidden enemy.
    if (dying(spawnPt)) {
        board.respawnEnemy(spawnPt);
        shown = display.returnDisplayedEnemy(spawnPt);
        if (!board.returnEnemyData(spawnPt) || !shown) return;
    }
    EnemyRecord& enemy = *board.returnEnemyData(spawnPt);
    frames.pause(shown->enemySprite);
    shown->enemySprite->tint = {};
    board.removeAllBlinkTimers(spawnPt);
    board.cancelEnemyMotions(spawnPt);
    sprites.resetEnemySpriteVar(spawnPt);
    display.removeEnemyEffect(spawnPt, true);

    const FlipSprite standing = sprites.createEnemyFlip(enemy.enemyImg, enemy.enemyType, spawnPt);
    display.replaceNewSprites(spawnPt, standing.sprite, 0);
    frames.setFrame(standing.sprite, enemy.currFacing == "back" ? 6 : 1);
    frozenSprites_[static_cast<std::size_t>(spawnPt - 1)] = standing.sprite;

    const double posY = board.returnSpawnPtPosition(spawnPt).y;
    if (enemy.state == "moveUp") {
        enemy.state = "up";
        standing.sprite->y = posY - board.returnPopOutPos(spawnPt);
    } else if (enemy.state != "up") {
        enemy.state = "down";
        standing.sprite->y = posY;
    }
    board.removeEnemyListeners(spawnPt);
    // A throw hid his areas, and only the down step the freeze took away
    // would have shown them again.
    if (!iceWallStands()) board.onEnemyListeners(spawnPt);
}

// Those standing listen again and leave after half their stay; the others
// rise. The floor's cast hold goes 500 ms later, which restarts the HUD and
// the drain unless the floor has ended or another freeze holds it then.
void SkillsController::resumeBoard() {
    steps_.add(scope_.after(kRestartMs, [this] { game_.gameController().releaseFloor(FloorHold::Reason::SkillCast); }));
    if (!floorPlayed()) return;
    EnemyController& board = game_.enemyController();
    // Nobody leaves the bonus floor.
    const bool bonus = game_.gameController().returnRoundCount() == game_.constants().STAGE_LVLS;
    leaveDue_ = {};
    for (int n = 1; n <= board.returnEnemyRecordCount(); ++n) {
        EnemyRecord* enemy = enemyAt(n);
        if (!enemy) continue;
        if (enemy->state == "up") {
            board.addEnemyListeners(n);
            if (bonus) continue;
            const double stay = enemy->wait * 0.5;
            board.setEnemyMoveDown(n, stay, board.returnSpawnPtPosition(n).y);
            leaveDue_[static_cast<std::size_t>(n - 1)] = scope_.now() + stay;
        } else if (enemy->state == "down" || enemy->state == "none") {
            board.moveEnemy(n);
        }
    }
}

void SkillsController::resumeBoardAfter(double ms) {
    steps_.add(scope_.after(ms, [this] { resumeBoard(); }));
}

// The award check of the stab count may clear the board under a pop-up:
// what the kill shows is read first, and a kill whose enemy went with the
// board plays no death into the frozen floor.
void SkillsController::skillKill(int spawnPt) {
    if (!floorPlayed()) return;
    EnemyRecord* enemy = enemyAt(spawnPt);
    if (!enemy) return;
    EnemyController& board = game_.enemyController();
    GameDisplayController& display = game_.gameDisplayController();
    const DisplayedEnemy shown = *display.returnDisplayedEnemy(spawnPt);
    const std::string kind = enemy->enemyType;
    const std::string killKind = kind == "normal" ? enemy->facing : "special";
    const double scale = shown.enemySprite->xScale;
    const double x = shown.hitarea->x;
    const double y = shown.hitarea->y;
    const std::uint64_t serial = board.returnEnemySerial(spawnPt);

    game_.hudController().adjustStamina(game_.constants().ENEMY_STAB_PLUS_STAMINA, false, true);
    game_.killsController().addStabCount();
    const bool stillThere = board.returnEnemySerial(spawnPt) == serial;
    game_.optionsController().playStabsSFX(kind);
    if (stillThere) display.removeEnemyEffect(spawnPt);
    const int points = game_.rankController().gainScorePts(killKind);
    display.displayPointsEarned(points, scale, x, y, kKillTextLift[static_cast<std::size_t>(spawnPt - 1)]);
    if (!stillThere) return;
    if (const auto now = display.returnDisplayedEnemy(spawnPt)) board.playEnemyDeath(now->enemySprite, spawnPt);
}

}  // namespace zandrel
