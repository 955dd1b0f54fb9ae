#pragma once
// The spine of the shell: start-up from the splash to the settled main menu,
// the menu's page state machine with its busy rule, the main menu's buttons
// and the road to character select.
#include <functional>
#include <optional>
#include <string>

#include "engine/Scope.h"
#include "shell/DisplayController.h"

namespace zandrel {

class Game;

class MenuController {
public:
    static constexpr const char* kAnalyticsKeySetting = "analytics.key";

    explicit MenuController(Game& game);

    // The entry script: seeds the generator, hides the status bar, starts the splash.
    void main();
    void splashScreen();
    void introMovie();

    void tabsMenu();
    void setupTabsMenu();
    void removeTabsMenuListeners();
    void mainMenu(bool animate = false, bool fromGameOver = false);
    void setupMainMenu();
    void removeMainMenuListeners();

    std::string returnMenuState() const;
    void startPageAnim();
    void checkMenuState();
    void backToMainMenu();

    bool pageAnimBusy() const { return pageAnimBusy_; }
    const std::optional<TabBarView>& tabBar() const { return tabBar_; }
    const std::optional<MainMenuView>& mainMenuView() const { return mainMenuView_; }

private:
    void endSplash();
    void checkRating();
    void onHomeTabTap();
    void onHiscoreTabTap();
    void onOptionsTabTap();
    void onStoryTabTap();
    void onCreditTabTap();
    void onAchieveBtnTap();
    void onGameLogoTap();
    void onStartBtnTap();
    // A tab that acts: highlight, unwire the old page, build the new one
    // beneath it, fold the old one away.
    void changePage(const std::string& state, engine::Handle<engine::Image> TabBarView::*label,
                    const std::function<void()>& build, const std::string& event);
    void hideCurrentTabLabel();
    void removeCurrentPageListeners();

    Game& game_;
    engine::Scope scope_;
    std::optional<MainMenuView> mainMenuView_;
    std::optional<TabBarView> tabBar_;
    bool pageAnimBusy_ = false;
    bool splashOver_ = false;
    engine::Handle<engine::Image> splash_;
    engine::TweenId splashFadeIn_;
    engine::TweenId splashFadeOut_;
};

}  // namespace zandrel
