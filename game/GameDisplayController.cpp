/*
 * Builds and takes down what a floor shows: five scene layers with four enemy rows between them,
 * or one boss background, and on top of that the enemy slots, effects, points texts and the
 * confusion spin. A scene has to stand before slots are built, because sprites go into its rows
 * and HP bars and effects into its layers. Slots live in one list where entry n - 1 is spawn point
 * n, and the slot methods find them by that number. Enemy data, positions and sprites are asked of
 * the neighbours object. Teardown runs the other way: slots first, then the scene that holds them.
 */
#include "game/GameDisplayController.h"

#include <algorithm>
#include <variant>

#include "engine/Sprites.h"
#include "engine/Tweens.h"
#include "game/EnemySlots.h"
#include "game/SceneArt.h"
#include "game/SceneNeighboursOfGame.h"
#include "shell/DeviceController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"

namespace zandrel {
namespace {

// The spin is registered and removed under this one key, so starting, pausing, resuming and ending
// must all use it.
constexpr const char* kConfusionSpin = "confusionSpin";
// Sprites, touch areas, HP bars and effects carry their spawn point number under this key;
// removeEnemyHitarea erases it from the sprite and the areas.
const std::string kSpawnPt = "spawnPt";

// The HP bar's first frame for an enemy of that health: the sheet holds a
// one-, a two- and a three-hit bar.
int hpBarFrame(int health) {
    // Health above 3 shares the three-hit bar, and 0 or less falls through to frame 1.
    if (health >= 3) return 6;
    return health == 2 ? 3 : 1;
}

// Rectangles are placed by their centre, so (160, 240) with 320 x 480 fills the screen. fillAlpha
// belongs to the fill colour; callers hide a rectangle separately with setAlpha.
engine::Handle<engine::Rect> fullScreenRect(engine::Scope& scope, engine::Handle<engine::Group> layer, int r, int g,
                                            int b, int fillAlpha, const char* name) {
    auto rect = scope.newRect(layer, 160, 240, 320, 480);
    rect->setFillColor(r, g, b, fillAlpha);
    rect->name = name;
    return rect;
}

// A transparent area still takes touches.
engine::Handle<engine::Rect> slotArea(engine::Scope& scope, engine::Handle<engine::Group> row, double x, double y,
                                      double w, double h, int spawnPt, const char* name) {
    auto area = scope.newRect(row, x, y, w, h);
    area->setFillColor(255, 255, 255, 0);
    area->ints[kSpawnPt] = spawnPt;
    area->name = name;
    return area;
}

}  // namespace

GameDisplayController::GameDisplayController(Game& game)
    : game_(game),
      scope_(game.rt(), "GameDisplayController"),
      neighbours_(std::make_unique<GameSceneNeighbours>(game)) {}

GameDisplayController::~GameDisplayController() = default;

void GameDisplayController::useSceneNeighbours(std::unique_ptr<SceneNeighbours> neighbours) {
    // A null argument is ignored and the present neighbours stay, because the other methods use
    // neighbours_ without checking it.
    if (neighbours) neighbours_ = std::move(neighbours);
}

std::string GameDisplayController::font1() const {
    // A missing entry and one that holds something other than a string both fall back to the fixed
    // font name.
    const auto font = game_.deviceController().returnSpecsVar("font1");
    return font && std::holds_alternative<std::string>(*font) ? std::get<std::string>(*font) : std::string("GoodDog");
}

engine::Handle<engine::Group> GameDisplayController::confusionLayer() const { return hudLayer_; }

// ---- The scene ----

engine::Handle<engine::Rect> GameDisplayController::displayGameBG() {
    // The old scene goes first, so building twice never leaves two stacks on screen.
    dropScene();
    const SceneArt& art = sceneArtFor(game_.constants(), neighbours_->returnCurrSpecialEnemy());
    // Made front first, each sent behind everything already on screen.
    auto behindAll = [this](std::string name) {
        auto group = scope_.newGroup();
        group->name = std::move(name);
        group->toBack();
        return group;
    };
    // k counts layers from 1 at the back to 5 at the front, while layers_ counts from 0: layer k
    // is layers_[k - 1].
    auto layer = [&behindAll](int k) {
        auto group = behindAll("levelScene");
        group->ints["sceneLayer"] = k;
        return group;
    };
    // From front to back this gives layer 5, row 1, layer 4, row 2, layer 3, row 3, layer 2, row
    // 4, layer 1. Each row is thus hidden partly by the layer image before it; changing the order
    // of these calls changes what covers the enemies.
    layers_[4] = layer(5);
    rows_[0] = behindAll("enemyRow1");
    layers_[3] = layer(4);
    rows_[1] = behindAll("enemyRow2");
    layers_[2] = layer(3);
    rows_[2] = behindAll("enemyRow3");
    layers_[1] = layer(2);
    rows_[3] = behindAll("enemyRow4");
    layers_[0] = layer(1);

    // Goes into layer 1 before the image, so it lies behind all scene art.
    fullScreenRect(scope_, layers_[0], 69, 91, 105, 255, "sceneBackdrop");
    for (std::size_t i = 0; i < art.size(); ++i) {
        auto image = scope_.newImageRect(layers_[i], std::string(art[i].path), 320, art[i].height);
        image->x = 160;
        image->y = art[i].centreY;
    }
    // Added after the art and into the front layer, so the overlays cover the images and all four
    // rows.
    addOverlays(layers_[4]);
    return lights_;
}

engine::Handle<engine::Rect> GameDisplayController::displayBossGameBG(const std::string& boss) {
    dropScene();
    bossScene_ = scope_.newGroup();
    bossScene_->name = "bossScene";
    bossScene_->toBack();
    // It stands where layer 5 would, so removing the scene removes it too.
    layers_[4] = bossScene_;
    // A boss without a background path still gets the group and its overlays. The image is centred
    // at y 285 with height 390, so it covers y 90 to 480 and leaves the top 90 free.
    if (const auto path = bossBackgroundFor(game_.constants(), boss); !path.empty()) {
        auto image = scope_.newImageRect(bossScene_, std::string(path), 320, 390);
        image->x = 160;
        image->y = 285;
    }
    addOverlays(bossScene_);
    return lights_;
}

void GameDisplayController::addOverlays(engine::Handle<engine::Group> layer) {
    // Later rectangles lie over earlier ones. The flash and damage overlays start invisible, while
    // the lights overlay, black at 125 of 255, darkens the scene at once.
    flashEffect_ = fullScreenRect(scope_, layer, 255, 255, 255, 255, "flashEffect");
    flashEffect_->setAlpha(0);
    lights_ = fullScreenRect(scope_, layer, 0, 0, 0, 125, "lights");
    dmgEffect_ = fullScreenRect(scope_, layer, 200, 0, 0, 255, "dmgEffect");
    dmgEffect_->setAlpha(0);
}

// Both display methods call this first, whichever kind of scene stood before. A boss scene is
// removed through layers_[4], which shares its group, so bossScene_ itself only needs a reset.
void GameDisplayController::dropScene() {
    DisplayController& display = game_.displayController();
    auto drop = [&display](engine::Handle<engine::Group>& group) {
        display.removeDisplayed(group);
        group->removeSelf();
        group.reset();
    };
    for (auto& layer : layers_) drop(layer);
    for (auto& row : rows_) drop(row);
    bossScene_.reset();
}

void GameDisplayController::removeGameBG() {
    // The slots lie in the rows: none may outlive them.
    if (!slots_.empty()) {
        for (int n = 1; n <= static_cast<int>(slots_.size()); ++n) removeEnemyHitarea(n);
        removeAllEnemyDisplayed();
    }
    dropScene();
    // The points texts have groups of their own outside the layers, so dropping the scene would
    // leave them on screen.
    for (auto& text : pointsTexts_) {
        game_.displayController().removeDisplayed(text);
        text->removeSelf();
    }
    pointsTexts_.clear();
    neighbours_->cancelEnemySkills();
}

void GameDisplayController::removeBossGameBG() {
    // Without a boss scene nothing happens; otherwise the front layer of an ordinary scene would
    // lose its handle below.
    if (!bossScene_.exists()) return;
    game_.displayController().removeDisplayed(bossScene_);
    bossScene_->removeSelf();
    bossScene_.reset();
    layers_[4].reset();
}

// ---- The enemy slots ----

DisplayedEnemy* GameDisplayController::slot(int spawnPt) {
    // Spawn points count from 1. The pointer leads into slots_, so it must not be kept across a
    // build or a clearing of the list.
    if (spawnPt < 1 || spawnPt > static_cast<int>(slots_.size())) return nullptr;
    return &slots_[static_cast<std::size_t>(spawnPt - 1)];
}

// Hands out a copy: a sprite swapped in later does not show up in a value fetched earlier.
std::optional<DisplayedEnemy> GameDisplayController::returnDisplayedEnemy(int spawnPt) const {
    if (spawnPt < 1 || spawnPt > static_cast<int>(slots_.size())) return std::nullopt;
    return slots_[static_cast<std::size_t>(spawnPt - 1)];
}

EnemyRow GameDisplayController::checkEnemyDisplayGroup(int spawnPt) const {
    // The spawn point is not range-checked here, and the row's group is empty while no ordinary
    // scene stands; checkEnemySpawnPoint tests both before it builds.
    const SlotGeometry& g = slotGeometry(spawnPt);
    return {rows_[static_cast<std::size_t>(g.row - 1)], g.rowScale};
}

void GameDisplayController::displayEnemies() {
    // A list still holding slots would put every spawn point twice.
    if (!slots_.empty()) {
        for (int n = 1; n <= static_cast<int>(slots_.size()); ++n) removeEnemyHitarea(n);
        removeAllEnemyDisplayed();
    }
    const int total = std::min(neighbours_->returnTotalSpawnPts(), kEnemySlots);
    // The ascending order is required, since each new slot is appended to the list.
    for (int n = 1; n <= total; ++n) checkEnemySpawnPoint(n, false);
}

void GameDisplayController::placeSlotSprite(int spawnPt, engine::Handle<engine::Sprite> sprite, double x, double y) {
    const EnemyRow row = checkEnemyDisplayGroup(spawnPt);
    // Set before x and y, so that the position means the sprite's bottom centre, the point the
    // enemy stands on.
    sprite->setReferencePoint(engine::RefPoint::BottomCenter);
    sprite->x = x;
    sprite->y = y;
    sprite->scale(row.scale, row.scale);
    sprite->ints[kSpawnPt] = spawnPt;
    row.group->insert(sprite);
}

// Serves first builds and respawns. A slot already in the list gets only a new sprite and HP bar
// frame, whatever respawn says; a missing one is built in full, unless respawn is set.
void GameDisplayController::checkEnemySpawnPoint(int spawnPt, bool respawn) {
    if (spawnPt < 1 || spawnPt > kEnemySlots) return;
    const EnemyRow row = checkEnemyDisplayGroup(spawnPt);
    if (!row.group.exists()) return;
    DisplayedEnemy* existing = slot(spawnPt);
    // Slots are appended in spawn-point order, so entry n stays spawn point n.
    if (!existing && static_cast<int>(slots_.size()) != spawnPt - 1) {
        scope_.log().line("GameDisplayController: slot " + std::to_string(spawnPt) + " built out of order");
        return;
    }
    if (respawn && !existing) return;

    engine::Runtime& rt = game_.rt();
    const SlotEnemy enemy = neighbours_->returnEnemyData(spawnPt);
    const engine::Point pos = neighbours_->returnSpawnPtPosition(spawnPt);
    const FlipSprite flip = neighbours_->createEnemyFlip(enemy.enemyImg, enemy.enemyType, spawnPt);
    const double x = pos.x + flip.dx;
    const double y = pos.y + flip.dy;
    placeSlotSprite(spawnPt, flip.sprite, x, y);
    rt.sprites().setFrame(flip.sprite, enemy.facing == "back" ? 6 : 1);

    if (existing) {
        // The areas and the HP bar stay where the first build put them.
        flip.sprite->toBack();
        existing->enemySprite = flip.sprite;
        existing->spriteX = x;
        existing->spriteY = y;
        rt.sprites().setFrame(existing->health, hpBarFrame(enemy.health));
        return;
    }

    const SlotGeometry& g = slotGeometry(spawnPt);
    // The areas follow the sprite's vertical offset through y, but take their x from the plain
    // spawn position, without flip.dx.
    const double areaY = y - g.areaAbove;
    DisplayedEnemy made;
    made.enemySprite = flip.sprite;
    made.spriteX = x;
    made.spriteY = y;
    made.hitarea = slotArea(scope_, row.group, pos.x + kAreaShiftX, areaY, g.tapWidth, g.tapHeight, spawnPt,
                            "enemyHitarea");
    made.hitarea2 = slotArea(scope_, row.group, pos.x + kAreaShiftX, areaY, g.swipeWidth(), g.tapHeight, spawnPt,
                             "enemySwipeArea");

    // The HP bar sits behind the image of the layer in front of the row,
    // hidden until the board shows it for a clan enemy.
    made.health = neighbours_->createSpecialEnemyHPBar();
    made.health->scale(row.scale, row.scale);
    made.health->setAlpha(0);
    made.health->ints[kSpawnPt] = spawnPt;
    rt.sprites().setFrame(made.health, hpBarFrame(enemy.health));
    layers_[static_cast<std::size_t>(g.layerInFront - 1)]->insert(made.health);
    made.health->toBack();
    made.health->x = pos.x + neighbours_->specialEnemyHpBarPos();
    // y grows downward, so subtracting the pop-out height lifts the bar above the spawn position.
    made.health->y = pos.y - neighbours_->returnPopOutPos(spawnPt) + g.hpBarOffset;

    // Behind everything in its row, including the areas just made and the enemies built there
    // earlier.
    flip.sprite->toBack();
    slots_.push_back(made);
}

// Reads the live position back into the slot, so a sprite that has moved is followed. Once the
// sprite is gone, the last known place stays.
void GameDisplayController::keepSpritePlace(int spawnPt) {
    DisplayedEnemy* s = slot(spawnPt);
    if (!s || !s->enemySprite.exists()) return;
    s->spriteX = s->enemySprite->x;
    s->spriteY = s->enemySprite->y;
}

void GameDisplayController::replaceNewSprites(int spawnPt, engine::Handle<engine::Sprite> sprite, double shift) {
    DisplayedEnemy* s = slot(spawnPt);
    if (!s || !sprite.exists()) return;
    keepSpritePlace(spawnPt);
    // The shift becomes part of the stored place: from y 300 a shift of -10 stores 290, and a
    // later swap with shift 0 stays at 290.
    const double x = s->spriteX;
    const double y = s->spriteY + shift;
    placeSlotSprite(spawnPt, sprite, x, y);
    s->enemySprite = sprite;
    s->spriteX = x;
    s->spriteY = y;
}

void GameDisplayController::removeEnemyHitarea(int spawnPt) {
    DisplayedEnemy* s = slot(spawnPt);
    if (!s) return;
    // The slot stays in the list, so the numbers of the slots after it do not move; only the tag
    // and the two areas go.
    s->enemySprite->ints.erase(kSpawnPt);
    for (auto* area : {&s->hitarea, &s->hitarea2}) {
        (*area)->ints.erase(kSpawnPt);
        (*area)->removeSelf();
        area->reset();
    }
}

void GameDisplayController::removeAllEnemyDisplayed() {
    if (slots_.empty()) return;
    neighbours_->removeAllEnemySpriteSheets();
    // Areas the board has not taken away yet go with the list.
    for (DisplayedEnemy& s : slots_) {
        s.hitarea->removeSelf();
        s.hitarea2->removeSelf();
    }
    // Numbering starts over: the next slot built must be spawn point 1.
    slots_.clear();
}

void GameDisplayController::insertEffect(int spawnPt, engine::Handle<engine::DisplayObject> effect, bool visible,
                                         bool place, double shift) {
    effect->ints[kSpawnPt] = spawnPt;
    effect->isVisible = visible;
    DisplayedEnemy* s = slot(spawnPt);
    // Without a slot the effect keeps its tag and visibility but is neither recorded nor placed.
    if (!s) return;
    s->effect = effect;
    // With place false the caller positions the effect and puts it into a layer.
    if (!place) return;
    effect->setReferencePoint(engine::RefPoint::BottomCenter);
    checkEffectSpawnPt(spawnPt, effect, shift);
}

double GameDisplayController::checkEffectSpawnPt(int spawnPt, engine::Handle<engine::DisplayObject> effect,
                                                 double shift) {
    const SlotGeometry& g = slotGeometry(spawnPt);
    // Refreshes the stored place first, so the effect lands where the enemy is now. With no slot
    // the effect keeps its position but is still scaled and layered.
    keepSpritePlace(spawnPt);
    if (const DisplayedEnemy* s = slot(spawnPt)) {
        effect->x = s->spriteX;
        effect->y = s->spriteY + shift + g.effectDrop;
    }
    effect->scale(g.rowScale, g.rowScale);
    // Over the enemy, under the image of the layer in front of his row.
    const auto layer = layers_[static_cast<std::size_t>(g.layerInFront - 1)];
    layer->insert(effect);
    effect->toBack();
    return g.rowScale;
}

void GameDisplayController::removeEnemyEffect(int spawnPt, bool keepSkillData) {
    const DisplayedEnemy* s = slot(spawnPt);
    // The slot keeps its effect handle afterwards, so on a repeated call the sheet check is what
    // prevents a second removal.
    if (s && !s->effect.isNull() && neighbours_->hasEnemyEffectSpriteSheet(spawnPt))
        neighbours_->removeEnemyEffectSpriteSheet(spawnPt);
    // Runs even for a spawn point without a slot or effect.
    if (!keepSkillData) neighbours_->removeEnemySkillData(spawnPt);
}

// ---- Builders ----

StaminaBar GameDisplayController::createStaminaBar(engine::Handle<engine::Group> group, double rightX, double y,
                                                   double width, bool boss) {
    const double height = boss ? 15 : 16;
    StaminaBar bar;
    bar.left = scope_.newImageRect(group, "hud/staminaBarLeft.png", 5, height);
    bar.center = scope_.newImageRect(group, "hud/staminaBarMid.png", 1, height);
    // The middle image is 1 wide, so its xScale is the bar's width. Anchored on the right, it
    // shortens from the left: rightX 300 and width 120 span 180 to 300, and the left cap ends at
    // 180.
    bar.center->xScale = width;
    for (auto piece : {bar.left, bar.center}) piece->setReferencePoint(engine::RefPoint::CenterRight);
    bar.center->x = rightX;
    bar.center->y = y;
    bar.left->x = rightX - width;
    bar.left->y = y;
    return bar;
}

OutlineText GameDisplayController::createOutlineText(engine::Handle<engine::Group> group, const std::string& text,
                                                     engine::Rgb colour, double size, const std::string& font,
                                                     double x, double y, double d) {
    auto make = [&](double tx, double ty, engine::Rgb c) {
        auto t = scope_.newText(group, text, font, size);
        t->setTextColor(c.r, c.g, c.b);
        t->x = tx;
        t->y = ty;
        return t;
    };
    const engine::Rgb white{255, 255, 255};
    OutlineText out;
    out.right = make(x, y + d, white);
    out.left = make(x, y - d, white);
    out.down = make(x + d, y, white);
    out.up = make(x - d, y, white);
    // Made last, so the coloured text lies over the four white copies, which show only as an
    // outline d wide.
    out.main = make(x, y, colour);
    return out;
}

void GameDisplayController::displayPointsEarned(long long points, double scale, double x, double y, double lift) {
    const int multiplier = neighbours_->returnComboBonus();
    // The multiplier changes only the number shown, 200 at 3 reading 600; no score is altered
    // here.
    const long long shown = multiplier == 1 ? points : points * multiplier;
    auto group = scope_.newGroup();
    group->name = "pointsEarned";
    createOutlineText(group, std::to_string(shown), {54, 47, 45}, 90, font1(), 0, 0, 3);
    group->x = x;
    group->y = y - lift;
    // For scale 0.5 the text starts at 0.3, grows to 0.5 by 150 ms, settles at 0.4 by 250 ms, then
    // rises 30 and fades between 400 and 700 ms.
    group->xScale = group->yScale = scale - 0.2;

    engine::TweenSpec grow;
    grow.time = 150;
    grow.xScale = grow.yScale = scale;
    scope_.to(group, grow);
    engine::TweenSpec settle;
    settle.delay = 150;
    settle.time = 100;
    settle.xScale = settle.yScale = scale - 0.1;
    scope_.to(group, settle);
    engine::TweenSpec rise;
    rise.delay = 400;
    rise.time = 300;
    rise.y = y - lift - 30;
    rise.alpha = 0;
    rise.onComplete = [this, group] {
        game_.displayController().removeDisplayed(group);
        group->removeSelf();
    };
    scope_.to(group, rise);

    // Texts that have finished are dropped here, not when they end, so the list stays short
    // without the tween touching it.
    std::erase_if(pointsTexts_, [](const auto& g) { return !g.exists(); });
    pointsTexts_.push_back(group);
}

// ---- The confusion spin ----

void GameDisplayController::displayConfusionVFX() {
    // A second confusion during the first is ignored: it neither restarts nor lengthens the spin.
    if (confused_) return;
    const auto layer = confusionLayer();
    // One x for each picture, so this must grow with confusionImages_.
    const double xs[] = {192, 262};
    for (std::size_t i = 0; i < confusionImages_.size(); ++i) {
        auto image = scope_.newImageRect(layer, "hud/confusionVFX.png", 80, 80);
        image->name = "confusionVFX";
        image->setAlpha(0.8);
        image->x = xs[i];
        image->y = 437;
        confusionImages_[i] = image;
    }
    confused_ = true;
    // Used up by 2 a frame, this gives 90 frames of 20 degrees each, five full turns; the frame
    // after that ends the effect.
    confusionFrames_ = 180;
    scope_.onFrame(kConfusionSpin, [this] { spinConfusion(); });
}

void GameDisplayController::spinConfusion() {
    if (confusionFrames_ <= 0) {
        endConfusion();
        return;
    }
    for (auto& image : confusionImages_) image->rotation += 20;
    confusionFrames_ -= 2;
}

void GameDisplayController::endConfusion() {
    scope_.removeFrame(kConfusionSpin);
    // The pictures may already have gone with the HUD.
    for (auto& image : confusionImages_) {
        image->removeSelf();
        image.reset();
    }
    confused_ = false;
}

void GameDisplayController::pauseConfusionVFX() {
    // Only the frame callback goes. The pictures, confused_ and the remaining count stay, so
    // resuming continues where the spin stopped and stopConfusionVFX still works meanwhile.
    if (confused_) scope_.removeFrame(kConfusionSpin);
}

void GameDisplayController::resumeConfusionVFX() {
    if (confused_) scope_.onFrame(kConfusionSpin, [this] { spinConfusion(); });
}

void GameDisplayController::stopConfusionVFX() {
    if (confused_) endConfusion();
}

}  // namespace zandrel
