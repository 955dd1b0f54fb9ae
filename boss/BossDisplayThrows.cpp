// What flies above the whole screen: the objects the throwing bosses hurl at
// the player, with the glass they crack, and the points of the finish
// phase. Each ends by its own timers and tweens, after a teardown too.
#include <array>
#include <cmath>
#include <string_view>

#include "boss/BossController.h"
#include "boss/BossDisplayController.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {
namespace {

// One throwing boss's object: boss is an index into charNames, and w and h are the size at full
// scale.
struct ThrownObject {
    std::size_t boss;  // clan order, Old Bird 0
    std::string_view path;
    double w, h;
};

constexpr std::array<ThrownObject, 3> kThrownObjects{{
    {0, "objects/objOldBird.png", 48, 94},
    {2, "objects/objTwoFace.png", 65, 60},
    {3, "objects/objPretender.png", 114, 41},
}};

// Both times count from the landing, so the object vanishes 350 ms before the crack it made.
constexpr double kCrackMs = 600;
constexpr double kObjectStaysMs = 250;

}  // namespace

// The object grows from a tenth to full size while it rises 60, as if coming at the player: thrown
// from y 300, it lands at 240. The flight takes 200 ms and the spin 300, so it is still turning
// for 100 ms after it lands.
void BossDisplayController::spawnBossAtkObjs(const std::string& bossType, double x, double y) {
    const auto names = game_.constants().charNames();
    const ThrownObject* kind = nullptr;
    for (const ThrownObject& k : kThrownObjects)
        if (names[k.boss] == bossType) kind = &k;
    if (!kind) {
        scope_.log().line("BossDisplayController: no thrown object for \"" + bossType + "\"");
        return;
    }
    // The empty layer handle puts the object on the stage and not in a boss layer, so emptying the
    // layers leaves it alone.
    auto object = scope_.newImageRect({}, std::string(kind->path), kind->w, kind->h);
    object->name = "bossThrownObject";
    object->x = x;
    object->y = y;
    object->xScale = object->yScale = 0.1;

    auto spin = engine::timed(300);
    spin.rotation = 360;
    // A full turn looks the same as none, so going back to 0 causes no visible jump.
    spin.onComplete = [object] { object->rotation = 0; };
    scope_.to(object, spin);

    auto fly = engine::timed(200);
    fly.y = y - 60;
    fly.xScale = fly.yScale = 1;
    // The layer's handle is captured by value at the throw. If another scene has been built by the
    // landing, this one still refers to the old layer, and the object cannot hurt the player in
    // the new fight.
    fly.onComplete = [this, object, thrownInto = bossLayer_] { land(object, thrownInto); };
    scope_.to(object, fly);
}

void BossDisplayController::land(engine::Handle<engine::Image> object, engine::Handle<engine::Group> thrownInto) {
    // Once the fight is torn down or the run lost, an object that was still
    // flying hurts nobody and breaks no glass.
    const FloorHold::Phase phase = game_.gameController().floorHold().phase();
    // Both tests are needed: the layer tells of a teardown, even when a new fight has begun since,
    // and the phase tells of a loss while the scene still stands.
    if (!thrownInto.exists() || phase == FloorHold::Phase::Lost || phase == FloorHold::Phase::Gone) {
        object->removeSelf();
        return;
    }
    const double x = object->x, y = object->y;
    // The damage is asked for at the landing, so a change made during the flight counts.
    game_.hudController().adjustStamina(game_.bossController().returnBossAtkDmg(), true);
    auto glass = scope_.newImageRect({}, "objects/glassBreak.png", 75, 75);
    glass->name = "glassBreak";
    glass->x = x;
    glass->y = y;
    glass->setAlpha(0.8);
    game_.optionsController().playGlassBreakSFX();
    scope_.after(kCrackMs, [glass] { glass->removeSelf(); });
    scope_.after(kObjectStaysMs, [object] { object->removeSelf(); });
    game_.hudController().animPortraitState("dmg");
}

// The text sits at the group's origin, so moving, scaling and fading the group carries the text
// and its outline together. The whole flight lasts 600 ms.
void BossDisplayController::spawnBossPts(const std::string& points, double x, double y) {
    engine::Random& random = game_.rt().random();
    auto group = scope_.newGroup();
    group->name = "bossPoints";
    double offset = 0, endScale = 1;
    // The sides differ in more than direction: to the right the end scale moves in steps of 0.1
    // from 0.6, to the left in steps of 0.001 from 0.51.
    if (pointsFlyRight_) {
        offset = random.integer(0, 200);
        endScale = random.integer(6, 10) * 0.1;
    } else {
        offset = -random.integer(0, 200);
        endScale = random.integer(510, 1000) * 0.001;
    }
    pointsFlyRight_ = !pointsFlyRight_;
    const double rise = random.integer(50, 200);
    const double drop = random.integer(50, 200);

    game_.gameDisplayController().createOutlineText(group, points, {54, 47, 45}, 90, font1(), 0, 0, 3);
    group->x = x;
    group->y = y;
    group->xScale = group->yScale = 0.5;

    auto grow = engine::timed(600);
    grow.xScale = grow.yScale = endScale;
    scope_.to(group, grow);
    auto up = engine::timed(300);
    // The top of the arc lies halfway along the offset, rounded down: from x 160 with offset -101
    // it is at 109, and the fall ends at 59.
    up.x = x + std::floor(offset * 0.5);
    up.y = y - rise;
    scope_.to(group, up);
    // Waits until the rise is over, since both tweens drive x and y. The drop counts from the
    // starting y, not from the top: with a rise of 100 and a drop of 150 the group falls 250.
    auto down = engine::timed(300, 300);
    down.x = x + offset;
    down.y = y + drop;
    scope_.to(group, down);
    // Starts at 400 ms and ends at 600, together with the growth and the fall, so removing the
    // group on completion cuts neither short.
    auto fade = engine::timed(200, 400);
    fade.alpha = 0;
    // Made afresh for each pop-up, so the emptied group goes too.
    fade.onComplete = [this, group] {
        game_.displayController().removeDisplayed(group);
        group->removeSelf();
    };
    scope_.to(group, fade);
}

}  // namespace zandrel
