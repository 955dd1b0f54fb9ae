#include "shell/TrophyDisplayController.h"

#include <array>

#include "framing/CharacterIds.h"
#include "game/GameController.h"
#include "shell/AchievementsController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {
constexpr double kEntranceMs = 1200;
constexpr double kExitMs = 800;
// Trophy pictures by clan, in clan order; the Infected clan has none.
constexpr std::array<std::string_view, 6> kTrophyPictures{"oldbird", "shadow", "twoFace",
                                                          "pretender", "bimbo", "hypocrite"};
constexpr std::array<std::string_view, 3> kTrophyMetals{"Bronze", "Silver", "Gold"};
}  // namespace

TrophyDisplayController::TrophyDisplayController(Game& game)
    : game_(game), scope_(game.rt(), "TrophyDisplayController") {}

AwardPopup TrophyDisplayController::build(const std::string& picture, double w, double h,
                                          engine::Handle<engine::Image> AwardPopup::*field) {
    AwardPopup popup;
    back_ = scope_.newGroup();
    back_->name = "awardPopupBack";
    front_ = scope_.newGroup();
    front_->name = "awardPopupFront";
    auto dimmer = scope_.newRect(back_, 160, 240, 320, 480);
    dimmer->setFillColor(0, 0, 0, 200);
    popup.hitarea = scope_.newRect(back_, 160, 215, 320, 430);
    popup.hitarea->setFillColor(0, 0, 0, 0);
    popup.hitarea2 = scope_.newRect(back_, 240, 455, 160, 50);
    popup.hitarea2->setFillColor(0, 0, 0, 0);
    auto image = scope_.newImageRect(front_, picture, w, h);
    image->x = 160;
    image->y = 240;
    popup.*field = image;
    popup.socialBtn = scope_.newButton(front_, "trophies/shareBtn.png", "trophies/shareBtnOver.png", 149, 45);
    popup.socialBtn->x = 82;
    popup.socialBtn->y = 450;
    return popup;
}

void TrophyDisplayController::entrance(std::function<void()> setup) { scope_.after(kEntranceMs, std::move(setup)); }

void TrophyDisplayController::exit(std::function<void()> next) {
    scope_.after(kExitMs, [this, next = std::move(next)] {
        removePopup();
        game_.particlesController().removeAllEmitters();
        next();
        // After the next step, so a pop-up it builds enters at the player's volume.
        game_.optionsController().softenInGameMusic(std::nullopt, true);
    });
}

// The layers are made afresh for every pop-up, so they go whole.
void TrophyDisplayController::removePopup() {
    back_->removeSelf();
    front_->removeSelf();
    back_ = {};
    front_ = {};
}

AwardPopup TrophyDisplayController::showKillCertificate(int level) {
    return build("trophies/plaque" + std::to_string(level) + ".png", 130, 204, &AwardPopup::cert);
}

void TrophyDisplayController::animKillCertPopout(engine::Handle<engine::Image>) {
    entrance([this] { game_.achievementsController().setupKillAchievements(); });
}

void TrophyDisplayController::animKillCertOut(engine::Handle<engine::Image>) {
    exit([this] { game_.achievementsController().checkClanKillsAchievements(); });
}

AwardPopup TrophyDisplayController::showClanKillsTrophy(int level, std::string_view clan) {
    const auto index = clanIndexOf(game_.constants(), clan);
    std::string picture;
    if (index && *index < kTrophyPictures.size() && level >= 1 && level <= 3)
        picture = "trophies/" + std::string(kTrophyPictures[*index]) + std::string(kTrophyMetals[level - 1]) + ".png";
    else
        scope_.log().line("TrophyDisplayController: no trophy picture for " + std::string(clan) + " level " +
                          std::to_string(level));
    return build(picture, 130, 204, &AwardPopup::trophy);
}

void TrophyDisplayController::animClanKillsTrophyPopout(engine::Handle<engine::Image>) {
    entrance([this] { game_.achievementsController().setupClanKillsAchievements(); });
}

// The floor comes back with a fresh board, and a held bonus countdown goes on.
void TrophyDisplayController::animClanKillsTrophyOut(engine::Handle<engine::Image>) {
    exit([this] { game_.gameController().releaseFloor(FloorHold::Reason::Award); });
}

// Eggs 1 and 2 show each other's picture.
AwardPopup TrophyDisplayController::showEasterEgg(int egg) {
    const int picture = egg == 1 ? 2 : (egg == 2 ? 1 : egg);
    return build("trophies/easter" + std::to_string(picture) + ".png", 130, 204, &AwardPopup::egg);
}

void TrophyDisplayController::animEasterEggPopout(engine::Handle<engine::Image>, std::string_view kind) {
    AchievementsController& awards = game_.achievementsController();
    if (kind == "egg1")
        entrance([&awards] { awards.setupReviewEggAchievements(); });
    else if (kind == "egg2")
        entrance([&awards] { awards.setupHitGongEggAchievements(); });
    else
        entrance([&awards] { awards.setupStoryReadEggAchievements(); });
}

void TrophyDisplayController::animEasterEggOut(engine::Handle<engine::Image>, std::string_view kind) {
    AchievementsController& awards = game_.achievementsController();
    if (kind == "egg1")
        exit([&awards] { awards.checkHitGongEggAchievements(); });
    else if (kind == "egg2")
        exit([&awards] { awards.checkStoryReadEggAchievements(); });
    else
        exit([&awards] { awards.endEggChain(); });
}

AwardPopup TrophyDisplayController::showUnlockChar(const std::string& picture) {
    return build(picture, 185, 210, &AwardPopup::character);
}

void TrophyDisplayController::animUnlockCharPopout(engine::Handle<engine::Image>) {
    entrance([this] { game_.achievementsController().setupUnlockCharAchievements(); });
}

void TrophyDisplayController::animUnlockCharOut(engine::Handle<engine::Image>) {
    exit([this] { game_.achievementsController().wayBackToMenu(); });
}

}  // namespace zandrel
