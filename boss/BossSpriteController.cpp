/*
 * Makes the sprites of the bosses and their objects from table rows and catalogued sheets, plays
 * their sequences, and turns sequence events into acts on the fight. A make loads a fresh sheet
 * and returns a sprite, or logs the lack and returns an empty handle. The boss forms share one
 * sheet slot, so making one form ends the one before it, while object sheets gather in a list
 * until removed. Playing goes through prepare, which drops the sprite's listener, so a listener
 * must be attached after the play it belongs to. Acts reach the rest of the game through
 * neighbours_.
 */
#include "boss/BossSpriteController.h"

#include <algorithm>
#include <string_view>

#include "boss/BossSpriteHooks.h"
#include "boss/BossSpriteSets.h"
#include "game/EnemyKinds.h"
#include "sheets/SheetCatalogue.h"
#include "shell/Game.h"

namespace zandrel {
namespace {

// One listener per sprite carries whatever its current sequence sets off.
const std::string kHookKey = "hook";
// Both waits count from the end of the death sequence, so the round ends 500 ms after the lights
// go.
constexpr double kLightsOffMs = 1000;
constexpr double kRoundEndMs = 1500;

const sheets::SheetEntry* findSheet(std::string_view name) {
    for (const sheets::SheetEntry& e : sheets::sheetCatalogue())
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace

BossSpriteController::BossSpriteController(Game& game)
    : game_(game),
      scope_(game.rt(), "BossSpriteController"),
      neighbours_(std::make_unique<GameBossSpriteNeighbours>(game)),
      deathTimers_(scope_) {}

BossSpriteController::~BossSpriteController() = default;

void BossSpriteController::useNeighbours(std::unique_ptr<BossSpriteNeighbours> neighbours) {
    // An empty pointer is ignored, so neighbours_ can be used without a null check.
    if (neighbours) neighbours_ = std::move(neighbours);
}

// ---- Making ----

engine::SheetId BossSpriteController::loadSheet(const BossSpriteRow& row) {
    // The null id returned for an unknown descriptor makes the callers give up before they touch
    // the sheets they hold.
    const sheets::SheetEntry* entry = findSheet(row.descriptor);
    if (!entry) {
        scope_.log().line("boss sprites: no sheet " + std::string(row.descriptor));
        return {};
    }
    // A fresh table at every make: a sprite never shares frames with another.
    return scope_.newSheet(std::string(entry->imagePath), entry->getSpriteSheetData());
}

engine::Handle<engine::Sprite> BossSpriteController::makeSprite(const BossSpriteRow& row, engine::SheetId sheet) {
    auto sprite = scope_.newSprite({}, scope_.newSet(sheet, row.setFrames, row.sequences));
    sprite->xScale = sprite->yScale = row.scale;
    return sprite;
}

// On a missing row or sheet the boss now shown keeps its sprite and sheet. On success the former
// form's sprite is gone with its sheet, so the caller must go on with the returned handle.
engine::Handle<engine::Sprite> BossSpriteController::makeBossSprite(const BossSpriteRow* row, const std::string& what) {
    if (!row) {
        scope_.log().line("boss sprites: no " + what);
        return {};
    }
    const engine::SheetId sheet = loadSheet(*row);
    if (sheet.isNull()) return {};
    // The new sheet is in before the old one goes with the sprite shown on it.
    if (!bossSheet_.isNull()) scope_.dispose(bossSheet_);
    bossSheet_ = sheet;
    return makeSprite(*row, sheet);
}

engine::Handle<engine::Sprite> BossSpriteController::makeObjectSprite(const BossSpriteRow* row,
                                                                      const std::string& what) {
    if (!row) {
        scope_.log().line("boss sprites: no " + what);
        return {};
    }
    const engine::SheetId sheet = loadSheet(*row);
    if (sheet.isNull()) return {};
    // Object sprites live side by side, so their sheets are listed rather than replaced; both
    // object removals find a sheet only through this list.
    objectSheets_.push_back(sheet);
    return makeSprite(*row, sheet);
}

engine::Handle<engine::Sprite> BossSpriteController::createBossIdleSprites(const std::string& bossId) {
    return makeBossSprite(bossFormRow(game_.constants(), bossId, BossForm::Idle), "idle form for " + bossId);
}

engine::Handle<engine::Sprite> BossSpriteController::createBossAtkSprites(const std::string& bossId) {
    return makeBossSprite(bossFormRow(game_.constants(), bossId, BossForm::Front), "front form for " + bossId);
}

engine::Handle<engine::Sprite> BossSpriteController::createBossHitDeathSprites(const std::string& bossId) {
    return makeBossSprite(bossFormRow(game_.constants(), bossId, BossForm::BackDeath),
                          "back-and-death form for " + bossId);
}

engine::Handle<engine::Sprite> BossSpriteController::createBossObjSprites(const std::string& bossId,
                                                                          const std::string& kind) {
    return makeObjectSprite(bossObjectRow(game_.constants(), bossId, kind),
                            "object \"" + kind + "\" for " + bossId);
}

engine::Handle<engine::Sprite> BossSpriteController::createHandTapSprites() {
    return makeObjectSprite(&handTapRow(), "hand tap");
}

engine::Handle<engine::Sprite> BossSpriteController::createStabEfxSprites() {
    return makeObjectSprite(&stabEfxRow(), "stab effect");
}

// ---- Playing ----

bool BossSpriteController::prepare(engine::Handle<engine::Sprite> sprite, const std::string& sequence) {
    if (!sprite.exists()) return false;
    // Whatever the sprite played before sets nothing off any more.
    scope_.removeSpriteListener(sprite, kHookKey);
    engine::Sprites& sprites = game_.rt().sprites();
    sprites.prepare(sprite, sequence);
    // False when the sprite did not take the sequence, which keeps callers from playing or hooking
    // it. The former listener is gone by then all the same.
    return sprites.sequence(sprite) == sequence;
}

bool BossSpriteController::play(engine::Handle<engine::Sprite> sprite, const std::string& sequence) {
    if (!prepare(sprite, sequence)) return false;
    game_.rt().sprites().play(sprite);
    return true;
}

void BossSpriteController::animBossIdleSprites(engine::Handle<engine::Sprite> sprite) { play(sprite, "idle"); }

void BossSpriteController::animBossAtkSprites(const std::string& sequence, engine::Handle<engine::Sprite> sprite,
                                              const std::string& bossId) {
    // Without a bossId, as in the Shadow's flights, the sequence merely runs and sets nothing off.
    if (!play(sprite, sequence) || bossId.empty()) return;
    const auto hooks = bossHooks(game_.constants(), bossId, sequence);
    if (hooks.empty()) return;
    // Attached before the Played hooks act: an act that starts another sequence on this sprite
    // takes the listener off again, whereas attaching afterwards would leave the old boss hooks on
    // the new sequence.
    scope_.onSprite(sprite, kHookKey, [this, bossId](const engine::SpriteEvent& ev) { onFrontEvent(ev, bossId); });
    for (const BossHook& hook : hooks)
        if (hook.when == HookWhen::Played) act(hook, bossId, sprite);
}

void BossSpriteController::onFrontEvent(const engine::SpriteEvent& ev, const std::string& bossId) {
    const auto hooks = bossHooks(game_.constants(), bossId, ev.sequence);
    if (ev.phase == "next") {
        // A Frame hook with frame 4 acts on a "next" event that reports frame 4 and is passed over
        // on the others.
        for (const BossHook& hook : hooks) {
            if (hook.when != HookWhen::Frame || hook.frame != ev.frame) continue;
            act(hook, bossId, ev.target);
            // The act may have replaced the sprite; nothing more is its.
            if (!ev.target.exists()) return;
        }
        return;
    }
    if (ev.phase != "end") return;
    // Removed before the End hooks act, because an act may start a new sequence with its own
    // listener under the same key, and a later removal would take that one off.
    scope_.removeSpriteListener(ev.target, kHookKey);
    for (const BossHook& hook : hooks) {
        if (hook.when != HookWhen::End) continue;
        act(hook, bossId, ev.target);
        if (!ev.target.exists()) return;
    }
}

// The fight is asked about afresh for each hook, so when one act ends it, the hooks after it in
// the same event do nothing.
void BossSpriteController::act(const BossHook& hook, const std::string& bossId, engine::Handle<engine::Sprite> sprite) {
    // A lost or torn-down fight throws nothing, hurts nobody, starts no try.
    if (!neighbours_->returnBossGameActive(bossId)) return;
    actBossHook(hook.action, *neighbours_, bossId, sprite->x, sprite->y);
}

void BossSpriteController::animBossHitDeathSprites(const std::string& sequence,
                                                   engine::Handle<engine::Sprite> sprite) {
    engine::Sprites& sprites = game_.rt().sprites();
    if (sequence == "hit") {
        // A flinch: from the second frame back to the turned back.
        if (!prepare(sprite, sequence)) return;
        // Needs prepare rather than play above, so that the frame is chosen before the sequence
        // starts to run.
        sprites.setFrame(sprite, 2);
        sprites.play(sprite);
        return;
    }
    if (sequence == "hitDown") {
        if (!play(sprite, sequence)) return;
        // A boss type that belongs to no clan goes down without a stab sound.
        const auto clan = clanKindOf(game_.constants(), neighbours_->returnBossType());
        if (clan) neighbours_->playStabsSFX(std::string(clan->enemyType));
        return;
    }
    if (sequence == "death") {
        if (!play(sprite, sequence)) return;
        neighbours_->playBossDeathSFX(neighbours_->returnBossType());
        scope_.onSprite(sprite, kHookKey, [this](const engine::SpriteEvent& ev) {
            if (ev.phase == "end" && ev.sequence == "death") deathEnded(ev.target);
        });
        return;
    }
    scope_.log().line("boss sprites: no back sequence \"" + sequence + "\"");
}

void BossSpriteController::deathEnded(engine::Handle<engine::Sprite> sprite) {
    // The Shadow vanishes; the others lie on their last frame.
    if (neighbours_->returnBossType() == game_.constants().CHAR_NAME2) sprite->setAlpha(0);
    scope_.removeSpriteListener(sprite, kHookKey);
    neighbours_->removeFinishHimBG();
    // Both steps are held in deathTimers_ so that removeBossSpriteSheet can call them off when the
    // fight is taken down before they are due.
    deathTimers_.add(scope_.after(kLightsOffMs, [this] { neighbours_->offBGLights(); }));
    deathTimers_.add(scope_.after(kRoundEndMs, [this] {
        neighbours_->roundEnd();
        neighbours_->removeBossLvl();
    }));
}

void BossSpriteController::animBossObjSprites(const std::string& sequence, engine::Handle<engine::Sprite> sprite) {
    // A replay before the end drops the earlier listener in prepare, so the effect is hidden only
    // by the end of its latest play. Other sequences get no listener and stay shown.
    if (!play(sprite, sequence) || sequence != "hitEfx") return;
    // The stab effect shows once, then waits hidden for its next play.
    scope_.onSprite(sprite, kHookKey, [this](const engine::SpriteEvent& ev) {
        if (ev.phase != "end") return;
        scope_.removeSpriteListener(ev.target, kHookKey);
        ev.target->setAlpha(0);
    });
}

// ---- Removal ----

void BossSpriteController::removeBossSpriteSheet() {
    deathTimers_.cancel();
    if (!bossSheet_.isNull()) scope_.dispose(bossSheet_);
    // Cleared so that neither a second removal nor the next make disposes of the same sheet again.
    bossSheet_ = {};
}

void BossSpriteController::removeAllObjSpriteSheets() {
    for (engine::SheetId sheet : objectSheets_) scope_.dispose(sheet);
    objectSheets_.clear();
}

void BossSpriteController::removeObjSpriteSheet(engine::Handle<engine::Sprite> sprite) {
    const engine::Sprite* shown = sprite.get();
    // A sprite already gone cannot name its sheet, which then stays listed until
    // removeAllObjSpriteSheets.
    if (!shown) return;
    const engine::SheetId sheet{shown->sheetId};
    const auto held = std::find(objectSheets_.begin(), objectSheets_.end(), sheet);
    // The boss's own sheet is never put in this list, so passing a boss sprite here changes
    // nothing.
    if (held == objectSheets_.end()) return;
    // Taken off the list as it is disposed of, so that removeAllObjSpriteSheets does not dispose
    // of it a second time.
    objectSheets_.erase(held);
    scope_.dispose(sheet);
}

}  // namespace zandrel
