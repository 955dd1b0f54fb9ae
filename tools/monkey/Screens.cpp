#include "monkey/Screens.h"

#include "boss/BossController.h"
#include "engine/System.h"
#include "framing/TutorialController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/HUDController.h"
#include "monkey/Moves.h"
#include "shell/Game.h"

namespace zandrel::monkey {

namespace {

// Shown when a display object of that name is shown.
std::function<bool(Play&)> layer(std::string name) {
    return [name = std::move(name)](Play& p) { return p.sight().has(name); };
}

// Shown when the image of that name shows a picture whose path starts so.
std::function<bool(Play&)> picture(std::string name, std::string pathStart) {
    return [name = std::move(name), pathStart = std::move(pathStart)](Play& p) {
        return p.sight().imagePath(name).starts_with(pathStart);
    };
}

std::function<bool(Play&)> alertTitled(std::string title) {
    return [title = std::move(title)](Play& p) {
        const engine::Alert* alert = p.game().rt().system().currentAlert();
        return alert && (title.empty() || alert->title == title);
    };
}

// A tutorial or card of that kind in the layer of that name.
std::function<bool(Play&)> tutorial(std::string layerName, std::string kind) {
    return [layerName = std::move(layerName), kind = std::move(kind)](Play& p) {
        return p.sight().has(layerName) && p.game().tutorialController().returnTutorialKind() == kind;
    };
}

// An award pop-up of that kind, told by its picture.
std::function<bool(Play&)> award(std::string kind) {
    return [kind = std::move(kind)](Play& p) {
        if (!p.sight().has("awardPopupFront")) return false;
        const std::string path = p.sight().imagePath("awardImage");
        const char* shown = path.starts_with("trophies/plaque")   ? "plaque"
                            : path.starts_with("trophies/easter") ? "egg"
                            : path.starts_with("trophies/")       ? "trophy"
                                                                  : "character";
        return kind == shown;
    };
}

const GameController& run(Play& p) { return p.game().gameController(); }
bool onAFloor(Play& p) { return p.sight().has("hudTop") && run(p).floorHold().phase() != FloorHold::Phase::Gone; }

void tapMiddle(Play& p) { p.tap(160, 240); }
void wait(Play& p) { p.frames(p.pick(3, 15)); }

// The story's picture listens for its touch only once it has arrived.
void tapStory(Play& p) {
    if (p.harness().live("StoryController").listeners == 0) return p.frames(2);
    tapMiddle(p);
}

// An award pop-up takes a touch once it has settled; its share button now
// and then.
void closeAward(Play& p) {
    if (p.chance(0.1) && p.tapNamed("awardShare")) return;
    p.tap(160, 215);
}

}  // namespace

const std::vector<Screen>& screens() {
    static const std::vector<Screen> table{
        // Host overlays: the game gets no input while one is up.
        {"ratingPrompt", alertTitled("Enjoying this game?"), [](Play& p) { p.answerAlert(); }},
        {"gameNetwork", alertTitled("Game Network"), [](Play& p) { p.answerAlert(); }},
        {"alert", alertTitled(""), [](Play& p) { p.answerAlert(); }},

        // Award pop-ups, over a floor or over the menu.
        {"plaquePopup", award("plaque"), closeAward},
        {"trophyPopup", award("trophy"), closeAward},
        {"eggPopup", award("egg"), closeAward},
        {"characterPopup", award("character"), closeAward},

        // Overlays of the select screens and the menu pages.
        {"skillDescription", layer("skillDescArea"), [](Play& p) { p.tapNamed("skillDescArea"); }},
        {"awardCard", layer("cardPage"), tapMiddle},

        // Tutorials and cards.
        {"tutorial1", tutorial("tutorialLayer", "start"), playTutorial},
        {"tutorial2", tutorial("tutorialLayer", "tut2"), playTutorial},
        {"comboSkillTutorial", tutorial("tutorialLayer", "tut6"), playTutorial},
        {"clanCard", tutorial("clanCardLayer", "card"), playTutorial},
        {"bossCard", tutorial("bossCardLayer", "card"), playTutorial},

        // The story around a run.
        {"openingStory", picture("storyPicture", "story/storyIntro"), tapStory},
        {"endingMessage", layer("storyEndingMsg"), tapStory},
        {"endingStory", picture("storyPicture", "story/storyEnding"), tapStory},
        {"clanIntro", layer("introBand"), wait},

        // The level-end boards, over the floor that ended.
        {"wonBoard", layer("winBoardBack"), leaveResultBoard},
        {"starBoard", layer("starBoard"), leaveResultBoard},
        {"lostBoard", layer("loseBoardBack"), leaveLostBoard},
        {"gameOver", layer("gameOverScreen"), leaveGameOver},

        // A floor and what stands over it.
        {"pauseBoard", layer("pauseBoard"), leavePauseBoard},
        {"skillCutIn", layer("cutInBG"), wait},
        {"liftScreen", layer("liftScreen"), wait},
        {"iceWall", layer("iceWall"), {}},
        {"bossFight", [](Play& p) { return onAFloor(p) && !p.game().bossController().returnBossState().empty(); },
         playBossFight},
        {"bossFloor", [](Play& p) { return onAFloor(p) && !run(p).returnBossType().empty(); }, {}},
        {"bonusFloor", [](Play& p) { return onAFloor(p) && p.game().hudController().returnBonusCountdownOn(); }, {}},
        {"clanFloor",
         [](Play& p) {
             return onAFloor(p) && p.game().enemyController().returnCurrSpecialEnemy() != "normal" &&
                    run(p).returnBossType().empty();
         },
         {}},
        {"floor", onAFloor,
         [](Play& p) {
             if (run(p).floorHold().running()) return playFloor(p);
             p.frames(p.pick(1, 5));
         }},

        // The road into a run.
        {"stageList", layer("stageList"), chooseStage},
        {"modeBoard", layer("modeBoard"), chooseMode},
        {"charScreen", layer("charScreen"), chooseCharacter},

        // The menu.
        {"achievementsPage", layer("achievementsPage"), leaveMenuPage},
        {"optionsPage", layer("optionsPage"), leaveMenuPage},
        {"storyPage", layer("storyPage"), leaveMenuPage},
        {"creditsPage", layer("creditsPage"), leaveMenuPage},
        {"mainMenu", layer("mainMenu"), leaveMainMenu},
        {"splash", layer("splash"), tapMiddle},
    };
    return table;
}

}  // namespace zandrel::monkey
