/*
 * Constructs the modules in a fixed order, hands each one a reference to the game, and starts play
 * through the menu controller. The module headers are included here because creating and
 * destroying a module needs its full type, while Game.h only declares the names. Construction and
 * start are separate steps: the constructor builds the modules, and the entry code runs only when
 * start is called.
 */
#include "shell/Game.h"

#include "boss/BossController.h"
#include "framing/CharacterController.h"
#include "framing/GameUIController.h"
#include "framing/GameUIDisplayController.h"
#include "framing/StoryController.h"
#include "framing/StoryDisplayController.h"
#include "framing/TutorialController.h"
#include "framing/CharacterDisplayController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/SkillsController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "game/RankController.h"
#include "game/EnemySkillController.h"
#include "game/SpriteController.h"
#include "game/HUDSpriteController.h"
#include "boss/BossSpriteController.h"
#include "boss/BossDisplayController.h"
#include "boss/BossOldBirdController.h"
#include "boss/BossShadowController.h"
#include "boss/BossTwoFaceController.h"
#include "boss/BossPretenderController.h"
#include "boss/BossBimboController.h"
#include "boss/BossHypocriteController.h"
#include "framing/SpriteGameUIController.h"
#include "shell/DeviceController.h"
#include "shell/LoadDataController.h"
#include "shell/AchievementsController.h"
#include "shell/CreditsController.h"
#include "shell/DisplayController.h"
#include "shell/HiscoreController.h"
#include "shell/InfoController.h"
#include "shell/MenuController.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"
#include "shell/CheatController.h"
#include "shell/TrophyDisplayController.h"
#include "shell/SocialController.h"
#include "framing/TutorialDisplayController.h"

namespace zandrel {

// Members are initialised in the order Game.h declares them, whatever the order of this list, so
// the two are kept the same. Each module receives *this while later modules don't exist yet. A
// module constructor may therefore store the reference and use the runtime, the constants and
// modules declared before it, but must not reach for a later one. DisplayController, for instance,
// can count on the device controller but not on the menu controller. If a constructor throws, the
// modules already built are destroyed in reverse order and ~Game doesn't run.
Game::Game(engine::Runtime& rt)
    : rt_(rt),
      deviceController_(std::make_unique<DeviceController>(*this)),
      loadDataController_(std::make_unique<LoadDataController>(*this)),
      optionsController_(std::make_unique<OptionsController>(*this)),
      displayController_(std::make_unique<DisplayController>(*this)),
      menuController_(std::make_unique<MenuController>(*this)),
      particlesController_(std::make_unique<ParticlesController>(*this)),
      achievementsController_(std::make_unique<AchievementsController>(*this)),
      infoController_(std::make_unique<InfoController>(*this)),
      creditsController_(std::make_unique<CreditsController>(*this)),
      hiscoreController_(std::make_unique<HiscoreController>(*this)),
      storyController_(std::make_unique<StoryController>(*this)),
      storyDisplayController_(std::make_unique<StoryDisplayController>(*this)),
      tutorialController_(std::make_unique<TutorialController>(*this)),
      gameUIController_(std::make_unique<GameUIController>(*this)),
      gameUIDisplayController_(std::make_unique<GameUIDisplayController>(*this)),
      bossController_(std::make_unique<BossController>(*this)),
      characterController_(std::make_unique<CharacterController>(*this)),
      characterDisplayController_(std::make_unique<CharacterDisplayController>(*this)),
      gameController_(std::make_unique<GameController>(*this)),
      gameDisplayController_(std::make_unique<GameDisplayController>(*this)),
      enemyController_(std::make_unique<EnemyController>(*this)),
      skillsController_(std::make_unique<SkillsController>(*this)),
      hudController_(std::make_unique<HUDController>(*this)),
      killsController_(std::make_unique<KillsController>(*this)),
      rankController_(std::make_unique<RankController>(*this)),
      enemySkillController_(std::make_unique<EnemySkillController>(*this)),
      spriteController_(std::make_unique<SpriteController>(*this)),
      hudSpriteController_(std::make_unique<HUDSpriteController>(*this)),
      cheatController_(std::make_unique<CheatController>(*this)),
      bossSpriteController_(std::make_unique<BossSpriteController>(*this)),
      bossDisplayController_(std::make_unique<BossDisplayController>(*this)),
      bossOldBirdController_(std::make_unique<BossOldBirdController>(*this)),
      bossShadowController_(std::make_unique<BossShadowController>(*this)),
      bossTwoFaceController_(std::make_unique<BossTwoFaceController>(*this)),
      bossPretenderController_(std::make_unique<BossPretenderController>(*this)),
      bossBimboController_(std::make_unique<BossBimboController>(*this)),
      bossHypocriteController_(std::make_unique<BossHypocriteController>(*this)),
      spriteGameUIController_(std::make_unique<SpriteGameUIController>(*this)),
      trophyDisplayController_(std::make_unique<TrophyDisplayController>(*this)),
      socialController_(std::make_unique<SocialController>(*this)),
      tutorialDisplayController_(std::make_unique<TutorialDisplayController>(*this)) {}

// Defaulted here and not in the header, because unique_ptr can delete a module only where its type
// is complete. Modules go in reverse order of declaration: tutorialDisplayController_ first and
// deviceController_ last.
Game::~Game() = default;

// Call this only on a fully constructed Game, since by then every accessor has a module to return
// and the menu code can use any of them.
void Game::start() { menuController_->main(); }

}  // namespace zandrel
