// The clan and boss gates and their cards: each card shows once per player,
// its flag set the moment it opens and saved when it is closed.
#include <array>
#include <cstdint>

#include "framing/TutorialController.h"
#include "framing/TutorialDisplayController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"

namespace zandrel {

namespace {

// One key serves both to add the card's tap in playCard and to take it off in onCardTap. It is not
// among the keys endTutorial removes, so onCardTap does this itself.
constexpr const char* kCardKey = "tutCard";
// Counted from the start of the entrance: the picture reaches its overshoot at 900 ms and starts
// back at 1000 ms, so taps count from its last 100 ms of movement on, not while it is still
// sliding in.
constexpr double kCardArmMs = 1000;

using Opener = void (TutorialController::*)();

// By clan index, in the order of CHAR_NAME1 to CHAR_NAME6.
constexpr std::array<Opener, 6> kClanOpeners{
    &TutorialController::playOldBirdTutorial,   &TutorialController::playShadowTutorial,
    &TutorialController::playTwoFaceTutorial,   &TutorialController::playPretenderTutorial,
    &TutorialController::playBimboTutorial,     &TutorialController::playHypocriteTutorial};
// Indexed by the same clan index as kClanOpeners and kBossFlags; an entry out of step would show
// one boss's card and mark another's as seen.
constexpr std::array<Opener, 6> kBossOpeners{
    &TutorialController::playOldBirdBossTutorial,   &TutorialController::playShadowBossTutorial,
    &TutorialController::playTwoFaceBossTutorial,   &TutorialController::playPretenderBossTutorial,
    &TutorialController::playBimboBossTutorial,     &TutorialController::playHypocriteBossTutorial};
// Pointers to members, so the gate can read and set one named flag by its clan index.
constexpr std::array<std::int64_t BossTutorialFlags::*, 6> kBossFlags{
    &BossTutorialFlags::OLDBIRD, &BossTutorialFlags::SHADOW, &BossTutorialFlags::TWOFACE,
    &BossTutorialFlags::PRETENDER, &BossTutorialFlags::BIMBO, &BossTutorialFlags::HYPOCRITE};

// The clan index of a character id with a clan stage, or -1.
int clanIndex(const Constants& C, const std::string& id) {
    // Just the first six names are compared, so a hit is a valid index into the three tables
    // above. Callers must test for -1 before they cast to an unsigned index.
    const auto names = C.charNames();
    for (std::size_t i = 0; i < 6; ++i)
        if (names[i] == id) return static_cast<int>(i);
    return -1;
}

}  // namespace

// ---- Gates -------------------------------------------------------------------------

void TutorialController::CheckClanEnemyTutorial() {
    GameController& run = game_.gameController();
    EnemyController& board = game_.enemyController();
    const int set = board.returnCurrEnemySet(run.returnRoundCount());
    const int clan = clanIndex(game_.constants(), board.returnCurrSpecialEnemy());
    PlayerData& record = game_.loadDataController().data();
    // The order of the tests matters: clan >= 0 stands before the flag lookup, since -1 cast to
    // std::size_t would be far out of range and make at() throw. Set 1 with clan 2 and a flag of 0
    // opens the TwoFace card; set 2 goes straight on to checkGameType.
    if (set == 1 && clan >= 0 && record.FLAGCLANTUT.at(static_cast<std::size_t>(clan)) == 0) {
        record.FLAGCLANTUT.at(static_cast<std::size_t>(clan)) = 1;
        (this->*kClanOpeners[static_cast<std::size_t>(clan)])();
        // The floor is not started here: the card's exit calls checkGameType once the overlay has
        // faded.
        return;
    }
    run.checkGameType();
}

void TutorialController::CheckBossTutorial() {
    const std::string& floorClan = game_.enemyController().returnCurrSpecialEnemy();
    BossTutorialFlags& flags = game_.loadDataController().data().FLAGBOSSTUT;
    // At this gate "normal" stands for the bonus floor, which has its own flag and no clan index.
    if (floorClan == "normal") {
        if (flags.BONUS == 0) {
            flags.BONUS = 1;
            playBonusTutorial();
            return;
        }
    } else if (const int boss = clanIndex(game_.constants(), floorClan); boss >= 0) {
        // A reference into the record, so setting it changes the flag that onCardTap later saves.
        std::int64_t& seen = flags.*kBossFlags[static_cast<std::size_t>(boss)];
        if (seen == 0) {
            seen = 1;
            (this->*kBossOpeners[static_cast<std::size_t>(boss)])();
            return;
        }
    }
    // Reached when the card was already seen or the id has no clan index.
    game_.gameController().checkGameType();
}

// ---- Cards -------------------------------------------------------------------------

void TutorialController::playCard(CardBuilder build, const std::string& exitKind) {
    // Must come before screen_ is replaced, since it takes the old listeners off through the
    // handles that screen_ and coWorker_ still hold.
    endTutorial();
    TutorialDisplayController& display = game_.tutorialDisplayController();
    screen_ = (display.*build)();
    coWorker_.reset();
    // setupTutorial returns at once for this kind, so the tutorials' tap handler is not put on a
    // card's hit area.
    kind_ = "card";
    cardExit_ = exitKind;
    display.animTutorial2In(screen_.tutSlide, screen_.tutTitle, screen_.blackOverlay);
    // The timer is held in timers_, so endTutorial cancels the arming if another screen opens
    // first.
    afterMs(kCardArmMs, [this] {
        scope_.onTap(screen_.hitarea, kCardKey, [this](const engine::TapEvent&) { return onCardTap(); });
    });
}

engine::Result TutorialController::onCardTap() {
    // Taken off first: the exit runs for 500 ms with the hit area still in place, and a second tap
    // would start it again and lead to a second checkGameType.
    scope_.removeTap(screen_.hitarea, kCardKey);
    endTutorial();
    kind_.clear();
    // Writes the flag the gate set when the card opened.
    game_.loadDataController().saveData();
    game_.tutorialDisplayController().animTutorial2Out(cardExit_, screen_.tutSlide, screen_.tutTitle,
                                                       screen_.blackOverlay);
    return engine::Result::Stop;
}

// "clan" has to go with the clan builders: it makes animTutorial2Out clear clanCardLayer_, the
// layer they draw on.
void TutorialController::playOldBirdTutorial() { playCard(&TutorialDisplayController::displayOldBirdTutorial, "clan"); }
void TutorialController::playShadowTutorial() { playCard(&TutorialDisplayController::displayShadowTutorial, "clan"); }
void TutorialController::playTwoFaceTutorial() { playCard(&TutorialDisplayController::displayTwoFaceTutorial, "clan"); }
void TutorialController::playPretenderTutorial() {
    playCard(&TutorialDisplayController::displayPretenderTutorial, "clan");
}
void TutorialController::playBimboTutorial() { playCard(&TutorialDisplayController::displayBimboTutorial, "clan"); }
void TutorialController::playHypocriteTutorial() {
    playCard(&TutorialDisplayController::displayHypocriteTutorial, "clan");
}
// The bonus card is drawn on the boss card layer, so it leaves with "boss" as well.
void TutorialController::playBonusTutorial() { playCard(&TutorialDisplayController::displayBonusTutorial, "boss"); }
void TutorialController::playOldBirdBossTutorial() {
    playCard(&TutorialDisplayController::displayOldBirdBossTutorial, "boss");
}
void TutorialController::playShadowBossTutorial() {
    playCard(&TutorialDisplayController::displayShadowBossTutorial, "boss");
}
void TutorialController::playTwoFaceBossTutorial() {
    playCard(&TutorialDisplayController::displayTwoFaceBossTutorial, "boss");
}
void TutorialController::playPretenderBossTutorial() {
    playCard(&TutorialDisplayController::displayPretenderBossTutorial, "boss");
}
void TutorialController::playBimboBossTutorial() {
    playCard(&TutorialDisplayController::displayBimboBossTutorial, "boss");
}
void TutorialController::playHypocriteBossTutorial() {
    playCard(&TutorialDisplayController::displayHypocriteBossTutorial, "boss");
}

}  // namespace zandrel
