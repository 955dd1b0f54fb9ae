/*
 * Runs the program from its start through the splash picture to the menu, and switches between the
 * menu's pages. The splash ends once, by tap or by fade, and introMovie then builds the tabs and
 * the home page. A page switch detaches the old page's listeners, builds the new page and starts
 * the animation, all while the tab bar's state still names the old page. checkMenuState completes
 * the switch by attaching the new page's listeners and clearing pageAnimBusy_, which blocks
 * further tab switches until then.
 */
#include "shell/MenuController.h"

#include "engine/Analytics.h"
#include "engine/Settings.h"
#include "engine/System.h"
#include "framing/CharacterController.h"
#include "shell/AchievementsController.h"
#include "shell/CreditsController.h"
#include "shell/DeviceController.h"
#include "shell/Game.h"
#include "shell/HiscoreController.h"
#include "shell/InfoController.h"
#include "shell/LoadDataController.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {
constexpr double kSplashFadeMs = 1000;
constexpr double kSplashHoldMs = 8000;
constexpr const char* kAnalyticsKeyDefault = "PLACEHOLDER-ANALYTICS-KEY";
}  // namespace

MenuController::MenuController(Game& game) : game_(game), scope_(game.rt(), "MenuController") {
    game_.rt().settings().declare(kAnalyticsKeySetting, kAnalyticsKeyDefault, true);
}

void MenuController::main() {
    engine::Runtime& rt = game_.rt();
    // The seed has a resolution of one second, so two starts within the same second draw the same
    // sequence.
    rt.random().seed(static_cast<std::uint64_t>(rt.system().wallSeconds()));
    rt.random().real();  // the first draw is thrown away
    rt.display().hideStatusBar();
    splashScreen();
}

void MenuController::splashScreen() {
    game_.deviceController().checkCurrDevice();
    DisplayController& display = game_.displayController();
    splash_ = display.showSplashScreen("logoScreen.png");
    display.createBlackBorders();
    LoadDataController& data = game_.loadDataController();
    // The load has to precede the count: it fills DATA, and saveData refuses to write before it.
    // The new count is saved at once, so a run that ends during the splash is counted too.
    data.loadDataFile();
    addToCount(data.PLAYER.DATA->APP_OPENED, 1);
    data.saveData();
    game_.rt().analytics().init(game_.rt().settings().get(kAnalyticsKeySetting));

    engine::TweenSpec in;
    in.time = kSplashFadeMs;
    // The picture starts invisible, so that the first tween has something to fade in from.
    splash_->setAlpha(0);
    in.alpha = 1;
    splashFadeIn_ = scope_.to(splash_, in);
    engine::TweenSpec out;
    out.time = kSplashFadeMs;
    // The delay runs from the same moment as the fade-in, not from its end: the picture is full
    // from 1000 ms, starts to fade at 8000 ms and is gone at 9000 ms.
    out.delay = kSplashHoldMs;
    out.alpha = 0;
    out.onComplete = [this] { endSplash(); };
    splashFadeOut_ = scope_.to(splash_, out);
    scope_.onTap(splash_, "skipSplash", [this](const engine::TapEvent&) {
        endSplash();
        return engine::Result::Stop;
    });
}

void MenuController::endSplash() {
    // Both the tap and the end of the fade-out lead here. The flag lets only the first through, so
    // the menu is not built twice.
    if (splashOver_) return;
    splashOver_ = true;
    // After a tap one or both fades may still be running; they are stopped before the picture they
    // act on is removed.
    scope_.cancel(splashFadeIn_);
    scope_.cancel(splashFadeOut_);
    splashFadeIn_ = {};
    splashFadeOut_ = {};
    // Needs the handle, so it comes before splash_ is cleared.
    scope_.removeTap(splash_, "skipSplash");
    game_.displayController().removeSplashScreen();
    splash_ = {};
    introMovie();
}

void MenuController::introMovie() {
    // 0 means the player has not settled the question; checkRating stores 1 or 2 once they have,
    // and the alert stays away from then on.
    if (game_.loadDataController().PLAYER.DATA->APP_REVIEWED == 0) checkRating();
    game_.optionsController().playMenuBGMusic();
    game_.optionsController().loadMainMenuSFX();
    // Each build comes before its setup, because the setup methods return without attaching
    // anything while their view is unset.
    tabsMenu();
    setupTabsMenu();
    mainMenu();
    setupMainMenu();
    game_.achievementsController().checkReviewEggAchievements();
    game_.hiscoreController().connectToGameNetwork();
}

void MenuController::checkRating() {
    const auto opened = game_.loadDataController().PLAYER.DATA->APP_OPENED;
    // Asks at the 8th, 16th, 24th start and so on. Zero needs its own test, since 0 % 8 is also 0.
    if (opened == 0 || opened % 8 != 0) return;
    game_.rt().system().showAlert(
        "Enjoying this game?",
        "If so, please rate this game on the App Store so we can keep the free updates coming.",
        {"Yes, rate it!", "Don't ask again", "Remind me later"}, [this](const engine::AlertAnswer& answer) {
            // An alert closed without a button changes nothing, so the question can return at a
            // later multiple of 8.
            if (answer.kind != "clicked") return;
            LoadDataController& data = game_.loadDataController();
            // Buttons are counted from 1 in the order of the list above. The third, "Remind me
            // later", matches neither branch and leaves APP_REVIEWED at 0.
            if (answer.index == 1) {
                data.PLAYER.DATA->APP_REVIEWED = 1;
                const auto link = game_.deviceController().returnSpecsVar("appStoreLink");
                if (link && std::holds_alternative<std::string>(*link))
                    game_.rt().system().openURL(std::get<std::string>(*link));
            } else if (answer.index == 2) {
                data.PLAYER.DATA->APP_REVIEWED = 2;
            }
            data.saveData();
        });
}

void MenuController::tabsMenu() { tabBar_ = game_.displayController().displayMenuTabs(); }

void MenuController::setupTabsMenu() {
    if (!tabBar_) return;
    // The five tabs share one tap name, "tab", which removeTabsMenuListeners uses to detach them;
    // the handler is passed as a member pointer and called on this object.
    auto wire = [this](engine::Handle<engine::Button> tab, void (MenuController::*handler)()) {
        scope_.onTap(tab, "tab", [this, handler](const engine::TapEvent&) {
            (this->*handler)();
            return engine::Result::Stop;
        });
    };
    wire(tabBar_->home, &MenuController::onHomeTabTap);
    wire(tabBar_->hiscore, &MenuController::onHiscoreTabTap);
    wire(tabBar_->options, &MenuController::onOptionsTabTap);
    wire(tabBar_->story, &MenuController::onStoryTabTap);
    wire(tabBar_->credit, &MenuController::onCreditTabTap);
}

void MenuController::removeTabsMenuListeners() {
    if (!tabBar_) return;
    for (auto tab : {tabBar_->home, tabBar_->hiscore, tabBar_->options, tabBar_->story, tabBar_->credit})
        scope_.removeTap(tab, "tab");
}

void MenuController::mainMenu(bool animate, bool fromGameOver) {
    mainMenuView_ = game_.displayController().displayMainMenu();
    if (animate) game_.displayController().animTabsAndMainMenuDown(false, fromGameOver);
}

void MenuController::setupMainMenu() {
    if (!mainMenuView_) return;
    scope_.onTap(mainMenuView_->start, "start", [this](const engine::TapEvent&) {
        onStartBtnTap();
        return engine::Result::Stop;
    });
    scope_.onTap(mainMenuView_->achieve, "achieve", [this](const engine::TapEvent&) {
        onAchieveBtnTap();
        return engine::Result::Stop;
    });
    // The logo reacts only until it has been hit once; GONG_HIT is kept in the saved record, so
    // later starts attach no tap either.
    if (game_.loadDataController().PLAYER.DATA->GONG_HIT == 0)
        scope_.onTap(mainMenuView_->gameLogo, "logo", [this](const engine::TapEvent&) {
            onGameLogoTap();
            return engine::Result::Stop;
        });
    game_.particlesController().displayAchievementBGRays(true);
    game_.particlesController().playAchievementBGRays();
}

void MenuController::removeMainMenuListeners() {
    if (!mainMenuView_) return;
    scope_.removeTap(mainMenuView_->start, "start");
    scope_.removeTap(mainMenuView_->achieve, "achieve");
    scope_.removeTap(mainMenuView_->gameLogo, "logo");
}

// Before the tab bar exists the page counts as "home".
std::string MenuController::returnMenuState() const { return tabBar_ ? tabBar_->state : "home"; }

void MenuController::startPageAnim() {
    DisplayController& display = game_.displayController();
    // Callers change the state only after this call, so it names the page being left, and that
    // page's own animation is the one chosen.
    const std::string state = returnMenuState();
    if (state == "home") {
        display.animMainMenu();
    } else if (state == "achievements") {
        display.animAchievementsScreen();
    } else if (state == "options") {
        display.animOptionsScreen();
    } else if (state == "story") {
        display.animStoryScreen();
        game_.infoController().animStorySlides();
    } else if (state == "credits") {
        display.animCreditsScreen();
    }
    pageAnimBusy_ = true;
}

// Counterpart of startPageAnim: by now the state names the page that has arrived. Its listeners
// are attached here rather than at the build, so the page does not react while it is still moving.
void MenuController::checkMenuState() {
    const std::string state = returnMenuState();
    if (state == "home") {
        setupMainMenu();
    } else if (state == "achievements") {
        game_.achievementsController().setupAchievementScreen();
    } else if (state == "options") {
        game_.optionsController().setupOptionsScreen();
    } else if (state == "story") {
        game_.infoController().setupStoryScreen();
    } else if (state == "credits") {
        game_.creditsController().setupCreditsScreen();
    }
    pageAnimBusy_ = false;
}

void MenuController::hideCurrentTabLabel() {
    const std::string state = returnMenuState();
    if (state == "options") tabBar_->optionsLabel->isVisible = false;
    else if (state == "story") tabBar_->storyLabel->isVisible = false;
    else if (state == "credits") tabBar_->creditLabel->isVisible = false;
    else tabBar_->homeLabel->isVisible = false;
}

void MenuController::removeCurrentPageListeners() {
    const std::string state = returnMenuState();
    if (state == "home") removeMainMenuListeners();
    else if (state == "achievements") game_.achievementsController().removeAchievementListeners(true);
    else if (state == "options") game_.optionsController().removeOptionsListeners();
    else if (state == "story") game_.infoController().removeStoryListeners();
    else if (state == "credits") game_.creditsController().removeCreditsListeners();
}

void MenuController::changePage(const std::string& state, engine::Handle<engine::Image> TabBarView::*label,
                                const std::function<void()>& build, const std::string& event) {
    // A tap on the tab of the current page, or during a running switch, is dropped; without the
    // busy test a second page would be built before the first had its listeners.
    if (!tabBar_ || returnMenuState() == state || pageAnimBusy_) return;
    hideCurrentTabLabel();
    ((*tabBar_).*label)->isVisible = true;
    // Has to run before build: for the home page it detaches through mainMenuView_, which a build
    // of the menu overwrites.
    removeCurrentPageListeners();
    build();
    startPageAnim();
    // Changed only now, since hiding the label, detaching and animating above all choose by the
    // old state. Going from "options" to "story", they act on "options".
    tabBar_->state = state;
    if (!event.empty()) game_.rt().analytics().logEvent(event);
}

void MenuController::onHomeTabTap() {
    game_.optionsController().playTabsBtnSFX();
    // The empty event name means that a return to the home page is not logged.
    changePage("home", &TabBarView::homeLabel, [this] { mainMenu(); }, "");
}

void MenuController::onHiscoreTabTap() {
    game_.optionsController().playTabsBtnSFX();
    // This tab opens the service's own screen over the menu, so the state, the labels and the
    // listeners of the current page stay as they are.
    game_.hiscoreController().hiscoreScreen();
    game_.rt().analytics().logEvent("Game Network Screen");
}

void MenuController::onOptionsTabTap() {
    game_.optionsController().playTabsBtnSFX();
    changePage("options", &TabBarView::optionsLabel, [this] { game_.optionsController().optionsScreen(); },
               "Option Screen");
}

void MenuController::onStoryTabTap() {
    game_.optionsController().playTabsBtnSFX();
    changePage("story", &TabBarView::storyLabel, [this] { game_.infoController().storyScreen(); }, "Story Screen");
}

void MenuController::onCreditTabTap() {
    game_.optionsController().playTabsBtnSFX();
    changePage("credits", &TabBarView::creditLabel, [this] { game_.creditsController().creditsScreen(); },
               "Credit Screen");
}

void MenuController::backToMainMenu() { onHomeTabTap(); }

// Follows the steps of changePage by hand, because this page is reached from a button and has no
// tab label to show. It needs no busy test: the button's tap is detached at the start of a switch
// and attached again by checkMenuState. As in changePage, the state changes after startPageAnim,
// so the home page is the one animated away.
void MenuController::onAchieveBtnTap() {
    game_.optionsController().playPaperBtnSFX();
    removeCurrentPageListeners();
    tabBar_->homeLabel->isVisible = false;
    game_.achievementsController().achievementScreen();
    startPageAnim();
    tabBar_->state = "achievements";
    game_.rt().analytics().logEvent("Achievements Screen");
}

void MenuController::onGameLogoTap() {
    // Detached first, so a second quick tap cannot repeat the save and the egg check.
    scope_.removeTap(mainMenuView_->gameLogo, "logo");
    LoadDataController& data = game_.loadDataController();
    data.PLAYER.DATA->GONG_HIT = 1;
    data.saveData();
    game_.achievementsController().checkHitGongEggAchievements();
}

void MenuController::onStartBtnTap() {
    game_.optionsController().playMenuGongSFX();
    // Listeners go while the views still exist, and before the game's first screen is built, so
    // that no menu or tab tap can start another page during the move upwards.
    removeMainMenuListeners();
    removeTabsMenuListeners();
    game_.displayController().removeMainMenu(true);
    game_.characterController().characterScreen();
    game_.displayController().animTabsAndMainMenuUp();
    game_.rt().analytics().logEvent("Start Game");
}

}  // namespace zandrel
