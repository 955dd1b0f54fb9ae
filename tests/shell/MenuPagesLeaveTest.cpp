// Leaving the options, story or credits page in the middle of its use: once
// the fold has ended nothing of the page listens, waits or moves.
#include "MenuPagesFixture.h"

#include <functional>

namespace {

using zandrel::testing::MenuPages;

struct LeaveCase {
    const char* what;
    double tabX;
    std::vector<const char*> owners;
    // Something left half done on the page just before home is tapped.
    std::function<void(MenuPages&)> busy;
};

struct PageLeave : MenuPages, ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PageLeave, NothingOfThePageOutlivesItsFold) {
    const LeaveCase& c = GetParam();
    openTab(c.tabX);
    c.busy(*this);
    openTab(zandrel::testing::kHomeTabX);
    h.advanceMs(1000);
    for (const char* owner : c.owners) {
        const engine::LiveCounts live = h.live(owner);
        EXPECT_EQ(live.listeners, 0) << owner;
        EXPECT_EQ(live.timers, 0) << owner;
        EXPECT_EQ(live.tweens, 0) << owner;
        EXPECT_EQ(live.frameListeners, 0) << owner;
    }
    EXPECT_EQ(picturesLoaded(), 0);
    EXPECT_EQ(h.find("storyDotOver").exists(), false);
    // The menu it left to is wired.
    EXPECT_EQ(menu.returnMenuState(), "home");
    EXPECT_FALSE(menu.pageAnimBusy());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageLeave,
    ::testing::Values(
        LeaveCase{"OptionsMidDrag", zandrel::testing::kOptionsTabX, {"OptionsController", "DisplayController"},
                  [](MenuPages& p) {
                      p.h.touch("began", 158, 151);
                      p.h.advanceFrames(1);
                      p.h.touch("moved", 120, 151);
                      p.h.advanceFrames(1);
                  }},
        // Left while the turn slides and its re-window waits.
        LeaveCase{"StoryMidTurn", zandrel::testing::kStoryTabX, {"InfoController", "pageSwiper", "DisplayController"},
                  [](MenuPages& p) { p.swipePager(-60); }},
        LeaveCase{"CreditsLogoPressed", zandrel::testing::kCreditsTabX, {"CreditsController", "DisplayController"},
                  [](MenuPages& p) {
                      p.h.touch("began", 160, 35);
                      p.h.advanceFrames(1);
                  }}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.what); });

}  // namespace
