// The star board: the stage's title, the three numbers under their labels,
// the empty and awarded stars with their bursts, the high-score stamp, and
// its moves.
#include <algorithm>
#include <array>
#include <cstdint>

#include "framing/CharacterIds.h"
#include "framing/GameUIController.h"
#include "framing/GameUIDisplayController.h"
#include "framing/StarPosition.h"
#include "framing/StoryController.h"
#include "game/GameController.h"
#include "game/RankController.h"
#include "shell/Game.h"
#include "shell/MenuController.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

constexpr double kNumberSize = 60;
constexpr double kNumbersRight = 256;
constexpr double kStarsY = 306;
// The size of this array also caps how many stars can be awarded. The places lie 45 apart around
// the centre at 160.
constexpr std::array<double, 3> kStarXs{115, 160, 205};
constexpr double kStampScale = 1.2;

// The stage titles by boss, in clan order; the bonus floor has no boss.
constexpr std::array<const char*, 6> kBossStageTitles{
    "inGameUI/oldBirdStage.png", "inGameUI/shadowStage.png", "inGameUI/twoFaceStage.png",
    "inGameUI/pretenderStage.png", "inGameUI/bimboStage.png", "inGameUI/hypocriteStage.png"};
constexpr const char* kOfficeStageTitle = "inGameUI/officeStage.png";

// Only the main text takes the colour; the shadow keeps the one setTextShadow gave it.
void colour(const ShadowText& t, bool isTotal) {
    if (isTotal)
        t.main->setTextColor(253, 251, 200);
    else
        t.main->setTextColor(253, 251, 250);
}

// Negative numbers become 0 before the cast; without that, -1 would wrap round to the largest
// unsigned value.
std::uint64_t shownNumber(long long n) { return static_cast<std::uint64_t>(std::max(0LL, n)); }

}  // namespace

// Builds the board afresh and returns the handles that its caller wires and counts up. The awarded
// stars and the stamp are made here but left at alpha 0. starGroup_ and stamp_ have to last until
// animStarRatingScreenOut, because redisplayStarRatingScores draws into the one and raises the
// other.
StarBoard GameUIDisplayController::displayStarRatingScreen() {
    const long long score = game_.rankController().returnHighscoreEarned();
    starGroup_->removeSelf();
    starGroup_ = scope_.newGroup();
    starGroup_->name = "starBoard";
    DisplayController& display = game_.displayController();
    display.bringBordersFront();

    const BoardBack back = addBoardBack(starGroup_, true);
    StarBoard board;
    board.homeBtn = back.homeBtn;
    board.nextBtn = back.nextBtn;
    board.page = back.page;

    const std::string& boss = game_.gameController().returnBossType();
    const auto clan = clanIndexOf(game_.constants(), boss);
    // No boss gives the office title, and a clan index of 0 to 5 gives that boss's own. An index
    // of 6 would read past the table, so it ends as null like an unknown boss: the board then goes
    // up without a title and the log says so.
    const char* title = boss.empty() ? kOfficeStageTitle
                        : clan && *clan < kBossStageTitles.size() ? kBossStageTitles[*clan]
                                                                  : nullptr;
    if (title) {
        auto image = scope_.newImageRect(starGroup_, title, 225, 50);
        image->x = 160;
        image->y = 140;
        image->name = "stageTitle";
    } else {
        scope_.log().line("GameUIDisplayController: no stage title for " + boss);
    }

    struct Line {
        const char* label;
        double y;
        bool isTotal;
        const char* name;
    };
    const std::array<Line, 3> lines{{{"Stamina", 190, false, "starStaminaScore"},
                                     {"Time Bonus", 226, false, "starTimeBonus"},
                                     {"Your Score", 263, true, "starPlayerScore"}}};
    std::array<ShadowText, 3> numbers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        colour(display.setTextShadow(starGroup_, line.label, kNumberSize, 60, line.y, "left"), line.isTotal);
        // Only the total starts at its real value; the other two rows show 0 until they are
        // redrawn.
        const std::string shown =
            line.isTotal ? DisplayController::formatNumberText(shownNumber(score), false) : std::string("0");
        numbers[i] = display.setTextShadow(starGroup_, shown, kNumberSize, kNumbersRight, line.y, "right");
        colour(numbers[i], line.isTotal);
        numbers[i].main->name = line.name;
    }
    board.staminaScore = numbers[0];
    board.timeBonusScore = numbers[1];
    board.playerScore = numbers[2];

    // The clamp keeps the count within the three places: a rating of 5 awards 3 stars and -1
    // awards none.
    const int awarded = std::clamp(game_.gameUIController().returnStarRating(), 0, static_cast<int>(kStarXs.size()));
    std::vector<StarPosition> positions;
    for (int i = 0; i < static_cast<int>(kStarXs.size()); ++i) {
        const double x = kStarXs[static_cast<std::size_t>(i)];
        auto empty = scope_.newImageRect(starGroup_, "inGameUI/starEmpty.png", 46, 41);
        empty->x = x;
        empty->y = kStarsY;
        empty->name = "starEmpty";
        // With 2 awarded, places 0 and 1 go on to get a hidden star over the empty one, and place
        // 2 keeps only its empty star. Star and position are pushed together, so an index means
        // the same star in both lists.
        if (i >= awarded) continue;
        auto star = scope_.newImageRect(starGroup_, "inGameUI/star.png", 46, 41);
        star->x = x;
        star->y = kStarsY;
        star->setAlpha(0);
        star->name = "starAwarded";
        board.stars.push_back(star);
        positions.push_back({x, kStarsY});
    }

    // Made last so that it lies over the texts and stars of the group.
    stamp_ = scope_.newImageRect(starGroup_, "inGameUI/hiscoreStamp.png", 234, 116);
    stamp_->x = 160;
    stamp_->y = 150;
    stamp_->xScale = stamp_->yScale = kStampScale;
    stamp_->setAlpha(0);
    stamp_->name = "hiscoreStamp";
    board.stampChop = stamp_;

    game_.particlesController().displayStarRatingParticles(positions);
    return board;
}

// Replaces one number by removing both of its texts and drawing new ones at the same right edge.
// The old handles are dead afterwards, so the caller must keep the returned pair and pass that in
// next time.
ShadowText GameUIDisplayController::redisplayStarRatingScores(long long number, const ShadowText& old, bool isTotal) {
    // Place and name have to be read before the removal below.
    const double x = old.main->x, y = old.main->y;
    const std::string name = old.main->name;
    old.main->removeSelf();
    old.shadow->removeSelf();
    ShadowText t = game_.displayController().setTextShadow(
        starGroup_, DisplayController::formatNumberText(shownNumber(number), true), kNumberSize, x, y, "right");
    colour(t, isTotal);
    t.main->name = name;
    // The new texts were added on top of the group, so the stamp has to be raised over them again.
    stamp_->toFront();
    return t;
}

// The count-up is passed on as the callback of the drop, so it does not start along with the move.
void GameUIDisplayController::animStarRatingScreenIn() {
    dropIn({starGroup_}, [this] { game_.gameUIController().startStarRating(); });
}

void GameUIDisplayController::animStarRatingScreenOut(bool home) {
    liftOut({starGroup_}, [this, home] {
        GameController& run = game_.gameController();
        const int floor = run.returnRoundCount();
        const int total = run.returnTotalLvls();
        stamp_->removeSelf();
        starGroup_->removeSelf();
        starGroup_ = {};
        // Emitters go before the next screen is set up; later, this call would sweep away any that
        // screen had made.
        game_.particlesController().removeAllEmitters();
        // Next goes on to the round. Home depends on the floor: 10 of 10 leads to the clan's end
        // story, 4 of 10 to the menu. A total of 0 also leads to the menu, although floor 0 would
        // pass the comparison.
        if (!home) {
            run.setupCurrentRound();
        } else if (total > 0 && floor >= total) {
            game_.storyController().playerClanEndStory();
        } else {
            game_.menuController().tabsMenu();
            game_.menuController().mainMenu(true);
        }
    });
}

}  // namespace zandrel
