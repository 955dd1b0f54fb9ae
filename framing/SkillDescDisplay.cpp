// The skill description board of CharacterDisplayController and its looping
// demo: one or two preview figures, the skill's icon popping up over them
// and, for Act Blur, the tapping hand; then the figures react, hold for
// three seconds, are put back and the next cycle begins.
#include <string>
#include <utility>

#include "boss/BossSpriteController.h"
#include "engine/Tweens.h"
#include "framing/CharacterArt.h"
#include "framing/CharacterDisplayController.h"
#include "framing/CharacterIds.h"
#include "framing/SpriteGameUIController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {

constexpr double kInGameRaise = 84;

// A cycle's steps.
constexpr double kLeadInMs = 500;
// Longer than any move a stage starts, so each has ended when the next step runs. A one-stage
// cycle takes 500 + 800 + 3000 = 4300 ms, a two-stage one 5100 ms.
constexpr double kStageMs = 800;
constexpr double kHoldMs = 3000;

// The actors' places between the boards.
constexpr double kFigureX = 160;
constexpr double kSecondFigureX = 190;
constexpr double kIconY = 185;
constexpr double kIconSize = 51;
constexpr double kInnerPeaceW = 52, kInnerPeaceH = 48;
constexpr double kInnerPeaceX = 198, kInnerPeaceY = 350;
constexpr double kInnerPeaceToX = 125, kInnerPeaceToY = 190;
constexpr double kHandFromFigure = 60;

// The moves.
constexpr double kPopMs = 100;
constexpr double kPopScale = 1.1;
constexpr double kFlyMs = 100;
constexpr double kDropBy = 80;
constexpr double kDropMs = 200;
constexpr double kJumpRise = 90, kJumpMs = 150;
constexpr double kJumpSettle = 80, kJumpSettleMs = 50;
constexpr double kJumpRest = 75;
constexpr double kPressBy = 30, kPressMs = 300;
constexpr double kFlickerEveryMs = 50, kFlickerRestoreMs = 25;
constexpr int kFlickers = 4;
constexpr engine::Rgb kFlickerTint{175, 1, 1};
constexpr engine::Rgb kNoTint{255, 255, 255};

// Must match the name of the sequence that createSkillIntroFlipSprites gives its figures.
const std::string kPlay = "play";

}  // namespace

// Opens the board for one skill, closing a running one first, and starts its demo. The returned
// area lies under everything else in the layer and is for the caller to wire.
engine::Handle<engine::Rect> CharacterDisplayController::displaySkillDesc(int skillNo, const std::string& character,
                                                                          bool inGame) {
    if (!demoStopped_) displaySkillDesc();
    // In a game the layer is made anew, so it goes on top of what has been drawn since the last
    // board closed, and the raise below starts from an unmoved layer.
    if (inGame) removeLayer(demoLayer_);
    if (!demoLayer_.exists()) {
        demoLayer_ = scope_.newGroup();
        demoLayer_->name = "charDemo";
    }
    // Cleared before the demo starts, because the flicker's callbacks do nothing while it is set.
    demoStopped_ = false;

    auto area = scope_.newRect(demoLayer_, 0, 0, 320, 480);
    area->setFillColor(0, 0, 0, 0);
    // Set before the position, so that 0, 0 means the corner of the area.
    area->setReferencePoint(engine::RefPoint::TopLeft);
    area->x = 0;
    area->y = 0;
    area->name = "skillDescArea";
    auto image = [this](const std::string& path, double w, double h, double x, double y) {
        auto img = scope_.newImageRect(demoLayer_, path, w, h);
        img->x = x;
        img->y = y;
        return img;
    };
    image("selectChars/descBoardTop.png", 224, 143, 160, 150)->name = "descBoardTop";
    // The actors are made between the two boards, and this order is what lets a figure sink behind
    // the bottom board or wait there for its jump.
    demoActors_ = createSkillDemo(skillNo, character);
    image("selectChars/descBoardBottom.png", 253, 116, 160, 275)->name = "descBoardBottom";
    const auto clan = clanIndexOf(game_.constants(), character);
    const std::string word = clan ? std::string(characterArt(*clan).skillWord) : std::string();
    const std::string number = std::to_string(skillNo);
    image("selectChars/skill" + word + "Title" + number + ".png", 167, 22, 160, 102)->name = "skillTitle";
    image("selectChars/skill" + word + "Desc" + number + ".png", 175, 66, 160, 274)->name = "skillDesc";
    if (inGame) {
        // The layer moves up by 84 and the area moves down by 84 within it, so the boards rise
        // while the area still starts at the top of the screen.
        demoLayer_->y -= kInGameRaise;
        area->y += kInGameRaise;
    }
    game_.displayController().bringBordersFront();
    animSkillDemo(skillNo, character, demoActors_);
    return area;
}

// Closes the board and leaves an empty layer ready for the next one.
void CharacterDisplayController::displaySkillDesc() {
    // Timers and tweens stop first, so that none of them runs on actors that are about to go.
    cancelSkillDemo();
    // Only the hand's own sheet goes: the board also opens over a paused boss
    // fight, whose objects share the boss sprite module's list.
    game_.bossSpriteController().removeObjSpriteSheet(demoActors_.hand);
    game_.spriteGameUIController().removeSkillIntroSpriteSheet();
    // The emptied layer gives way to a fresh, empty one on top.
    if (auto* layer = demoLayer_.get()) layer->removeChildren();
    removeLayer(demoLayer_);
    demoLayer_ = scope_.newGroup();
    demoLayer_->name = "charDemo";
    demoActors_ = {};
    demoStopped_ = true;
}

// Makes the actors a script asks for and leaves the other handles empty. Without a script it
// returns no actors at all, and animSkillDemo then does nothing.
CharacterDisplayController::SkillDemoActors CharacterDisplayController::createSkillDemo(int skillNo,
                                                                                        const std::string& character) {
    const auto clan = clanIndexOf(game_.constants(), character);
    const SkillDemoScript* script = clan ? skillDemoScript(*clan, skillNo) : nullptr;
    if (!script) return {};
    SpriteGameUIController& figures = game_.spriteGameUIController();
    engine::Sprites& sprites = game_.rt().sprites();

    auto figure = [&](std::string_view kind, int frame, double x, const std::string& name) {
        auto sprite = figures.createSkillIntroFlipSprites(std::string(kind));
        // The figure is created without a parent, so it has to be put into the layer here.
        demoLayer_->insert(sprite);
        sprite->x = x;
        sprite->y = script->y;
        sprite->name = name;
        // The figure arrives prepared on its first frame, so only another frame needs setting.
        if (frame != 1) sprites.setFrame(sprite, frame);
        return sprite;
    };
    auto icon = [&](engine::Handle<engine::Sprite> over, const std::string& name) {
        auto img = scope_.newImageRect(demoLayer_, std::string(script->icon), kIconSize, kIconSize);
        // Reads the figure's place, so the figure must exist first. With the default offsets, a
        // figure at 160 - 12 = 148 gets its icon at 158.
        img->x = over->x + script->iconOffset;
        img->y = kIconY;
        img->name = name;
        img->setAlpha(0);
        return img;
    };

    // Bottom to top: figure 1, its icon, the hand, figure 2, its icon.
    SkillDemoActors actors;
    const double x1 = kFigureX + script->dx;
    actors.sprite1 = figure(script->sprite1, script->sprite1Frame, x1, "skillDemoSprite1");
    // This icon waits at a place of its own, whatever the figure's x, and stays hidden until the
    // Fly move.
    if (script->innerPeace) {
        actors.icon1 = scope_.newImageRect(demoLayer_, std::string(script->icon), kInnerPeaceW, kInnerPeaceH);
        actors.icon1->x = kInnerPeaceX;
        actors.icon1->y = kInnerPeaceY;
        actors.icon1->name = "skillDemoIcon1";
        actors.icon1->setAlpha(0);
    } else {
        actors.icon1 = icon(actors.sprite1, "skillDemoIcon1");
    }
    if (script->hand) {
        actors.hand = game_.bossSpriteController().createHandTapSprites();
        demoLayer_->insert(actors.hand);
        // For Act Blur this is 148 + 60 = 208, from where the press slides to 178.
        actors.hand->x = x1 + kHandFromFigure;
        actors.hand->y = kIconY;
        actors.hand->name = "skillDemoHand";
        actors.hand->setAlpha(1);
        sprites.setFrame(actors.hand, 1);
    }
    if (!script->sprite2.empty()) {
        actors.sprite2 = figure(script->sprite2, script->sprite2Frame, kSecondFigureX, "skillDemoSprite2");
        actors.icon2 = icon(actors.sprite2, "skillDemoIcon2");
    }
    return actors;
}

// Plays one cycle as a chain of timers, each step setting the next, and the hold's end starts the
// method again. The callbacks copy the handles, and the script pointer stays valid because the
// table is static. The chain runs until cancelSkillDemo breaks it.
void CharacterDisplayController::animSkillDemo(int skillNo, const std::string& character,
                                               const SkillDemoActors& actors) {
    const auto clan = clanIndexOf(game_.constants(), character);
    const SkillDemoScript* script = clan ? skillDemoScript(*clan, skillNo) : nullptr;
    if (!script || !actors.sprite1.exists()) return;

    auto holdEnd = [this, skillNo, character, actors, script] {
        // The actors are put back before the new cycle, whose moves start from wherever they
        // stand.
        runDemoMoves(script->reset, actors);
        animSkillDemo(skillNo, character, actors);
    };
    auto firstStageEnd = [this, actors, script, holdEnd] {
        runDemoMoves(script->firstStage, actors);
        if (!script->twoStage()) {
            // A one-stage demo goes straight to its hold. It can share this slot with the second
            // stage, since a script takes only one of the two branches.
            demoSecondStageOrHold_.set(scope_.after(kHoldMs, holdEnd));
            return;
        }
        demoSecondStageOrHold_.set(scope_.after(kStageMs, [this, actors, script, holdEnd] {
            runDemoMoves(script->secondStage, actors);
            demoTwoStageHold_.set(scope_.after(kHoldMs, holdEnd));
        }));
    };
    demoLeadIn_.set(scope_.after(kLeadInMs, [this, actors, script, firstStageEnd] {
        runDemoMoves(script->leadIn, actors);
        demoFirstStage_.set(scope_.after(kStageMs, firstStageEnd));
    }));
}

// Stops every timer and tween of the demo, whichever step it has reached. Any new slot for the
// demo has to join this list, or its callback could outlive the board.
void CharacterDisplayController::cancelSkillDemo() {
    for (engine::TimerSlot* slot : {&demoLeadIn_, &demoFirstStage_, &demoSecondStageOrHold_, &demoTwoStageHold_,
                                    &demoFlicker_, &demoFlickerRestore_})
        slot->cancel();
    for (engine::TweenId& id : demoTweens_) {
        scope_.cancel(id);
        id = {};
    }
}

// Keeps one tween for each role: a new one cancels the one it replaces. Tweens that are meant to
// run together or in turn therefore need different roles.
void CharacterDisplayController::setDemoTween(DemoTween role, engine::TweenId id) {
    scope_.cancel(demoTweens_[role]);
    demoTweens_[role] = id;
}

// Starts the moves in list order without waiting for any to finish, so the tweens of one list
// overlap. Most moves work from the actor's current place, which is why the resets must give back
// the exact distances.
void CharacterDisplayController::runDemoMoves(const std::vector<DemoStep>& moves, const SkillDemoActors& a) {
    engine::Sprites& sprites = game_.rt().sprites();
    const auto bothFigures = [&](auto&& fn) {
        for (auto sprite : {a.sprite1, a.sprite2})
            if (sprite.exists()) fn(sprite);
    };
    for (const DemoStep& step : moves) {
        switch (step.move) {
            case DemoMove::Pop:
                popIcon(a.icon1, IconPop, IconSettle);
                popIcon(a.icon2, Icon2Pop, Icon2Settle);
                break;
            case DemoMove::Fly: {
                a.icon1->setAlpha(1);
                // The icon was made below the bottom board, so it has to come forward to be seen
                // flying up from y 350 to 190.
                a.icon1->toFront();
                engine::TweenSpec fly = engine::timed(kFlyMs);
                fly.x = kInnerPeaceToX;
                fly.y = kInnerPeaceToY;
                // Borrows the pop's role, which is free because the Inner Peace script has no Pop.
                setDemoTween(IconPop, scope_.to(a.icon1, std::move(fly)));
                break;
            }
            case DemoMove::Flicker:
                flicker(a.sprite1);
                break;
            case DemoMove::HideIcons:
                a.icon1->setAlpha(0);
                a.icon2->setAlpha(0);
                break;
            case DemoMove::HideHand:
                a.hand->setAlpha(0);
                break;
            case DemoMove::Play:
                bothFigures([&](auto sprite) { sprites.play(sprite); });
                break;
            case DemoMove::Drop:
                bothFigures([&](auto sprite) {
                    engine::TweenSpec drop = engine::timed(kDropMs);
                    // A figure at 185 sinks to 265, and UndoDrop takes the same 80 off again.
                    drop.y = sprite->y + kDropBy;
                    // Each figure has its own role; with a shared one, the second drop would
                    // cancel the first.
                    setDemoTween(sprite == a.sprite1 ? Sprite1Move : Sprite2Move, scope_.to(sprite, std::move(drop)));
                });
                break;
            case DemoMove::Jump:
                jump(a.sprite1);
                break;
            case DemoMove::Press: {
                engine::TweenSpec press = engine::timed(kPressMs);
                press.x = a.hand->x - kPressBy;
                // The pressed frame shows only once the slide has ended; HandHome sets frame 1
                // again.
                press.onComplete = [this, hand = a.hand] { game_.rt().sprites().setFrame(hand, 2); };
                setDemoTween(HandMove, scope_.to(a.hand, std::move(press)));
                break;
            }
            case DemoMove::ShowFrame:
                sprites.setFrame(a.sprite1, step.frame);
                a.sprite1->x += step.dx;
                break;
            case DemoMove::Rewind:
                // Preparing the sequence again returns the figure to its first frame, ready for
                // the next Play.
                bothFigures([&](auto sprite) { sprites.prepare(sprite, kPlay); });
                break;
            case DemoMove::UndoDrop:
                bothFigures([&](auto sprite) { sprite->y -= kDropBy; });
                break;
            case DemoMove::UndoJump:
                // Adds the jump's final rise, not its peak: 185 + 75 = 260.
                a.sprite1->y += kJumpRest;
                break;
            case DemoMove::IconHome:
                a.icon1->x = kInnerPeaceX;
                a.icon1->y = kInnerPeaceY;
                break;
            case DemoMove::HandHome:
                sprites.setFrame(a.hand, 1);
                a.hand->setAlpha(1);
                // Gives back the 30 of the press, so 178 becomes 208 again.
                a.hand->x += kPressBy;
                break;
        }
    }
}

// Chains two tweens by delay: the icon fades in and swells to 1.1 in 100 ms, and the second tween
// waits those 100 ms before settling it to 1. An icon that does not exist, as in a demo with one
// figure, is skipped.
void CharacterDisplayController::popIcon(engine::Handle<engine::Image> icon, DemoTween pop, DemoTween settle) {
    if (!icon.exists()) return;
    engine::TweenSpec swell = engine::timed(kPopMs);
    swell.alpha = 1;
    swell.xScale = swell.yScale = kPopScale;
    setDemoTween(pop, scope_.to(icon, std::move(swell)));
    engine::TweenSpec back = engine::timed(kPopMs, kPopMs);
    back.xScale = back.yScale = 1;
    setDemoTween(settle, scope_.to(icon, std::move(back)));
}

// From 260 the figure rises to 170 in 150 ms, falls back to 180 in 50 ms and is then set to 185.
void CharacterDisplayController::jump(engine::Handle<engine::Sprite> sprite) {
    const double y0 = sprite->y;
    engine::TweenSpec rise = engine::timed(kJumpMs);
    rise.y = y0 - kJumpRise;
    setDemoTween(Sprite1Move, scope_.to(sprite, std::move(rise)));
    engine::TweenSpec settle = engine::timed(kJumpSettleMs, kJumpMs);
    settle.y = y0 - kJumpSettle;
    // Uses the starting y, so the figure ends exactly 75 up, the distance UndoJump takes back.
    settle.onComplete = [sprite, y0] { sprite->y = y0 - kJumpRest; };
    // The settle takes the second figure's role, because under Sprite1Move it would cancel the
    // rise. The scripts that jump have one figure, so the role is free.
    setDemoTween(Sprite2Move, scope_.to(sprite, std::move(settle)));
}

// Tints the figure at 50, 100, 150 and 200 ms and clears each tint 25 ms later. One restore slot
// is enough, since each restore is due before the next tint. The last falls at 225 ms, well inside
// the 800 ms stage.
void CharacterDisplayController::flicker(engine::Handle<engine::Sprite> sprite) {
    demoFlicker_.set(scope_.every(kFlickerEveryMs, kFlickers, [this, sprite](int) {
        if (demoStopped_) return;
        sprite->tint = kFlickerTint;
        demoFlickerRestore_.set(scope_.after(kFlickerRestoreMs, [this, sprite] {
            if (!demoStopped_) sprite->tint = kNoTint;
        }));
    }));
}

}  // namespace zandrel
