#pragma once
// The screen figure module in the harness, the clan intro's close calling
// the game's modules through a recorder that notes each call with its
// virtual time and what the figure looked like then, and readers of the
// sheet, sequence and frames of a figure.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Analytics.h"
#include "engine/Scope.h"
#include "engine/Sprites.h"
#include "framing/CharacterController.h"
#include "framing/FigureNeighbours.h"
#include "framing/SpriteGameUIController.h"
#include "framing/StoryDisplayController.h"
#include "game/CaseName.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/LevelTeardown.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/ParticlesController.h"
#include "support/GameHarness.h"
#include "support/StoryTaps.h"

namespace zandrel::testing {

struct FigureCall {
    std::string text;
    double at;           // ms on the virtual clock
    double figureScale;  // the watched figure's x scale then; -1 once it is gone
};

// Forwards to the game's modules, except the tutorial gate, which is only
// noted: what the gate does is the game round's.
class RecordingFigureNeighbours : public FigureNeighbours {
public:
    RecordingFigureNeighbours(Game& game, engine::Handle<engine::Sprite>& watched)
        : game_(game), real_(game), watched_(watched) {}

    std::vector<FigureCall> calls;
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.text);
        return out;
    }

    bool runGone() const override { return real_.runGone(); }
    void removeAllEmitters() override {
        note("removeAllEmitters");
        real_.removeAllEmitters();
    }
    void removeStoryDisplayed() override {
        note("removeStoryDisplayed");
        real_.removeStoryDisplayed();
    }
    void checkGameRound() override { note("checkGameRound"); }

private:
    void note(const std::string& text) {
        calls.push_back({text, game_.rt().now(), watched_.exists() ? watched_->xScale : -1});
    }

    Game& game_;
    GameFigureNeighbours real_;
    engine::Handle<engine::Sprite>& watched_;
};

class FigureTestBase {
public:
    FigureTestBase() {
        game().loadDataController().loadDataFile();
        h.rt().analytics().init("test-key");
        auto recorder = std::make_unique<RecordingFigureNeighbours>(game(), watched);
        calls = recorder.get();
        figures().useNeighbours(std::move(recorder));
    }

    Game& game() { return h.game(); }
    SpriteGameUIController& figures() { return game().spriteGameUIController(); }
    engine::Sprites& sprites() { return h.rt().sprites(); }
    // CHAR_NAME1 to CHAR_NAME7.
    std::string charName(int n) { return std::string(game().constants().charNames()[static_cast<std::size_t>(n - 1)]); }

    // The descriptor of the sheet a sprite is made from: its image's file name
    // without the folder and ".png".
    std::string sheetOf(engine::Handle<engine::Sprite> sprite) {
        if (!sprite.exists()) return "(none)";
        std::string path = sprites().imagePath(sprite->sheetId);
        if (const auto slash = path.rfind('/'); slash != std::string::npos) path = path.substr(slash + 1);
        if (const auto dot = path.rfind('.'); dot != std::string::npos) path = path.substr(0, dot);
        return path;
    }
    int liveSheets() { return h.live("SpriteGameUIController").sheets; }

    // Plays the sprite's sequence and gives the sheet frames it shows within ms.
    std::set<int> framesShown(engine::Handle<engine::Sprite> sprite, double ms) {
        std::set<int> shown{sprite->sheetFrame};
        sprites().play(sprite);
        const double end = h.now() + ms;
        while (h.now() < end && sprite.exists()) {
            h.advanceFrames(1);
            shown.insert(sprite->sheetFrame);
        }
        return shown;
    }
    static std::set<int> oneTo(int n) {
        std::set<int> out;
        for (int i = 1; i <= n; ++i) out.insert(i);
        return out;
    }

    // A run under way, as the select screens start it: an easy run on its
    // first floor, its opening story tapped away and its lead-in playing.
    void startRun() {
        game().characterController().characterScreen();
        game().gameController().setupGameDifficulty("Easy");
        game().gameController().setupGameScreen();
        game().gameController().startGameScreen(1);
        ASSERT_TRUE(tapStoryOn(h)) << "the opening story never listened";
        ASSERT_TRUE(h.runUntil([&] { return !game().storyDisplayController().storyLayer().exists(); }, 30))
            << "the opening story never left";
        ASSERT_NE(game().gameController().floorHold().phase(), FloorHold::Phase::Gone);
    }
    // The level screen's teardown, as the stage list's back button runs it.
    void tearDownLevel() { tearDownLevelAsStageBack(game()); }

    // What stands around the figure: the speed-line rays in a skill particle
    // layer and a picture in the story layer.
    void showIntroSurroundings() {
        ParticlesController& particles = game().particlesController();
        particles.createParticleGroup(ParticlesController::kSkillLayer);
        particles.displaySkillBGLineRays();
        particles.playSkillBGLineRays();
        game().storyDisplayController().displayPlayerClanStartStory(charName(2));
    }
    bool raysShown() { return h.rt().particles().emitter("skillBGLineEmitter").exists(); }
    bool storyShown() { return game().storyDisplayController().storyLayer().exists(); }
    int storyObjects() { return h.live("StoryDisplayController").objects; }

    GameHarness h;
    // The figure whose scale the recorder notes.
    engine::Handle<engine::Sprite> watched;
    RecordingFigureNeighbours* calls = nullptr;
};

class FigureTest : public FigureTestBase, public ::testing::Test {};

template <class P>
class FigureCaseTest : public FigureTestBase, public ::testing::TestWithParam<P> {};

}  // namespace zandrel::testing
