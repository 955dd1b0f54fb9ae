#pragma once
// The award service: after every kill it looks for a kill plaque and then a
// clan trophy, in the menu it awards the three easter eggs as a chain of
// pop-ups, and at the end of a finished run it announces at most one
// character the run has earned. Each award is written into the player
// record and shown in its pop-up; during play the floor is held for the
// awards of a kill and comes back, once, when the last of their pop-ups has
// gone. It also carries the achievements page's taps: the items that open
// their detail card, the card's close and the back button (the page and the
// card are DisplayController's).
#include <cstddef>
#include <optional>
#include <string>

#include "engine/Scope.h"
#include "shell/AchievementsView.h"
#include "shell/AwardPopup.h"

namespace zandrel {

class Game;
struct PlayerData;

class AchievementsController {
public:
    struct ClanTrophy {
        int level = 0;     // 1 bronze, 2 silver, 3 gold
        std::size_t clan;  // clan index, 0 for CHAR_NAME1
        std::string id;    // the clan's character id
    };

    explicit AchievementsController(Game& game);

    // After every kill, once the run's stab count has risen: a plaque, else
    // the clan check.
    void checkKillAchievements();
    // A clan trophy; with none due, a floor held for this kill's plaque resumes.
    void checkClanKillsAchievements();

    // The egg chain: each check falls through to the next when its egg is
    // not due; the last one ends an open chain.
    void checkReviewEggAchievements();
    void checkHitGongEggAchievements();
    void checkStoryReadEggAchievements();
    // The chain is over: the tab bar is wired again, and the main menu with
    // its rays when it shows.
    void endEggChain();

    // At the end of a finished run: the character announced, or the way back
    // to the menu.
    void unlockCharAchievements();
    // The full way back from a finished run: the menu slides down, the level
    // goes and the run is reset; the story's layer goes 500 ms later.
    void wayBackToMenu();

    // At the end of each pop-up's entrance: its taps are wired and the music
    // lowered.
    void setupKillAchievements();
    void setupClanKillsAchievements();
    void setupReviewEggAchievements();
    void setupHitGongEggAchievements();
    void setupStoryReadEggAchievements();
    void setupUnlockCharAchievements();

    // The achievements page: built beneath the page being left, wired once it has settled.
    void achievementScreen();
    void setupAchievementScreen();
    // With closeCard and a card open, the card's close is detached too; the
    // card's layers are left to its exit.
    void removeAchievementListeners(bool closeCard = false);
    bool cardOpen() const { return cardOpen_; }

    // The kind of the pop-up last shown ("plaque", "clanTrophy", "egg1" to
    // "egg3", "unlockChar"), and that pop-up's record.
    const std::optional<std::string>& returnAwardKind() const { return awardKind_; }
    const std::optional<AwardPopup>& returnAwardPopup() const { return popup_; }
    const std::optional<ClanTrophy>& returnPendingClanTrophy() const { return pendingClanTrophy_; }
    const std::optional<std::string>& returnAnnouncedChar() const { return announcedChar_; }
    bool returnEggChainOpen() const { return eggChainOpen_; }
    // The floor is held for an award.
    bool floorFrozen() const;

private:
    using Handler = void (AchievementsController::*)();

    PlayerData& data();
    void freezeFloor();
    void resumeFloor();
    void awardEgg(int egg);
    // The first locked character of the announcement order, when its rule holds.
    std::optional<std::size_t> pickCharToAnnounce() const;

    void wirePopup(Handler close);
    void unwirePopup();
    void onAwardShareTap();
    void onPlaqueCloseTap();
    void onClanTrophyCloseTap();
    void onEgg1CloseTap();
    void onEgg2CloseTap();
    void onEgg3CloseTap();
    void onUnlockCharCloseTap();
    void onAwardItemTap(const std::string& awardKey);
    void onCardCloseTap();
    void onAchievementsBackTap();

    Game& game_;
    engine::Scope scope_;
    std::optional<std::string> awardKind_;
    std::optional<AwardPopup> popup_;
    std::optional<ClanTrophy> pendingClanTrophy_;
    std::optional<std::string> announcedChar_;
    bool eggChainOpen_ = false;
    std::optional<AchievementsView> achievementsView_;
    std::optional<AchievementPopout> achievementPopout_;
    bool cardOpen_ = false;
};

}  // namespace zandrel
