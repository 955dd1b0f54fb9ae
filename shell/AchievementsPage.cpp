// The achievements page's taps: an award opens its detail card, the card's
// overlay closes it, the back button goes home. While a card is up (or still
// fading) the page and the tab bar are unwired, so only the overlay acts.
#include "shell/AchievementsController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/MenuController.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {
// Listener names on the page's and the card's objects.
constexpr const char* kItemTap = "awardItem";
constexpr const char* kBackTap = "achievementsBack";
constexpr const char* kCloseTap = "cardClose";
}  // namespace

void AchievementsController::achievementScreen() {
    achievementsView_ = game_.displayController().displayAchievementsScreen();
}

void AchievementsController::setupAchievementScreen() {
    if (!achievementsView_) return;
    for (auto item : achievementsView_->items())
        scope_.onTap(item, kItemTap, [this](const engine::TapEvent& ev) {
            onAwardItemTap(ev.target->name);
            return engine::Result::Stop;
        });
    scope_.onTap(achievementsView_->backBtn, kBackTap, [this](const engine::TapEvent&) {
        onAchievementsBackTap();
        return engine::Result::Stop;
    });
}

void AchievementsController::removeAchievementListeners(bool closeCard) {
    if (achievementsView_) {
        for (auto item : achievementsView_->items()) scope_.removeTap(item, kItemTap);
        scope_.removeTap(achievementsView_->backBtn, kBackTap);
    }
    if (closeCard && cardOpen_) {
        if (achievementPopout_) scope_.removeTap(achievementPopout_->hitarea, kCloseTap);
        cardOpen_ = false;
    }
}

void AchievementsController::onAwardItemTap(const std::string& awardKey) {
    if (cardOpen_) return;
    removeAchievementListeners();
    game_.menuController().removeTabsMenuListeners();
    DisplayController& display = game_.displayController();
    achievementPopout_ = display.displayAchievementDetails(awardKey);
    scope_.onTap(achievementPopout_->hitarea, kCloseTap, [this](const engine::TapEvent&) {
        onCardCloseTap();
        return engine::Result::Stop;
    });
    display.animateAchievementDetailsIn(achievementPopout_->trophySet);
    game_.optionsController().playSubMenuSFX();
    cardOpen_ = true;
}

void AchievementsController::onCardCloseTap() {
    if (!cardOpen_) return;
    scope_.removeTap(achievementPopout_->hitarea, kCloseTap);
    // The exit's end wires the page and the tab bar again.
    game_.displayController().animateAchievementDetailsOut();
    cardOpen_ = false;
}

void AchievementsController::onAchievementsBackTap() {
    if (cardOpen_) return;
    game_.optionsController().playPaperBtnSFX();
    removeAchievementListeners();
    game_.menuController().backToMainMenu();
}

}  // namespace zandrel
