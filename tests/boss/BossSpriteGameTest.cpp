// The boss sprites on the game's own modules, on a boss floor of a run
// whose fight is not played: the back sprite's cries reach the audio layer,
// while no front hook acts, since no mini-game is live.
#include <gtest/gtest.h>

#include <string>

#include "boss/BossSpriteController.h"
#include "engine/AudioRecorder.h"
#include "framing/CharacterController.h"
#include "game/GameController.h"
#include "game/HUDController.h"
#include "shell/LoadDataController.h"
#include "shell/OptionsController.h"
#include "support/GameHarness.h"

namespace zandrel::testing {
namespace {

class BossSpriteGame : public ::testing::Test {
protected:
    BossSpriteGame() {
        game.loadDataController().loadDataFile();
        // A Shadow run on easy, started on floor 6: the Old Bird's floor.
        game.characterController().characterScreen();
        game.gameController().setupGameDifficulty("Easy");
        game.gameController().setupGameScreen();
        game.gameController().startGameScreen(6);
    }

    int plays(const std::string& sound) {
        int n = 0;
        for (const auto& c : h.rt().audio().recorder()->callsOf("play")) n += c.path.rfind(sound, 0) == 0;
        return n;
    }

    GameHarness h;
    Game& game = h.game();
    BossSpriteController& sprites = game.bossSpriteController();
};

TEST_F(BossSpriteGame, TheBackSpriteCriesWithTheFloorBossAndTheDeathEchoes) {
    ASSERT_EQ(game.gameController().returnBossType(), "Old Bird");
    auto back = sprites.createBossHitDeathSprites("Old Bird");
    sprites.animBossHitDeathSprites("hitDown", back);
    EXPECT_EQ(plays("sfx/inGameOuchOldBirds"), 1);
    sprites.animBossHitDeathSprites("death", back);
    EXPECT_EQ(plays("sfx/bossOldBirdEcho"), 1);
    h.advanceMs(6000);
    sprites.removeBossSpriteSheet();
    EXPECT_EQ(h.live("BossSpriteController").total(), 0);
}

TEST_F(BossSpriteGame, WithNoMiniGameLiveNoFrontHookActs) {
    game.optionsController().loadBossSFX("Bimbo");
    const int stamina = game.hudController().returnStaminaPts();
    for (const char* boss : {"Old Bird", "Two-Face", "Pretender", "Bimbo", "Hypocrite"}) {
        SCOPED_TRACE(boss);
        auto front = sprites.createBossAtkSprites(boss);
        sprites.animBossAtkSprites(std::string(boss) == "Old Bird" ? "throw" : "attack", front, boss);
        h.advanceMs(600);
    }
    EXPECT_EQ(plays("sfx/bimboBossKiss"), 0);
    EXPECT_EQ(plays("sfx/hitSFX"), 0);
    EXPECT_EQ(game.hudController().returnStaminaPts(), stamina);
    sprites.removeBossSpriteSheet();
    EXPECT_EQ(h.live("BossSpriteController").total(), 0);
}

}  // namespace
}  // namespace zandrel::testing
