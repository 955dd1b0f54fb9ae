// The six bosses' scenes. Within a layer, what is made later is drawn above;
// a boss's own objects come before the common HUD unless said otherwise.
#include <algorithm>
#include <string>
#include <utility>

#include "boss/BossDisplayController.h"
#include "boss/BossSpriteController.h"
#include "boss/TwoFaceRoom.h"
#include "shell/Game.h"

namespace zandrel {

// Builds one boss's scene per method, all along the same path: `buildLayers` first, since the
// layers must exist before anything is put in them, then the boss's own objects, then
// `buildCommonHud`, and last `finish`, which takes over the HUD and the scene. The handles kept in
// `BossScene` are the ones handed on; pure decoration is created without being kept. Many objects
// start transparent or invisible and wait to be shown. The order of creation inside each method
// decides what covers what, so lines should not be moved without checking their layer.
BossDisplayController::BossBuild BossDisplayController::displayOldBirdBoss(const std::string& bossType) {
    BossSpriteController& sprites = game_.bossSpriteController();
    buildLayers(SecondParticles::None);
    BossScene scene;
    scene.bossSprite = sprites.createBossIdleSprites(bossType);
    put(scene.bossSprite, bossLayer_, 160, 230, "bossSprite");
    image(bossLayer_, "inGame/bossBG/oldbirdBossFg.png", 320, 217, 160, 404, "bossForeground");
    // One position per shell, 90 apart, so `shells` must not hold more than three. The middle one
    // starts out under the name "correct", the outer ones as "shell".
    const double shellX[] = {70, 160, 250};
    for (std::size_t i = 0; i < scene.shells.size(); ++i) {
        scene.shells[i] = sprites.createBossObjSprites(bossType);
        put(scene.shells[i], objectLayer_, shellX[i], 320, i == 1 ? "correct" : "shell");
    }
    // Made after the boss's objects, so whatever it puts into a shared layer is drawn over them.
    BossHud hud = buildCommonHud(bossType);
    return finish(std::move(hud), std::move(scene));
}

BossDisplayController::BossBuild BossDisplayController::displayShadowBoss(const std::string& bossType) {
    BossSpriteController& sprites = game_.bossSpriteController();
    buildLayers(SecondParticles::ShadowExplosion);
    BossScene scene;
    scene.bossSprite = sprites.createBossIdleSprites(bossType);
    put(scene.bossSprite, bossLayer_, 160, 240, "bossSprite");
    // Easier to hit than the boss's own box.
    scene.bossHitarea = area(bossLayer_, 160, 240, scene.bossSprite->width() + 70, scene.bossSprite->height() + 40,
                             "bossHitarea");
    // Bombs and their areas are parked beyond the upper left corner. Each area reaches 15 past its
    // image on every side: (85 - 55) / 2 across and (101 - 71) / 2 down.
    for (std::size_t i = 0; i < scene.bombs.size(); ++i) {
        scene.bombs[i] = image(objectLayer_, "objects/shadowBomb.png", 55, 71, -50, -50, "bomb");
        scene.bombsHitarea[i] = area(objectLayer_, -50, -50, 85, 101, "bombHitarea");
        // Counted from 1, so an area with number 2 belongs to `bombs[1]`.
        scene.bombsHitarea[i]->ints["number"] = static_cast<int>(i) + 1;
    }
    // In the object layer and made after the bombs, so it covers them where they overlap. The old
    // bird's foreground lies in the boss layer instead, above the boss.
    image(objectLayer_, "inGame/bossBG/shadowBossFg.png", 320, 100, 160, 430, "bossForeground");
    BossHud hud = buildCommonHud(bossType);
    // Made after the common HUD, unlike most of the scene, and so above anything that the HUD
    // placed in this layer.
    scene.stageHitarea = area(hudLayer_, 160, 280, 320, 400, "stageHitarea");
    scene.hitNoneVFX = sprites.createStabEfxSprites();
    put(scene.hitNoneVFX, hudLayer_, 160, 240, "hitNoneVFX");
    scene.hitNoneVFX->xScale = scene.hitNoneVFX->yScale = 0.5;
    // Built in advance and kept transparent until it is needed.
    scene.hitNoneVFX->setAlpha(0);
    return finish(std::move(hud), std::move(scene));
}

BossDisplayController::BossBuild BossDisplayController::displayTwoFaceBoss(const std::string& bossType,
                                                                           int numOfItems) {
    BossSpriteController& sprites = game_.bossSpriteController();
    buildLayers(SecondParticles::None);
    BossScene scene;
    // Both areas wait hidden for the mini-game's setup: a pause and resume
    // before it must not arm them.
    scene.hitarea = area(objectLayer_, 160, 260, 320, 440, "hitarea");
    scene.hitarea->isVisible = false;

    // A size of 0 means that no room fits the number of items. The fallback to 10 still gives a
    // complete scene, though its item count may differ from the one asked for.
    int roomSize = twoFaceRoomSize(game_.constants(), numOfItems);
    if (roomSize == 0) {
        scope_.log().line("BossDisplayController: no room for " + std::to_string(numOfItems) +
                          " items; the 10-item room is shown");
        roomSize = 10;
    }
    // Collects the items with their numbers while the room is built. The pieces have to be created
    // in drawing order, which need not be the order of the items.
    std::vector<std::pair<int, engine::Handle<engine::Image>>> items;
    for (const RoomPiece& piece : twoFaceRoom(roomSize)) {
        auto made = image(objectLayer_, piece.path, piece.w, piece.h, piece.x, piece.y, "roomTable");
        if (piece.item > 0) items.emplace_back(piece.item, made);
    }
    // Puts the handles in the order of their numbers without changing what is drawn above what.
    // The numbers should be distinct, since the sort does not keep the order of equal ones.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [item, made] : items) {
        // The name comes from the place in the list, not from the piece's number: items numbered
        // 2, 5 and 7 become "item1", "item2" and "item3". So `items[0]` is "item1", and so on.
        made->name = "item" + std::to_string(scene.items.size() + 1);
        scene.items.push_back(made);
    }

    scene.itemHitarea = area(objectLayer_, 0, 0, 50, 50, "itemHitarea");
    scene.itemHitarea->isVisible = false;
    // Goes through pointers to the two scene members, so that both marks get the same size, place
    // and hidden start and differ just in image and name.
    for (auto* mark : {&scene.circle, &scene.cross}) {
        const bool circle = mark == &scene.circle;
        *mark = image(objectLayer_, circle ? "hud/bossHUD/bossCircle.png" : "hud/bossHUD/bossCross.png", 85, 82, 0,
                      0, circle ? "circle" : "cross");
        (*mark)->xScale = (*mark)->yScale = 0.6;
        (*mark)->setAlpha(0);
    }
    // No idle sheet: the front sprite's first frame is his standing pose.
    scene.bossSprite = sprites.createBossAtkSprites(bossType);
    put(scene.bossSprite, bossLayer_, 160, 430, "bossSprite");
    // Made before the common HUD, so HUD parts in the same layer stay visible above the black.
    scene.blackOut = fullScreen(hudLayer_, 0, 0, 0, 255, "blackOut");
    scene.blackOut->setAlpha(0);

    // Face, hand and centre are made in this order, so that the centre piece covers the foot of
    // the hand.
    image(objectLayer_, "hud/bossHUD/twoFaceBossClockFace.png", 87, 87, 43, 437, "clockFace");
    scene.clockHand = image(objectLayer_, "hud/bossHUD/twoFaceBossClockArrow.png", 13, 38, 0, 0, "clockHand");
    // Makes the position below that of the hand's foot and lets it turn around that point. It
    // shares 35, 448 with the centre piece; moving one means moving the other.
    scene.clockHand->setReferencePoint(engine::RefPoint::BottomCenter);
    scene.clockHand->x = 35;
    scene.clockHand->y = 448;
    image(objectLayer_, "hud/bossHUD/twoFaceBossClockCenter.png", 7, 8, 35, 448, "clockCenter");

    BossHud hud = buildCommonHud(bossType);
    return finish(std::move(hud), std::move(scene));
}

BossDisplayController::BossBuild BossDisplayController::displayPretenderBoss(const std::string& bossType) {
    buildLayers(SecondParticles::None);
    BossScene scene;
    scene.bossSprite = game_.bossSpriteController().createBossIdleSprites(bossType);
    put(scene.bossSprite, bossLayer_, 160, 320, "bossSprite");
    image(objectLayer_, "hud/bossHUD/pretenderBossTimer.png", 157, 71, 160, 178, "stopwatch");
    // The circle and the cross share one place and both start transparent, so showing one needs
    // the other hidden.
    scene.circle = image(objectLayer_, "hud/bossHUD/bossCircle.png", 85, 82, 160, 245, "circle");
    scene.circle->setAlpha(0);
    scene.cross = image(objectLayer_, "hud/bossHUD/bossCross.png", 85, 82, 160, 245, "cross");
    scene.cross->setAlpha(0);
    // Size 100 at a scale of 0.5 appears as size 50. It is made after the stopwatch in the same
    // layer, so the digits lie on top of it.
    scene.timeDisplay = scope_.newText(objectLayer_, "00:00", "DS-Digital", 100);
    scene.timeDisplay->name = "timeDisplay";
    scene.timeDisplay->xScale = scene.timeDisplay->yScale = 0.5;
    scene.timeDisplay->setTextColor(255, 247, 158);
    scene.timeDisplay->x = 160;
    scene.timeDisplay->y = 180;
    scene.flashEffect = fullScreen(hudLayer_, 255, 255, 255, 255, "flashEffect");
    scene.flashEffect->setAlpha(0);
    // Made after the flash in the same layer, so it lies above it.
    scene.hitarea = area(hudLayer_, 160, 240, 320, 400, "hitarea");
    BossHud hud = buildCommonHud(bossType);
    return finish(std::move(hud), std::move(scene));
}

BossDisplayController::BossBuild BossDisplayController::displayBimboBoss(const std::string& bossType) {
    BossSpriteController& sprites = game_.bossSpriteController();
    const std::string bimbo(game_.constants().CHAR_NAME5);
    buildLayers(SecondParticles::BimboHearts);
    BossScene scene;
    scene.bossSprite = sprites.createBossIdleSprites(bossType);
    put(scene.bossSprite, bossLayer_, 160, 240, "bossSprite");
    scene.crossbow = sprites.createBossObjSprites(bimbo, "crossBow");
    put(scene.crossbow, objectLayer_, 160, 450, "crossbow");
    // Created after the crossbow and nearly centred on it, so once shown the arrow lies over the
    // bow.
    scene.arrow = image(objectLayer_, "objects/bimboBossArrow.png", 22, 75, 161, 433, "ARROW");
    scene.arrow->setAlpha(0);
    scene.heart = sprites.createBossObjSprites(bimbo, "heart");
    put(scene.heart, objectLayer_, 160, 240, "HEART");
    scene.heart->xScale = scene.heart->yScale = 0.6;
    scene.heart->setAlpha(0);
    scene.hitarea = area(hudLayer_, 160, 280, 320, 400, "hitarea");
    BossHud hud = buildCommonHud(bossType);
    return finish(std::move(hud), std::move(scene));
}

BossDisplayController::BossBuild BossDisplayController::displayHypocriteBoss(const std::string& bossType) {
    buildLayers(SecondParticles::None);
    BossScene scene;
    scene.bossSprite = game_.bossSpriteController().createBossIdleSprites(bossType);
    put(scene.bossSprite, bossLayer_, 150, 300, "bossSprite");
    // Gets no position here and stays invisible; it has to be placed before it is shown.
    scene.target =
        scope_.newButton(objectLayer_, "hud/bossHUD/hypoBossBtn.png", "hud/bossHUD/hypoBossBtnOver.png", 54, 54);
    scene.target->name = "target";
    scene.target->isVisible = false;
    image(objectLayer_, "hud/bossHUD/hypoBossBar.png", 22, 253, 35, 320, "hypoBar");
    // Starts near the bar's upper end: the bar is 253 high around y 320, so it spans about 193 to
    // 447, and the arrow stands at 196.
    scene.arrow = image(objectLayer_, "hud/bossHUD/hypoBossArrow.png", 39, 32, 55, 196, "arrow");
    BossHud hud = buildCommonHud(bossType);
    return finish(std::move(hud), std::move(scene));
}

}  // namespace zandrel
