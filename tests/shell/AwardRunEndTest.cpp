// The end of a finished run: a character earned by the run is announced and
// the close leads back to the menu; with none, the way back comes at once.
// Either way the level goes, the run, the board's difficulty and character
// select are reset, the story's layer goes 500 ms later, and neither award
// module keeps anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AwardsFixture.h"
#include "shell/MenuController.h"
#include "support/BossFightPlayer.h"

namespace zandrel::testing {
namespace {

class AwardRunEnd : public AwardTest {
public:
    // An easy run from stage 4's first floor to its boss floor, whose boss
    // is stabbed to death: the star board's lone Next leads to the ending.
    void finishEasyRun() {
        playFloor(10);
        winFloor();
        if (HasFatalFailure()) return;
        winFloor();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == 12 && !run().returnBossType().empty(); }, 60))
            << "the boss floor never came";
        ASSERT_TRUE(BossFightPlayer(h, game()).win()) << "the boss stood";
        ASSERT_TRUE(pressBoardButton()) << "no star board at the run's end";
        // The ending: its picture, then its message, each closed by a tap.
        ASSERT_TRUE(tapStoryOn(h, 30 * 10)) << "no ending picture takes a touch";
        ASSERT_TRUE(tapStoryOn(h)) << "no ending message takes a touch";
    }
    bool backAtMenu() {
        MenuController& menu = game().menuController();
        return h.runUntil(
            [&] { return run().returnRoundCount() == 0 && menu.mainMenuView() && menu.mainMenuView()->start.exists(); },
            30 * 5);
    }
    int awardTimers() { return h.live("AchievementsController").timers; }
    // From the frame the way back begins: the story's layer goes 500 ms
    // later, and the menu's slide-down tears the level and the run down.
    void expectTheWholeWayBack() {
        ASSERT_TRUE(h.runUntil([&] { return awardTimers() == 1; }, 30 * 5)) << "no way back";
        const auto from = mark();
        h.advanceFrames(framesFor(500) - 1);
        EXPECT_EQ(awardTimers(), 1);
        h.advanceFrames(1);
        EXPECT_EQ(awardTimers(), 0);
        ASSERT_TRUE(backAtMenu());
        EXPECT_TRUE(run().returnGameMode().empty());
        EXPECT_TRUE(game().characterController().returnCharSelected().empty());
        EXPECT_EQ(countSince(from, "EnemyController: resetDifficulty"), 1);
        EXPECT_FALSE(h.find("hud").exists());
        h.advanceMs(5000);
        for (const char* owner : {"AchievementsController", "TrophyDisplayController"}) {
            const engine::LiveCounts live = h.live(owner);
            EXPECT_EQ(live.total(), 0) << owner << " keeps objects " << live.objects << ", timers " << live.timers
                                       << ", tweens " << live.tweens << ", listeners " << live.listeners;
        }
    }
};

TEST_F(AwardRunEnd, ARunThatEarnsACharacterAnnouncesItAndTheNextOneGoesStraightHome) {
    record().KILLTROPHY = 5;  // no plaque comes between the floors
    finishEasyRun();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return popupShown(); }, 30 * 5)) << "no announcement";
    EXPECT_EQ(picture(), "selectChars/selectOldbird.png");
    EXPECT_EQ(awards().returnAnnouncedChar(), "Old Bird");
    EXPECT_EQ(saved().CHARLOCKSTATE.OLDBIRD, 0) << "character select unlocks him when next built";
    EXPECT_EQ(saved().STARAWARDS.SHADOW_EASY.S4, 3) << "the run was settled first";
    h.advanceMs(2000);
    EXPECT_EQ(run().returnRoundCount(), 12) << "the menu waits for the close";
    closePopupAndWait();
    if (HasFatalFailure()) return;
    expectTheWholeWayBack();
    if (HasFatalFailure()) return;

    // Old Bird is playable now; the next locked character, Two-Face, is not earned.
    finishEasyRun();
    if (HasFatalFailure()) return;
    EXPECT_EQ(record().CHARLOCKSTATE.OLDBIRD, 1);
    expectTheWholeWayBack();
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(awards().returnAnnouncedChar(), "Old Bird") << "kept from the last announcement";
}

}  // namespace
}  // namespace zandrel::testing
