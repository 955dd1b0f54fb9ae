// The lift screen between floors: the character's lift picture, the floor
// panels with their lights and labels, and the entrance and exit that carry
// the ride on to the run driver.
#include <algorithm>
#include <array>

#include "engine/Tweens.h"
#include "framing/CharacterController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {

constexpr std::array<std::string_view, 6> kLiftPictures{
    "inGame/liftOldBirdLevelUp.png",   "inGame/liftShadowLevelUp.png", "inGame/liftTwoFaceLevelUp.png",
    "inGame/liftPretenderLevelUp.png", "inGame/liftBimboLevelUp.png",  "inGame/liftHypocriteLevelUp.png"};

struct Light {
    const char* path;
    const char* name;
    double w, h, x, y;
};
// A, B and BOSS, bottom to top.
constexpr std::array<Light, 3> kLights{{{"inGame/liftLvl.png", "liftLvlA", 159, 69, 161, 268},
                                        {"inGame/liftLvl.png", "liftLvlB", 159, 69, 161, 210},
                                        {"inGame/liftBossLvl.png", "liftLvlBoss", 200, 86, 160, 141}}};

}  // namespace

void GameDisplayController::removeLiftTransit() {
    // Made afresh for every ride, so they go whole.
    liftLayer_->removeSelf();
    liftPanelLayer_->removeSelf();
    liftPanelLayer2_->removeSelf();
    removeEffects();
}

LiftTransitDisplay GameDisplayController::displayLiftTransit(int finishedFloor) {
    scope_.log().line("GameDisplayController: displayLiftTransit(" + std::to_string(finishedFloor) + ")");
    liftLayer_->removeSelf();
    liftPanelLayer_->removeSelf();
    liftPanelLayer2_->removeSelf();
    liftLayer_ = scope_.newGroup();
    liftLayer_->name = "liftScreen";
    liftPanelLayer_ = scope_.newGroup();
    liftPanelLayer2_ = scope_.newGroup();
    game_.displayController().bringBordersFront();

    LiftTransitDisplay lift;
    const auto names = game_.constants().charNames();
    const std::string& character = game_.characterController().returnCharSelected();
    std::string path;
    for (std::size_t i = 0; i < kLiftPictures.size(); ++i)
        if (names[i] == character) path = std::string(kLiftPictures[i]);
    lift.liftBG = scope_.newImageRect(liftLayer_, path, 320, 480);
    lift.liftBG->name = "liftBG";
    lift.liftBG->x = 160;
    lift.liftBG->y = 240;
    lift.overlay = scope_.newRect(liftLayer_, 160, 240, 320, 480);
    lift.overlay->name = "liftOverlay";
    lift.overlay->setFillColor(0, 0, 0, 150);
    lift.overlay->setAlpha(0);

    // After a stage's last floor (the bonus floor or a boss) the finished
    // stage's panel drops away and the coming stage's drops in.
    const int set = game_.enemyController().returnCurrEnemySet(finishedFloor);
    if (set == 1 || set == 2) {
        lift.liftCtrls = makeLiftPanel(liftPanelLayer_, finishedFloor, false);
    } else {
        lift.liftCtrls = makeLiftPanel(liftPanelLayer_, finishedFloor, true);
        lift.liftCtrls2 = makeLiftPanel(liftPanelLayer2_, finishedFloor, false);
        liftPanelLayer2_->name = "liftPanel2";
    }
    liftPanelLayer_->y = -500;
    liftLayer_->setReferencePoint(engine::RefPoint::Center);
    return lift;
}

// The panel for floor N: the coming stage's after a stage's last floor,
// else the panel of N's own stage.
LiftPanel GameDisplayController::makeLiftPanel(engine::Handle<engine::Group> layer, int floor, bool coming) {
    layer->name = "liftPanel";
    const EnemyController& board = game_.enemyController();
    const std::vector<int>& stageEnds = game_.gameController().returnBossLvls();
    const bool stageEnd = std::find(stageEnds.begin(), stageEnds.end(), floor) != stageEnds.end();
    const int stage = board.returnCurrEnemyStage(floor) + (coming && stageEnd ? 1 : 0);
    const int set = board.returnCurrEnemySet(floor);

    // Lights made and lit when shown: after floor A, A and B with A lit;
    // after floor B all three with A and B lit; the coming stage's only A,
    // unlit; the finished stage's all three, lit.
    int made = 3, lit = 3;
    if (coming) {
        made = 1;
        lit = 0;
    } else if (set == 1) {
        made = 2;
        lit = 1;
    } else if (set == 2) {
        lit = 2;
    }

    auto back = scope_.newImageRect(layer, "inGame/liftBGCtrls.png", 200, 325);
    back->x = 160;
    back->y = 240;
    LiftPanel panel;
    std::array<engine::Handle<engine::Image>*, 3> slots{&panel.lvlDisplay1, &panel.lvlDisplay2, &panel.lvlDisplay3};
    for (int i = 0; i < made; ++i) {
        const Light& l = kLights[static_cast<std::size_t>(i)];
        auto image = scope_.newImageRect(layer, l.path, l.w, l.h);
        image->name = l.name;
        image->x = l.x;
        image->y = l.y;
        image->setAlpha(i < lit ? 1 : 0);
        *slots[static_cast<std::size_t>(i)] = image;
    }

    // Every stage's third floor reads "BOSS", the first stage's bonus floor too.
    struct Label {
        std::string text;
        double size, x, y;
        engine::Rgb colour;
    };
    const std::string s = std::to_string(stage);
    const std::array<Label, 3> labels{{{"BOSS", 75, 160, 140, {250, 241, 67}},
                                       {s + "-B", 45, 161, 210, {191, 36, 32}},
                                       {s + "-A", 45, 161, 268, {191, 36, 32}}}};
    for (const Label& l : labels) {
        // Made at twice the size shown, so that it stays sharp on fine screens.
        auto text = scope_.newText(layer, l.text, engine::kSystemBold, l.size);
        text->name = "liftLabel";
        text->setTextColor(l.colour.r, l.colour.g, l.colour.b);
        text->xScale = text->yScale = 0.5;
        text->x = l.x;
        text->y = l.y;
    }
    return panel;
}

// The lift picture springs up from half size: to 1.1 in 200 ms, then back to 1.
void GameDisplayController::growLiftPicture(engine::Handle<engine::Image> liftBG) {
    liftBG->xScale = liftBG->yScale = 0.5;
    liftBG->setAlpha(0);
    auto grow = engine::timed(200);
    grow.xScale = grow.yScale = 1.1;
    grow.alpha = 1;
    scope_.to(liftBG, grow);
    auto settle = engine::timed(50, 200);
    settle.xScale = settle.yScale = 1;
    scope_.to(liftBG, settle);
}

// The coming floor's panel drops 50 points past its place in 200 ms and
// lands back in 50 ms; its landing hands the ride on.
void GameDisplayController::dropLiftPanel(double at) {
    auto drop = engine::timed(200, at);
    drop.y = 50;
    scope_.to(liftPanelLayer_, drop);
    auto land = engine::timed(50, at + 200);
    land.y = 0;
    land.onComplete = [this] { game_.gameController().setupLiftTransit(); };
    scope_.to(liftPanelLayer_, land);
}

void GameDisplayController::animLiftStart(engine::Handle<engine::Image> liftBG, engine::Handle<engine::Rect> overlay) {
    scope_.log().line("GameDisplayController: animLiftStart");
    growLiftPicture(liftBG);
    auto dim = engine::timed(100, 800);
    dim.alpha = 1;
    scope_.to(overlay, dim);
    dropLiftPanel(800);
}

void GameDisplayController::animLiftStart2(engine::Handle<engine::Image> liftBG, engine::Handle<engine::Rect> overlay) {
    scope_.log().line("GameDisplayController: animLiftStart2");
    growLiftPicture(liftBG);
    auto finished = liftPanelLayer2_;
    finished->setAlpha(0);
    auto show = engine::timed(100, 700);
    show.alpha = 1;
    scope_.to(finished, show);
    auto dim = engine::timed(100, 800);
    dim.alpha = 1;
    scope_.to(overlay, dim);
    auto away = engine::timed(250, 1400);
    away.y = 500;
    scope_.to(finished, away);
    dropLiftPanel(1400);
}

void GameDisplayController::animLiftEnd(engine::Handle<engine::Image>, engine::Handle<engine::Rect> overlay) {
    scope_.log().line("GameDisplayController: animLiftEnd");
    auto rise = engine::timed(50, 1000);
    rise.y = -50;
    scope_.to(liftPanelLayer_, rise);
    auto away = engine::timed(200, 1050);
    away.y = 500;
    scope_.to(liftPanelLayer_, away);
    auto light = engine::timed(200, 1000);
    light.alpha = 0;
    scope_.to(overlay, light);
    auto swell = engine::timed(150, 1250);
    swell.xScale = swell.yScale = 1.1;
    scope_.to(liftLayer_, swell);
    auto vanish = engine::timed(100, 1400);
    vanish.xScale = vanish.yScale = 0.1;
    vanish.rotation = 180;
    vanish.alpha = 0;
    vanish.onComplete = [this] {
        removeLiftTransit();
        game_.gameController().checkGameStory();
    };
    scope_.to(liftLayer_, vanish);
}

}  // namespace zandrel
