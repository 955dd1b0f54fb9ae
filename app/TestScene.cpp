/*
 * Lays out a fixed picture whose positions and colours are paired with the probe points in the
 * header, so moving or recolouring a probed object means changing its probe too. start() builds
 * everything through the scene's own scope. Most objects then stand still; the flipping sprite,
 * the particles and the spinner keep changing as frames run.
 */
#include "app/TestScene.h"

#include "sheets/enemyHitVFX.h"

namespace zandrel::app {

namespace {
// Box centres, since objects are placed by their reference point (the centre).
constexpr double kBgR = 40, kBgG = 40, kBgB = 48;
}  // namespace

TestScene::TestScene(engine::Runtime& rt) : rt_(rt), scope_(rt, "testScene") {}

void TestScene::start() {
    using engine::RefPoint;
    engine::Scope& s = scope_;

    // Centre (160, 240) and size 320 by 480 cover x 0 to 320 and y 0 to 480.
    auto bg = s.newRect({}, 160, 240, 320, 480);
    bg->setFillColor(kBgR, kBgG, kBgB);
    bg->name = "background";

    // Covering art: above the content, seen only in a top band.
    auto cover = s.newRect({}, 160, -30, 320, 60);
    cover->setFillColor(20, 160, 60);

    auto solid = s.newRect({}, 60, 45, 80, 50);
    solid->setFillColor(220, 40, 40);
    // This rect and the next share the solid one's centre in magenta: if either were drawn, the
    // probe at (60, 45) would no longer read 220, 40, 40.
    auto hidden = s.newRect({}, 60, 45, 30, 30);
    hidden->setFillColor(255, 0, 255);
    hidden->isVisible = false;
    auto clear = s.newRect({}, 60, 45, 30, 30);
    clear->setFillColor(255, 0, 255);
    clear->setAlpha(0);

    // The alpha sits on the group and the rect keeps its own. White at half over the background
    // gives 0.5 * 255 + 0.5 * 40 = 147.5 for red and green and 151.5 for blue, hence the probe's
    // 148, 148, 152.
    auto group = s.newGroup({});
    group->setAlpha(0.5);
    auto white = s.newRect(group, 170, 45, 60, 50);
    white->setFillColor(255, 255, 255);

    // Fill alpha 128 of 255 is about 0.502, so blue becomes 128 + 0.498 * 48, about 152, and red
    // and green fall to about 20.
    auto blue = s.newRect({}, 250, 45, 60, 50);
    blue->setFillColor(0, 0, 255, 128);

    // The corner probe at (43, 133) lies 17 points out both ways, inside the unturned square's 20.
    // Along that diagonal it is 24 points from the centre, beyond the turned square's edge at 20.
    auto turned = s.newRect({}, 60, 150, 40, 40);
    turned->setFillColor(240, 200, 30);
    turned->rotation = 45;

    auto scaled = s.newRect({}, 0, 0, 20, 20);
    scaled->setFillColor(30, 190, 210);
    // Set before x and y, so that they place the corner and the scaling grows from it: the square
    // covers 150 to 210 by 120 to 180. Scaled about its centre, it would miss the probe at (195,
    // 165).
    scaled->setReferencePoint(RefPoint::TopLeft);
    scaled->x = 150;
    scaled->y = 120;
    scaled->xScale = 3;
    scaled->yScale = 3;

    auto line = s.newLine({}, 220, 130, 300, 130);
    line->setColor(250, 250, 250);
    line->strokeWidth = 6;

    auto title = s.newText({}, "Zandrel: Slyvane", "GoodDog", 26);
    title->x = 160;
    title->y = 215;
    auto bold = s.newText({}, "Floor 12", engine::kSystemBold, 18);
    bold->x = 160;
    bold->y = 245;
    bold->setTextColor(255, 220, 120);
    auto turnedText = s.newText({}, "turned", "", 14);
    turnedText->x = 280;
    turnedText->y = 200;
    turnedText->rotation = -30;

    auto missing = s.newImageRect({}, "testScene/missingPicture.png", 140, 50);
    missing->x = 90;
    missing->y = 300;
    auto sheetAsImage = s.newImageRect({}, kSpriteSheet, 30, 72);
    sheetAsImage->x = 295;
    sheetAsImage->y = 262;
    auto button = s.newButton({}, "testScene/buttonUp.png", "testScene/buttonDown.png", 120, 40);
    button->x = 90;
    button->y = 360;

    const engine::SheetId sheet = s.newSheet(kSpriteSheet, sheets::enemyHitVFX::getSpriteSheetData());
    // No sequence is named and nothing plays this sprite, so it keeps its first picture for
    // screenshots to compare.
    auto sprite = s.newSprite({}, s.newSet(sheet, 3, {}));
    sprite->setReferencePoint(RefPoint::TopLeft);
    sprite->x = kSpriteLeft;
    sprite->y = kSpriteTop;
    sprite->xScale = sprite->yScale = kSpriteScale;
    auto flipping = s.newSprite({}, s.newSet(sheet, 3, {{"pulse", 1, 3, 900, 0}}));
    flipping->x = 240;
    flipping->y = 430;
    flipping->xScale = flipping->yScale = 0.25;
    // play() is given no sequence name, so "pulse" has to be picked here first.
    rt_.sprites().prepare(flipping, "pulse");
    rt_.sprites().play(flipping);

    engine::ParticleType spark;
    spark.image = "particles/star.png";
    spark.speed = 40;
    spark.spread = 360;
    spark.life = 1500;
    spark.fadeOut = -0.6;
    spark.additive = true;
    // Type and emitter are joined by name, so both are made before attach() links them, and the
    // emitter starts only after that.
    rt_.particles().newType("testSpark", spark);
    s.newEmitter({}, "testSparks", {160, 440, 0, true, 1});
    rt_.particles().attach("testSparks", "testSpark", 8, 1000, 0);
    rt_.particles().start("testSparks", engine::StartMode::Continuous);
    rt_.particles().setUpdating(true);

    // A sound that does not ship: a logged no-op.
    rt_.audio().play(s.loadSound("sfx/testScene.mp3"));

    // Something that moves, so a running window shows the frame loop.
    auto spinner = s.newRect({}, 290, 450, 24, 24);
    spinner->setFillColor(200, 120, 255);
    // The lambda keeps its own copy of the spinner handle, because the local is gone once start()
    // returns. Six degrees a frame make a full turn in 60 frames.
    s.onFrame("spin", [spinner] { spinner->rotation += 6; });
}

}  // namespace zandrel::app
