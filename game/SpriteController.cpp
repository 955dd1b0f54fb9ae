/*
 * Builds the enemy sprites of ten spawn points, plays their sequences and tells the rest of the
 * game, through neighbours_, what the frames bring about. Each point owns one body sheet and one
 * effect sheet, and making a new sprite for a slot disposes of the sheet before it. A clan attack
 * runs as a chain of blink, attack, for two kinds a transit pose, then a standing sprite and the
 * way down. Sprite events and a single hand-off timer per point drive that chain. Its listeners
 * read the point from the sprite's ints, so the entry must be there before they fire.
 */
#include "game/SpriteController.h"

#include <string_view>

#include "game/EnemySheets.h"
#include "sheets/SheetCatalogue.h"
#include "shell/Game.h"

namespace zandrel {
namespace {

const std::string kSpawnPt = "spawnPt";
// The hand-off from the blink to the attack, and the pauses before the transit pose.
constexpr double kBlinkToAttackMs = 100;
constexpr double kOldBirdAttackToTransitMs = 500;
constexpr double kBimboAttackToTransitMs = 200;
// A clan enemy stands this long after his attack before he leaves.
constexpr double kClanLeaveMs = 3500;

// A sprite that is gone or carries no point gives 0. That is outside the range point() accepts, so
// a hand-off asked for with it is simply not set.
int spawnPtOf(engine::Handle<engine::Sprite> sprite) {
    if (!sprite.exists()) return 0;
    auto it = sprite->ints.find(kSpawnPt);
    return it != sprite->ints.end() ? it->second : 0;
}

}  // namespace

SpriteController::SpriteController(Game& game)
    : game_(game), scope_(game.rt(), "SpriteController"), neighbours_(std::make_unique<GameSpriteNeighbours>(game)) {}

SpriteController::~SpriteController() = default;

// A null is ignored, so neighbours_ keeps its old object and the rest of the code can use it
// without a test.
void SpriteController::useNeighbours(std::unique_ptr<SpriteNeighbours> neighbours) {
    if (neighbours) neighbours_ = std::move(neighbours);
}

// Points count from 1 to 10 and the array from 0, so point 10 is entry 9. Any other number gives
// null, which callers must test before use.
SpriteController::Point* SpriteController::point(int spawnPt) {
    return spawnPt >= 1 && spawnPt <= 10 ? &points_[static_cast<std::size_t>(spawnPt - 1)] : nullptr;
}

const SpriteController::Point* SpriteController::point(int spawnPt) const {
    return spawnPt >= 1 && spawnPt <= 10 ? &points_[static_cast<std::size_t>(spawnPt - 1)] : nullptr;
}

engine::Handle<engine::Sprite> SpriteController::makeSprite(const SheetPick& pick, engine::SheetId& slot, bool body,
                                                            int spawnPt) {
    // With no entry for the descriptor the method leaves before touching the slot, so the sprite
    // already there keeps its sheet.
    const sheets::SheetEntry* entry = sheets::findSheet(pick.descriptor);
    if (!entry) return {};
    // The new sheet is loaded before the old one goes, and the scene notes
    // where the old body sprite stood before it vanishes with its sheet.
    const engine::SheetId sheet = scope_.newSheet(std::string(entry->imagePath), entry->getSpriteSheetData());
    if (!slot.isNull()) {
        // Only a body has its place kept; an effect is positioned afresh by whoever makes it.
        if (body) neighbours_->keepSpritePlace(spawnPt);
        scope_.dispose(slot);
    }
    slot = sheet;
    auto sprite = scope_.newSprite({}, scope_.newSet(sheet, pick.setFrames, pick.sequences));
    sprite->scale(0.75, 0.75);
    return sprite;
}

// Callers can pass on a sheet choice that came back empty: the result is an empty handle and the
// point's present body stays as it was.
engine::Handle<engine::Sprite> SpriteController::makeBody(const std::optional<SheetPick>& pick, int spawnPt) {
    Point* p = point(spawnPt);
    if (!pick || !p) return {};
    return makeSprite(*pick, p->body, true, spawnPt);
}

void SpriteController::play(engine::Handle<engine::Sprite> sprite, const std::string& sequence) {
    game_.rt().sprites().prepare(sprite, sequence);
    game_.rt().sprites().play(sprite);
}

// A point has one pending hand-off at most, and a new one cancels the one before. The captured
// pointer leads into the controller's own array.
void SpriteController::handOff(int spawnPt, double ms, std::function<void()> next) {
    Point* p = point(spawnPt);
    if (!p) return;
    scope_.cancel(p->handOff);
    p->handOff = scope_.after(ms, [this, p, next = std::move(next)] {
        // The handle is cleared before the step runs, so a hand-off that the step itself sets is
        // not wiped out afterwards.
        p->handOff = {};
        next();
    });
}

// ---- Standing and turning ----

FlipSprite SpriteController::createEnemyFlip(const std::string& enemyImg, const std::string& enemyType, int spawnPt) {
    std::string look = enemyImg, kind = enemyType;
    const Constants& C = game_.constants();
    // The point is checked first, so the mark is asked for only at a valid one. When the clan is
    // the third of charNames, the look becomes "enemy3"; when it matches no name, the look stays
    // plain "enemy".
    if (point(spawnPt) && neighbours_->returnNegEffect(spawnPt) == C.SKILLS_TWOFACE1_NAME) {
        // Disguised: an employee of the floor's clan, whatever he really is.
        kind = "normal";
        look = "enemy";
        const auto names = C.charNames();
        const std::string clan = neighbours_->returnCurrSpecialEnemy();
        // The six clans' employees are "enemy1" to "enemy6".
        for (std::size_t i = 0; i < 6; ++i)
            if (names[i] == clan) look += std::to_string(i + 1);
    }
    const auto pick = flipSheet(look, kind);
    auto sprite = makeBody(pick, spawnPt);
    if (!sprite.exists()) return {};
    // The flag is set for the standing sprite and cleared by the blink and charmed sprites;
    // attack, transit, throw and death leave it as it was. The pointer needs no test, as makeBody
    // gives a sprite only for a valid point.
    point(spawnPt)->turning = true;
    // The sheet's offsets are handed back and not applied here, so placing the sprite by them is
    // left to the caller.
    return {sprite, pick->dx, pick->dy};
}

void SpriteController::animEnemyFlip(engine::Handle<engine::Sprite> sprite, bool toFront) {
    if (!sprite.exists()) return;
    sprite->tint = {};
    engine::Sprites& sprites = game_.rt().sprites();
    const int p = spawnPtOf(sprite);
    if (toFront) {
        // A turn the other way may still be running, and its listener would show the health
        // display again at frame 4. It is removed before the display is hidden.
        scope_.removeSpriteListener(sprite, "flipHealth");
        neighbours_->onOffHealthDisplay(p, 0);
        sprites.prepare(sprite, "flipback");
        sprites.setFrame(sprite, 6);
        sprites.play(sprite);
        return;
    }
    play(sprite, "flip");
    scope_.onSprite(sprite, "flipHealth", [this](const engine::SpriteEvent& ev) {
        // The health display comes on in mid-turn, at frame 4, and not at the start. The listener
        // takes itself off when the turn ends.
        if (ev.phase == "next" && ev.frame == 4) neighbours_->onOffHealthDisplay(spawnPtOf(ev.target), 1);
        if (ev.phase == "end") scope_.removeSpriteListener(ev.target, "flipHealth");
    });
}

// ---- The clan attack chain ----

engine::Handle<engine::Sprite> SpriteController::createEnemyHoldBlink(const std::string& enemyType, int spawnPt) {
    auto sprite = makeBody(clanSheet(enemyType, ClanStage::Blink), spawnPt);
    if (sprite.exists()) point(spawnPt)->turning = false;
    return sprite;
}

void SpriteController::animEnemyHoldBlink(const std::string& enemyType, engine::Handle<engine::Sprite> sprite) {
    if (!sprite.exists()) return;
    play(sprite, "blink");
    scope_.onSprite(sprite, "chain", [this, enemyType](const engine::SpriteEvent& ev) {
        if (ev.phase != "end") return;
        const int p = spawnPtOf(ev.target);
        // The attack waits 100 ms in the point's hand-off, so resetEnemySpriteVar can still stop
        // it. freezePoint relies on that: a skill pressed in this gap must not have its standing
        // sprite replaced by an attack.
        handOff(p, kBlinkToAttackMs, [this, enemyType, p] {
            auto attack = createEnemyAttack(enemyType, p);
            if (!attack.exists()) return;
            neighbours_->replaceNewSprites(p, attack, 0);
            animEnemyAttack(enemyType, attack);
        });
    });
}

engine::Handle<engine::Sprite> SpriteController::createEnemyAttack(const std::string& enemyType, int spawnPt) {
    return makeBody(clanSheet(enemyType, ClanStage::Attack), spawnPt);
}

void SpriteController::animEnemyAttack(const std::string& enemyType, engine::Handle<engine::Sprite> sprite) {
    if (!sprite.exists()) return;
    play(sprite, "attack");
    scope_.onSprite(sprite, "chain", [this, enemyType](const engine::SpriteEvent& ev) {
        const int p = spawnPtOf(ev.target);
        // The hypocrite's objects leave on sheet frame 8 of his attack.
        if (ev.phase == "next" && ev.frame == 6 && enemyType == "hypocrytes") neighbours_->initHypoThrow(p);
        if (ev.phase == "end") attackEnded(enemyType, p);
    });
}

// The kinds part here. "hypocrytes" stand up at once, without the skill check; "oldBirds" and
// "officeBimbos" pause and go through the transit pose; the others stand up right after the check.
// "pretenders" lose their effect now, "officeBimbos" only when their pause is over.
void SpriteController::attackEnded(const std::string& enemyType, int spawnPt) {
    if (enemyType == "hypocrytes") {
        standAndLeave(spawnPt, kClanLeaveMs);
        return;
    }
    if (enemyType == "pretenders") neighbours_->removeEnemyEffect(spawnPt);
    neighbours_->checkSkillData(spawnPt);
    const bool bimbo = enemyType == "officeBimbos";
    if (enemyType == "oldBirds" || bimbo) {
        // The pause is 200 ms for "officeBimbos" and 500 ms for "oldBirds". It uses the same
        // hand-off slot as the blink, which is free again because the blink's step has already
        // run.
        handOff(spawnPt, bimbo ? kBimboAttackToTransitMs : kOldBirdAttackToTransitMs, [this, enemyType, spawnPt, bimbo] {
            if (bimbo) neighbours_->removeEnemyEffect(spawnPt);
            auto transit = createEnemyTransitToPose(enemyType, spawnPt);
            if (!transit.exists()) return;
            neighbours_->replaceNewSprites(spawnPt, transit, 0);
            animEnemyTransitToPose(enemyType, transit);
        });
        return;
    }
    standAndLeave(spawnPt, kClanLeaveMs);
}

engine::Handle<engine::Sprite> SpriteController::createEnemyTransitToPose(const std::string& enemyType, int spawnPt) {
    return makeBody(clanSheet(enemyType, ClanStage::Transit), spawnPt);
}

void SpriteController::animEnemyTransitToPose(const std::string& enemyType, engine::Handle<engine::Sprite> sprite) {
    if (!sprite.exists()) return;
    play(sprite, "transit");
    scope_.onSprite(sprite, "chain", [this, enemyType](const engine::SpriteEvent& ev) {
        if (ev.phase == "end") transitEnded(enemyType, spawnPtOf(ev.target));
    });
}

void SpriteController::transitEnded(const std::string& enemyType, int spawnPt) {
    resetEnemySpriteVar(spawnPt);
    // "oldBirds" stay for the wait of the current delay set, the other kind for the fixed 3500 ms.
    // For "officeBimbos" that makes 200 ms of pause, the transit sequence, then 3500 ms of
    // standing.
    standAndLeave(spawnPt, enemyType == "oldBirds" ? neighbours_->returnEnemiesDelaySet().wait : kClanLeaveMs);
}

// The enemy's data is read at this moment, so the standing sprite follows the record as it is now,
// and createEnemyFlip applies a disguise if he is marked. The way down is set even when no
// standing sprite could be made, so that he still leaves.
void SpriteController::standAndLeave(int spawnPt, double leaveAfter) {
    const SpriteEnemy enemy = neighbours_->returnEnemyData(spawnPt);
    const FlipSprite standing = createEnemyFlip(enemy.enemyImg, enemy.enemyType, spawnPt);
    if (standing.sprite.exists()) {
        neighbours_->replaceNewSprites(spawnPt, standing.sprite, 0);
        game_.rt().sprites().setFrame(standing.sprite, 1);
    }
    neighbours_->setEnemyMoveDown(spawnPt, leaveAfter, neighbours_->returnSpawnPtPosition(spawnPt).y, false);
}

// ---- Death and throw ----

ShiftedSprite SpriteController::createEnemyDeath(const std::string& enemyImg, const std::string& enemyType,
                                                 int spawnPt) {
    const auto pick = deathSheet(enemyImg, enemyType);
    auto sprite = makeBody(pick, spawnPt);
    if (!sprite.exists()) return {};
    // A dead enemy's attack chain is over: a hand-off still pending would
    // replace his death and with it the respawn at its end.
    resetEnemySpriteVar(spawnPt);
    // As with the flip, the vertical offset goes back to the caller unapplied.
    return {sprite, pick->dy};
}

void SpriteController::animEnemyDeath(engine::Handle<engine::Sprite> sprite, int spawnPt, bool noRespawn) {
    Point* p = point(spawnPt);
    if (!sprite.exists() || !p) return;
    neighbours_->onOffHealthDisplay(spawnPt, 0);
    play(sprite, "death");
    // With noRespawn set the sequence plays without a listener, and nothing here renews the point
    // afterwards; the caller has to see to that.
    if (!noRespawn) {
        scope_.onSprite(sprite, "death", [this, spawnPt](const engine::SpriteEvent& ev) {
            if (ev.phase != "end") return;
            // The listener goes before the respawn, so one death cannot renew the point twice.
            scope_.removeSpriteListener(ev.target, "death");
            neighbours_->respawnEnemy(spawnPt);
        });
    }

    // The hit takes the point's effect slot, so smoke or another effect still shown there goes
    // with its sheet.
    auto hit = makeSprite(hitEffectSheet(), p->effect, false, spawnPt);
    if (hit.exists()) {
        hit->name = "enemyHitEffect";
        // makeSprite has already scaled the sprite to 0.75. Setting it back to 1 first makes the
        // hit end at the body's own scale: a body at 0.75 gives a hit at 0.75.
        hit->xScale = hit->yScale = 1;
        hit->setReferencePoint(engine::RefPoint::BottomCenter);
        hit->scale(sprite->xScale, sprite->xScale);
        hit->x = sprite->x;
        hit->y = sprite->y;
        // The sheet id is noted now, because by the end of the hit the slot may hold a newer
        // effect, which disposeEffect must then leave alone.
        const engine::SheetId sheet = p->effect;
        play(hit, "playHit");
        scope_.onSprite(hit, "hit", [this, spawnPt, sheet](const engine::SpriteEvent& ev) {
            if (ev.phase == "end") disposeEffect(spawnPt, sheet);
        });
    }

    // The icon is only hidden, not removed. Its handle still exists, so markIconShown goes on
    // answering true for it.
    if (auto icon = neighbours_->returnNegIcon(spawnPt); icon.exists()) icon->isVisible = false;
}

ShiftedSprite SpriteController::createEnemyThrow(const std::string& enemyImg, const std::string& enemyType,
                                                 int spawnPt) {
    const auto pick = throwSheet(enemyImg, enemyType);
    auto sprite = makeBody(pick, spawnPt);
    if (!sprite.exists()) return {};
    return {sprite, pick->dy};
}

void SpriteController::animEnemyThrow(engine::Handle<engine::Sprite> sprite, int spawnPt) {
    if (!sprite.exists() || !point(spawnPt)) return;
    play(sprite, "throw");
    scope_.onSprite(sprite, "throw", [this, spawnPt](const engine::SpriteEvent& ev) {
        if (ev.phase == "next") {
            // Read when the frame shows: a swipe may have turned him meanwhile.
            const SpriteEnemy enemy = neighbours_->returnEnemyData(spawnPt);
            // An enemy turned away throws nothing at this frame, but the throw plays on and its
            // end still sends him down.
            if (enemy.currFacing != "front") return;
            if (enemy.enemyType == "hypocrytes") {
                // The frame that releases the objects depends on the kind: 5 for "hypocrytes", 2
                // for the others. The others' objects start from the hit area as it stands at that
                // frame.
                if (ev.frame == 5) neighbours_->initHypoThrow(spawnPt);
            } else if (ev.frame == 2) {
                const auto shown = neighbours_->returnDisplayedEnemy(spawnPt);
                if (shown && shown->hitarea.exists())
                    neighbours_->spawnEnemyAtkObjs(enemy.enemyType, shown->hitarea->x, shown->hitarea->y);
            }
            return;
        }
        // Whatever phase is not "next" counts as the end of the throw. The listener goes and he
        // leaves with no delay, unlike the clan attack with its stay.
        scope_.removeSpriteListener(ev.target, "throw");
        neighbours_->setEnemyMoveDown(spawnPt, 0, neighbours_->returnSpawnPtPosition(spawnPt).y, true);
    });
}

// ---- Charmed, smoke and HP bar ----

engine::Handle<engine::Sprite> SpriteController::createEnemyCharmed(const std::string&, int spawnPt,
                                                                    const std::string& facing) {
    auto sprite = makeBody(charmedSheet(facing), spawnPt);
    // A charmed enemy is not on the flip sheet, so returnSpriteState answers false until
    // createEnemyFlip makes a standing sprite again.
    if (sprite.exists()) point(spawnPt)->turning = false;
    return sprite;
}

void SpriteController::animEnemyHeart(const std::string&, engine::Handle<engine::Sprite> sprite) {
    if (sprite.exists()) play(sprite, "heartRotate");
}

// When there is no smoke for the kind, the method returns before makeSprite, and an effect already
// in the slot stays.
engine::Handle<engine::Sprite> SpriteController::createEnemyEffect(const std::string& enemyType, int spawnPt) {
    Point* p = point(spawnPt);
    const auto pick = smokeSheet(enemyType);
    if (!p || !pick) return {};
    return makeSprite(*pick, p->effect, false, spawnPt);
}

void SpriteController::animEnemyEffect(const std::string& enemyType, engine::Handle<engine::Sprite> sprite,
                                       int spawnPt) {
    const Point* p = point(spawnPt);
    if (!sprite.exists() || !p) return;
    play(sprite, "start");
    // Only the "shadowSotongs" smoke clears itself when its sequence ends. Another kind's effect
    // stays until it is removed or a new one takes the slot.
    if (enemyType != "shadowSotongs") return;
    const engine::SheetId sheet = p->effect;
    scope_.onSprite(sprite, "smoke", [this, spawnPt, sheet](const engine::SpriteEvent& ev) {
        if (ev.phase == "end") disposeEffect(spawnPt, sheet);
    });
}

void SpriteController::disposeEffect(int spawnPt, engine::SheetId sheet) {
    Point* p = point(spawnPt);
    // Only the effect still in the slot: a newer one keeps its sheet.
    if (p && p->effect == sheet) removeEnemyEffectSpriteSheet(spawnPt);
}

engine::Handle<engine::Sprite> SpriteController::createSpecialEnemyHPBar() {
    const SheetPick pick = hpBarSheet();
    const sheets::SheetEntry* entry = sheets::findSheet(pick.descriptor);
    if (!entry) return {};
    // All HP bars share one sheet, loaded for the first bar and kept until
    // removeAllEnemySpriteSheets. The bar itself is not remembered here, so the caller must keep
    // the handle.
    if (hpBarSheet_.isNull())
        hpBarSheet_ = scope_.newSheet(std::string(entry->imagePath), entry->getSpriteSheetData());
    auto bar = scope_.newSprite({}, scope_.newSet(hpBarSheet_, pick.setFrames, pick.sequences));
    bar->scale(0.7, 0.7);
    return bar;
}

// ---- State and clean-up ----

bool SpriteController::returnSpriteState(int spawnPt) const {
    const Point* p = point(spawnPt);
    return p && p->turning;
}

engine::SheetId SpriteController::returnEnemyEffectSpriteSheet(int spawnPt) const {
    const Point* p = point(spawnPt);
    return p ? p->effect : engine::SheetId{};
}

// Only the pending timer is dropped; the sprite, its listeners and the turning flag stay. A chain
// sequence still playing could set a new hand-off at its end, so a caller stopping the chain also
// pauses or replaces the sprite, as freezePoint does.
void SpriteController::resetEnemySpriteVar(int spawnPt) {
    Point* p = point(spawnPt);
    if (!p) return;
    scope_.cancel(p->handOff);
    p->handOff = {};
}

void SpriteController::removeEnemySpriteSheet(int spawnPt) {
    Point* p = point(spawnPt);
    if (!p) return;
    // A hand-off left pending would bring back a sprite that is gone.
    resetEnemySpriteVar(spawnPt);
    if (p->body.isNull()) return;
    // The place is kept before the sheet goes, in the same order as in makeSprite, since
    // afterwards there is no sprite left to read it from.
    neighbours_->keepSpritePlace(spawnPt);
    scope_.dispose(p->body);
    // An emptied slot tells makeSprite and a second removal that there is nothing left to dispose
    // of.
    p->body = {};
}

void SpriteController::removeEnemyEffectSpriteSheet(int spawnPt) {
    Point* p = point(spawnPt);
    if (!p || p->effect.isNull()) return;
    scope_.dispose(p->effect);
    p->effect = {};
}

// This clears the ten bodies, their pending hand-offs and the shared HP bar sheet. The effect
// slots are not touched; they are emptied by removeEnemyEffectSpriteSheet. With the bar's id
// cleared, the next bar loads its sheet anew.
void SpriteController::removeAllEnemySpriteSheets() {
    for (int n = 1; n <= 10; ++n) removeEnemySpriteSheet(n);
    if (hpBarSheet_.isNull()) return;
    scope_.dispose(hpBarSheet_);
    hpBarSheet_ = {};
}

}  // namespace zandrel
