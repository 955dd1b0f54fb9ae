/*
 * Builds the pictures of the opening, the clan intro and the ending in one story layer and runs
 * their tweens. A display call makes a fresh layer and returns its handles in a StoryScreen; the
 * matching animation call takes those handles. For the opening and ending, the last tween's
 * callback hands control on. Handles may be empty, and an animation without its main object starts
 * no tween and so calls nobody back. The intro's figure comes from the sprite module, which holds
 * its sheet, but its entrance runs in this class's scope and is cancelled when the story layer is
 * removed.
 */
#include "framing/StoryDisplayController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Tweens.h"
#include "framing/SpriteGameUIController.h"
#include "framing/StoryArt.h"
#include "framing/StoryController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

constexpr double kCentreX = 160;
constexpr double kCentreY = 240;
constexpr double kScreenW = 320;
constexpr double kScreenH = 480;
constexpr double kShrunkFigureScale = 0.1;

// Gives the position of the first match, which serves as the index into the story tables; an
// unknown id gives nothing instead of the end position.
template <class Ids>
std::optional<std::size_t> indexOf(const Ids& ids, const std::string& id) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return std::nullopt;
    return static_cast<std::size_t>(it - ids.begin());
}

}  // namespace

StoryDisplayController::StoryDisplayController(Game& game) : game_(game), scope_(game.rt(), "StoryDisplayController") {}

// The layer is made afresh for every sequence, so it goes whole; its
// animations go with it, and a late entrance or exit never calls back.
void StoryDisplayController::removeStoryDisplayed() {
    // The handle can outlast its layer; clearing it here leaves no stale handle behind.
    if (!storyLayer_.exists()) {
        storyLayer_ = {};
        return;
    }
    // The member is overwritten by the result of removeDisplayed, so this copy is what still
    // reaches the group for removeSelf.
    auto layer = storyLayer_;
    storyLayer_ = game_.displayController().removeDisplayed(layer);
    layer->removeSelf();
    // Stops every tween of this scope, the intro figure's entrance included, not just those on the
    // layer's pictures.
    scope_.cancelAll();
}

// Clearing an old story first matters for its tweens too: they are cancelled before the new
// sequence starts its own.
engine::Handle<engine::Group> StoryDisplayController::newStoryLayer() {
    if (storyLayer_.exists()) {
        scope_.log().line("StoryDisplayController: a story was still shown; it goes for the new one");
        removeStoryDisplayed();
    }
    storyLayer_ = scope_.newGroup();
    storyLayer_->name = "storyLayer";
    return storyLayer_;
}

engine::Handle<engine::Image> StoryDisplayController::picture(const std::string& path, double w, double h, double x,
                                                              double y, const char* name) {
    auto image = scope_.newImageRect(storyLayer_, path, w, h);
    image->x = x;
    image->y = y;
    image->name = name;
    return image;
}

engine::Handle<engine::Rect> StoryDisplayController::fullScreenRect(int r, int g, int b, int fillAlpha,
                                                                    const char* name) {
    auto rect = scope_.newRect(storyLayer_, kCentreX, kCentreY, kScreenW, kScreenH);
    rect->setFillColor(r, g, b, fillAlpha);
    rect->name = name;
    return rect;
}

// ---- Opening story ---------------------------------------------------------------

StoryScreen StoryDisplayController::displayPlayerClanStartStory(const std::string& character) {
    newStoryLayer();
    StoryScreen screen;
    const auto clan = indexOf(game_.constants().charNames(), character);
    const auto art = clan ? storyArt(*clan) : std::nullopt;
    // Both an unknown name and a character without art end here. The empty layer stays up, and the
    // empty picture makes the entrance do nothing.
    if (!art) {
        scope_.log().line("StoryDisplayController: no opening story for " + character);
        return screen;
    }
    screen.story = picture(std::string(art->opening), kScreenW, kScreenH, kCentreX, kCentreY, "storyPicture");
    return screen;
}

// The start pose is set at once, then held until the first tween begins at 400 ms.
void StoryDisplayController::animPlayerIntroStoryIn(engine::Handle<engine::Image> picture) {
    if (!picture.exists()) return;
    picture->xScale = picture->yScale = 0.4;
    picture->setAlpha(0);
    picture->rotation = 270;
    engine::TweenSpec in = engine::timed(300, 400);
    in.xScale = in.yScale = 1.1;
    in.alpha = 1;
    in.rotation = 0;
    scope_.to(picture, std::move(in));
    // The growth runs from 400 to 700 ms and this settling from 800 to 850; only then is the story
    // module called.
    engine::TweenSpec settle = engine::timed(50, 800);
    settle.xScale = settle.yScale = 1;
    settle.onComplete = [this] { game_.storyController().setupPlayerIntroStory(); };
    scope_.to(picture, std::move(settle));
}

// Swells for 50 ms, holds until 300, then shrinks and fades until 500 ms.
void StoryDisplayController::animPlayerIntroStoryOut(engine::Handle<engine::Image> picture) {
    if (!picture.exists()) return;
    engine::TweenSpec swell = engine::timed(50);
    swell.xScale = swell.yScale = 1.1;
    scope_.to(picture, std::move(swell));
    engine::TweenSpec away = engine::timed(200, 300);
    away.xScale = away.yScale = 0.1;
    away.alpha = 0;
    // The layer goes before the round continues, so whatever the round shows next does not meet
    // the old story.
    away.onComplete = [this] {
        removeStoryDisplayed();
        game_.gameController().checkGameRound();
    };
    scope_.to(picture, std::move(away));
}

// ---- Ending ---------------------------------------------------------------------

StoryScreen StoryDisplayController::displayPlayerClanEndStory(const std::string& character) {
    newStoryLayer();
    StoryScreen screen;
    const Constants& C = game_.constants();
    const auto clan = indexOf(C.charNames(), character);
    const auto art = clan ? storyArt(*clan) : std::nullopt;
    if (!art) {
        scope_.log().line("StoryDisplayController: no ending for " + character);
        return screen;
    }
    screen.story = picture(std::string(art->ending), kScreenW, kScreenH, kCentreX, kCentreY, "storyPicture");
    // Made after the picture and before the message, so it darkens the one and not the other. The
    // fill's 180 sets its strength; the object alpha of 0 keeps it hidden until the message comes.
    screen.blackOverlay = fullScreenRect(0, 0, 0, 180, "storyDarkOverlay");
    screen.blackOverlay->setAlpha(0);
    const std::string& mode = game_.gameController().returnGameMode();
    const auto modeIndex = indexOf(C.modeIds(), mode);
    // A mode without a message leaves msg empty; the ending still runs, as animPlayerEndStoryMsgIn
    // checks each handle.
    if (const auto message = modeIndex ? endingMessage(*modeIndex) : std::nullopt) {
        screen.msg = picture(std::string(*message), 299, 300, 165, kCentreY, "storyEndingMsg");
        screen.msg->setAlpha(0);
    } else {
        scope_.log().line("StoryDisplayController: no ending message for the mode \"" + mode + "\"");
    }
    // Made last, so that at full alpha it covers the picture, overlay and message.
    screen.flash = fullScreenRect(255, 255, 255, 255, "storyFlash");
    screen.flash->setAlpha(0);
    screen.state = 0;
    return screen;
}

void StoryDisplayController::animPlayerEndStoryIn(engine::Handle<engine::Image> picture) {
    if (!picture.exists()) return;
    picture->xScale = picture->yScale = 0.8;
    picture->setAlpha(0);
    engine::TweenSpec in = engine::timed(300);
    in.xScale = in.yScale = 1.1;
    in.alpha = 1;
    scope_.to(picture, std::move(in));
    // Starts 100 ms after the growth ends and finishes at 450 ms, when the story module takes
    // over.
    engine::TweenSpec settle = engine::timed(50, 400);
    settle.xScale = settle.yScale = 1;
    settle.onComplete = [this] { game_.storyController().setupPlayerEndStory(); };
    scope_.to(picture, std::move(settle));
}

void StoryDisplayController::animPlayerEndStoryMsgIn(engine::Handle<engine::Image> msg,
                                                     engine::Handle<engine::Rect> blackOverlay,
                                                     engine::Handle<engine::Rect> flash) {
    for (engine::Handle<engine::DisplayObject> shown :
         {engine::Handle<engine::DisplayObject>(msg), engine::Handle<engine::DisplayObject>(blackOverlay),
          engine::Handle<engine::DisplayObject>(flash)})
        if (shown.exists()) shown->setAlpha(1);
    // The callback hangs on the flash's fade, so without a flash the story module is not called.
    if (!flash.exists()) return;
    // The flash stays fully white for 50 ms, which hides the sudden change beneath it, and is gone
    // at 200 ms.
    engine::TweenSpec fade = engine::timed(150, 50);
    fade.alpha = 0;
    fade.onComplete = [this] { game_.storyController().setupPlayerEndStory(); };
    scope_.to(flash, std::move(fade));
}

// ---- Clan intro -----------------------------------------------------------------

// Bottom to top over the level: the band and the name plate, the speed
// lines, the HUD, then the figure, made last.
StoryScreen StoryDisplayController::displayIntroClanStory(const std::string& clan) {
    newStoryLayer();
    ParticlesController& particles = game_.particlesController();
    particles.createParticleGroup(ParticlesController::kSkillLayer);
    game_.gameDisplayController().bringHUDToFront();
    picture("story/introAnimBG.png", kScreenW, 222, kCentreX, kCentreY, "introBand");
    particles.displaySkillBGLineRays();
    particles.playSkillBGLineRays();
    const auto index = indexOf(game_.constants().charNames(), clan);
    if (const auto art = index ? storyArt(*index) : std::nullopt)
        picture(std::string(art->namePlate), 291, 81, kCentreX, 170, "introNamePlate");
    else
        scope_.log().line("StoryDisplayController: no name plate for " + clan);

    StoryScreen screen;
    const FigureSprite figure = game_.spriteGameUIController().createIntroEnemyClanSprites(clan);
    screen.clanChar = figure.sprite;
    if (figure.sprite.exists()) {
        // The rest scale must be read before the next line shrinks the figure, since the entrance
        // grows back to it. Without a figure it keeps its default of 1.
        screen.originScale = figure.sprite->xScale;
        figure.sprite->xScale = figure.sprite->yScale = kShrunkFigureScale;
        figure.sprite->x = kCentreX + figure.xOffset;
        figure.sprite->y = kCentreY + figure.yOffset;
    }
    return screen;
}

void StoryDisplayController::animIntroClanStoryIn(const StoryScreen& screen) {
    if (!screen.clanChar.exists()) return;
    engine::TweenSpec grow = engine::timed(300);
    // Overshoots by a fixed 0.1: a rest scale of 0.5 peaks at 0.6.
    grow.xScale = grow.yScale = screen.originScale + 0.1;
    scope_.to(screen.clanChar, std::move(grow));
    // The delay equals the growth's 300 ms, so the two tweens follow each other without
    // overlapping on the scale.
    engine::TweenSpec settle = engine::timed(50, 300);
    settle.xScale = settle.yScale = screen.originScale;
    scope_.to(screen.clanChar, std::move(settle));
}

}  // namespace zandrel
