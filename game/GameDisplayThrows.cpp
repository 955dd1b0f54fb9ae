// What flies at the player and what marks an enemy: the objects enemies
// throw, which spin, fly, break like glass and cost stamina, and the mark
// icon a player skill leaves over an enemy.
#include <array>

#include "engine/Tweens.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {

struct ThrownObject {
    std::string_view enemyType;
    std::string_view path;
    double w, h;
};

constexpr std::array<ThrownObject, 7> kThrownObjects{{
    {"normal", "objects/objNormal.png", 79, 78},
    {"oldBirds", "objects/objOldBird.png", 48, 94},
    {"shadowSotongs", "objects/objShadow.png", 71, 75},
    {"twoFace", "objects/objTwoFace.png", 65, 60},
    {"pretenders", "objects/objPretender.png", 114, 41},
    {"officeBimbos", "objects/objBimbo.png", 62, 43},
    {"hypocrytes", "objects/objHypocrite.png", 88, 44},
}};

}  // namespace

void GameDisplayController::spawnEnemyAtkObjs(const std::string& enemyType, double x, double y,
                                              std::optional<engine::Point> offset,
                                              std::optional<double> staminaChange) {
    const ThrownObject* kind = nullptr;
    for (const ThrownObject& k : kThrownObjects)
        if (k.enemyType == enemyType) kind = &k;
    if (!kind) {
        scope_.log().line("GameDisplayController: no thrown object for " + enemyType);
        return;
    }
    auto object = scope_.newImageRect({}, std::string(kind->path), kind->w, kind->h);
    object->name = "thrownObject";
    object->x = x;
    object->y = y;
    object->xScale = object->yScale = 0.1;
    keepOnStage(object);

    auto spin = engine::timed(300);
    spin.rotation = 360;
    spin.onComplete = [object] { object->rotation = 0; };
    scope_.to(object, spin);

    // Only the hypocrite's objects come with their own damage, and then
    // they fly by their own offsets.
    const engine::Point by = offset.value_or(engine::Point{});
    const engine::Point landing = staminaChange ? engine::Point{x + by.x, y + by.y} : engine::Point{x, y - 60};
    const double damage = staminaChange ? *staminaChange
                          : enemyType == "normal"
                              ? game_.constants().ENEMY_STAB_MINUS_STAMINA
                              : game_.constants().SPECIAL_STAB_MINUS_STAMINA;
    auto fly = engine::timed(200);
    fly.x = landing.x;
    fly.y = landing.y;
    fly.xScale = fly.yScale = 1;
    // Bound to the object: one removed with the level screen never lands.
    fly.onComplete = [this, object, landing, damage] {
        game_.hudController().adjustStamina(damage);
        auto glass = scope_.newImageRect({}, "objects/glassBreak.png", 75, 75);
        glass->name = "glassBreak";
        glass->x = landing.x;
        glass->y = landing.y;
        glass->setAlpha(0.8);
        keepOnStage(glass);
        game_.optionsController().playGlassBreakSFX();
        afterMs(600, [glass] { glass->removeSelf(); });
        afterMs(250, [object] { object->removeSelf(); });
        game_.hudController().animPortraitState("dmg");
    };
    scope_.to(object, fly);
}

// A little jiggle as the mark lands: a point left, then a point right of
// where it was put, where it stays.
void GameDisplayController::setupClanLogoEffect(const std::string& path, double x, double y, int,
                                                EnemySkillRecord& record) {
    auto icon = scope_.newImageRect({}, path, 51, 51);
    icon->name = "skillMarkIcon";
    icon->x = x;
    icon->y = y;
    record.negIcon = icon;
    keepOnStage(icon);
    auto left = engine::timed(50, 50);
    left.x = x - 1;
    scope_.to(icon, left);
    auto right = engine::timed(50, 100);
    right.x = x + 1;
    scope_.to(icon, right);
}

}  // namespace zandrel
