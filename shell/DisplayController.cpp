/*
 * Builds and moves the layers of the menu frame: splash picture, borders, main menu and tab bar,
 * with helpers shared by other pages. The layers live in member handles. A menu build removes the
 * old layer, stores a fresh one in the member, then restores the drawing order, ending with
 * bringBordersFront. Leaving starts a tween, and its completion empties the layers before control
 * passes to the menu or character controller. The menu state decides which page is raised, so the
 * builds depend on it being current.
 */
#include "shell/DisplayController.h"

#include "framing/CharacterController.h"
#include "framing/CharacterDisplayController.h"
#include "framing/GameUIDisplayController.h"
#include "shell/Constants.h"
#include "shell/DeviceController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "shell/PageFold.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"
#include "engine/System.h"

namespace zandrel {

namespace {

// A comma goes in wherever the number of digits still to copy is a multiple of three. For
// "1234567" that happens at i = 1 and i = 4, giving "1,234,567". The test i > 0 keeps "123456"
// from starting with a comma, and an empty string comes back empty.
std::string groupDigits(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

constexpr double kSlideMs = 500;
// Layers rest at y 0, so this lifts a whole layer above the 480-point screen.
constexpr double kOffScreenY = -500;
// The tab background is a lone image, not a layer at 0, so it moves by the
// same 500 points from its own place instead of to the layers' y.
constexpr double kTabBGY = 458;

}  // namespace

// Runs while Game is still being constructed. Calling game.rt() is possible here because Game sets
// its runtime reference before it makes the modules.
DisplayController::DisplayController(Game& game) : game_(game), scope_(game.rt(), "DisplayController") {}

// Falls back to "goodDog" when the device has no "font1" entry or holds something other than a
// string there.
std::string DisplayController::font1() const {
    const auto v = game_.deviceController().returnSpecsVar("font1");
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
    return "goodDog";
}

// The handle comes in by value, so the caller's own reference keeps pointing at the emptied group
// unless it stores the result. The callers here ignore the result and leave the group for the next
// build to remove.
engine::Handle<engine::Group> DisplayController::removeDisplayed(engine::Handle<engine::Group> layer) {
    if (engine::Group* g = layer.get()) g->removeChildren();
    return {};
}

ShadowText DisplayController::setTextShadow(engine::Handle<engine::Group> layer, const std::string& text, double size,
                                            double x, double y, const std::string& align) {
    const std::string font = font1();
    ShadowText out;
    // The shadow is created first so that the white text is drawn over it.
    out.shadow = scope_.newText(layer, text, font, size);
    out.main = scope_.newText(layer, text, font, size);
    const engine::RefPoint anchor = align == "left"    ? engine::RefPoint::CenterLeft
                                    : align == "right" ? engine::RefPoint::CenterRight
                                                       : engine::RefPoint::Center;
    // Both copies are shown at half scale, so a size of 40 appears as 20. The anchor is set before
    // the position, which makes x and y the place of the anchored edge or centre.
    for (auto t : {out.shadow, out.main}) {
        t->xScale = t->yScale = 0.5;
        t->setReferencePoint(anchor);
    }
    out.shadow->setTextColor(0, 0, 0);
    out.shadow->setAlpha(0.5);
    out.main->setTextColor(255, 255, 255);
    out.main->x = x;
    out.main->y = y;
    out.shadow->x = x + 1;
    out.shadow->y = y + 2;
    return out;
}

// The short form cuts the last six digits without rounding: 1999999 gives "1 mil" and 1234567890
// gives "1,234 mil". 999999 has only six digits and stays "999,999".
std::string DisplayController::formatNumberText(std::uint64_t digits, bool full) {
    const std::string all = std::to_string(digits);
    if (all.size() < 7 || full) return groupDigits(all);
    return groupDigits(all.substr(0, all.size() - 6)) + " mil";
}

engine::Handle<engine::Image> DisplayController::showBackground(const std::string& file,
                                                                engine::Handle<engine::Group> layer) {
    auto bg = scope_.newImageRect(layer, file, 320, 445);
    // Positions are centres, so the picture covers x 0 to 320 and roughly y 0 to 445.
    bg->x = 160;
    bg->y = 222;
    return bg;
}

// Page builds call this last, because their new layers would otherwise cover the borders. The
// group comes from createBlackBorders.
void DisplayController::bringBordersFront() { bordersDisplayGroup_->toFront(); }

void DisplayController::createBlackBorders() {
    if (bordersDisplayGroup_.exists()) return;  // once for the whole run of the program
    bordersDisplayGroup_ = scope_.newGroup();
    bordersDisplayGroup_->name = "borders";
    const auto type = game_.deviceController().returnSpecsVar("deviceType");
    const bool android = type && std::holds_alternative<std::string>(*type) && std::get<std::string>(*type) == "Android";
    // Android gets strips above and below the screen: centred at -26 and 505 with a height of 50,
    // they cover y -51 to -1 and 480 to 530. Another device type, or none at all, gets the side
    // bands.
    if (android) {
        auto top = scope_.newImageRect(bordersDisplayGroup_, "main/topBtmBorder.png", 320, 50);
        top->rotation = 180;
        top->x = 160;
        top->y = -26;
        auto bottom = scope_.newImageRect(bordersDisplayGroup_, "main/topBtmBorder.png", 320, 50);
        bottom->x = 160;
        bottom->y = 505;
    } else {
        // With a width of 100, the bands cover x -100 to 0 and 320 to 420, just outside the
        // 320-point stage.
        for (double x : {-50.0, 370.0}) {
            auto band = scope_.newRect(bordersDisplayGroup_, x, 240, 100, 480);
            band->setFillColor(0, 0, 0);
        }
    }
}

// Removing the old group takes the previous picture with it, so successive splash pictures replace
// each other instead of piling up.
engine::Handle<engine::Image> DisplayController::showSplashScreen(const std::string& file) {
    splashDisplayGroup_->removeSelf();
    splashDisplayGroup_ = scope_.newGroup();
    const Constants& C = game_.constants();
    auto img = scope_.newImageRect(splashDisplayGroup_, file, C.BACKGROUND_WIDTH, C.BACKGROUND_HEIGHT);
    img->name = "splash";
    img->x = C.BACKGROUND_WIDTH / 2.0;
    img->y = C.BACKGROUND_HEIGHT / 2.0;
    return img;
}

void DisplayController::removeSplashScreen() { removeDisplayed(splashDisplayGroup_); }

// Each toFront puts its layer above those raised before it, so the calls run from bottom to top,
// with the tabs last. On the home page the particles end up between background and menu. A state
// not listed raises the tabs alone. The borders are left to the caller.
void DisplayController::bringCurrentPageFront() {
    const std::string state = game_.menuController().returnMenuState();
    if (state == "home") {
        mainBGDisplayGroup_->toFront();
        game_.particlesController().particleGroupToFront(2);
        mainMenuDisplayGroup_->toFront();
    } else if (state == "achievements") {
        achievementsDisplayGroup_->toFront();
    } else if (state == "options") {
        optionsDisplayGroup_->toFront();
    } else if (state == "story") {
        storyBGDisplayGroup_->toFront();
        storyPaginationGroup_->toFront();
    } else if (state == "credits") {
        creditsDisplayGroup_->toFront();
    }
    tabsDisplayGroup_->toFront();
}

MainMenuView DisplayController::displayMainMenu() {
    // Layers are made afresh for each visit; the emptied ones of the last visit go.
    mainBGDisplayGroup_->removeSelf();
    mainMenuDisplayGroup_->removeSelf();
    mainBGDisplayGroup_ = scope_.newGroup();
    mainBGDisplayGroup_->name = "mainBG";
    // Created between the two groups so the particles lie over the background and under the
    // buttons.
    game_.particlesController().createParticleGroup(2);
    mainMenuDisplayGroup_ = scope_.newGroup();
    mainMenuDisplayGroup_->name = "mainMenu";
    bringCurrentPageFront();
    showBackground("main/mainBG.png", mainBGDisplayGroup_);
    game_.particlesController().displayAchievementBGRays(true);
    game_.particlesController().setParticleGroupAlpha(0.6);

    MainMenuView view;
    view.gameLogo = scope_.newImageRect(mainMenuDisplayGroup_, "main/logo.png", 175, 180);
    view.gameLogo->name = "gameLogo";
    view.gameLogo->x = 160;
    view.gameLogo->y = 90;
    // The button is the visible part, while the invisible rectangle is returned for taps;
    // isHitTestable lets it receive touches although it isn't drawn. Its height of 54 keeps
    // neighbours apart: at y 205 and 260 the areas cover 178 to 232 and 233 to 287, where the
    // 60-point buttons overlap.
    auto addButton = [this](const std::string& out, const std::string& over, double w, double y,
                            const std::string& name) {
        auto b = scope_.newButton(mainMenuDisplayGroup_, out, over, w, 60);
        b->x = 160;
        b->y = y;
        auto area = scope_.newRect(mainMenuDisplayGroup_, 160, y, 220, 54);
        area->name = name;
        area->isVisible = false;
        area->isHitTestable = true;
        return area;
    };
    view.start = addButton("main/startBtnOut.png", "main/startBtnOver.png", 215, 205, "start");
    view.achieve = addButton("main/achieveBtnOut.png", "main/achieveBtnOver.png", 220, 260, "achieve");
    auto art = scope_.newImageRect(mainMenuDisplayGroup_, "main/characters.png", 320, 150);
    art->x = 160;
    art->y = 325;
    bringBordersFront();
    return view;
}

// The emptied groups stay in their members until displayMainMenu replaces them.
void DisplayController::removeMainMenu(bool keepBackground) {
    removeDisplayed(mainMenuDisplayGroup_);
    if (!keepBackground) removeDisplayed(mainBGDisplayGroup_);
}

void DisplayController::foldPage(engine::Handle<engine::Group>& layer, std::function<void()> unwire) {
    engine::TweenSpec fold = pageFoldSpec();
    // Copied because the member may receive a new layer before the fold ends, and only the folded
    // layer must be emptied.
    auto folded = layer;
    auto done = [this, folded, unwire = std::move(unwire)] {
        if (unwire) unwire();
        removeDisplayed(folded);
        game_.menuController().checkMenuState();
    };
    // A page that never got its layer still ends its fold, or the menu
    // would stay busy for good.
    if (!layer.exists()) {
        // Waits as long as a real fold, then runs the same ending.
        scope_.after(kPageFoldMs, done);
        return;
    }
    fold.onComplete = done;
    scope_.to(layer, fold);
}

void DisplayController::animMainMenu() {
    game_.particlesController().removeAllEmitters();
    engine::TweenSpec fold = pageFoldSpec();
    // Started before onComplete is set, so only the menu's tween carries the ending. That ending
    // clears both layers and must run once.
    scope_.to(mainBGDisplayGroup_, fold);
    fold.onComplete = [this] {
        removeMainMenu();
        game_.menuController().checkMenuState();
    };
    scope_.to(mainMenuDisplayGroup_, fold);
}

TabBarView DisplayController::displayMenuTabs() {
    tabsDisplayGroup_->removeSelf();
    tabBG_->removeSelf();
    tabsDisplayGroup_ = scope_.newGroup();
    tabsDisplayGroup_->name = "tabs";
    // The image has no parent group, so moving or emptying the tabs layer doesn't affect it; it
    // needs its own slide and its own removal.
    tabBG_ = scope_.newImageRect({}, "main/tabBG.png", 320, 45);
    tabBG_->x = 160;
    tabBG_->y = kTabBGY;
    // The member pointers let one loop fill the named fields of TabBarView.
    struct Tab {
        const char* name;
        const char* out;
        const char* over;
        engine::Handle<engine::Button> TabBarView::*button;
        engine::Handle<engine::Image> TabBarView::*label;
    };
    static constexpr Tab kTabs[] = {
        {"home", "main/homeBtnOut.png", "main/homeBtnOver.png", &TabBarView::home, &TabBarView::homeLabel},
        {"hiscore", "main/hiscoreBtnOut.png", "main/hiscoreBtnOver.png", &TabBarView::hiscore,
         &TabBarView::hiscoreLabel},
        {"options", "main/optionBtnOut.png", "main/optionBtnOver.png", &TabBarView::options,
         &TabBarView::optionsLabel},
        {"story", "main/storyBtnOut.png", "main/storyBtnOver.png", &TabBarView::story, &TabBarView::storyLabel},
        {"credit", "main/creditBtnOut.png", "main/creditBtnOver.png", &TabBarView::credit, &TabBarView::creditLabel},
    };
    TabBarView view;
    // Steps of 60 place the five tabs at 40, 100, 160, 220 and 280, centred on the stage.
    double x = 40;
    for (const Tab& t : kTabs) {
        auto button = scope_.newButton(tabsDisplayGroup_, t.out, t.over, 60, 60);
        button->name = std::string(t.name) + "Tab";
        button->x = x;
        button->y = 450;
        // The label shows the pressed picture over its button to mark the selected tab. Only home
        // starts visible, matching the initial state of TabBarView.
        auto label = scope_.newImageRect(tabsDisplayGroup_, t.over, 60, 60);
        label->name = std::string(t.name) + "Label";
        label->x = x;
        label->y = 450;
        label->isVisible = std::string(t.name) == "home";
        view.*(t.button) = button;
        view.*(t.label) = label;
        x += 60;
    }
    bringBordersFront();
    return view;
}

void DisplayController::removeMenuTabs() {
    removeDisplayed(tabsDisplayGroup_);
    tabBG_->removeSelf();
}

void DisplayController::bringMainAndTabsFront() {
    mainBGDisplayGroup_->toFront();
    tabsDisplayGroup_->toFront();
}

void DisplayController::slide(engine::Handle<engine::DisplayObject> obj, double y, std::function<void()> done) {
    engine::TweenSpec s;
    s.time = kSlideMs;
    s.y = y;
    s.onComplete = std::move(done);
    scope_.to(obj, s);
}

void DisplayController::animTabsAndMainMenuUp() {
    game_.particlesController().removeAllEmitters();
    slide(mainBGDisplayGroup_, kOffScreenY);
    slide(mainMenuDisplayGroup_, kOffScreenY);
    // The image ends at 458 - 500 = -42, which is above the screen given its height of 45.
    slide(tabBG_, kTabBGY + kOffScreenY);
    // All four slides take the same time, so the last one started carries the ending for them all.
    slide(tabsDisplayGroup_, kOffScreenY, [this] {
        removeMainMenu();
        removeMenuTabs();
        game_.characterController().setupCharacterScreen();
    });
}

// Builds nothing itself: the menu and tab layers must already be in place. They are put above the
// screen first, then dropped over the old screen, which is removed only when the slide ends.
void DisplayController::animTabsAndMainMenuDown(bool fromCharacterScreen, bool fromGameOver) {
    mainBGDisplayGroup_->y = kOffScreenY;
    mainMenuDisplayGroup_->y = kOffScreenY;
    tabsDisplayGroup_->y = kOffScreenY;
    tabBG_->y = kTabBGY + kOffScreenY;
    game_.optionsController().playDropMenuSFX();
    slide(mainBGDisplayGroup_, 0);
    slide(mainMenuDisplayGroup_, 0);
    slide(tabBG_, kTabBGY);
    slide(tabsDisplayGroup_, 0, [this, fromCharacterScreen, fromGameOver] {
        // fromGameOver counts only when fromCharacterScreen is false. The music changes only on
        // the way back from a run or its game over screen.
        if (fromCharacterScreen) {
            game_.characterDisplayController().removeCharacterScreen();
        } else {
            if (!fromGameOver) {
                game_.gameUIDisplayController().tearRunDown();
            } else {
                game_.gameUIDisplayController().removeGameOverScreen();
            }
            game_.optionsController().changeGameToMenuMusicSFX();
        }
        game_.menuController().setupMainMenu();
        game_.menuController().setupTabsMenu();
    });
}

// layer refers to the caller's member, so the new group is stored before bringCurrentPageFront
// raises pages through those members. The background goes in first and lies beneath the controls
// added later.
void DisplayController::buildPage(engine::Handle<engine::Group>& layer, const std::string& background) {
    layer->removeSelf();
    layer = scope_.newGroup();
    bringCurrentPageFront();
    showBackground(background, layer);
}


}  // namespace zandrel
