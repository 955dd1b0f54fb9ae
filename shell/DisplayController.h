#pragma once
// The display module of the menu frame and its pages, and the display
// operations every screen of the game shares.
#include <cstdint>
#include <string>

#include "engine/Scope.h"
#include "shell/AchievementsView.h"
#include "shell/CreditsView.h"
#include "shell/OptionsView.h"
#include "shell/StoryView.h"

namespace zandrel {

class Game;

// A white text over its black shadow at half alpha, one point right and two down.
struct ShadowText {
    engine::Handle<engine::Text> main;
    engine::Handle<engine::Text> shadow;
};

struct MainMenuView {
    engine::Handle<engine::Rect> start;    // invisible tap area over the start button
    engine::Handle<engine::Rect> achieve;  // invisible tap area over the achievements button
    engine::Handle<engine::Image> gameLogo;
};

struct TabBarView {
    engine::Handle<engine::Button> home, hiscore, options, story, credit;
    engine::Handle<engine::Image> homeLabel, hiscoreLabel, optionsLabel, storyLabel, creditLabel;
    std::string state = "home";
};

class DisplayController {
public:
    explicit DisplayController(Game& game);

    // Empties the layer from its last child to its first; the layer itself
    // stays. Returns an empty handle for the caller to store in its reference.
    engine::Handle<engine::Group> removeDisplayed(engine::Handle<engine::Group> layer);
    // align "left" or "right" anchors that edge's middle; anything else the centre.
    ShadowText setTextShadow(engine::Handle<engine::Group> layer, const std::string& text, double size, double x,
                             double y, const std::string& align);
    // Digits grouped by ","; seven digits or more without full show the
    // millions followed by " mil".
    static std::string formatNumberText(std::uint64_t digits, bool full);
    // A menu page's 320 x 445 background, leaving the bottom to the tab bar.
    engine::Handle<engine::Image> showBackground(const std::string& file, engine::Handle<engine::Group> layer);
    void bringBordersFront();
    void createBlackBorders();

    engine::Handle<engine::Image> showSplashScreen(const std::string& file);
    void removeSplashScreen();

    MainMenuView displayMainMenu();
    void removeMainMenu(bool keepBackground = false);
    void animMainMenu();
    TabBarView displayMenuTabs();
    void removeMenuTabs();
    void bringMainAndTabsFront();
    void animTabsAndMainMenuUp();
    void animTabsAndMainMenuDown(bool fromCharacterScreen = false, bool fromGameOver = false);

    // The achievements page, rebuilt from the player record at every visit,
    // and the detail card of one award over the darkened screen.
    AchievementsView displayAchievementsScreen();
    AchievementPopout displayAchievementDetails(const std::string& awardKey);
    void animateAchievementDetailsIn(const TrophySet& trophySet);
    void animateAchievementDetailsOut();
    void animAchievementsScreen();

    // The options, story and credits pages: each built beneath the page on
    // show and leaving by the shared fold.
    OptionsView displayOptionsScreen();
    // Saves the record, then folds the page.
    void animOptionsScreen();
    // The story page's background and dots layers, with the pager's layer
    // raised above them; the dots stand at (92, 400).
    StoryView displayStoryScreen(engine::Handle<engine::Group> pagerLayer);
    // count dots 15 points apart from the layer's origin, the highlight on the first.
    Pagination displayPagination(engine::Handle<engine::Group> layer, int count);
    // Folds the background and the dots; the pager folds on its own.
    void animStoryScreen();
    CreditsView displayCredits();
    void animCreditsScreen();

    engine::Handle<engine::Group> splashLayer() const { return splashDisplayGroup_; }
    engine::Handle<engine::Group> bordersLayer() const { return bordersDisplayGroup_; }
    engine::Handle<engine::Group> mainMenuLayer() const { return mainMenuDisplayGroup_; }
    engine::Handle<engine::Group> tabsLayer() const { return tabsDisplayGroup_; }

private:
    // Raises the page on show and the tab bar above layers just made.
    void bringCurrentPageFront();
    // 350 ms to rotation -30, vertical scale 0.1 and y -500, then unwire (when
    // given) runs, the layer is emptied and the page of the new state is wired.
    void foldPage(engine::Handle<engine::Group>& layer, std::function<void()> unwire = {});
    void slide(engine::Handle<engine::DisplayObject> obj, double y, std::function<void()> done = {});
    void buildPage(engine::Handle<engine::Group>& layer, const std::string& background);
    std::string font1() const;

    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> splashDisplayGroup_;
    engine::Handle<engine::Group> bordersDisplayGroup_;
    engine::Handle<engine::Group> mainBGDisplayGroup_;
    engine::Handle<engine::Group> mainMenuDisplayGroup_;
    engine::Handle<engine::Group> tabsDisplayGroup_;
    engine::Handle<engine::Image> tabBG_;
    engine::Handle<engine::Group> achievementsDisplayGroup_;
    engine::Handle<engine::Group> optionsDisplayGroup_;
    engine::Handle<engine::Group> storyBGDisplayGroup_;
    engine::Handle<engine::Group> storyPaginationGroup_;
    engine::Handle<engine::Group> creditsDisplayGroup_;
    // The achievements card: its overlay and its card, lines and images
    // layers, absent while no card is up, and its entrance, which a close cuts short.
    engine::Handle<engine::Rect> cardOverlay_;
    engine::Handle<engine::Group> cardLayer_, cardLinesLayer_, cardImagesLayer_;
    engine::TweenList cardEntrance_{scope_};
};

}  // namespace zandrel
