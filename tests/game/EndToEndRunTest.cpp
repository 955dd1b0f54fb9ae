// Whole runs from the main menu with a fresh record: an easy run on the
// office stage played by a bot that stabs turned backs, swipes across faces,
// closes award pop-ups and plays the tutorials and cards through, over floors
// 1 and 2, each ending on its won board, and the bonus floor, ending on the
// stage's star board, into the next stage and home from the pause board; and
// a run in which the player plays tutorial 1 and then does nothing until the
// stamina is gone, then goes through the lost board and the game-over screen.
// After each, the menu is back, nothing of the run is left running and the
// saved record holds the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "framing/SelectFixture.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "game/RankController.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "support/LevelEndBoards.h"

namespace zandrel::testing {
namespace {

constexpr int kFps = 30;

// Every module that a run sets going; none may keep anything once the menu is back.
const std::vector<std::string> kRunOwners{"GameController",       "EnemyController",    "HUDController",
                                          "KillsController",      "RankController",     "GameDisplayController",
                                          "SpriteController",     "EnemySkillController", "SkillsController",
                                          "HUDSpriteController",  "TutorialController", "TutorialDisplayController",
                                          "BossSpriteController"};

class EndToEndRun : public SelectTest {
protected:
    EnemyController& board() { return game().enemyController(); }

    // From start-up through the menu's start button, character, mode and
    // stage select and tutorial 1 to the first floor under way.
    void startEasyOfficeRun() {
        startEasyOfficeRunFromMenu();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tutorials.playUntil([&] { return run().floorHold().running(); }, 20)) << "floor 1 never began";
    }

    // One move of a patient player, front rows first: a stab for a turned
    // back, a swipe across a face. Without a risen enemy a frame passes.
    void botMove() {
        for (int n = 1; n <= board().returnTotalSpawnPts(); ++n) {
            const EnemyRecord* enemy = board().returnEnemyData(n);
            if (!enemy || enemy->state != "up") continue;
            const auto slot = game().gameDisplayController().returnDisplayedEnemy(n);
            if (!slot || !slot->hitarea.exists() || !slot->hitarea->isVisible) continue;
            const engine::Bounds b = slot->hitarea->contentBounds();
            const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
            if (enemy->currFacing == "back") {
                h.tap(x, y);
            } else {
                h.swipe(x - 45, y, x + 45, y, 4);
                h.advanceFrames(1);
            }
            return;
        }
        h.advanceFrames(1);
    }

    // Plays until `done`, at most `seconds` of game time.
    bool botPlaysUntil(const std::function<bool()>& done, int seconds) {
        const double end = h.now() + seconds * 1000.0;
        while (!done()) {
            if (h.now() > end) return false;
            if (run().floorHold().running()) {
                botMove();
            } else if (!tutorials.showing().empty()) {
                if (!tutorials.playThrough()) return false;
            } else if (run().floorHold().held(FloorHold::Reason::Award)) {
                h.tap(160, 215);  // an award's pop-up: closed as soon as it listens
            } else {
                h.advanceFrames(1);
            }
        }
        return true;
    }

    bool backAtMenu() {
        auto& menu = game().menuController();
        return h.runUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 10 * kFps);
    }

    void expectNothingOfTheRunLeft() {
        h.advanceMs(5000);
        for (const auto& owner : kRunOwners) {
            const engine::LiveCounts live = h.live(owner);
            EXPECT_EQ(live.total(), 0) << owner << " keeps objects " << live.objects << ", timers " << live.timers
                                       << ", tweens " << live.tweens << ", listeners " << live.listeners
                                       << ", frame listeners " << live.frameListeners << ", app listeners "
                                       << live.appListeners << ", sheets " << live.sheets << ", sprites "
                                       << live.sprites << ", sounds " << live.sounds;
        }
        EXPECT_FALSE(h.find("hud").exists());
        EXPECT_FALSE(h.find("liftScreen").exists());
    }

    // The saved record as a fresh start-up would read it.
    PlayerData reloaded() {
        LoadDataController fresh(game());
        fresh.loadDataFile();
        return fresh.data();
    }

    TutorialPlayer tutorials{h, game()};
};

TEST_F(EndToEndRun, ABotWinsTheOfficeFloorsAndTheBonusFloorThenGoesHome) {
    game().start();
    startEasyOfficeRun();
    if (HasFatalFailure()) return;
    KillsController& kills = game().killsController();

    // Floors 1 and 2 end at their kill targets, the bonus floor at its
    // countdown's end; then the lift carries the player to the next stage.
    for (int floor = 1; floor <= 3; ++floor) {
        ASSERT_EQ(run().returnRoundCount(), floor);
        ASSERT_TRUE(botPlaysUntil([&] { return run().floorHold().running(); }, 30))
            << "floor " << floor << " never began";
        ASSERT_TRUE(botPlaysUntil([&] { return run().floorHold().phase() != FloorHold::Phase::Playing; }, 240))
            << "floor " << floor << " was never won; kills " << kills.returnStabCount();
        ASSERT_EQ(run().floorHold().phase(), FloorHold::Phase::Ended) << "floor " << floor << " was lost";
        ASSERT_TRUE(botPlaysUntil([&] { return wonBoardShown(h) || starBoardShown(h); }, 5))
            << "no board after floor " << floor;
        EXPECT_EQ(starBoardShown(h), floor == 3) << "floor " << floor;
        ASSERT_TRUE(pressBoardButton(h));
        ASSERT_TRUE(h.runUntil([&] { return h.find("liftScreen").exists(); }, 5 * kFps))
            << "Next leads to the lift after floor " << floor;
        EXPECT_EQ(run().returnRoundCount(), floor + 1);
    }
    ASSERT_TRUE(botPlaysUntil([&] { return run().floorHold().running(); }, 30)) << "floor 4 never began";
    EXPECT_EQ(board().returnCurrSpecialEnemy(), game().constants().CHAR_NAME1) << "stage 2 is the Old Bird clan's";
    // Each tutorial on its floor, the combo skill's at the first charge of
    // skill 1, and a card before the bonus floor and the Old Bird clan's.
    EXPECT_EQ(tutorials.seen, (std::vector<std::string>{"tutorial1", "comboSkill", "tutorial2",
                                                        "card:tutorial/bossTutBonus.png",
                                                        "card:tutorial/tutOldbird.png"}));

    const PlayerData& record = game().loadDataController().data();
    const long long stabs = kills.returnStabCount() + record.STABS;
    const long long misses = kills.returnMissCount() + record.MISSES;
    const long long score = game().rankController().returnHighscoreEarned();
    EXPECT_GE(stabs, 100) << "two kill targets and the bonus floor's stabs, past the first plaque";

    h.tap(298, 25);  // pause
    ASSERT_TRUE(h.runUntil([&] { return h.live("GameDisplayController").tweens == 0; }, 3 * kFps));
    ASSERT_TRUE(run().returnPauseBoard().has_value());
    h.tap(56, 416);  // home
    ASSERT_TRUE(backAtMenu());
    expectNothingOfTheRunLeft();

    const PlayerData saved = reloaded();
    EXPECT_EQ(saved.STABS, stabs);
    EXPECT_EQ(saved.MISSES, misses);
    EXPECT_EQ(saved.KILLTROPHY, 1) << "the 100th stab's plaque, closed by the bot, and the floor went on";
    EXPECT_FALSE(saved.TITLE.empty());
    EXPECT_EQ(saved.TITLE, game().loadDataController().data().TITLE);
    EXPECT_EQ(saved.FLAGTUT, 3);
    EXPECT_EQ(saved.FLAGTUTCOMBOSKILL, 1);
    EXPECT_EQ(saved.FLAGBOSSTUT.BONUS, 1);
    EXPECT_EQ(saved.FLAGCLANTUT.OLDBIRD, 1);
    EXPECT_GE(saved.HIGHSCORE, score) << "the run's score, the stage's bonus included";
}

TEST_F(EndToEndRun, APlayerWhoDoesNothingLosesTheRunOnce) {
    game().start();
    startEasyOfficeRun();
    if (HasFatalFailure()) return;
    const double lossEnd = h.now() + 120 * 1000.0;
    while (run().floorHold().phase() == FloorHold::Phase::Playing && h.now() < lossEnd)
        h.advanceFrames(1);
    ASSERT_EQ(run().floorHold().phase(), FloorHold::Phase::Lost);
    EXPECT_EQ(game().hudController().returnStaminaPts(), 1);
    const PlayerData settled = reloaded();

    // The lost board, then the game-over screen, whose touch leads home.
    ASSERT_TRUE(pressBoardButton(h)) << "no lost board";
    ASSERT_TRUE(h.runUntil([&] { return gameOverShown(h) && h.live("GameDisplayController").objects == 0; }, 5 * kFps))
        << "no game-over screen over a torn-down run";
    h.advanceMs(500);
    h.tap(160, 240);
    ASSERT_TRUE(backAtMenu());
    expectNothingOfTheRunLeft();
    EXPECT_FALSE(gameOverShown(h)) << "gone with the menu's slide-down";

    // Settled once, at the loss: the way back to the menu adds nothing.
    const PlayerData saved = reloaded();
    EXPECT_EQ(saved.STABS, 0);
    EXPECT_EQ(saved.MISSES, settled.MISSES);
    EXPECT_GT(saved.MISSES, 0) << "risen enemies left unstabbed are misses";
    EXPECT_FALSE(saved.TITLE.empty());
}

}  // namespace
}  // namespace zandrel::testing
