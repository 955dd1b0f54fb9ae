#pragma once
// The award service. It also carries the achievements page's taps: the items
// that open their detail card, the card's close and the back button (the page
// and the card are DisplayController's). Until the awards are built, no award
// is ever due.
#include <optional>
#include <string>

#include "engine/Scope.h"
#include "shell/AchievementsView.h"

namespace zandrel {

class Game;

class AchievementsController {
public:
    explicit AchievementsController(Game& game);
    // The achievements page: built beneath the page being left, wired once it has settled.
    void achievementScreen();
    void setupAchievementScreen();
    // With closeCard and a card open, the card's close is detached too; the
    // card's layers are left to its exit.
    void removeAchievementListeners(bool closeCard = false);
    bool cardOpen() const { return cardOpen_; }
    // The chain of pending easter eggs at start-up, and the logo's egg.
    void checkReviewEggAchievements();
    void checkHitGongEggAchievements();
    // After every kill: the plaque and clan awards (none are due yet).
    void checkKillAchievements();

private:
    void onAwardItemTap(const std::string& awardKey);
    void onCardCloseTap();
    void onAchievementsBackTap();

    Game& game_;
    engine::Scope scope_;
    std::optional<AchievementsView> achievementsView_;
    std::optional<AchievementPopout> achievementPopout_;
    bool cardOpen_ = false;
};

}  // namespace zandrel
