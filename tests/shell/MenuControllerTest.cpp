// Start-up from the splash to the settled menu, the rating prompt and the
// menu's page changes, played through the harness.
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/System.h"
#include "shell/DisplayController.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "shell/PlayerData.h"
#include "support/GameHarness.h"

using zandrel::testing::GameHarness;

namespace {

// The five tabs stand 60 points apart on one row, so a tap needs only one of these x values and
// kTabY.
constexpr double kTabY = 450;
constexpr double kHomeX = 40, kHiscoreX = 100, kOptionsX = 160, kStoryX = 220, kCreditX = 280;

// Googletest builds a new fixture for each TEST_F, so no menu state passes from test to test. h
// has to be declared before menu, because members are initialised in that order and menu is a
// reference taken out of h's game.
struct Menu : ::testing::Test {
    GameHarness h;
    zandrel::MenuController& menu = h.game().menuController();

    // The first half guards the dereference while no view has been made. The second asks whether
    // the start button still stands, so a view whose objects have gone does not count as a menu.
    bool menuBuilt() { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }
    // From a fresh start to the settled main menu.
    void startToMenu() {
        // A failed ASSERT_TRUE in a helper returns from the helper only, and the calling test runs
        // on. The limit of 400 leaves room beyond the 270 frames that an untouched splash takes.
        h.game().start();
        ASSERT_TRUE(h.runUntil([&] { return menuBuilt(); }, 400));
    }
    // The menu counts as settled when its own busy flag is down and nothing owned by
    // "DisplayController" is still sliding or waiting on a timer.
    bool settled() {
        return !menu.pageAnimBusy() && h.rt().tweens().count("DisplayController") == 0 &&
               h.rt().timers().count("DisplayController") == 0;
    }
    void settle() {
        ASSERT_TRUE(h.runUntil([&] { return settled(); }, 60))
            << "busy " << menu.pageAnimBusy() << " tweens " << h.rt().tweens().count("DisplayController");
    }
    zandrel::PlayerData& data() { return *h.game().loadDataController().PLAYER.DATA; }
};

TEST_F(Menu, SplashFadesInHoldsAndGivesWayToTheMenuOnFrame270) {
    // Taken before start(), so the 270 counted below includes everything from the start call
    // onwards.
    const auto start = h.rt().frame();
    h.game().start();
    // The handle is kept through the whole test. When exists() turns false at the end, it is this
    // very splash that has gone, not merely an object of that name.
    auto splash = h.find("splash");
    ASSERT_TRUE(splash.exists());
    EXPECT_DOUBLE_EQ(splash->alpha(), 0);
    h.advanceMs(1000);
    EXPECT_DOUBLE_EQ(splash->alpha(), 1);
    // With the 1000 ms above, 8000 ms have now passed and the splash is still at full alpha, so
    // its fade-out cannot have begun to show yet.
    h.advanceMs(7000);
    EXPECT_DOUBLE_EQ(splash->alpha(), 1);
    ASSERT_TRUE(h.runUntil([&] { return menuBuilt(); }, 400));
    EXPECT_EQ(h.rt().frame() - start, 270u);
    EXPECT_FALSE(splash.exists());
}

TEST_F(Menu, ATapOnTheSplashGoesStraightToTheMenuOnce) {
    h.game().start();
    h.advanceMs(300);  // during the fade-in
    h.tap(160, 240);
    EXPECT_TRUE(menuBuilt());
    EXPECT_FALSE(h.find("splash").exists());
    h.advanceMs(10000);  // the fade-out's end never comes
    // By now the untouched splash would long have given way. Had the tap left its timers or tweens
    // running, a second menu would have been built, and there would be two start buttons or two
    // home tabs.
    EXPECT_EQ(h.findAll("start").size(), 1u);
    EXPECT_EQ(h.findAll("homeTab").size(), 1u);
}

TEST_F(Menu, StartUpCountsItselfAndSavesAndStartsAnalytics) {
    startToMenu();
    EXPECT_EQ(data().APP_OPENED, 1);
    const auto file = h.rt().files().readLines("data.txt");
    ASSERT_EQ(file.status, engine::ReadStatus::Ok);
    ASSERT_GE(file.lines.size(), 2u);
    // The whole second line is compared, so a new field, a changed default or a different field
    // order in the record shows up here. The first line holds the two volumes.
    EXPECT_EQ(file.lines[1], "0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0");
    EXPECT_TRUE(h.rt().display().statusBarHidden());
}

// Start-up adds one to APP_OPENED before the choice is made: 7 becomes 8 and 15 becomes 16, both
// multiples of eight, while 8, 0 and 6 become 9, 1 and 7. A non-zero APP_REVIEWED silences the
// prompt even on an eighth start.
TEST(MenuRating, ThePromptComesEveryEighthStartUntilAnswered) {
    struct Case {
        int openedBefore;
        int reviewed;
        bool prompt;
    } cases[] = {{7, 0, true}, {15, 0, true}, {8, 0, false}, {0, 0, false}, {6, 0, false}, {7, 1, false},
                 {7, 2, false}};
    for (const Case& c : cases) {
        GameHarness h;
        auto& ldc = h.game().loadDataController();
        ldc.loadDataFile();
        ldc.PLAYER.DATA->APP_OPENED = c.openedBefore;
        ldc.PLAYER.DATA->APP_REVIEWED = c.reviewed;
        // The counts are in memory and in the file before start(), so start-up finds them in
        // either place.
        ldc.saveData();
        h.game().start();
        // The result is not asserted, because the cases without a prompt are meant to run to the
        // limit, which lies beyond the menu's arrival.
        h.runUntil([&] { return h.alertShowing(); }, 400);
        EXPECT_EQ(h.alertShowing(), c.prompt) << c.openedBefore << " " << c.reviewed;
        if (c.prompt) {
            EXPECT_EQ(h.alertTitle(), "Enjoying this game?");
            EXPECT_EQ(h.alertButtons(),
                      (std::vector<std::string>{"Yes, rate it!", "Don't ask again", "Remind me later"}));
        }
    }
}

// Buttons count from 1 in the order of the titles checked above. "Remind me later" leaves
// APP_REVIEWED at 0, so the prompt can return at the sixteenth start.
TEST(MenuRating, EachAnswerIsSaved) {
    struct Case {
        int button;
        int reviewed;
        bool opensStore;
    } cases[] = {{1, 1, true}, {2, 2, false}, {3, 0, false}};
    for (const Case& c : cases) {
        GameHarness h;
        auto& ldc = h.game().loadDataController();
        ldc.loadDataFile();
        ldc.PLAYER.DATA->APP_OPENED = 7;
        ldc.saveData();
        h.game().start();
        ASSERT_TRUE(h.runUntil([&] { return h.alertShowing(); }, 400));
        h.answerAlert(c.button);
        h.advanceFrames(2);
        EXPECT_EQ(ldc.PLAYER.DATA->APP_REVIEWED, c.reviewed);
        EXPECT_EQ(h.rt().system().openedURLs().size(), c.opensStore ? 1u : 0u);
        // The answer survives a restart.
        GameHarness again;
        // Each harness has its own documents folder, so copying data.txt is what carries the
        // player over to the second game. The 8 expected below is the 7 saved above plus this one
        // start.
        std::filesystem::copy_file(h.documents() / "data.txt", again.documents() / "data.txt");
        again.game().loadDataController().loadDataFile();
        EXPECT_EQ(again.game().loadDataController().PLAYER.DATA->APP_REVIEWED, c.reviewed);
        EXPECT_EQ(again.game().loadDataController().PLAYER.DATA->APP_OPENED, 8);
    }
}

TEST_F(Menu, TabsChangePagesOneFoldAtATimeAndSettleWired) {
    startToMenu();
    // Measured while settled, because a fold changes what is wired. The same number after five
    // page changes shows that listeners were neither lost nor added twice.
    const int settledHome = h.live("MenuController").listeners;
    EXPECT_EQ(settledHome, 8);  // five tabs, start, achievements, logo

    struct Step {
        double x;
        const char* state;
        const char* page;  // a layer of the new page
    } steps[] = {{kCreditX, "credits", "creditsPage"},
                 {kStoryX, "story", "storyPage"},
                 {kOptionsX, "options", nullptr},
                 {kCreditX, "credits", "creditsPage"},
                 {kHomeX, "home", "mainMenu"}};
    // No step taps the tab of the page already on show, since that would start no fold. The state
    // is the new page's name as soon as the tap is handled, well before the fold ends.
    for (const Step& s : steps) {
        h.tap(s.x, kTabY);
        EXPECT_EQ(menu.returnMenuState(), s.state);
        EXPECT_TRUE(menu.pageAnimBusy());
        // A second tab during the 350 ms fold changes nothing.
        h.tap(kStoryX == s.x ? kOptionsX : kStoryX, kTabY);
        EXPECT_EQ(menu.returnMenuState(), s.state);
        settle();
        if (s.page) {
            EXPECT_TRUE(h.find(s.page).exists()) << s.page;
        }
    }
    EXPECT_EQ(h.live("MenuController").listeners, settledHome);
    EXPECT_TRUE(menu.tabBar()->homeLabel->isVisible);
    EXPECT_FALSE(menu.tabBar()->creditLabel->isVisible);

    // The tab of the page on show does nothing; the hiscore tab never changes the page.
    h.tap(kHomeX, kTabY);
    EXPECT_FALSE(menu.pageAnimBusy());
    h.tap(kHiscoreX, kTabY);
    EXPECT_EQ(menu.returnMenuState(), "home");
    EXPECT_FALSE(menu.pageAnimBusy());
}

TEST_F(Menu, AchievementsButtonFoldsTheMenuAndHomeBringsItBack) {
    startToMenu();
    // The achievements page has no tab of its own: it opens from a button on the menu, and the
    // home label goes dark at once.
    h.tap(160, 260);
    EXPECT_EQ(menu.returnMenuState(), "achievements");
    EXPECT_FALSE(menu.tabBar()->homeLabel->isVisible);
    settle();
    EXPECT_TRUE(h.find("achievementsPage").exists());
    EXPECT_EQ(h.analyticsEvents().back(), "Achievements Screen");
    h.tap(kHomeX, kTabY);
    settle();
    EXPECT_EQ(menu.returnMenuState(), "home");
    EXPECT_TRUE(menuBuilt());
}

TEST_F(Menu, TheLogoAnswersOnceEver) {
    startToMenu();
    h.tap(160, 90);
    EXPECT_EQ(data().GONG_HIT, 1);
    // Its egg's pop-up unwires the menu until it has been closed and gone.
    EXPECT_EQ(h.live("MenuController").listeners, 0);
    h.advanceMs(1200);
    h.tap(160, 215);
    h.advanceMs(800);
    // One fewer than the eight of a fresh menu: everything is wired again except the logo.
    EXPECT_EQ(h.live("MenuController").listeners, 7);
    // Saved, so a later start never wires it again.
    GameHarness again;
    std::filesystem::copy_file(h.documents() / "data.txt", again.documents() / "data.txt");
    again.game().start();
    ASSERT_TRUE(again.runUntil([&] { return again.game().menuController().mainMenuView().has_value(); }, 400));
    EXPECT_EQ(again.live("MenuController").listeners, 7);
}

TEST_F(Menu, StartButtonSlidesTheMenuAwayWithNothingOfItWired) {
    startToMenu();
    h.tap(160, 205);
    // Checked straight after the tap, before the slide has moved, so a second tap on the way up
    // finds nothing to press.
    EXPECT_EQ(h.live("MenuController").listeners, 0);
    EXPECT_EQ(h.analyticsEvents().back(), "Start Game");
    h.advanceMs(600);
    auto tabs = h.game().displayController().tabsLayer();
    // The layers themselves remain and only their contents have gone, which is why both can still
    // be asked for their children.
    EXPECT_EQ(tabs->numChildren(), 0);
    EXPECT_EQ(h.game().displayController().mainMenuLayer()->numChildren(), 0);
}

TEST(MenuBorders, CoverTheBandsByPlatformAndStayOnTop) {
    struct Case {
        const char* platform;
        engine::Kind kind;
        double x0, y0;
    } cases[] = {{"Android", engine::Kind::Image, 160, -26}, {"iPhone OS", engine::Kind::Rect, -50, 240}};
    for (const Case& c : cases) {
        GameHarness h;
        // Set before start(), so that the borders are made for this platform.
        h.rt().system().setPlatformName(c.platform);
        h.game().start();
        h.advanceMs(9100);
        auto borders = h.game().displayController().bordersLayer();
        ASSERT_EQ(borders->numChildren(), 2);
        // Children count from 1. A negative y puts the Android image above the content, and a
        // negative x puts the iPhone rectangle to its left.
        auto first = borders->child(1);
        EXPECT_EQ(first->kind(), c.kind);
        EXPECT_DOUBLE_EQ(first->x, c.x0);
        EXPECT_DOUBLE_EQ(first->y, c.y0);
        auto stage = h.rt().display().stage();
        // The last child of the stage is drawn in front of the others, so the borders cover
        // whatever slides past the edge.
        EXPECT_TRUE(stage->child(stage->numChildren()) == borders) << c.platform;
    }
}

}  // namespace
