#include "shell/TrophyDisplayController.h"

#include <array>

#include "framing/CharacterIds.h"
#include "game/GameController.h"
#include "shell/AchievementsController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

constexpr double kImageX = 160, kImageY = 240;
constexpr double kAwardW = 130, kAwardH = 204;
constexpr double kCharW = 185, kCharH = 210;
constexpr double kNameSize = 48;
// Fill opacity of the dimmer, of 255.
constexpr int kDimmerOpacity = 200;
constexpr double kFadeMs = 500;
constexpr double kPoppedScale = 1.2;
constexpr double kHiddenScale = 0.01;
constexpr const char* kDimmerKey = "awardDimmer";

// Trophy pictures by clan, in clan order; the Infected clan has none.
constexpr std::array<std::string_view, 6> kTrophyPictures{"oldbird", "shadow", "twoFace",
                                                          "pretender", "bimbo", "hypocrite"};
constexpr std::array<std::string_view, 3> kTrophyMetals{"Bronze", "Silver", "Gold"};

engine::TweenSpec scaleTo(double scale, double time, double delay) {
    engine::TweenSpec spec = engine::timed(time, delay);
    spec.xScale = spec.yScale = scale;
    return spec;
}

engine::TweenSpec alphaTo(double alpha, double delay) {
    engine::TweenSpec spec = engine::timed(kFadeMs, delay);
    spec.alpha = alpha;
    return spec;
}

}  // namespace

TrophyDisplayController::TrophyDisplayController(Game& game)
    : game_(game), scope_(game.rt(), "TrophyDisplayController") {}

// Back layer, the rays' layer, front layer: each made above the last, so the
// rays turn over the dimmer and behind the award.
AwardPopup TrophyDisplayController::build(const std::string& picture, double w, double h,
                                          engine::Handle<engine::Image> AwardPopup::*field, const Plate& plate) {
    ParticlesController& particles = game_.particlesController();
    AwardPopup popup;
    back_ = scope_.newGroup();
    back_->name = "awardPopupBack";
    particles.createParticleGroup(ParticlesController::kDefaultLayer);
    front_ = scope_.newGroup();
    front_->name = "awardPopupFront";

    auto dimmer = scope_.newRect(back_, 160, 240, 320, 480);
    dimmer->name = "awardDimmer";
    dimmer->setFillColor(0, 0, 0, kDimmerOpacity);
    // Nothing beneath acts while a pop-up is up: the close areas above it
    // take taps only, so every touch, a swipe over a page's pager among
    // them, ends here.
    scope_.onTouch(dimmer, kDimmerKey, [](const engine::TouchEvent&) { return engine::Result::Stop; });
    popup.hitarea = scope_.newRect(back_, 160, 215, 320, 430);
    popup.hitarea->setFillColor(0, 0, 0, 0);
    popup.hitarea2 = scope_.newRect(back_, 240, 455, 160, 50);
    popup.hitarea2->setFillColor(0, 0, 0, 0);

    auto title = scope_.newImageRect(front_, "trophies/unlockedTitle.png", 206, 76);
    title->name = "awardTitle";
    title->x = 160;
    title->y = 105;
    particles.displayAchievementBGRays();
    auto image = scope_.newImageRect(front_, picture, w, h);
    image->name = "awardImage";
    image->x = kImageX;
    image->y = kImageY;
    popup.*field = image;
    if (!plate.picture.empty()) {
        auto nameplate = scope_.newImageRect(front_, plate.picture, 253, 68);
        nameplate->name = "awardPlate";
        nameplate->x = 160;
        nameplate->y = 337;
        const ShadowText name =
            game_.displayController().setTextShadow(front_, plate.name, kNameSize, 160, 346, "center");
        name.shadow->name = "awardNameShadow";
        name.main->name = "awardName";
    }
    popup.socialBtn = scope_.newButton(front_, "trophies/shareBtn.png", "trophies/shareBtnOver.png", 149, 45);
    popup.socialBtn->name = "awardShare";
    popup.socialBtn->x = 82;
    popup.socialBtn->y = 450;
    auto sign = scope_.newImageRect(front_, "tutorial/tutContinueText.png", 90, 55);
    sign->name = "awardContinue";
    sign->x = 270;
    sign->y = 447;
    // The covering art stays over the rays where they reach past the content.
    game_.displayController().bringBordersFront();
    return popup;
}

// The layers fade in, the rays start and the award sounds again once they
// are in; the picture pops up after them and the taps come when it has settled.
void TrophyDisplayController::entrance(engine::Handle<engine::Image> image, std::function<void()> setup) {
    back_->setAlpha(0);
    front_->setAlpha(0);
    image->xScale = image->yScale = kHiddenScale;
    engine::TweenSpec fadeIn = alphaTo(1, 0);
    fadeIn.onComplete = [this] {
        game_.particlesController().playAchievementBGRays();
        game_.optionsController().playUnlockAchievementSFX();
    };
    scope_.to(back_, fadeIn);
    scope_.to(front_, alphaTo(1, 0));
    scope_.to(image, scaleTo(kPoppedScale, 300, 800));
    engine::TweenSpec settle = scaleTo(1, 100, 1100);
    settle.onComplete = std::move(setup);
    scope_.to(image, settle);
}

// The picture swells and shrinks away, the layers fade after it; at the end
// of the back layer's fade the pop-up goes and the sequence goes on.
void TrophyDisplayController::exit(engine::Handle<engine::Image> image, std::function<void()> next) {
    scope_.to(image, scaleTo(kPoppedScale, 100, 0));
    scope_.to(image, scaleTo(kHiddenScale, 300, 200));
    engine::TweenSpec fadeOut = alphaTo(0, 300);
    fadeOut.onComplete = [this, next = std::move(next)] {
        removePopup();
        // Every effect on screen ends with it, a clan skill's ice fog too.
        game_.particlesController().removeAllEmitters();
        next();
        // After the next step, so a pop-up it builds enters at the player's volume.
        game_.optionsController().softenInGameMusic(std::nullopt, true);
    };
    scope_.to(back_, fadeOut);
    scope_.to(front_, alphaTo(0, 300));
}

// The layers are made afresh for every pop-up, so they go whole once emptied.
void TrophyDisplayController::removePopup() {
    DisplayController& display = game_.displayController();
    for (engine::Handle<engine::Group>* layer : {&back_, &front_}) {
        display.removeDisplayed(*layer);
        (*layer)->removeSelf();
        *layer = {};
    }
}

// ---- The four pop-ups ------------------------------------------------------------

AwardPopup TrophyDisplayController::showKillCertificate(int level) {
    const Constants& C = game_.constants();
    const std::array<std::string_view, 5> names{C.PLAQUE_RANK1_NAME, C.PLAQUE_RANK2_NAME, C.PLAQUE_RANK3_NAME,
                                                C.PLAQUE_RANK4_NAME, C.PLAQUE_RANK5_NAME};
    std::string name;
    if (level >= 1 && level <= 5)
        name = std::string(names[static_cast<std::size_t>(level - 1)]);
    else
        scope_.log().line("TrophyDisplayController: no plaque " + std::to_string(level));
    return build("trophies/plaque" + std::to_string(level) + ".png", kAwardW, kAwardH, &AwardPopup::cert,
                 {"trophies/titlePlaque.png", name});
}

void TrophyDisplayController::animKillCertPopout(engine::Handle<engine::Image> cert) {
    entrance(cert, [this] { game_.achievementsController().setupKillAchievements(); });
}

void TrophyDisplayController::animKillCertOut(engine::Handle<engine::Image> cert) {
    exit(cert, [this] { game_.achievementsController().checkClanKillsAchievements(); });
}

// The level shows in the picture and the plate; the name is the clan's at
// every level.
AwardPopup TrophyDisplayController::showClanKillsTrophy(int level, std::string_view clan) {
    const Constants& C = game_.constants();
    const std::array<std::string_view, 6> names{C.TROPHY_OLDBIRD_NAME,   C.TROPHY_SHADOW_NAME, C.TROPHY_TWOFACE_NAME,
                                                C.TROPHY_PRETENDER_NAME, C.TROPHY_BIMBO_NAME,  C.TROPHY_HYPOCRITE_NAME};
    const auto index = clanIndexOf(C, clan);
    const bool known = index && *index < kTrophyPictures.size() && level >= 1 && level <= 3;
    std::string picture, name;
    if (known) {
        picture = "trophies/" + std::string(kTrophyPictures[*index]) +
                  std::string(kTrophyMetals[static_cast<std::size_t>(level - 1)]) + ".png";
        name = std::string(names[*index]);
    } else {
        scope_.log().line("TrophyDisplayController: no trophy picture for " + std::string(clan) + " level " +
                          std::to_string(level));
    }
    const std::string metal(kTrophyMetals[static_cast<std::size_t>(level >= 2 && level <= 3 ? level - 1 : 0)]);
    return build(picture, kAwardW, kAwardH, &AwardPopup::trophy, {"trophies/title" + metal + ".png", name});
}

void TrophyDisplayController::animClanKillsTrophyPopout(engine::Handle<engine::Image> trophy) {
    entrance(trophy, [this] { game_.achievementsController().setupClanKillsAchievements(); });
}

// The floor comes back with a fresh board; a held bonus countdown comes back
// with it through the hold, from the value it was held at.
void TrophyDisplayController::animClanKillsTrophyOut(engine::Handle<engine::Image> trophy) {
    exit(trophy, [this] { game_.gameController().releaseFloor(FloorHold::Reason::Award); });
}

// Eggs 1 and 2 show each other's picture.
AwardPopup TrophyDisplayController::showEasterEgg(int egg) {
    const Constants& C = game_.constants();
    const std::array<std::string_view, 3> names{C.EGG1_NAME, C.EGG2_NAME, C.EGG3_NAME};
    const int picture = egg == 1 ? 2 : (egg == 2 ? 1 : egg);
    std::string name;
    if (egg >= 1 && egg <= 3)
        name = std::string(names[static_cast<std::size_t>(egg - 1)]);
    else
        scope_.log().line("TrophyDisplayController: no egg " + std::to_string(egg));
    return build("trophies/easter" + std::to_string(picture) + ".png", kAwardW, kAwardH, &AwardPopup::egg,
                 {"trophies/titleEaster.png", name});
}

void TrophyDisplayController::animEasterEggPopout(engine::Handle<engine::Image> egg, std::string_view kind) {
    AchievementsController& awards = game_.achievementsController();
    if (kind == "egg1")
        entrance(egg, [&awards] { awards.setupReviewEggAchievements(); });
    else if (kind == "egg2")
        entrance(egg, [&awards] { awards.setupHitGongEggAchievements(); });
    else
        entrance(egg, [&awards] { awards.setupStoryReadEggAchievements(); });
}

// Egg 3 ends the chain: the menu it unwired is wired again.
void TrophyDisplayController::animEasterEggOut(engine::Handle<engine::Image> egg, std::string_view kind) {
    AchievementsController& awards = game_.achievementsController();
    if (kind == "egg1")
        exit(egg, [&awards] { awards.checkHitGongEggAchievements(); });
    else if (kind == "egg2")
        exit(egg, [&awards] { awards.checkStoryReadEggAchievements(); });
    else
        exit(egg, [&awards] { awards.endEggChain(); });
}

// No plate and no name: the picture says who it is.
AwardPopup TrophyDisplayController::showUnlockChar(const std::string& picture) {
    return build(picture, kCharW, kCharH, &AwardPopup::character, {});
}

void TrophyDisplayController::animUnlockCharPopout(engine::Handle<engine::Image> character) {
    entrance(character, [this] { game_.achievementsController().setupUnlockCharAchievements(); });
}

// The whole way back to the menu over the ending story, whose layer goes a
// little later.
void TrophyDisplayController::animUnlockCharOut(engine::Handle<engine::Image> character) {
    exit(character, [this] { game_.achievementsController().wayBackToMenu(); });
}

}  // namespace zandrel
