// The easter eggs: the eggs due at start-up pop up one after the other with
// the menu unwired beneath, and the chain's end wires it again, however the
// chain began; the logo's egg comes once; the story's egg leaves the page it
// comes over wired but the tab bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AwardsFixture.h"
#include "shell/MenuController.h"

namespace zandrel::testing {
namespace {

class AwardEggs : public WithAwards<SelectTest> {
public:
    MenuController& menu() { return game().menuController(); }
    int menuListeners() { return h.live("MenuController").listeners; }
    // What the record file holds now.
    PlayerData saved() {
        LoadDataController fresh(game());
        fresh.loadDataFile();
        return fresh.data();
    }
    void startToMenu() {
        game().loadDataController().saveData();
        game().start();
        ASSERT_TRUE(h.runUntil([&] { return menu().mainMenuView() && menu().mainMenuView()->start.exists(); }, 400));
    }
    void settle() {
        ASSERT_TRUE(h.runUntil([&] { return !menu().pageAnimBusy() && h.live("DisplayController").tweens == 0; }, 60));
    }
    // From a fresh start through the story tab to its settled page.
    void startToStoryPage() {
        startToMenu();
        if (HasFatalFailure()) return;
        settle();
        h.tap(220, 450);  // the story tab
        settle();
        ASSERT_EQ(menu().returnMenuState(), "story");
    }
};

struct EggCase {
    const char* what;
    int reviewed, gongHit, storyRead;
    std::vector<std::string> pictures;  // in the order they pop up
};

class AwardEggChain : public AwardEggs, public ::testing::WithParamInterface<EggCase> {};

TEST_P(AwardEggChain, TheDueEggsPopUpInOrderAndTheMenuWorksAfterTheChain) {
    const EggCase& c = GetParam();
    record().APP_REVIEWED = c.reviewed;
    record().GONG_HIT = c.gongHit;
    record().STORY_READ = c.storyRead;
    startToMenu();
    if (HasFatalFailure()) return;
    // Start, achievements and, until it has been tapped, the logo; and five tabs.
    const int mainMenu = c.gongHit == 0 ? 3 : 2;
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < c.pictures.size(); ++i) {
        ASSERT_TRUE(popupShown()) << "pop-up " << i + 1;
        shown.push_back(picture());
        if (i == 0) {
            // Eggs 1 and 2 come over the main menu and unwire it; egg 3 only the tab bar.
            EXPECT_EQ(menuListeners(), c.pictures[0] == "trophies/easter3.png" ? mainMenu : 0);
            EXPECT_TRUE(awards().returnEggChainOpen());
        }
        closePopupAndWait();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(shown, c.pictures);
    EXPECT_FALSE(popupShown());
    EXPECT_FALSE(awards().returnEggChainOpen());
    EXPECT_EQ(menuListeners(), 5 + mainMenu) << "the tab bar and the main menu are wired again";
    const PlayerData file = saved();
    EXPECT_EQ(file.EASTEREGG.EGG1, c.reviewed == 1 ? 1 : 0);
    EXPECT_EQ(file.EASTEREGG.EGG2, c.gongHit);
    EXPECT_EQ(file.EASTEREGG.EGG3, c.storyRead);

    settle();
    h.tap(160, 205);  // start
    EXPECT_TRUE(eventLogged("Start Game"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AwardEggChain,
    ::testing::Values(
        EggCase{"all three eggs", 1, 1, 1, {"trophies/easter2.png", "trophies/easter1.png", "trophies/easter3.png"}},
        EggCase{"egg 2 opens a chain that reaches egg 3", 0, 1, 1, {"trophies/easter1.png", "trophies/easter3.png"}},
        EggCase{"egg 1 and egg 3", 1, 0, 1, {"trophies/easter2.png", "trophies/easter3.png"}},
        EggCase{"egg 1 alone", 1, 0, 0, {"trophies/easter2.png"}},
        EggCase{"egg 3 alone", 0, 0, 1, {"trophies/easter3.png"}},
        EggCase{"declining to rate earns nothing", 2, 0, 0, {}}),
    CaseName{});

TEST_F(AwardEggs, TheEggsComeWithTheirEventsInOrderAndEachIsSavedAtOnce) {
    record().APP_REVIEWED = 1;
    record().GONG_HIT = 1;
    record().STORY_READ = 1;
    startToMenu();
    if (HasFatalFailure()) return;
    EXPECT_EQ(saved().EASTEREGG.EGG1, 1);
    EXPECT_EQ(saved().EASTEREGG.EGG2, 0) << "egg 2 waits for egg 1's close";
    for (int i = 0; i < 3; ++i) {
        closePopupAndWait();
        if (HasFatalFailure()) return;
    }
    std::vector<std::string> awarded;
    for (const auto& e : h.analyticsEvents())
        if (e.find("Easter Egg") != std::string::npos) awarded.push_back(e);
    EXPECT_EQ(awarded, (std::vector<std::string>{"Review Game Easter Egg achieved", "Hit Gong Easter Egg achieved",
                                                 "Story Easter Egg achieved"}));
}

TEST_F(AwardEggs, ALogoTapWithItsEggWonUnwiresNothing) {
    record().EASTEREGG.EGG2 = 1;
    startToMenu();
    if (HasFatalFailure()) return;
    ASSERT_EQ(menuListeners(), 8);
    h.tap(160, 90);
    EXPECT_EQ(record().GONG_HIT, 1);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(menuListeners(), 7) << "only the logo's own tap is gone";
    EXPECT_FALSE(awards().returnEggChainOpen());
}

TEST_F(AwardEggs, TheStoryEggUnwiresOnlyTheTabBarAndItsCloseWiresItAgain) {
    startToStoryPage();
    if (HasFatalFailure()) return;
    ASSERT_EQ(menuListeners(), 5);
    // The story page reaches its page 9.
    record().STORY_READ = 1;
    awards().checkStoryReadEggAchievements();
    EXPECT_EQ(picture(), "trophies/easter3.png");
    EXPECT_EQ(menuListeners(), 0);
    closePopupAndWait();
    if (HasFatalFailure()) return;
    EXPECT_EQ(menuListeners(), 5);
    EXPECT_FALSE(awards().returnEggChainOpen());
    h.tap(40, 450);  // home
    EXPECT_EQ(menu().returnMenuState(), "home");
}

// The pager's touch area lies under the page's pictures; a probe stands in
// for it here and counts what reaches it. While the egg's pop-up is up,
// neither a swipe across it nor its close tap gets through.
TEST_F(AwardEggs, NoTouchOnTheStoryEggsPopUpReachesThePageBeneath) {
    startToStoryPage();
    if (HasFatalFailure()) return;
    engine::Scope page(h.rt(), "StoryPageProbe");
    auto area = page.newRect({}, 160, 240, 320, 480);
    area->setFillColor(0, 0, 0, 0);
    int touches = 0, taps = 0;
    page.onTouch(area, "probe", [&](const engine::TouchEvent&) {
        ++touches;
        return engine::Result::Stop;
    });
    page.onTap(area, "probe", [&](const engine::TapEvent&) {
        ++taps;
        return engine::Result::Stop;
    });
    record().STORY_READ = 1;
    awards().checkStoryReadEggAchievements();
    ASSERT_EQ(picture(), "trophies/easter3.png");

    h.swipe(280, 240, 40, 240);  // during its entrance
    ASSERT_TRUE(h.runUntil([&] { return popupListening(); }, 60));
    h.swipe(40, 300, 300, 300);
    h.swipe(40, 455, 300, 455);  // along the bottom, over the share button and the continue sign
    EXPECT_TRUE(popupShown()) << "a swipe is no close tap";
    closePopupAndWait();
    if (HasFatalFailure()) return;
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(taps, 0) << "the close tap was the pop-up's alone";

    h.swipe(280, 240, 40, 240);
    EXPECT_GT(touches, 0) << "the page takes touches again once the pop-up has gone";
}

}  // namespace
}  // namespace zandrel::testing
