// The three tutorials: their slides, the co-worker's hop, the hand's hint,
// the turning swipe, the stab and the combo skill's hit. The gates and the
// cards live in TutorialCards.cpp.
#include "framing/TutorialController.h"

#include "boss/BossSpriteController.h"
#include "engine/Sprites.h"
#include "engine/Tweens.h"
#include "framing/TutorialDisplayController.h"
#include "game/GameDisplayController.h"
#include "game/SpriteController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {

constexpr const char* kHitareaKey = "tutHitarea";
constexpr const char* kStabKey = "tutStab";
constexpr const char* kSwipeKey = "tutSwipe";
constexpr const char* kSkillKey = "tutSkill";

constexpr int kBackFrame = 6;
constexpr double kHandTapX = 175, kHandTapY = 240;
constexpr double kSweepDistance = 100;

}  // namespace

TutorialController::TutorialController(Game& game)
    : game_(game), scope_(game.rt(), "TutorialController"), timers_(scope_), sweep_(scope_) {}

void TutorialController::afterMs(double ms, std::function<void()> fn) { timers_.add(scope_.after(ms, std::move(fn))); }

// ---- Opening and the slides ------------------------------------------------------

void TutorialController::openTutorial(const TutorialBuild& build, const std::string& kind) {
    endTutorial();
    screen_ = build.screen;
    coWorker_ = build.coWorker;
    kind_ = kind;
    slideCount_ = 0;
    toStab_ = 0;
}

void TutorialController::playTutorial1() {
    TutorialDisplayController& display = game_.tutorialDisplayController();
    openTutorial(display.displayTutorial1(), "start");
    display.animTutorialIn(screen_.tutSlide, screen_.blackOverlay);
}

void TutorialController::playTutorial2() {
    TutorialDisplayController& display = game_.tutorialDisplayController();
    openTutorial(display.displayTutorial2(), "tut2");
    display.animTutorialIn(screen_.tutSlide, screen_.blackOverlay);
}

// The skill button takes the first touch, even while slide 1 still enters;
// the hit area stays hidden until the skill has hit.
void TutorialController::playTutorial6() {
    TutorialDisplayController& display = game_.tutorialDisplayController();
    openTutorial(display.displayTutorial6(), "tut6");
    screen_.hitarea->isVisible = false;
    coWorker_->setAlpha(1);
    screen_.textImg->isVisible = false;
    display.animObjIn(screen_.bg);
    hop();
    scope_.onTouch(screen_.skillBtn, kSkillKey, [this](const engine::TouchEvent&) { return onSkillBtnTouch(); });
    display.animTutorialIn(screen_.tutSlide, screen_.blackOverlay);
    display.animObjIn(screen_.skillBtn);
}

void TutorialController::setupTutorial() {
    if (kind_.empty() || kind_ == "card") return;
    // The combo skill may already have moved the tutorial on.
    if (slideCount_ < 1) slideCount_ = 1;
    scope_.onTap(screen_.hitarea, kHitareaKey, [this](const engine::TapEvent&) { return onHitareaTap(); });
}

engine::Handle<engine::Image> TutorialController::nextSlide(int slideNo) {
    TutorialDisplayController& display = game_.tutorialDisplayController();
    if (kind_ == "start") return display.updateTutorial1(slideNo, screen_.tutSlide);
    if (kind_ == "tut2") return display.updateTutorial2(slideNo, screen_.tutSlide);
    return display.updateTutorial6(slideNo, screen_.tutSlide);
}

// Each slide takes one tap; the counter says which step it is.
engine::Result TutorialController::onHitareaTap() {
    TutorialDisplayController& display = game_.tutorialDisplayController();
    if (kind_ == "tut6") {
        if (slideCount_ == 2) {
            slideCount_ = 3;
            screen_.tutSlide = nextSlide(3);
            display.animObjIn(screen_.pauseBtn);
        } else if (slideCount_ == 3) {
            slideCount_ = 4;
            duringLvlTutOut();
        }
        return engine::Result::Stop;
    }
    if (slideCount_ == 1) {
        slideCount_ = 2;
        showCoWorker();
    } else if (slideCount_ == 3) {
        slideCount_ = 4;
        beforeLvlTutOut();
    }
    return engine::Result::Stop;
}

// Slide 2 of tutorials 1 and 2: the co-worker hops up from behind the
// scenery; a moment later the hand shows how to stab him (tutorial 1) or
// the swipe area listens (tutorial 2).
void TutorialController::showCoWorker() {
    TutorialDisplayController& display = game_.tutorialDisplayController();
    const bool swipe = kind_ == "tut2";
    display.animObjIn(screen_.bg);
    screen_.tutSlide = nextSlide(2);
    screen_.hitarea->isVisible = false;
    coWorker_->setAlpha(1);
    if (swipe) startSweep();
    deathImg_ = "enemy";
    deathType_ = "normal";
    toStab_ = 1;
    hop();
    afterMs(200, [this, swipe] {
        screen_.textImg->isVisible = false;
        screen_.hand->setAlpha(1);
        if (swipe) {
            scope_.onTouch(screen_.enemyHitarea, kSwipeKey, [this](const engine::TouchEvent& e) { return onSwipe(e); });
            return;
        }
        game_.bossSpriteController().animBossObjSprites("tap", screen_.hand);
        armStab();
    });
}

// Placed by his feet, he rises 90 px and settles 80 px above his place.
void TutorialController::hop() {
    const double y = coWorker_->y;
    engine::TweenSpec up = engine::timed(100);
    up.y = y - 90;
    scope_.to(coWorker_, up);
    engine::TweenSpec settle = engine::timed(100, 100);
    settle.y = y - 80;
    scope_.to(coWorker_, settle);
}

// ---- The hand's sweep and the swipe -------------------------------------------

void TutorialController::startSweep() {
    sweepStartX_ = screen_.hand->x;
    sweepPass();
}

// One pass of 1800 ms: the hand fades in, moves right and fades out, then
// jumps back for the next pass.
void TutorialController::sweepPass() {
    sweep_.cancel();  // the last pass has ended: nothing of it is left to stop
    auto hand = screen_.hand;
    hand->x = sweepStartX_;
    engine::TweenSpec in = engine::timed(200, 800);
    in.alpha = 1;
    engine::TweenSpec across = engine::timed(1000, 800);
    across.x = sweepStartX_ + kSweepDistance;
    engine::TweenSpec out = engine::timed(200, 1600);
    out.alpha = 0;
    out.onComplete = [this] { sweepPass(); };
    sweep_.add(scope_.to(hand, in));
    sweep_.add(scope_.to(hand, across));
    sweep_.add(scope_.to(hand, out));
}

// The drag distance from where the finger came onto the area; past either
// threshold the co-worker turns, once.
engine::Result TutorialController::onSwipe(const engine::TouchEvent& e) {
    const Constants& C = game_.constants();
    if (e.phase == "began") {
        swipeStart_ = e.x;
    } else if (e.phase == "moved") {
        if (!swipeStart_) {
            swipeStart_ = e.x;
            turnState_.clear();
            return engine::Result::Stop;
        }
        const double dx = e.x - *swipeStart_;
        if (dx > C.ENEMY_FLIP_LEFT && turnState_ != "left") {
            turnState_ = "left";
            turnCoWorker();
        } else if (dx < C.ENEMY_FLIP_RIGHT && turnState_ != "right") {
            turnState_ = "right";
            turnCoWorker();
        }
    } else {
        // A finished touch leaves no start for the next one to measure from.
        swipeStart_.reset();
    }
    return engine::Result::Stop;
}

void TutorialController::turnCoWorker() {
    game_.spriteController().animEnemyFlip(coWorker_, false);
    scope_.removeTouch(screen_.enemyHitarea, kSwipeKey);
    swipeStart_.reset();
    game_.optionsController().playSwipeSFX();
    afterMs(300, [this] {
        sweep_.cancel();
        auto hand = screen_.hand;
        hand->setAlpha(1);
        hand->x = kHandTapX;
        hand->y = kHandTapY;
        game_.bossSpriteController().animBossObjSprites("tap", hand);
        armStab();
    });
}

// ---- The stab ----------------------------------------------------------------------

void TutorialController::armStab() {
    scope_.onTap(coWorker_, kStabKey, [this](const engine::TapEvent&) { return onStab(); });
}

// Only his back can be stabbed: on any other frame of his turn the tap does
// nothing and he keeps listening.
engine::Result TutorialController::onStab() {
    if (game_.rt().sprites().frame(coWorker_) != kBackFrame) return engine::Result::Stop;
    game_.optionsController().playStabsSFX("normal");
    scope_.removeTap(coWorker_, kStabKey);
    --toStab_;
    screen_.hand->setAlpha(0);
    // His death sprite takes his sheet slot and with it his sprite: where he
    // stands is read first.
    const double x = coWorker_->x, y = coWorker_->y, scale = coWorker_->xScale;
    SpriteController& sprites = game_.spriteController();
    const auto death = sprites.createEnemyDeath(deathImg_, deathType_, 1).sprite;
    game_.tutorialDisplayController().replaceNewSprites(death, x, y, scale);
    sprites.animEnemyDeath(death, 1, true);
    afterMs(1000, [this] { stabOver(); });
    return engine::Result::Stop;
}

void TutorialController::stabOver() {
    if (toStab_ > 0) return;
    screen_.textImg->isVisible = true;
    game_.spriteController().removeAllEnemySpriteSheets();
    slideCount_ = 3;
    screen_.tutSlide = nextSlide(3);
    screen_.hitarea->isVisible = true;
}

// ---- The combo skill ---------------------------------------------------------------

// The rest of this touch must not land on the hit area once it shows.
engine::Result TutorialController::onSkillBtnTouch() {
    scope_.removeTouch(screen_.skillBtn, kSkillKey);
    scope_.swallowCurrentTouch();
    screen_.tutSlide->setAlpha(0);
    screen_.skillBtn->setAlpha(0);
    screen_.skillIcon->setAlpha(0);
    game_.gameDisplayController().displayCharSkills(1, true);
    return engine::Result::Stop;
}

// The skill's mark lands on him, above everything, and he sinks away.
void TutorialController::applyTutSkillOnEnemy() {
    if (kind_ != "tut6" || !coWorker_.exists()) {
        scope_.log().line("TutorialController: no co-worker for the skill");
        return;
    }
    skillMark_->removeSelf();
    skillMark_ = scope_.newImageRect({}, "inGame/skillIcons/smokeBomb.png", 51, 51);
    skillMark_->x = coWorker_->x + 10;
    skillMark_->y = coWorker_->y - 50;
    skillMark_->name = "tutSkillMark";
    engine::TweenSpec sink = engine::timed(200, 500);
    sink.y = coWorker_->y + 80;
    sink.onComplete = [this] { skillHitOver(); };
    scope_.to(coWorker_, sink);
}

void TutorialController::skillHitOver() {
    skillMark_->removeSelf();
    skillMark_.reset();
    screen_.textImg->isVisible = true;
    game_.spriteController().removeAllEnemySpriteSheets();
    slideCount_ = 2;
    screen_.tutSlide = nextSlide(2);
    screen_.hitarea->isVisible = true;
    // Armed already when slide 1 settled; arming twice adds nothing.
    scope_.onTap(screen_.hitarea, kHitareaKey, [this](const engine::TapEvent&) { return onHitareaTap(); });
}

// ---- Exits -------------------------------------------------------------------------

void TutorialController::endTutorial() {
    timers_.cancel();
    sweep_.cancel();
    scope_.removeTap(screen_.hitarea, kHitareaKey);
    scope_.removeTap(coWorker_, kStabKey);
    scope_.removeTouch(screen_.enemyHitarea, kSwipeKey);
    scope_.removeTouch(screen_.skillBtn, kSkillKey);
    skillMark_->removeSelf();
    skillMark_.reset();
    swipeStart_.reset();
    turnState_.clear();
}

void TutorialController::beforeLvlTutOut() {
    endTutorial();
    kind_.clear();
    engine::TweenSpec fade = engine::timed(500);
    fade.alpha = 0;
    scope_.to(screen_.bg, fade);
    game_.tutorialDisplayController().animTutorialOut("beforeLvl", screen_.tutSlide, screen_.blackOverlay);
}

void TutorialController::duringLvlTutOut() {
    endTutorial();
    kind_.clear();
    game_.tutorialDisplayController().animTutorialOut("duringLvl", screen_.tutSlide, screen_.blackOverlay);
}

}  // namespace zandrel
