#pragma once
// A fresh game with its record loaded and Shadow chosen, helpers to prepare
// and start a run the way the select screens do and to leave the level-end
// boards by their buttons, and a reader of the calls the round's modules
// write to the console.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Analytics.h"
#include "framing/CharacterController.h"
#include "framing/CharacterDisplayController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "game/RankController.h"
#include "game/SkillsController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "support/GameHarness.h"
#include "support/StoryTaps.h"
#include "support/TutorialPlayer.h"
#include "support/LevelEndBoards.h"
#include "support/MsUntil.h"
#include "support/SelectTurn.h"

namespace zandrel::testing {

inline constexpr double kFrameMs = 1000.0 / 30;

// Public, so that the scripts of case tables can drive it.
class RunTest : public ::testing::Test {
public:
    // A player who has seen every tutorial and card: the tests that are
    // about them open them again.
    RunTest() {
        game().loadDataController().loadDataFile();
        settleTutorials(record());
        h.rt().analytics().init("test-key");
    }

    Game& game() { return h.game(); }
    GameController& run() { return game().gameController(); }
    HUDController& hud() { return game().hudController(); }
    KillsController& kills() { return game().killsController(); }
    EnemyController& board() { return game().enemyController(); }
    PlayerData& record() { return game().loadDataController().data(); }
    FloorHold::Phase phase() { return run().floorHold().phase(); }

    // Character select opens on Shadow; the mode board and the stage list
    // then hand the run its mode and build the level screen.
    void prepare(const std::string& mode = "Easy") {
        game().characterController().characterScreen();
        run().setupGameDifficulty(mode);
        run().setupGameScreen();
    }
    // Character select turned to `character` (playable already), then the
    // run prepared for `mode` as the select button and the stage list
    // prepare it, and the select screen taken down.
    void chooseAndPrepare(const std::string& character, const std::string& mode = "Easy") {
        turnSelectTo(h, game(), character);
        if (::testing::Test::HasFatalFailure()) return;
        run().setupGameDifficulty(mode);
        run().setupGameScreen();
        game().characterController().removeCharacterListeners();
        game().characterDisplayController().removeCharacterScreen();
    }
    // Prepares an easy run, starts it on floor and waits for its lead-in to
    // end; the opening story of floor 1 is tapped closed.
    void playFloor(int floor, const std::string& mode = "Easy") {
        prepare(mode);
        run().startGameScreen(floor);
        ASSERT_TRUE(untilRunning()) << "floor " << floor << " never got under way";
    }
    // Waits for the floor's play, tapping the opening story closed on the way.
    bool untilRunning(int maxFrames = 30 * 20) {
        return h.runUntil(
            [&] {
                if (storyPictureListens(h)) h.tap(160, 240);
                return run().floorHold().running();
            },
            maxFrames);
    }
    // Kills the floor's target, leaves its won board by Next and waits for
    // the next floor to be counted.
    void winFloor() {
        const int floor = run().returnRoundCount();
        const int target = board().returnCurrEnemySet(floor) == 1 ? 40 : 50;
        for (int i = 0; i < target; ++i) kills().addStabCount();
        ASSERT_TRUE(pressBoardButton()) << "no won board after floor " << floor;
        ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == floor + 1; }, 30 * 5));
    }

    // The level-end boards, by their layers.
    bool wonBoardShown() { return testing::wonBoardShown(h); }
    bool lostBoardShown() { return testing::lostBoardShown(h); }
    bool starBoardShown() { return testing::starBoardShown(h); }
    bool gameOverShown() { return testing::gameOverShown(h); }
    bool pressBoardButton(const std::string& name = "boardNextBtn") { return testing::pressBoardButton(h, name); }

    // The console lines of the round's modules written since `from`.
    std::size_t mark() { return h.logLines().size(); }
    std::vector<std::string> callsSince(std::size_t from) {
        static const std::vector<std::string> owners{"EnemyController: ", "KillsController: ", "HUDController: ",
                                                     "RankController: ",  "GameDisplayController: ",
                                                     "EnemySkillController: "};
        std::vector<std::string> out;
        const auto& lines = h.logLines();
        for (std::size_t i = from; i < lines.size(); ++i)
            for (const auto& owner : owners)
                if (lines[i].rfind(owner, 0) == 0) out.push_back(lines[i]);
        return out;
    }
    int countSince(std::size_t from, const std::string& call) {
        const auto calls = callsSince(from);
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // Full resumes of the floor since `from`: each one ends its board restart
    // with the ice-wall check.
    int resumesSince(std::size_t from) { return countSince(from, "EnemySkillController: checkOldBirdSkillState"); }

    // Milliseconds from now until pred first holds, in whole frames; -1 when
    // it does not within maxMs.
    double msUntil(const std::function<bool()>& pred, double maxMs = 10000) {
        return zandrel::testing::msUntil(h, pred, maxMs);
    }
    int framesFor(double ms) { return static_cast<int>(std::ceil(ms / kFrameMs - 1e-9)); }

    double lightsAlpha() { return game().gameDisplayController().returnLights()->alpha(); }
    bool eventLogged(const std::string& name) {
        const auto& events = h.analyticsEvents();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    // What the record file holds now.
    PlayerData saved() {
        LoadDataController fresh(game());
        fresh.loadDataFile();
        return fresh.data();
    }

    GameHarness h;
};

}  // namespace zandrel::testing
