/*
 * Builds the tutorial and card screens, animates them in and out, and takes them down. A display
 * method fills a fresh layer and returns handles to its parts, which TutorialController keeps and
 * passes back for slide changes and animations. Tutorials share one layer member, and cards use
 * one of two others, so a screen has to be built before its slides or sprites can be replaced. The
 * end of a tutorial's entrance calls back into TutorialController to arm taps. The end of an exit
 * removes the layer first and then hands control to GameController.
 */
#include "framing/TutorialDisplayController.h"

#include "boss/BossSpriteController.h"
#include "engine/Sprites.h"
#include "engine/Tweens.h"
#include "framing/TutorialArt.h"
#include "framing/TutorialController.h"
#include "game/GameController.h"
#include "game/SpriteController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {

// This goes into the rectangle's fill, while the fades change the object's own alpha. Fading the
// overlay in to 1 therefore brings back this tint, not solid black.
constexpr int kOverlayAlpha = 180;
// The place of his feet before the hop. From y 360 the controller lifts him to 270 and settles him
// at 280.
constexpr double kCoWorkerX = 150, kCoWorkerY = 360, kCoWorkerScale = 0.9;
// A slide placed at x 160 starts at -340, overshoots to 180 and comes back to 160. On the way out
// it heads for x 800, well past the 320 wide screen.
constexpr double kSlideInFrom = 500, kOvershoot = 20, kOffScreenX = 800;
// The overlay's fade out also times the exit: its completion removes the layer, so it must outlast
// the slide's own way out, which takes 300 ms.
constexpr double kFadeMs = 500;
constexpr double kObjInMs = 100;

// The delay counts from the moment the tween is started, so several moves of one object can be
// handed over at once and still run one after another.
engine::TweenSpec moveX(double x, double time, double delay = 0) {
    engine::TweenSpec spec = engine::timed(time, delay);
    spec.x = x;
    return spec;
}

engine::TweenSpec fadeTo(double alpha, double time) {
    engine::TweenSpec spec = engine::timed(time);
    spec.alpha = alpha;
    return spec;
}

}  // namespace

TutorialDisplayController::TutorialDisplayController(Game& game)
    : game_(game), scope_(game.rt(), "TutorialDisplayController") {}

// ---- Building blocks ----------------------------------------------------------

// Layers are made afresh for each screen, so the old one goes whole.
engine::Handle<engine::Group> TutorialDisplayController::newLayer(engine::Handle<engine::Group>& layer,
                                                                  const std::string& name) {
    // The layer comes in by reference, so the class's own member is replaced here, and whatever
    // the old screen had in its group goes with it.
    layer->removeSelf();
    layer = scope_.newGroup();
    layer->name = name;
    return layer;
}

engine::Handle<engine::Image> TutorialDisplayController::image(engine::Handle<engine::Group> layer,
                                                               const std::string& path, double w, double h,
                                                               double x, double y, const std::string& name) {
    auto img = scope_.newImageRect(layer, path, w, h);
    img->x = x;
    img->y = y;
    img->name = name;
    return img;
}

engine::Handle<engine::Rect> TutorialDisplayController::fullScreenRect(engine::Handle<engine::Group> layer,
                                                                       int alpha, const std::string& name) {
    // The position is the centre, so this covers x 0 to 320 and y 0 to 480. With a fill alpha of 0
    // it cannot be seen but keeps its own object alpha; the tap areas are made this way.
    auto rect = scope_.newRect(layer, 160, 240, 320, 480);
    rect->setFillColor(0, 0, 0, alpha);
    rect->name = name;
    return rect;
}

engine::Handle<engine::Image> TutorialDisplayController::continueText(engine::Handle<engine::Group> layer) {
    // Tutorials keep the returned handle, because the controller hides the text while the player
    // has to act; cards drop it and let it go with the layer.
    return image(layer, "tutorial/tutContinueText.png", 90, 55, 270, 447, "tutContinue");
}

engine::Handle<engine::Sprite> TutorialDisplayController::coWorker(int frame) {
    // Made in slot 1, the same slot the controller later asks for when it creates his death
    // sprite.
    auto sprite = game_.spriteController().createEnemyFlip("enemy", "normal", 1).sprite;
    // An empty handle tells the caller that there is no co-worker; applyTutSkillOnEnemy tests for
    // this.
    if (!sprite.exists()) return {};
    // Set before the position, so that x and y below mean his feet and the scaling leaves them on
    // the ground.
    sprite->setReferencePoint(engine::RefPoint::BottomCenter);
    sprite->scale(kCoWorkerScale, kCoWorkerScale);
    sprite->ints["spawnPt"] = 1;
    // He stays unseen until the controller sets his alpha to 1, just before the hop.
    sprite->setAlpha(0);
    sprite->x = kCoWorkerX;
    sprite->y = kCoWorkerY;
    sprite->name = "tutCoWorker";
    // The overlay is the layer's first child, so index 2 puts him right above it. Everything added
    // later, the scenery included, is drawn over him, which is why he seems to come up from behind
    // it.
    tutorialLayer_->insertAt(2, sprite);
    // Frame 6 is the one onStab accepts. Tutorials 1 and 6 start him there; tutorial 2 starts him
    // on frame 1, so he must be turned before a stab counts.
    game_.rt().sprites().setFrame(sprite, frame);
    return sprite;
}

engine::Handle<engine::Sprite> TutorialDisplayController::hand(double x, double y) {
    auto sprite = game_.bossSpriteController().createHandTapSprites();
    if (!sprite.exists()) return {};
    // Goes on top of what the layer holds at this moment; slides added later cover it.
    tutorialLayer_->insert(sprite);
    sprite->x = x;
    sprite->y = y;
    // Hidden until the controller shows it on slide 2.
    sprite->setAlpha(0);
    sprite->name = "tutHand";
    return sprite;
}

// ---- Tutorials ------------------------------------------------------------------

// Every tutorial screen opens on a fresh tutorial layer under the dark
// overlay, with the co-worker standing in that frame.
engine::Handle<engine::Group> TutorialDisplayController::openTutorial(TutorialBuild& out, int coWorkerFrame) {
    // The layer has to be in tutorialLayer_ before coWorker runs, since he is inserted through
    // that member, and the overlay has to be there for his index 2 to be right.
    auto layer = newLayer(tutorialLayer_, "tutorialLayer");
    out.screen.blackOverlay = fullScreenRect(layer, kOverlayAlpha, "tutOverlay");
    out.coWorker = coWorker(coWorkerFrame);
    return layer;
}

// The scenery stays hidden until its slide brings it in.
engine::Handle<engine::Image> TutorialDisplayController::tutorialBg(engine::Handle<engine::Group> layer) {
    // Being 180 high and centred on y 329, it spans 239 to 419. It lies over his feet both at 360
    // and, after the hop, at 280.
    auto bg = image(layer, "inGame/normalBg4.png", 320, 180, 160, 329, "tutBg");
    bg->setAlpha(0);
    return bg;
}

// Every tutorial screen closes on its first slide and the continue text,
// then the hand where it shows one (above the first slide, below the later
// ones), all under the borders.
void TutorialDisplayController::closeTutorial(TutorialScreen& s, engine::Handle<engine::Group> layer, int tutorial,
                                              std::optional<engine::Point> handAt) {
    // There is no earlier slide to remove, hence the empty handle. The text is built after this
    // slide and so lies above it.
    s.tutSlide = nextSlide(tutorial, 1, {});
    s.textImg = continueText(layer);
    // Tutorial 6 passes no place, so its hand handle stays empty.
    if (handAt) s.hand = hand(handAt->x, handAt->y);
    // Done last, after the new layer and its parts exist, so that nothing just built covers the
    // borders.
    game_.displayController().bringBordersFront();
}

TutorialBuild TutorialDisplayController::displayTutorial1() {
    TutorialBuild out;
    TutorialScreen& s = out.screen;
    auto layer = openTutorial(out, 6);
    s.hitarea = fullScreenRect(layer, 0, "tutHitarea");
    s.bg = tutorialBg(layer);
    // The hand waits where it will tap; s refers to out.screen, so what is filled in here is
    // returned with out.
    closeTutorial(s, layer, 1, engine::Point{175, 240});
    return out;
}

TutorialBuild TutorialDisplayController::displayTutorial2() {
    TutorialBuild out;
    TutorialScreen& s = out.screen;
    // Frame 1 is not his back: the swipe has to turn him first.
    auto layer = openTutorial(out, 1);
    s.hitarea = fullScreenRect(layer, 0, "tutHitarea");
    // Above the hit area, but it takes nothing until the controller arms it.
    s.enemyHitarea = scope_.newRect(layer, 160, 280, 320, 200);
    // The area spans the full width and y 180 to 380, around his feet at 280 after the hop.
    s.enemyHitarea->setFillColor(0, 0, 0, 0);
    s.enemyHitarea->name = "tutSwipeArea";
    s.bg = tutorialBg(layer);
    // The start of the hand's sweep: the controller moves it 100 to the right, from 120 to 220,
    // and starts over until he has turned.
    closeTutorial(s, layer, 2, engine::Point{120, 240});
    return out;
}

TutorialBuild TutorialDisplayController::displayTutorial6() {
    TutorialBuild out;
    TutorialScreen& s = out.screen;
    auto layer = openTutorial(out, 6);
    s.bg = tutorialBg(layer);
    s.skillBtn = image(layer, "hud/skillBtnOver.png", 85, 72, 190, 444, "tutSkillBtn");
    // The controller fades the button in as the tutorial opens; the pause button below waits for
    // slide 3.
    s.skillBtn->setAlpha(0);
    s.pauseBtn = image(layer, "hud/pauseBtn.png", 45, 50, 298, 25, "tutPauseBtn");
    s.pauseBtn->setAlpha(0);
    s.skillIcon = image(layer, "hud/skillIconSmokeBomb.png", 52, 48, 188, 438, "tutSkillIcon");
    // Built after the buttons and so above them. The controller hides it at the start, leaving the
    // skill button free for the first touch, and shows it again once the skill has hit.
    s.hitarea = fullScreenRect(layer, 0, "tutHitarea");
    closeTutorial(s, layer, 6);
    return out;
}

// A new slide lies above everything built before it, the hand included.
engine::Handle<engine::Image> TutorialDisplayController::nextSlide(int tutorial, int slideNo,
                                                                   engine::Handle<engine::Image> current) {
    const TutorialSlideArt* art = tutorialSlideArt(tutorial, slideNo);
    // Checked before the old slide is removed: for an unknown pair or without a layer, the current
    // slide stays up and the caller gets an empty handle.
    if (!art || !tutorialLayer_.exists()) return {};
    current->removeSelf();
    return image(tutorialLayer_, std::string(art->path), art->width, art->height, art->x, art->y, "tutSlide");
}

engine::Handle<engine::Image> TutorialDisplayController::updateTutorial1(int slideNo,
                                                                         engine::Handle<engine::Image> current) {
    // Slide 1 belongs to closeTutorial, so lower numbers are turned away here with the current
    // slide left alone. Numbers above 3 get no art in nextSlide and end the same way.
    return slideNo >= 2 ? nextSlide(1, slideNo, current) : engine::Handle<engine::Image>{};
}

engine::Handle<engine::Image> TutorialDisplayController::updateTutorial2(int slideNo,
                                                                         engine::Handle<engine::Image> current) {
    return slideNo >= 2 ? nextSlide(2, slideNo, current) : engine::Handle<engine::Image>{};
}

engine::Handle<engine::Image> TutorialDisplayController::updateTutorial6(int slideNo,
                                                                         engine::Handle<engine::Image> current) {
    return slideNo >= 2 ? nextSlide(6, slideNo, current) : engine::Handle<engine::Image>{};
}

void TutorialDisplayController::replaceNewSprites(engine::Handle<engine::Sprite> sprite, double x, double y,
                                                  double scale) {
    // The controller calls this with the death sprite and the co-worker's last place and scale. If
    // the layer is already gone, there is nothing to put it on.
    if (!sprite.exists() || !tutorialLayer_.exists()) return;
    sprite->setReferencePoint(engine::RefPoint::BottomCenter);
    sprite->x = x;
    sprite->y = y;
    // He was scaled evenly, so his xScale serves for both axes.
    sprite->xScale = sprite->yScale = scale;
    // The co-worker's own depth: above the overlay and still behind the scenery.
    tutorialLayer_->insertAt(2, sprite);
}

void TutorialDisplayController::animObjIn(engine::Handle<engine::DisplayObject> obj) {
    // Changes alpha only; an object whose isVisible is false would stay unseen.
    scope_.to(obj, fadeTo(1, kObjInMs));
}

// ---- Entrances and exits ------------------------------------------------------

void TutorialDisplayController::animTutorialIn(engine::Handle<engine::Image> slide,
                                               engine::Handle<engine::Rect> overlay) {
    // Read before the slide is shifted: the place given by its art is where the entrance must end.
    const double place = slide->x;
    slide->x = place - kSlideInFrom;
    overlay->setAlpha(0);
    scope_.to(overlay, fadeTo(1, kFadeMs));
    scope_.to(slide, moveX(place + kOvershoot, 300, 600));
    engine::TweenSpec settle = moveX(place, 100, 1000);
    // Runs at 1100 ms, when the slide stands still. The hit area gets its first tap listener here,
    // so earlier taps cannot skip a slide; in tutorial 6 the skill may have moved things on before
    // that.
    settle.onComplete = [this] { game_.tutorialController().setupTutorial(); };
    scope_.to(slide, settle);
}

void TutorialDisplayController::animTutorialOut(const std::string& kind, engine::Handle<engine::Image> slide,
                                                engine::Handle<engine::Rect> overlay) {
    // A short pull back of 20 to the left by 100 ms, a pause, then off to the right from 200 to
    // 300 ms.
    scope_.to(slide, moveX(slide->x - kOvershoot, 100));
    scope_.to(slide, moveX(kOffScreenX, 100, 200));
    engine::TweenSpec fade = fadeTo(0, kFadeMs);
    // The kind is copied into the callback, since the string passed in may be gone when the fade
    // ends 500 ms later.
    fade.onComplete = [this, kind] {
        // The layer goes before the round is started or resumed, so no part of the tutorial lies
        // over the running game.
        removeTutorialDisplayed();
        GameController& run = game_.gameController();
        if (kind == "beforeLvl")
            run.saveTutAndStartGame();
        else if (kind == "duringLvl")
            run.resumeGameFromTut();
    };
    scope_.to(overlay, fade);
}

void TutorialDisplayController::animTutorial2In(engine::Handle<engine::Image> picture,
                                                engine::Handle<engine::Image> title,
                                                engine::Handle<engine::Rect> overlay) {
    // The same path as a tutorial slide, but with no callback at the end: playCard arms the tap
    // with a timer of its own.
    const double place = picture->x;
    picture->x = place - kSlideInFrom;
    overlay->setAlpha(0);
    title->setAlpha(0);
    scope_.to(overlay, fadeTo(1, kFadeMs));
    scope_.to(title, fadeTo(1, kFadeMs));
    scope_.to(picture, moveX(place + kOvershoot, 300, 600));
    scope_.to(picture, moveX(place, 100, 1000));
}

void TutorialDisplayController::animTutorial2Out(const std::string& kind, engine::Handle<engine::Image> picture,
                                                 engine::Handle<engine::Image> title,
                                                 engine::Handle<engine::Rect> overlay) {
    scope_.to(picture, moveX(picture->x - kOvershoot, 100));
    scope_.to(picture, moveX(kOffScreenX, 100, 200));
    scope_.to(title, fadeTo(0, kFadeMs));
    engine::TweenSpec fade = fadeTo(0, kFadeMs);
    fade.onComplete = [this, kind] {
        // Both branches are members of one type, so the choice stays a reference and the chosen
        // member itself is emptied. The kind must match the layer displayCard drew on, or the card
        // would stay on screen.
        removeCardDisplayed(kind == "clan" ? clanCardLayer_ : bossCardLayer_);
        // Clan and boss cards both go on through the same call that the gates make when no card is
        // due.
        game_.gameController().checkGameType();
    };
    scope_.to(overlay, fade);
}

// ---- Cards ----------------------------------------------------------------------

TutorialScreen TutorialDisplayController::displayCard(const TutorialCardArt& art) {
    // The art's clan flag alone picks the layer, and also the slightly larger sizes below.
    auto layer = art.clan ? newLayer(clanCardLayer_, "clanCardLayer") : newLayer(bossCardLayer_, "bossCardLayer");
    TutorialScreen s;
    s.blackOverlay = fullScreenRect(layer, kOverlayAlpha, "tutOverlay");
    // Lies above the overlay and under the title and picture. It exists from the start but has no
    // listener until the controller's timer adds one.
    s.hitarea = fullScreenRect(layer, 0, "tutHitarea");
    const double titleW = art.clan ? 227 : 224, titleH = art.clan ? 75 : 72;
    const double pictureW = art.clan ? 311 : 310, pictureH = art.clan ? 378 : 376;
    s.tutTitle = image(layer, std::string(art.title), titleW, titleH, 160, 50, "tutTitle");
    s.tutSlide = image(layer, std::string(art.picture), pictureW, pictureH, 156, 292, "tutSlide");
    continueText(layer);
    game_.displayController().bringBordersFront();
    return s;
}

// The number is the clan index; it must name the same clan as the entry in the controller's opener
// tables that leads here.
TutorialScreen TutorialDisplayController::displayOldBirdTutorial() { return displayCard(clanCardArt(0)); }
TutorialScreen TutorialDisplayController::displayShadowTutorial() { return displayCard(clanCardArt(1)); }
TutorialScreen TutorialDisplayController::displayTwoFaceTutorial() { return displayCard(clanCardArt(2)); }
TutorialScreen TutorialDisplayController::displayPretenderTutorial() { return displayCard(clanCardArt(3)); }
TutorialScreen TutorialDisplayController::displayBimboTutorial() { return displayCard(clanCardArt(4)); }
TutorialScreen TutorialDisplayController::displayHypocriteTutorial() { return displayCard(clanCardArt(5)); }
// Shares bossCardLayer_ with the boss cards.
TutorialScreen TutorialDisplayController::displayBonusTutorial() { return displayCard(bonusCardArt()); }
TutorialScreen TutorialDisplayController::displayOldBirdBossTutorial() { return displayCard(bossCardArt(0)); }
TutorialScreen TutorialDisplayController::displayShadowBossTutorial() { return displayCard(bossCardArt(1)); }
TutorialScreen TutorialDisplayController::displayTwoFaceBossTutorial() { return displayCard(bossCardArt(2)); }
TutorialScreen TutorialDisplayController::displayPretenderBossTutorial() { return displayCard(bossCardArt(3)); }
TutorialScreen TutorialDisplayController::displayBimboBossTutorial() { return displayCard(bossCardArt(4)); }
TutorialScreen TutorialDisplayController::displayHypocriteBossTutorial() { return displayCard(bossCardArt(5)); }

// ---- Removal --------------------------------------------------------------------

// The hand's sheet goes with the object sheets, so nothing of a hand still
// tapping outlives its layer.
void TutorialDisplayController::removeTutorialDisplayed() {
    game_.bossSpriteController().removeAllObjSpriteSheets();
    game_.displayController().removeDisplayed(tutorialLayer_);
    tutorialLayer_->removeSelf();
    // With the member empty, a late nextSlide or replaceNewSprites returns without drawing
    // anything.
    tutorialLayer_.reset();
}

// Taken by reference so that the caller's member, not a copy of the handle, is emptied at the end.
void TutorialDisplayController::removeCardDisplayed(engine::Handle<engine::Group>& layer) {
    game_.displayController().removeDisplayed(layer);
    layer->removeSelf();
    layer.reset();
}

}  // namespace zandrel
