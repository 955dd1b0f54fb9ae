#include "shell/AchievementsController.h"

#include <array>
#include <string_view>

#include "engine/Analytics.h"
#include "framing/StoryDisplayController.h"
#include "framing/UnlockRules.h"
#include "game/GameController.h"
#include "game/KillsController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"
#include "shell/SocialController.h"
#include "shell/TrophyDisplayController.h"

namespace zandrel {

namespace {
constexpr const char* kCloseKey = "awardClose";
constexpr const char* kShareKey = "awardShare";
constexpr double kPopupMusicLevel = 0.1;
constexpr double kShareShrinkMs = 100;
constexpr double kStoryRemovalMs = 500;
// Only these clans have trophy pictures and names; the Infected clan's
// count stays in the record but never earns a trophy.
constexpr std::size_t kTrophyClans = 6;

struct Announcement {
    std::size_t clan;
    std::string_view picture;
};
// Shadow is playable from the start and Infected is never earned.
constexpr std::array<Announcement, 5> kAnnouncementOrder{{
    {0, "selectChars/selectOldbird.png"},
    {2, "selectChars/selectTwoFace.png"},
    {3, "selectChars/selectPretender.png"},
    {4, "selectChars/selectBimbo.png"},
    {5, "selectChars/selectHypocrite.png"},
}};
}  // namespace

AchievementsController::AchievementsController(Game& game) : game_(game), scope_(game.rt(), "AchievementsController") {}

PlayerData& AchievementsController::data() { return game_.loadDataController().data(); }

bool AchievementsController::floorFrozen() const {
    return game_.gameController().floorHold().held(FloorHold::Reason::Award);
}

// The first award of a kill holds the floor; its board is cleared and its
// drain, kill check, HUD and bonus countdown stop until the release.
void AchievementsController::freezeFloor() {
    if (!floorFrozen()) game_.gameController().holdFloor(FloorHold::Reason::Award);
}

// A fresh board and everything the hold stopped; a held countdown goes on
// from its value.
void AchievementsController::resumeFloor() { game_.gameController().releaseFloor(FloorHold::Reason::Award); }

// ---- Play ---------------------------------------------------------------------

// One level a check: a total past several thresholds earns the next plaque
// at each kill. A level outside 0..4 matches no row.
void AchievementsController::checkKillAchievements() {
    // A kill while an earlier kill's award holds the floor (a skill's late
    // kill) earns nothing yet: one pop-up at a time, and only that award's
    // sequence lets the floor go. What it earned is found at a later kill.
    if (floorFrozen()) return;
    const Constants& C = game_.constants();
    PlayerData& d = data();
    const long long total = d.STABS + game_.killsController().returnStabCount();
    const std::array<long long, 5> thresholds{C.ACHIEVE_KILLS_RANK1, C.ACHIEVE_KILLS_RANK2, C.ACHIEVE_KILLS_RANK3,
                                              C.ACHIEVE_KILLS_RANK4, C.ACHIEVE_KILLS_RANK5};
    const auto level = d.KILLTROPHY;
    if (level < 0 || level >= static_cast<long long>(thresholds.size()) ||
        total < thresholds[static_cast<std::size_t>(level)]) {
        checkClanKillsAchievements();
        return;
    }
    const int plaque = static_cast<int>(level) + 1;
    d.KILLTROPHY = plaque;
    game_.rt().analytics().logEvent("Kills Trophy " + std::to_string(plaque) + " achieved");
    freezeFloor();
    awardKind_ = "plaque";
    game_.optionsController().playUnlockAchievementSFX();
    TrophyDisplayController& popups = game_.trophyDisplayController();
    popup_ = popups.showKillCertificate(plaque);
    popups.animKillCertPopout(popup_->cert);
    game_.loadDataController().saveData();
}

// A clan rises one level a check; when several qualify the last in clan
// order wins now and the others at later kills. A level outside 0..2
// matches no step.
void AchievementsController::checkClanKillsAchievements() {
    const Constants& C = game_.constants();
    PlayerData& d = data();
    const auto names = C.charNames();
    pendingClanTrophy_.reset();
    for (std::size_t clan = 0; clan < kTrophyClans; ++clan) {
        const auto kills = d.CLANKILLS.at(clan);
        const auto level = d.CLANKILLTROPHY.at(clan);
        int next = 0;
        if (level == 0 && kills >= C.ACHIEVE_CLANKILLS_RANK1) next = 1;
        else if (level == 1 && kills >= C.ACHIEVE_CLANKILLS_RANK2) next = 2;
        else if (level == 2 && kills >= C.ACHIEVE_CLANKILLS_RANK3) next = 3;
        if (next > 0) pendingClanTrophy_ = ClanTrophy{next, clan, std::string(names[clan])};
    }
    if (!pendingClanTrophy_) {
        // The floor was held for this kill's plaque, whose pop-up has gone.
        if (floorFrozen()) resumeFloor();
        return;
    }
    const ClanTrophy& trophy = *pendingClanTrophy_;
    d.CLANKILLTROPHY.at(trophy.clan) = trophy.level;
    game_.rt().analytics().logEvent(trophy.id + " Trophy " + std::to_string(trophy.level) + " achieved");
    freezeFloor();
    awardKind_ = "clanTrophy";
    game_.optionsController().playUnlockAchievementSFX();
    TrophyDisplayController& popups = game_.trophyDisplayController();
    popup_ = popups.showClanKillsTrophy(trophy.level, trophy.id);
    popups.animClanKillsTrophyPopout(popup_->trophy);
    game_.loadDataController().saveData();
}

// ---- Easter eggs ----------------------------------------------------------------

void AchievementsController::checkReviewEggAchievements() {
    const PlayerData& d = data();
    if (d.APP_REVIEWED == 1 && d.EASTEREGG.EGG1 == 0)
        awardEgg(1);
    else
        checkHitGongEggAchievements();
}

void AchievementsController::checkHitGongEggAchievements() {
    const PlayerData& d = data();
    if (d.GONG_HIT > 0 && d.EASTEREGG.EGG2 == 0)
        awardEgg(2);
    else
        checkStoryReadEggAchievements();
}

void AchievementsController::checkStoryReadEggAchievements() {
    const PlayerData& d = data();
    if (d.STORY_READ > 0 && d.EASTEREGG.EGG3 == 0)
        awardEgg(3);
    else if (eggChainOpen_)
        endEggChain();
}

// The chain's first pop-up unwires the menu beneath: eggs 1 and 2 come over
// the main menu and take its rays away too, egg 3 leaves whatever page it
// comes over wired but the tab bar.
void AchievementsController::awardEgg(int egg) {
    PlayerData& d = data();
    MenuController& menu = game_.menuController();
    static constexpr std::array<const char*, 3> kEvents{
        "Review Game Easter Egg achieved", "Hit Gong Easter Egg achieved", "Story Easter Egg achieved"};
    (egg == 1 ? d.EASTEREGG.EGG1 : (egg == 2 ? d.EASTEREGG.EGG2 : d.EASTEREGG.EGG3)) = 1;
    if (!eggChainOpen_) {
        if (egg < 3) {
            menu.removeMainMenuListeners();
            menu.removeTabsMenuListeners();
            game_.particlesController().removeAllEmitters();
        } else {
            menu.removeTabsMenuListeners();
        }
        eggChainOpen_ = true;
    }
    const std::string kind = "egg" + std::to_string(egg);
    awardKind_ = kind;
    game_.rt().analytics().logEvent(kEvents[static_cast<std::size_t>(egg - 1)]);
    TrophyDisplayController& popups = game_.trophyDisplayController();
    popup_ = popups.showEasterEgg(egg);
    popups.animEasterEggPopout(popup_->egg, kind);
    game_.optionsController().playUnlockAchievementSFX();
    game_.loadDataController().saveData();
}

// Also the end of egg 3's exit, wherever the chain began: a chain opened by
// egg 1 or 2 has unwired the main menu, and any egg pop-up's exit has ended
// the menu's rays, so both come back when the main menu shows.
void AchievementsController::endEggChain() {
    MenuController& menu = game_.menuController();
    menu.setupTabsMenu();
    if (menu.returnMenuState() == "home" && menu.mainMenuView()) menu.setupMainMenu();
    eggChainOpen_ = false;
}

// ---- End of a run ---------------------------------------------------------------

std::optional<std::size_t> AchievementsController::pickCharToAnnounce() const {
    const PlayerData& d = game_.loadDataController().data();
    for (std::size_t i = 0; i < kAnnouncementOrder.size(); ++i) {
        const std::size_t clan = kAnnouncementOrder[i].clan;
        if (d.CHARLOCKSTATE.at(clan) != 0) continue;
        // Only the first locked character is tested.
        if (unlockRuleHolds(d, clan)) return i;
        return std::nullopt;
    }
    return std::nullopt;
}

// Nothing is saved: character select applies the unlock when it is next built.
void AchievementsController::unlockCharAchievements() {
    const auto picked = pickCharToAnnounce();
    if (!picked) {
        wayBackToMenu();
        return;
    }
    const Announcement& who = kAnnouncementOrder[*picked];
    announcedChar_ = std::string(game_.constants().charNames()[who.clan]);
    awardKind_ = "unlockChar";
    TrophyDisplayController& popups = game_.trophyDisplayController();
    popup_ = popups.showUnlockChar(std::string(who.picture));
    popups.animUnlockCharPopout(popup_->character);
    game_.optionsController().playUnlockAchievementSFX();
}

// The menu slides down over the ending and the level is torn down and the
// run's state reset at the slide's end; the story's layer goes a little later.
void AchievementsController::wayBackToMenu() {
    MenuController& menu = game_.menuController();
    menu.tabsMenu();
    menu.mainMenu(true);
    scope_.after(kStoryRemovalMs, [this] { game_.storyDisplayController().removeStoryDisplayed(); });
}

// ---- Pop-up taps ------------------------------------------------------------------

void AchievementsController::wirePopup(Handler close) {
    if (!popup_) return;
    for (auto area : {popup_->hitarea, popup_->hitarea2})
        scope_.onTap(area, kCloseKey, [this, close](const engine::TapEvent&) {
            (this->*close)();
            return engine::Result::Stop;
        });
    scope_.onTap(popup_->socialBtn, kShareKey, [this](const engine::TapEvent&) {
        onAwardShareTap();
        return engine::Result::Stop;
    });
    game_.optionsController().softenInGameMusic(kPopupMusicLevel);
}

// A pop-up closes once: its close areas and share button go quiet at the first close.
void AchievementsController::unwirePopup() {
    if (!popup_) return;
    scope_.removeTap(popup_->hitarea, kCloseKey);
    scope_.removeTap(popup_->hitarea2, kCloseKey);
    scope_.removeTap(popup_->socialBtn, kShareKey);
}

void AchievementsController::setupKillAchievements() { wirePopup(&AchievementsController::onPlaqueCloseTap); }
void AchievementsController::setupClanKillsAchievements() { wirePopup(&AchievementsController::onClanTrophyCloseTap); }
void AchievementsController::setupReviewEggAchievements() { wirePopup(&AchievementsController::onEgg1CloseTap); }
void AchievementsController::setupHitGongEggAchievements() { wirePopup(&AchievementsController::onEgg2CloseTap); }
void AchievementsController::setupStoryReadEggAchievements() { wirePopup(&AchievementsController::onEgg3CloseTap); }
void AchievementsController::setupUnlockCharAchievements() {
    wirePopup(&AchievementsController::onUnlockCharCloseTap);
}

// The button serves once: it stops listening at the first tap, before its
// shrink has hidden it. The pop-up stays open.
void AchievementsController::onAwardShareTap() {
    if (!popup_) return;
    auto button = popup_->socialBtn;
    scope_.removeTap(button, kShareKey);
    engine::TweenSpec shrink = engine::timed(kShareShrinkMs);
    shrink.xScale = shrink.yScale = 0.1;
    shrink.onComplete = [button] { button->isVisible = false; };
    scope_.to(button, shrink);
    std::optional<int> level;
    std::optional<std::string> clan;
    if (pendingClanTrophy_) {
        level = pendingClanTrophy_->level;
        clan = pendingClanTrophy_->id;
    }
    game_.socialController().socialLogin(awardKind_.value_or(""), level, clan, announcedChar_);
}

void AchievementsController::onPlaqueCloseTap() {
    unwirePopup();
    game_.trophyDisplayController().animKillCertOut(popup_->cert);
}

// The floor stays held through the exit; its end releases it.
void AchievementsController::onClanTrophyCloseTap() {
    unwirePopup();
    game_.trophyDisplayController().animClanKillsTrophyOut(popup_->trophy);
    pendingClanTrophy_.reset();
}

void AchievementsController::onEgg1CloseTap() {
    unwirePopup();
    game_.trophyDisplayController().animEasterEggOut(popup_->egg, "egg1");
}

void AchievementsController::onEgg2CloseTap() {
    unwirePopup();
    game_.trophyDisplayController().animEasterEggOut(popup_->egg, "egg2");
}

void AchievementsController::onEgg3CloseTap() {
    unwirePopup();
    eggChainOpen_ = false;
    game_.trophyDisplayController().animEasterEggOut(popup_->egg, "egg3");
}

void AchievementsController::onUnlockCharCloseTap() {
    unwirePopup();
    game_.trophyDisplayController().animUnlockCharOut(popup_->character);
}

}  // namespace zandrel
