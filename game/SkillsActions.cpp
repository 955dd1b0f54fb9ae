// The twelve skill actions. Each looks at the spawn points once, in order,
// when it runs, and ends by giving the board back, at once or after its own
// motions. Standing means state "up"; hidden means any other state (after
// the freeze "down" or "none"); an employee is of kind "normal"; a dying
// enemy counts as none of them.
#include "engine/Sprites.h"
#include "engine/Tweens.h"
#include "game/EnemyController.h"
#include "game/EnemySkillController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/SkillsController.h"
#include "game/SpriteController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {
constexpr double kTurnMs = 500;
// Counted from the same pass as the turn, so the mark stays 500 ms longer than the turn takes to
// begin.
constexpr double kMarkLastsMs = 1000;
constexpr double kMotionAfterMs = 500;
constexpr double kSinkMs = 200;
constexpr double kRiseMs = 150;
// Rise and settle together take 150 + 50 = 200 ms, as long as a sink.
constexpr double kSettleMs = 50;
constexpr double kOvershoot = 20;
// Covers the wait and the motion, 500 + 200 = 700 ms, with 50 ms to spare, so bodies have arrived
// before the board runs again. Lengthening either part means raising this too.
constexpr double kMovedResumeMs = 750;
constexpr double kMultiStabMs = 300;
constexpr double kKillMs = 250;
constexpr double kInnerPeaceMs = 500;
// 100 ms after the icon's flight is over.
constexpr double kInnerPeaceEndMs = 600;
constexpr double kInnerPeaceStamina = 30;

// Goes by kind, not by look, so an enemy disguised by initStealCredit still isn't an employee.
bool employee(const EnemyRecord& r) { return r.enemyType == "normal"; }
bool standing(const EnemyRecord& r) { return r.state == "up"; }
}  // namespace

// ---- Motions ------------------------------------------------------------------------

void SkillsController::sinkBody(int spawnPt, std::function<void()> end) {
    // With nothing displayed at the point, end is never called, so the changes a caller put into
    // it don't happen either.
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!shown) return;
    // Taken now and compared when the motion is over, so end can't act on another enemy who has
    // since taken the same point.
    const std::uint64_t serial = game_.enemyController().returnEnemySerial(spawnPt);
    engine::TweenSpec sink = engine::timed(kSinkMs);
    // Measured from where the sprite stands now, y growing downwards: at 200 with a rise of 100 he
    // sinks to 300.
    sink.y = shown->enemySprite->y + game_.enemyController().returnPopOutPos(spawnPt);
    sink.onComplete = [this, spawnPt, serial, end = std::move(end)] {
        if (sameEnemy(spawnPt, serial)) end();
    };
    scope_.to(shown->enemySprite, sink);
}

void SkillsController::raiseBody(int spawnPt, std::function<void()> end) {
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!shown) return;
    EnemyController& board = game_.enemyController();
    const std::uint64_t serial = board.returnEnemySerial(spawnPt);
    // Worked out from the spawn point, not from the sprite, so he ends at the right height
    // wherever he started. With the point at 300 and a rise of 100, he goes up to 180 and settles
    // at 200.
    const double top = board.returnSpawnPtPosition(spawnPt).y - board.returnPopOutPos(spawnPt);
    engine::TweenSpec rise = engine::timed(kRiseMs);
    rise.y = top - kOvershoot;
    scope_.to(shown->enemySprite, rise);
    // Takes the rise's length as its delay, so the two tweens on y follow each other. Only this
    // second one carries end, which therefore runs once.
    engine::TweenSpec settle = engine::timed(kSettleMs, kRiseMs);
    settle.y = top;
    settle.onComplete = [this, spawnPt, serial, end = std::move(end)] {
        if (sameEnemy(spawnPt, serial)) end();
    };
    scope_.to(shown->enemySprite, settle);
}

// ---- Old Bird -----------------------------------------------------------------------

void SkillsController::initReversal() {
    const std::string_view id = game_.constants().SKILLS_OLDBIRD1_NAME;
    for (int n = 1; n <= kSpawnPoints; ++n) {
        EnemyRecord* enemy = enemyAt(n);
        // markFree comes last, so it is asked only about standing employees who face the player.
        // Those who already carry a mark are passed over.
        if (!enemy || !standing(*enemy) || !employee(*enemy) || enemy->currFacing != "front" || !markFree(n)) continue;
        markEnemy(n, id);
        // Only while he still stands on the freeze's sprite: a throw or a
        // death in between keeps its own sprite.
        later(n, kTurnMs, [this, n] {
            if (!markIconShown(n) || !frozenSpriteShown(n)) return;
            EnemyRecord& e = *game_.enemyController().returnEnemyData(n);
            if (e.currFacing == "back") return;  // a swipe turned him already
            // Only the current facing changes; facing, the one he was made with, stays. The turn
            // is recorded even if he is no longer standing, and only the animation is left out.
            e.currFacing = "back";
            if (standing(e))
                game_.spriteController().animEnemyFlip(
                    game_.gameDisplayController().returnDisplayedEnemy(n)->enemySprite, false);
        });
        later(n, kMarkLastsMs, [this, n] {
            // If the icon is gone, something else has ended or replaced the mark, and its state
            // must not be overwritten.
            if (!markIconShown(n)) return;
            EnemySkillRecord& s = *skillAt(n);
            s.negEffect = "none";
            s.negIcon->removeSelf();
            s.negIcon = {};
        });
    }
    // The board runs again at once, while the turns are still to come, which is why the delayed
    // steps check the enemy afresh.
    resumeBoard();
}

// The icon flies from the HUD's second skill button to the stamina bar.
void SkillsController::initInnerPeace() {
    // An icon still flying from an earlier use goes first; once the handle is overwritten, nothing
    // here could remove it.
    innerPeace_->removeSelf();
    innerPeace_ = scope_.newImageRect({}, "hud/skillIconInnerPeace.png", 52, 48);
    innerPeace_->name = "innerPeaceIcon";
    innerPeace_->x = 263;
    innerPeace_->y = 438;
    engine::TweenSpec fly = engine::timed(kInnerPeaceMs);
    fly.x = 100;
    fly.y = 50;
    // The 52 x 48 icon lands at 26 x 24.
    fly.xScale = fly.yScale = 0.5;
    scope_.to(innerPeace_, fly);
    steps_.add(scope_.after(kInnerPeaceEndMs, [this] {
        // Stamina is given only if the floor is still being played, but the board is given back
        // and the icon removed either way.
        if (floorPlayed()) game_.hudController().adjustStamina(kInnerPeaceStamina, false, true);
        resumeBoard();
        innerPeace_->removeSelf();
        innerPeace_ = {};
    }));
}

// ---- Shadow -------------------------------------------------------------------------

void SkillsController::initSmokeBomb() {
    const std::string_view id = game_.constants().SKILLS_SHADOW1_NAME;
    for (int n = 1; n <= kSpawnPoints; ++n) {
        EnemyRecord* enemy = enemyAt(n);
        if (!enemy || !standing(*enemy) || !employee(*enemy)) continue;
        // Clears what was shown over him instead of skipping him, so an earlier mark doesn't spare
        // him, unlike in initReversal.
        game_.gameDisplayController().removeEnemyEffect(n);
        markEnemy(n, id);
        later(n, kMotionAfterMs, [this, n] {
            sinkBody(n, [this, n] {
                // He counts as standing until the sink is over. The record is fetched again here
                // because the pointer from the loop belongs to the moment of the pass.
                game_.enemyController().returnEnemyData(n)->state = "down";
                game_.spriteController().resetEnemySpriteVar(n);
                game_.gameDisplayController().removeEnemyEffect(n);
                game_.enemyController().cancelEnemyMotions(n);
            });
        });
    }
    resumeBoardAfter(kMovedResumeMs);
}

void SkillsController::initActBlur() {
    // Only marks are placed here: no motion and no timer, so the board resumes at once.
    const std::string_view id = game_.constants().SKILLS_SHADOW2_NAME;
    for (int n = 1; n <= kSpawnPoints; ++n) {
        EnemyRecord* enemy = enemyAt(n);
        if (!enemy || !standing(*enemy) || !employee(*enemy) || enemy->currFacing != "front" ||
            !markFreeOrCleared(n))
            continue;
        markEnemy(n, id);
    }
    resumeBoard();
}

// ---- Two-Face -----------------------------------------------------------------------

void SkillsController::initStealCredit() {
    const std::string_view id = game_.constants().SKILLS_TWOFACE1_NAME;
    EnemyController& board = game_.enemyController();
    for (int n = 1; n <= kSpawnPoints; ++n) {
        EnemyRecord* enemy = enemyAt(n);
        if (!enemy || !standing(*enemy) || employee(*enemy)) continue;
        // The health drop comes before the mark test, so an enemy who can't take the mark still
        // goes down to 1 health, though without the disguise.
        board.onOffHealthDisplay(n, 0);
        enemy->health = 1;
        if (!markFreeOrCleared(n)) continue;
        markEnemy(n, id);
        later(n, kTurnMs, [this, n] { disguise(n); });
    }
    resumeBoard();
}

// He looks like one of the floor's employees from now on; he is still what
// he was. His leave was bound to the sprite that goes, so it is made again
// for the time it was due.
void SkillsController::disguise(int spawnPt) {
    if (!markIconShown(spawnPt) || !frozenSpriteShown(spawnPt)) return;
    EnemyController& board = game_.enemyController();
    GameDisplayController& display = game_.gameDisplayController();
    EnemyRecord& enemy = *board.returnEnemyData(spawnPt);
    // Made invisible, not removed: the mark stays on him, and initMultiStab looks for it.
    skillAt(spawnPt)->negIcon->setAlpha(0);
    // Has to be read before the new sprite is made, since that disposes of the old one and the
    // leave goes with it.
    const bool leaving = game_.rt().tweens().running(enemy.moveDown);
    const FlipSprite look = game_.spriteController().createEnemyFlip(enemy.enemyImg, enemy.enemyType, spawnPt);
    display.replaceNewSprites(spawnPt, look.sprite, 0);
    game_.rt().sprites().setFrame(look.sprite, enemy.currFacing == "back" ? 6 : 1);
    if (leaving) {
        const double due = leaveDue_[static_cast<std::size_t>(spawnPt - 1)];
        // Due at 5000 with the clock at 4200, he leaves in 800 ms; a time already past becomes 0
        // and he leaves at once.
        board.setEnemyMoveDown(spawnPt, std::max(0.0, due - scope_.now()), board.returnSpawnPtPosition(spawnPt).y);
    }
}

void SkillsController::initMultiStab() {
    const Constants& C = game_.constants();
    const std::string_view id = C.SKILLS_TWOFACE2_NAME;
    for (int n = 1; n <= kSpawnPoints; ++n) {
        EnemyRecord* enemy = enemyAt(n);
        if (!enemy || enemy->currFacing != "back") continue;
        // Asked before markEnemy below puts this skill's own mark on him.
        const bool disguised = marked(n, C.SKILLS_TWOFACE1_NAME);
        // Among those with their backs turned, standing employees qualify, and so does anyone
        // carrying the disguise mark, although his kind isn't "normal".
        if (!(standing(*enemy) && employee(*enemy)) && !disguised) continue;
        // An employee holding some other mark keeps it and is killed all the same.
        if (markFree(n) || disguised) markEnemy(n, id);
        later(n, kMultiStabMs, [this, n] { skillKill(n); });
    }
    resumeBoard();
}

// ---- Pretender ----------------------------------------------------------------------

void SkillsController::initStare() {
    const std::string_view id = game_.constants().SKILLS_PRETENDER1_NAME;
    for (int n = 1; n <= kSpawnPoints; ++n) {
        EnemyRecord* enemy = enemyAt(n);
        if (!enemy || !standing(*enemy) || employee(*enemy)) continue;
        // Copied before the effect is removed and the new mark set, so the skill's name survives
        // until he is down and can be set up again.
        const std::string clanSkill = skillAt(n)->enemySkill;
        game_.gameDisplayController().removeEnemyEffect(n);
        markEnemy(n, id);
        later(n, kMotionAfterMs, [this, n, clanSkill] {
            sinkBody(n, [this, n, clanSkill] {
                game_.enemyController().returnEnemyData(n)->state = "down";
                game_.spriteController().resetEnemySpriteVar(n);
                game_.gameDisplayController().removeEnemyEffect(n);
                // His clan skill stays his: he attacks anew when he rises.
                game_.enemySkillController().resetupSpecialSkillData(n, clanSkill);
                game_.enemyController().cancelEnemyMotions(n);
            });
        });
    }
    resumeBoardAfter(kMovedResumeMs);
}

// Each marked enemy dies the moment his rise is over (the board's arrival
// calls ActivateFakeCallFromBoss).
void SkillsController::initFakeCallFromBoss() {
    const std::string_view id = game_.constants().SKILLS_PRETENDER2_NAME;
    for (int n = 1; n <= kSpawnPoints; ++n) {
        EnemyRecord* enemy = enemyAt(n);
        // Takes the hidden of any kind, but passes over those already marked.
        if (!enemy || standing(*enemy) || !markFree(n)) continue;
        markEnemy(n, id);
    }
    resumeBoard();
}

// ---- Bimbo --------------------------------------------------------------------------

void SkillsController::initLoveForYou() {
    const std::string_view id = game_.constants().SKILLS_BIMBO1_NAME;
    for (int n = 1; n <= kSpawnPoints; ++n) {
        EnemyRecord* enemy = enemyAt(n);
        if (!enemy || !standing(*enemy) || !employee(*enemy) || enemy->currFacing != "front") continue;
        // Set without asking markFree, so a mark already there doesn't keep him from getting this
        // one.
        markEnemy(n, id);
        later(n, kKillMs, [this, n] { skillKill(n); });
    }
    resumeBoard();
}

// The hidden rise facing the player, without a pop, the rising rule or a
// clan attack; at the resume each leaves after half his stay, warned.
void SkillsController::initDropPen() {
    const std::string_view id = game_.constants().SKILLS_BIMBO2_NAME;
    for (int n = 1; n <= kSpawnPoints; ++n) {
        EnemyRecord* enemy = enemyAt(n);
        if (!enemy || standing(*enemy)) continue;
        game_.gameDisplayController().removeEnemyEffect(n);
        markEnemy(n, id);
        if (enemy->currFacing == "back") {
            // Both facings change, unlike in initReversal, and at once, so that he is already
            // facing the player when he comes up.
            enemy->currFacing = "front";
            enemy->facing = "front";
            game_.rt().sprites().setFrame(game_.gameDisplayController().returnDisplayedEnemy(n)->enemySprite, 1);
        }
        later(n, kMotionAfterMs, [this, n] {
            raiseBody(n, [this, n] {
                EnemyController& board = game_.enemyController();
                board.returnEnemyData(n)->state = "up";
                game_.spriteController().resetEnemySpriteVar(n);
                game_.gameDisplayController().removeEnemyEffect(n);
                board.cancelEnemyMotions(n);
                // While iceWallStands() holds, he rises without his listeners.
                if (!iceWallStands()) board.onEnemyListeners(n);
            });
        });
    }
    resumeBoardAfter(kMovedResumeMs);
}

// ---- Hypocrite ----------------------------------------------------------------------

void SkillsController::initUntouchable() {
    const std::string_view id = game_.constants().SKILLS_HYPOCRITE1_NAME;
    for (int n = 1; n <= kSpawnPoints; ++n) {
        EnemyRecord* enemy = enemyAt(n);
        // The widest choice of the twelve: any standing enemy, whatever his kind, facing or
        // present mark.
        if (enemy && standing(*enemy)) markEnemy(n, id);
    }
    resumeBoard();
}

void SkillsController::initSowDiscord() {
    const std::string_view id = game_.constants().SKILLS_HYPOCRITE2_NAME;
    for (int n = 1; n <= kSpawnPoints; ++n) {
        EnemyRecord* enemy = enemyAt(n);
        if (!enemy || !standing(*enemy) || !employee(*enemy)) continue;
        if (markFree(n)) markEnemy(n, id);
        // Outside the mark test, so standing employees die whether or not they could be marked,
        // and whichever way they face.
        later(n, kKillMs, [this, n] { skillKill(n); });
    }
    resumeBoard();
}

}  // namespace zandrel
