// The least stand-in of the lift ride and the pause board, until that half
// is built: the lift picture, the floor lights the ride lights and the
// board's buttons, moved on the ride's and the board's own timings, without
// labels, desk objects or the board's texts. Each call is written to the
// console so that the run's order of calls can be read back.
#include <array>

#include "framing/CharacterController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/MenuController.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {

constexpr std::array<std::string_view, 6> kLiftPictures{
    "inGame/liftOldBirdLevelUp.png",   "inGame/liftShadowLevelUp.png", "inGame/liftTwoFaceLevelUp.png",
    "inGame/liftPretenderLevelUp.png", "inGame/liftBimboLevelUp.png",  "inGame/liftHypocriteLevelUp.png"};

engine::TweenSpec move(double delay, double time) {
    engine::TweenSpec spec;
    spec.delay = delay;
    spec.time = time;
    return spec;
}

}  // namespace

// ---- Lift -------------------------------------------------------------------

// The layers are made afresh for every level screen, so they go whole.
void GameDisplayController::removeLiftTransit() { liftLayer_->removeSelf(); }

LiftTransitDisplay GameDisplayController::displayLiftTransit(int finishedFloor) {
    scope_.log().line("GameDisplayController: displayLiftTransit(" + std::to_string(finishedFloor) + ")");
    liftLayer_->removeSelf();
    liftLayer_ = scope_.newGroup();
    liftLayer_->name = "liftScreen";
    auto picture = scope_.newGroup(liftLayer_);
    auto panelLayer = scope_.newGroup(liftLayer_);
    auto panelLayer2 = scope_.newGroup(liftLayer_);
    game_.displayController().bringBordersFront();

    LiftTransitDisplay lift;
    const auto names = game_.constants().charNames();
    const std::string& character = game_.characterController().returnCharSelected();
    std::string path;
    for (std::size_t i = 0; i < kLiftPictures.size(); ++i)
        if (names[i] == character) path = std::string(kLiftPictures[i]);
    lift.liftBG = scope_.newImageRect(picture, path, 320, 480);
    lift.liftBG->x = 160;
    lift.liftBG->y = 240;
    lift.overlay = scope_.newRect(picture, 160, 240, 320, 480);
    lift.overlay->setFillColor(0, 0, 0, 150);
    lift.overlay->setAlpha(0);

    // Lights A, B and BOSS as far as `lights`, the first `lit` of them lit.
    auto panel = [this](engine::Handle<engine::Group> layer, int lights, int lit) {
        layer->name = "liftPanel";
        auto back = scope_.newImageRect(layer, "inGame/liftBGCtrls.png", 200, 325);
        back->x = 160;
        back->y = 240;
        LiftPanel p;
        struct Light {
            const char* path;
            const char* name;
            double w, h, x, y;
        };
        const std::array<Light, 3> table{{{"inGame/liftLvl.png", "liftLvlA", 159, 69, 161, 268},
                                          {"inGame/liftLvl.png", "liftLvlB", 159, 69, 161, 210},
                                          {"inGame/liftBossLvl.png", "liftLvlBoss", 200, 86, 160, 141}}};
        std::array<engine::Handle<engine::Image>*, 3> slots{&p.lvlDisplay1, &p.lvlDisplay2, &p.lvlDisplay3};
        for (int i = 0; i < lights; ++i) {
            const Light& l = table[static_cast<std::size_t>(i)];
            auto image = scope_.newImageRect(layer, l.path, l.w, l.h);
            image->name = l.name;
            image->x = l.x;
            image->y = l.y;
            image->setAlpha(i < lit ? 1 : 0);
            *slots[static_cast<std::size_t>(i)] = image;
        }
        return p;
    };
    const int set = game_.enemyController().returnCurrEnemySet(finishedFloor);
    if (set == 1) {
        lift.liftCtrls = panel(panelLayer, 2, 1);
    } else if (set == 2) {
        lift.liftCtrls = panel(panelLayer, 3, 2);
    } else {
        lift.liftCtrls = panel(panelLayer, 1, 0);
        lift.liftCtrls2 = panel(panelLayer2, 3, 3);
        panelLayer2->name = "liftPanel2";
    }
    liftLayer_->setReferencePoint(engine::RefPoint::Center);
    panelLayer->y = -500;
    return lift;
}

// The lift picture springs up from half size: to 1.1 in 200 ms, then back to 1.
void GameDisplayController::growLiftPicture(engine::Handle<engine::Image> liftBG) {
    liftBG->xScale = liftBG->yScale = 0.5;
    liftBG->setAlpha(0);
    auto grow = move(0, 200);
    grow.xScale = grow.yScale = 1.1;
    grow.alpha = 1;
    scope_.to(liftBG, grow);
    auto settle = move(200, 50);
    settle.xScale = settle.yScale = 1;
    scope_.to(liftBG, settle);
}

// The floor panel drops 50 points in 200 ms and lands back in 50 ms; its
// landing hands the ride on.
void GameDisplayController::dropLiftPanel(double at) {
    auto panel = liftLayer_->child(2);
    auto drop = move(at, 200);
    drop.y = 50;
    scope_.to(panel, drop);
    auto land = move(at + 200, 50);
    land.y = 0;
    land.onComplete = [this] { game_.gameController().setupLiftTransit(); };
    scope_.to(panel, land);
}

void GameDisplayController::animLiftStart(engine::Handle<engine::Image> liftBG, engine::Handle<engine::Rect> overlay) {
    scope_.log().line("GameDisplayController: animLiftStart");
    growLiftPicture(liftBG);
    auto dim = move(800, 100);
    dim.alpha = 1;
    scope_.to(overlay, dim);
    dropLiftPanel(800);
}

void GameDisplayController::animLiftStart2(engine::Handle<engine::Image> liftBG, engine::Handle<engine::Rect> overlay) {
    scope_.log().line("GameDisplayController: animLiftStart2");
    growLiftPicture(liftBG);
    auto finished = liftLayer_->child(3);
    finished->setAlpha(0);
    auto show = move(700, 100);
    show.alpha = 1;
    scope_.to(finished, show);
    auto dim = move(800, 100);
    dim.alpha = 1;
    scope_.to(overlay, dim);
    auto away = move(1400, 250);
    away.y = 500;
    scope_.to(finished, away);
    dropLiftPanel(1400);
}

void GameDisplayController::animLiftEnd(engine::Handle<engine::Image>, engine::Handle<engine::Rect> overlay) {
    scope_.log().line("GameDisplayController: animLiftEnd");
    auto panel = liftLayer_->child(2);
    auto lift = move(1000, 50);
    lift.y = -50;
    scope_.to(panel, lift);
    auto away = move(1050, 200);
    away.y = 500;
    scope_.to(panel, away);
    auto light = move(1000, 200);
    light.alpha = 0;
    scope_.to(overlay, light);
    auto swell = move(1250, 150);
    swell.xScale = swell.yScale = 1.1;
    scope_.to(liftLayer_, swell);
    auto vanish = move(1400, 100);
    vanish.xScale = vanish.yScale = 0.1;
    vanish.rotation = 180;
    vanish.alpha = 0;
    vanish.onComplete = [this] {
        removeLiftTransit();
        game_.gameController().checkGameStory();
    };
    scope_.to(liftLayer_, vanish);
}

// ---- Pause board -------------------------------------------------------------

PauseBoard GameDisplayController::displayPauseScreen(const std::string& bossType) {
    scope_.log().line("GameDisplayController: displayPauseScreen(" + bossType + ")");
    pauseLayer_->removeSelf();
    pauseLayer_ = scope_.newGroup();
    pauseLayer_->name = "pauseBoard";
    game_.displayController().bringBordersFront();
    auto place = [](auto object, double x, double y, const char* name) {
        object->x = x;
        object->y = y;
        object->name = name;
        return object;
    };
    place(scope_.newImageRect(pauseLayer_, "inGameUI/BGString.png", 10, 60), 160, 20, "pauseString");
    PauseBoard board;
    board.playBtn = place(scope_.newButton(pauseLayer_, "inGameUI/playBtn.png", "inGameUI/playBtnOver.png", 78, 129),
                          276, 416, "pausePlayBtn");
    board.homeBtn = place(scope_.newButton(pauseLayer_, "inGameUI/homeBtn.png", "inGameUI/homeBtnOver.png", 78, 129),
                          56, 416, "pauseHomeBtn");
    if (bossType.empty()) {
        place(scope_.newImageRect(pauseLayer_, "inGameUI/pauseBG.png", 320, 358), 160, 223, "pauseBG");
        board.skill1 = place(
            scope_.newButton(pauseLayer_, "selectChars/skillBtn.png", "selectChars/skillBtnOver.png", 110, 115), 105,
            265, "pauseSkill1Btn");
        board.skill2 = place(
            scope_.newButton(pauseLayer_, "selectChars/skillBtn.png", "selectChars/skillBtnOver.png", 110, 115), 215,
            265, "pauseSkill2Btn");
    } else {
        place(scope_.newImageRect(pauseLayer_, "inGameUI/BG.png", 320, 355), 160, 223, "pauseBG");
        place(scope_.newImageRect(pauseLayer_, "inGameUI/titlePause.png", 198, 58), 160, 73, "pauseTitle");
    }
    return board;
}

void GameDisplayController::animPauseScreenIn() {
    scope_.log().line("GameDisplayController: animPauseScreenIn");
    pauseLayer_->y = -480;
    auto dim = move(0, 500);
    dim.alpha = 0.7;
    dim.onComplete = [this] { game_.optionsController().playDropMenuSFX(); };
    scope_.to(blackOverlay_, dim);
    auto drop = move(800, 200);
    drop.y = 20;
    scope_.to(pauseLayer_, drop);
    auto land = move(1000, 100);
    land.y = 0;
    scope_.to(pauseLayer_, land);
}

void GameDisplayController::animPauseScreenOut(const std::string& action) {
    scope_.log().line("GameDisplayController: animPauseScreenOut(" + action + ")");
    auto lift = move(0, 100);
    lift.y = 10;
    scope_.to(pauseLayer_, lift);
    auto away = move(300, 200);
    away.y = -480;
    scope_.to(pauseLayer_, away);
    auto light = move(700, 500);
    light.alpha = 0;
    scope_.to(blackOverlay_, light);
    // Bound to the board rather than the dimmer, so that a board torn down
    // with the level screen does nothing more.
    auto done = move(700, 500);
    done.alpha = 1;
    done.onComplete = [this, action] {
        // Made afresh for every pause, so it goes whole: nothing of it is
        // left for the teardown.
        pauseLayer_->removeSelf();
        if (action == "continue") {
            game_.gameController().releaseFloor(FloorHold::Reason::Pause);
        } else if (action == "home") {
            game_.menuController().tabsMenu();
            game_.menuController().mainMenu(true);
        }
    };
    scope_.to(pauseLayer_, done);
}

// ---- Bonus banner ---------------------------------------------------------------

void GameDisplayController::showBonusRoundText() { scope_.log().line("GameDisplayController: showBonusRoundText"); }

// ---- Thrown objects -----------------------------------------------------------

void GameDisplayController::spawnEnemyAtkObjs(const std::string& enemyType, double x, double y,
                                              std::optional<engine::Point>, std::optional<double>) {
    scope_.log().line("SpriteController: spawnEnemyAtkObjs(" + enemyType + ", " + std::to_string(x) + ", " +
                      std::to_string(y) + ")");
}

}  // namespace zandrel
