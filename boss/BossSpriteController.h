#pragma once
// Every animated sprite of the boss fights: each boss's idle, front and
// back-and-death forms, the Old Bird's shells, the Bimbo's heart and
// crossbow, the stab effects and the hand-tap hint that the tutorial and the
// skill introductions borrow. One boss sheet is held at a time: a new boss
// sprite takes the place of the one shown before, with its sheet. Each
// object sprite has a sheet of its own in one shared list, which goes whole.
// Playing a front sequence attaches the hooks that drive the mini-games, and
// the end of "death" closes the fight (`BossSpriteNeighbours`).
#include <memory>
#include <string>
#include <vector>

#include "boss/BossSpriteNeighbours.h"
#include "engine/Scope.h"
#include "engine/Sprites.h"

namespace zandrel {

class Game;
struct BossSpriteRow;
struct BossHook;

class BossSpriteController {
public:
    explicit BossSpriteController(Game& game);
    ~BossSpriteController();
    BossSpriteController(const BossSpriteController&) = delete;
    BossSpriteController& operator=(const BossSpriteController&) = delete;

    // Replaces the modules the hooks call (tests).
    void useNeighbours(std::unique_ptr<BossSpriteNeighbours> neighbours);

    // Each make returns a sprite on its first frame, scaled, unplaced, on the
    // stage; an empty one (and the held sheet kept) for a form or object the
    // boss does not have.
    engine::Handle<engine::Sprite> createBossIdleSprites(const std::string& bossId);
    engine::Handle<engine::Sprite> createBossAtkSprites(const std::string& bossId);
    engine::Handle<engine::Sprite> createBossHitDeathSprites(const std::string& bossId);
    engine::Handle<engine::Sprite> createBossObjSprites(const std::string& bossId, const std::string& kind = {});
    engine::Handle<engine::Sprite> createHandTapSprites();
    engine::Handle<engine::Sprite> createStabEfxSprites();

    void animBossIdleSprites(engine::Handle<engine::Sprite> sprite);
    // Plays the sequence with the hooks of the pair (boss id, sequence); an
    // empty boss id plays it without any.
    void animBossAtkSprites(const std::string& sequence, engine::Handle<engine::Sprite> sprite,
                            const std::string& bossId = {});
    // "hit" (the flinch from the second frame back to the first), "hitDown"
    // with the boss's stab cry, "death" with its echo and the fight's close.
    void animBossHitDeathSprites(const std::string& sequence, engine::Handle<engine::Sprite> sprite);
    // "tap", "hitEfx" (hidden again at its end), "attack", "reload", "shoot".
    void animBossObjSprites(const std::string& sequence, engine::Handle<engine::Sprite> sprite);

    // Both are harmless when nothing is held.
    void removeBossSpriteSheet();
    void removeAllObjSpriteSheets();
    // Disposes of the one object sheet that the sprite stands on and leaves
    // the rest of the list (a paused fight's objects) alone; harmless for a
    // sprite that is gone or not an object's.
    void removeObjSpriteSheet(engine::Handle<engine::Sprite> sprite);

private:
    engine::Handle<engine::Sprite> makeBossSprite(const BossSpriteRow* row, const std::string& what);
    engine::Handle<engine::Sprite> makeObjectSprite(const BossSpriteRow* row, const std::string& what);
    // Loads the row's sheet; the caller files it before the sprite is made.
    engine::SheetId loadSheet(const BossSpriteRow& row);
    engine::Handle<engine::Sprite> makeSprite(const BossSpriteRow& row, engine::SheetId sheet);
    // Drop the sprite's hook and prepare (and play) the sequence; false for a
    // sequence the sprite's set does not have.
    bool prepare(engine::Handle<engine::Sprite> sprite, const std::string& sequence);
    bool play(engine::Handle<engine::Sprite> sprite, const std::string& sequence);
    void onFrontEvent(const engine::SpriteEvent& ev, const std::string& bossId);
    // A front hook acts only while that boss's mini-game is live.
    void act(const BossHook& hook, const std::string& bossId, engine::Handle<engine::Sprite> sprite);
    void deathEnded(engine::Handle<engine::Sprite> sprite);

    Game& game_;
    engine::Scope scope_;
    std::unique_ptr<BossSpriteNeighbours> neighbours_;
    engine::SheetId bossSheet_;
    std::vector<engine::SheetId> objectSheets_;
    // The lights and the floor's end after the death; the boss sheet's
    // removal ends them with the fight.
    engine::TimerList deathTimers_;
};

}  // namespace zandrel
