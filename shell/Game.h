/*
 * Owns the modules and acts as the meeting point through which they find each other. A module
 * keeps the Game reference it was constructed with and asks an accessor for a neighbour when it
 * needs one, as DisplayController does when a fold ends and it calls the menu controller. The
 * runtime is borrowed, while the constants and modules belong to the Game and end with it. The
 * declaration order of the private members sets the order of construction and destruction, so it
 * matters to anyone adding or moving a module.
 */
#pragma once
// The game: one instance of every module on one engine runtime. Each test
// builds a fresh Game, so no module keeps state outside it.
#include <memory>

#include "engine/Runtime.h"
#include "shell/Constants.h"

namespace zandrel {

// Forward declarations are enough for the accessors and the unique_ptr members. They also spare
// the modules, which need Game themselves, a circle of includes. A source file that calls into a
// module must include that module's header as well as this one.
class DeviceController;
class LoadDataController;
class OptionsController;
class DisplayController;
class MenuController;
class ParticlesController;
class AchievementsController;
class InfoController;
class CreditsController;
class HiscoreController;
class StoryController;
class StoryDisplayController;
class TutorialController;
class GameUIController;
class GameUIDisplayController;
class BossController;

class CharacterController;
class CharacterDisplayController;
class GameController;
class GameDisplayController;
class EnemyController;
class SkillsController;
class HUDController;
class KillsController;
class RankController;
class EnemySkillController;
class SpriteController;
class HUDSpriteController;
class CheatController;
class BossSpriteController;
class BossDisplayController;
class BossOldBirdController;
class BossShadowController;
class BossTwoFaceController;
class BossPretenderController;
class BossBimboController;
class BossHypocriteController;
class SpriteGameUIController;
class TrophyDisplayController;
class SocialController;
class TutorialDisplayController;

// A new module needs a forward declaration, an accessor and a member here, then an include and an
// initialiser in Game.cpp. Its place among the members decides which other modules its constructor
// can use.
class Game {
public:
    // The runtime is kept by reference, so it must outlive the Game.
    explicit Game(engine::Runtime& rt);
    ~Game();
    // Modules hold a reference to the Game that made them, so a copy would have modules pointing
    // back at another object. Declaring these also leaves the class without move operations, so a
    // Game stays at one address for its whole life.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Runtime& rt() { return rt_; }
    // Shared read-only by all modules; the splash screen, for example, takes its size from here.
    const Constants& constants() const { return C; }
    // The accessors dereference their pointers without a check. That holds once the constructor
    // has finished, since each pointer is set there and not reset by this class. During
    // construction, only modules declared earlier may be asked for. The references returned pass
    // no ownership and end with the Game.
    DeviceController& deviceController() { return *deviceController_; }
    LoadDataController& loadDataController() { return *loadDataController_; }
    OptionsController& optionsController() { return *optionsController_; }
    DisplayController& displayController() { return *displayController_; }
    MenuController& menuController() { return *menuController_; }
    ParticlesController& particlesController() { return *particlesController_; }
    AchievementsController& achievementsController() { return *achievementsController_; }
    InfoController& infoController() { return *infoController_; }
    CreditsController& creditsController() { return *creditsController_; }
    HiscoreController& hiscoreController() { return *hiscoreController_; }
    StoryController& storyController() { return *storyController_; }
    StoryDisplayController& storyDisplayController() { return *storyDisplayController_; }
    TutorialController& tutorialController() { return *tutorialController_; }
    GameUIController& gameUIController() { return *gameUIController_; }
    GameUIDisplayController& gameUIDisplayController() { return *gameUIDisplayController_; }
    BossController& bossController() { return *bossController_; }
    CharacterController& characterController() { return *characterController_; }
    CharacterDisplayController& characterDisplayController() { return *characterDisplayController_; }
    GameController& gameController() { return *gameController_; }
    GameDisplayController& gameDisplayController() { return *gameDisplayController_; }
    EnemyController& enemyController() { return *enemyController_; }
    SkillsController& skillsController() { return *skillsController_; }
    HUDController& hudController() { return *hudController_; }
    KillsController& killsController() { return *killsController_; }
    RankController& rankController() { return *rankController_; }
    EnemySkillController& enemySkillController() { return *enemySkillController_; }
    SpriteController& spriteController() { return *spriteController_; }
    HUDSpriteController& hudSpriteController() { return *hudSpriteController_; }
    CheatController& cheatController() { return *cheatController_; }
    BossSpriteController& bossSpriteController() { return *bossSpriteController_; }
    BossDisplayController& bossDisplayController() { return *bossDisplayController_; }
    BossOldBirdController& bossOldBirdController() { return *bossOldBirdController_; }
    BossShadowController& bossShadowController() { return *bossShadowController_; }
    BossTwoFaceController& bossTwoFaceController() { return *bossTwoFaceController_; }
    BossPretenderController& bossPretenderController() { return *bossPretenderController_; }
    BossBimboController& bossBimboController() { return *bossBimboController_; }
    BossHypocriteController& bossHypocriteController() { return *bossHypocriteController_; }
    SpriteGameUIController& spriteGameUIController() { return *spriteGameUIController_; }
    TrophyDisplayController& trophyDisplayController() { return *trophyDisplayController_; }
    SocialController& socialController() { return *socialController_; }
    TutorialDisplayController& tutorialDisplayController() { return *tutorialDisplayController_; }
    // Runs the entry script.
    void start();

private:
    // Not owned. It stands first so that modules can call rt() from their own constructors, as
    // DisplayController does to open its scope.
    engine::Runtime& rt_;
    // Default-constructed, as the constructor's list doesn't mention it. Being declared before the
    // modules, it is ready when the first is built and still there when the last is destroyed.
    const Constants C;
    // From here on the order is the build order. This module is made first and destroyed last, so
    // the others can use it in their constructors and destructors.
    std::unique_ptr<DeviceController> deviceController_;
    std::unique_ptr<LoadDataController> loadDataController_;
    std::unique_ptr<OptionsController> optionsController_;
    std::unique_ptr<DisplayController> displayController_;
    // Comes after displayController_, so the display module can't call the menu from its
    // constructor; it does so only later, from page builds and tween endings.
    std::unique_ptr<MenuController> menuController_;
    std::unique_ptr<ParticlesController> particlesController_;
    std::unique_ptr<AchievementsController> achievementsController_;
    std::unique_ptr<InfoController> infoController_;
    std::unique_ptr<CreditsController> creditsController_;
    std::unique_ptr<HiscoreController> hiscoreController_;
    std::unique_ptr<StoryController> storyController_;
    std::unique_ptr<StoryDisplayController> storyDisplayController_;
    std::unique_ptr<TutorialController> tutorialController_;
    std::unique_ptr<GameUIController> gameUIController_;
    std::unique_ptr<GameUIDisplayController> gameUIDisplayController_;
    std::unique_ptr<BossController> bossController_;
    std::unique_ptr<CharacterController> characterController_;
    std::unique_ptr<CharacterDisplayController> characterDisplayController_;
    std::unique_ptr<GameController> gameController_;
    std::unique_ptr<GameDisplayController> gameDisplayController_;
    std::unique_ptr<EnemyController> enemyController_;
    std::unique_ptr<SkillsController> skillsController_;
    std::unique_ptr<HUDController> hudController_;
    std::unique_ptr<KillsController> killsController_;
    std::unique_ptr<RankController> rankController_;
    std::unique_ptr<EnemySkillController> enemySkillController_;
    std::unique_ptr<SpriteController> spriteController_;
    std::unique_ptr<HUDSpriteController> hudSpriteController_;
    std::unique_ptr<CheatController> cheatController_;
    std::unique_ptr<BossSpriteController> bossSpriteController_;
    std::unique_ptr<BossDisplayController> bossDisplayController_;
    std::unique_ptr<BossOldBirdController> bossOldBirdController_;
    std::unique_ptr<BossShadowController> bossShadowController_;
    std::unique_ptr<BossTwoFaceController> bossTwoFaceController_;
    std::unique_ptr<BossPretenderController> bossPretenderController_;
    std::unique_ptr<BossBimboController> bossBimboController_;
    std::unique_ptr<BossHypocriteController> bossHypocriteController_;
    std::unique_ptr<SpriteGameUIController> spriteGameUIController_;
    std::unique_ptr<TrophyDisplayController> trophyDisplayController_;
    std::unique_ptr<SocialController> socialController_;
    // Made last and destroyed first, so its constructor and destructor are the only ones among the
    // modules that find all the others alive.
    std::unique_ptr<TutorialDisplayController> tutorialDisplayController_;
};

}  // namespace zandrel
