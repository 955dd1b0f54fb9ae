#pragma once
// A run standing on a boss floor with the boss's room shown and the fight
// not begun, for the boss scene's builders to be called on, or with the
// fight begun in its own scene; and readers of what a scene shows: the
// stage's layers in order, a layer's objects by label, the sounds played.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boss/BossDisplayController.h"
#include "boss/BossSpriteController.h"
#include "engine/AudioRecorder.h"
#include "framing/CharacterController.h"
#include "framing/CharacterDisplayController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "game/SkillsController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "support/GameHarness.h"
#include "support/LevelEndBoards.h"
#include "support/SelectTurn.h"
#include "support/TutorialPlayer.h"

namespace zandrel::testing {

// A boss floor: who plays it, in which mode, and whose floor it is.
struct BossFloor {
    const char* character;
    const char* mode;
    int floor;
    const char* boss;
};

// The Shadow's clan is skipped in the Shadow's own runs, so the Old Bird
// meets the Shadow boss; Shadow runs meet the five others.
inline const std::vector<BossFloor>& sixBossFloors() {
    static const std::vector<BossFloor> floors{
        {"Shadow", "Easy", 6, "Old Bird"},       {"Old Bird", "Easy", 6, "Shadow"},
        {"Shadow", "Easy", 9, "Two-Face"},       {"Shadow", "Easy", 12, "Pretender"},
        {"Shadow", "Insane", 15, "Bimbo"},       {"Shadow", "Insane", 18, "Hypocrite"},
    };
    return floors;
}

// "Two-Face" becomes "TwoFace", for test names.
inline std::string bareName(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '-'; });
    return text;
}

class BossSceneTest : public ::testing::Test {
public:
    // The tutorials and cards are seen: the floors go straight to their play.
    BossSceneTest() {
        game().loadDataController().loadDataFile();
        settleTutorials(game().loadDataController().data());
    }

    Game& game() { return h.game(); }
    BossDisplayController& scene() { return game().bossDisplayController(); }
    GameController& run() { return game().gameController(); }
    const Constants& C() { return game().constants(); }

    // Starts the run on the floor and waits for its room.
    void reach(const BossFloor& f) {
        choose(f.character);
        run().setupGameDifficulty(f.mode);
        run().setupGameScreen();
        run().startGameScreen(f.floor);
        untilRoom(f.floor);
        ASSERT_EQ(run().returnBossType(), f.boss);
    }
    // Starts the run on a floor that is played, and waits for its play.
    void play(const BossFloor& f) {
        choose(f.character);
        run().setupGameDifficulty(f.mode);
        run().setupGameScreen();
        run().startGameScreen(f.floor);
        untilPlayed(f.floor);
    }
    // Waits for the floor's play, leaving the board of the floor before by Next.
    void untilPlayed(int floor) {
        bool boardLeft = false;
        const bool playing = h.runUntil(
            [&] {
                if (!boardLeft) boardLeft = tapBoardButtonAtRest(h);
                return run().returnRoundCount() == floor && run().floorHold().running();
            },
            30 * 30);
        ASSERT_TRUE(playing) << "floor " << floor << " never got under way";
    }
    // Kills the played floor's target and leaves its won board by Next.
    void winFloor() {
        const int floor = run().returnRoundCount();
        const int target = game().enemyController().returnCurrEnemySet(floor) == 1 ? 40 : 50;
        for (int i = 0; i < target; ++i) game().killsController().addStabCount();
        ASSERT_TRUE(pressBoardButton(h)) << "no won board after floor " << floor;
    }
    // The lift shows the floor's room as it arrives; the fight begins 1.5 s
    // later and builds its own scene.
    void untilRoom(int floor) {
        const std::size_t from = h.logLines().size();
        const bool arrived = h.runUntil(
            [&] {
                if (run().returnRoundCount() != floor) return false;
                const auto& lines = h.logLines();
                for (std::size_t i = from; i < lines.size(); ++i)
                    if (lines[i] == "GameDisplayController: animLiftEnd") return true;
                return false;
            },
            30 * 30);
        ASSERT_TRUE(arrived) << "floor " << floor << "'s room never showed";
    }

    // Starts the run on the boss floor and waits for its fight to build
    // the scene.
    void fight(const BossFloor& f) {
        reach(f);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(h.runUntil([&] { return !scene().returnBossDisplayGroup().isNull(); }, 60)) << "no fight";
    }

    // The builder of the floor's boss, with the run's mode's room key for
    // the Two-Face.
    BossDisplayController::BossBuild build() {
        const std::string boss = run().returnBossType();
        if (boss == C().CHAR_NAME1) return scene().displayOldBirdBoss(boss);
        if (boss == C().CHAR_NAME2) return scene().displayShadowBoss(boss);
        if (boss == C().CHAR_NAME3) return scene().displayTwoFaceBoss(boss, roomKey(run().returnGameMode()));
        if (boss == C().CHAR_NAME4) return scene().displayPretenderBoss(boss);
        if (boss == C().CHAR_NAME5) return scene().displayBimboBoss(boss);
        return scene().displayHypocriteBoss(boss);
    }
    int roomKey(const std::string& mode) {
        const auto modes = C().modeIds();
        for (std::size_t i = 0; i < modes.size(); ++i)
            if (modes[i] == mode) return C().modeSets()[i]->TWOFACE_BOSS_MODE.NUM_OF_ITEMS;
        return 0;
    }

    // An object's name, else its image's file name.
    static std::string label(engine::Handle<engine::DisplayObject> o) {
        if (!o.exists()) return "(none)";
        if (!o->name.empty()) return o->name;
        if (auto image = o.as<engine::Image>(); image.exists()) {
            const auto slash = image->path.rfind('/');
            return slash == std::string::npos ? image->path : image->path.substr(slash + 1);
        }
        return "?";
    }
    // The stage's children that carry one of the names, bottom first.
    std::vector<std::string> stageOrder(const std::vector<std::string>& names) {
        std::vector<std::string> out;
        auto stage = h.rt().display().stage();
        for (int i = 1; i <= stage->numChildren(); ++i) {
            const std::string& name = stage->child(i)->name;
            if (std::find(names.begin(), names.end(), name) != names.end()) out.push_back(name);
        }
        return out;
    }
    engine::Handle<engine::Group> layer(const std::string& name) { return h.find(name).as<engine::Group>(); }
    std::vector<std::string> labels(engine::Handle<engine::Group> group) {
        std::vector<std::string> out;
        for (int i = 1; i <= group->numChildren(); ++i) out.push_back(label(group->child(i)));
        return out;
    }

    int plays(const std::string& prefix) {
        int n = 0;
        for (const auto& c : h.rt().audio().recorder()->callsOf("play")) n += c.path.rfind(prefix, 0) == 0;
        return n;
    }
    int logged(const std::string& line) {
        return static_cast<int>(std::count(h.logLines().begin(), h.logLines().end(), line));
    }

    GameHarness h;

private:
    // Character select turned to the character, unlocked in the record first.
    void choose(const std::string& character) {
        if (character == C().CHAR_NAME1) game().loadDataController().data().STARAWARDS.SHADOW_EASY.S4 = 1;
        turnSelectTo(h, game(), character);
        if (::testing::Test::HasFatalFailure()) return;
        game().characterController().removeCharacterListeners();
        game().characterDisplayController().removeCharacterScreen();
    }
};

}  // namespace zandrel::testing
