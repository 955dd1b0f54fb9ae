// The scene's layers, the common boss HUD and the teardown.
#include "boss/BossDisplayController.h"

#include <array>
#include <string_view>
#include <variant>

#include "boss/BossSpriteController.h"
#include "game/GameDisplayController.h"
#include "shell/DeviceController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/ParticlesController.h"

namespace zandrel {
namespace {

// The name bar over the health bar, by boss in clan order.
constexpr std::array<std::string_view, 6> kNameBars{
    "hud/bossHUD/bossBarOldbird.png",   "hud/bossHUD/bossBarShadow.png", "hud/bossHUD/bossBarTwoface.png",
    "hud/bossHUD/bossBarPretender.png", "hud/bossHUD/bossBarBimbo.png",  "hud/bossHUD/bossBarHypocrite.png",
};

// Places in the HUD layer, paired by index with the HUD's stabsEfx, so there must be one here for
// each effect there.
constexpr std::array<engine::Point, 3> kStabEffectPlaces{{{190, 270}, {120, 360}, {160, 420}}};

}  // namespace

BossDisplayController::BossDisplayController(Game& game) : game_(game), scope_(game.rt(), "BossDisplayController") {}

BossDisplayController::~BossDisplayController() = default;

// The specs value is optional and of mixed type: if it is missing or holds anything but a string,
// GoodDog is used.
std::string BossDisplayController::font1() const {
    const auto font = game_.deviceController().returnSpecsVar("font1");
    return font && std::holds_alternative<std::string>(*font) ? std::get<std::string>(*font) : std::string("GoodDog");
}

// ---- Making ----

engine::Handle<engine::Image> BossDisplayController::image(engine::Handle<engine::Group> layer,
                                                           const std::string& path, double w, double h, double x,
                                                           double y, const char* name) {
    auto made = scope_.newImageRect(layer, path, w, h);
    made->x = x;
    made->y = y;
    made->name = name;
    return made;
}

engine::Handle<engine::Rect> BossDisplayController::area(engine::Handle<engine::Group> layer, double x, double y,
                                                         double w, double h, const char* name) {
    auto made = scope_.newRect(layer, x, y, w, h);
    // With a fill alpha of 0 the rect keeps its place and size in the layer but paints nothing.
    made->setFillColor(255, 255, 255, 0);
    made->name = name;
    return made;
}

// Centred at (160, 240), a 320 by 480 rect spans the stage from edge to edge. fillAlpha belongs to
// the colour and goes up to 255; the object's own alpha, set apart from it, goes from 0 to 1 and
// scales the result.
engine::Handle<engine::Rect> BossDisplayController::fullScreen(engine::Handle<engine::Group> layer, int r, int g,
                                                               int b, int fillAlpha, const char* name) {
    auto made = scope_.newRect(layer, 160, 240, 320, 480);
    made->setFillColor(r, g, b, fillAlpha);
    made->name = name;
    return made;
}

// The sprite comes without a layer, so it is inserted first and then placed in the layer's
// coordinates. Insertion puts it in front of what the layer already holds.
void BossDisplayController::put(engine::Handle<engine::Sprite> sprite, engine::Handle<engine::Group> layer,
                                double x, double y, const char* name) {
    layer->insert(sprite);
    sprite->x = x;
    sprite->y = y;
    sprite->name = name;
}

// Each new group lands above the earlier ones, so the order of the calls here is the stacking
// order: moving a line moves a layer on the screen.
void BossDisplayController::buildLayers(SecondParticles second) {
    // Building over a standing scene would overwrite the handles through which removeBossLvl finds
    // the old groups and the old sprite.
    if (!bossLayer_.isNull()) {
        scope_.log().line("BossDisplayController: a scene was still standing; it goes first");
        removeBossLvl();
    }
    auto layer = [this](const char* name) {
        auto group = scope_.newGroup();
        group->name = name;
        return group;
    };
    ParticlesController& particles = game_.particlesController();
    bossLayer_ = layer("bossLayer");
    objectLayer_ = layer("bossObjectLayer");
    particles.createParticleGroup(ParticlesController::kDefaultLayer);
    overlayLayer_ = layer("bossOverlayLayer");
    hudLayer_ = layer("bossHudLayer");
    // Made after the HUD layer, so these particles pass in front of the boss HUD, unlike the
    // default particle layer.
    if (second == SecondParticles::ShadowExplosion) particles.displayShadowBossExplodeParticles();
    if (second == SecondParticles::BimboHearts) particles.displayBimboBossHeartParticles();
    // Has to come last: a layer made after this call would cover the round's HUD.
    game_.gameDisplayController().bringHUDToFront();
}

// Needs the layers from buildLayers. The returned record holds the parts the fight changes later;
// the health frame and the name bar are left out of it and simply live and go with the HUD layer.
// Parts not wanted at the start are made now with alpha 0, so showing one takes only a change of
// alpha.
BossHud BossDisplayController::buildCommonHud(const std::string& bossType) {
    BossSpriteController& sprites = game_.bossSpriteController();
    BossHud hud;
    hud.timerBG = image(hudLayer_, "hud/hudTimer.png", 140, 43, 160, 165, "timerBG");
    hud.timerBG->setAlpha(0);
    auto frame = image(hudLayer_, "hud/staminaBar.png", 195, 21, 160, 133, "healthFrame");
    // Stretches the 21 high frame to about 23.
    frame->yScale = 1.1;
    hud.health = game_.gameDisplayController().createStaminaBar(hudLayer_, 256, 131.5, 1, true);
    hud.health.left->name = "healthLeft";
    hud.health.center->name = "health";

    // charNames and kNameBars share the clan order, so an index found in one serves the other: a
    // type equal to names[2] gets the Two-Face bar. An unknown type is logged and the HUD goes
    // without a bar.
    const auto names = game_.constants().charNames();
    std::string_view nameBar;
    for (std::size_t i = 0; i < kNameBars.size(); ++i)
        if (names[i] == bossType) nameBar = kNameBars[i];
    if (nameBar.empty())
        scope_.log().line("BossDisplayController: no name bar for \"" + bossType + "\"");
    else
        image(hudLayer_, std::string(nameBar), 289, 55, 160, 125, "nameBar");

    // The dimmer covers the scene and its bars, not what follows.
    hud.bgLights = fullScreen(hudLayer_, 0, 0, 0, 150, "bgLights");
    // Lies in the overlay layer, so it darkens the boss and the objects but leaves the bars above
    // it bright. Its fill of 200 out of 255 means that even at full object alpha about a fifth of
    // the scene shows through.
    hud.blackBGOverlay = fullScreen(overlayLayer_, 0, 0, 0, 200, "blackBGOverlay");
    hud.blackBGOverlay->setAlpha(0);
    game_.particlesController().displayFinishHimBGRays();

    hud.handTap = sprites.createHandTapSprites();
    put(hud.handTap, hudLayer_, 200, 380, "handTap");
    hud.handTap->setAlpha(0);
    for (std::size_t i = 0; i < hud.stabsEfx.size(); ++i) {
        auto& effect = hud.stabsEfx[i];
        effect = sprites.createStabEfxSprites();
        put(effect, hudLayer_, kStabEffectPlaces[i].x, kStabEffectPlaces[i].y, "stabsEfx");
        effect->setAlpha(0);
    }
    hud.deathTimer = game_.displayController().setTextShadow(hudLayer_, "00:00", 70, 160, 160, "center");
    hud.deathTimer.main->name = "deathTimer";
    hud.deathTimer.shadow->name = "deathTimerShadow";
    // The text and its shadow are separate objects; hiding one would leave the other on the
    // screen.
    hud.deathTimer.main->setAlpha(0);
    hud.deathTimer.shadow->setAlpha(0);
    return hud;
}

// Keeps the boss sprite for the teardown, which removes it through bossSprite_. The handle is
// copied before scene is moved into the result.
BossDisplayController::BossBuild BossDisplayController::finish(BossHud hud, BossScene scene) {
    bossSprite_ = scene.bossSprite;
    return {std::move(hud), std::move(scene)};
}

// ---- Teardown ----

void BossDisplayController::removeBossLvl() {
    // Null handles mean that no scene stands, so a second call does nothing.
    if (bossLayer_.isNull()) return;
    // The sprite draws from the boss sheet, so it goes before the sheet does.
    bossSprite_->removeSelf();
    bossSprite_.reset();
    BossSpriteController& sprites = game_.bossSpriteController();
    sprites.removeBossSpriteSheet();
    sprites.removeAllObjSpriteSheets();
    // Made afresh for each scene, so the emptied layers go too.
    DisplayController& display = game_.displayController();
    // Goes through pointers so that the reset clears the members themselves and not copies of
    // them.
    for (auto* layer : {&bossLayer_, &objectLayer_, &overlayLayer_, &hudLayer_}) {
        display.removeDisplayed(*layer);
        (*layer)->removeSelf();
        // The null handle is what buildLayers and the check above test. Copies held elsewhere,
        // such as the one a thrown object carries, find out through exists() instead.
        layer->reset();
    }
}

}  // namespace zandrel
