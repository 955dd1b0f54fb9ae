// The menu's story and credits pages with the mouse in the desktop host:
// the story pictures drag, snap back and turn with the dots following, the
// credits logo opens the portal, and the hiscore tab shows the game
// network's dashboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopGameFixture.h"
#include "engine/Files.h"
#include "engine/System.h"
#include "shell/CreditsController.h"
#include "shell/Game.h"
#include "shell/InfoController.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

class DesktopPages : public test::DesktopGame {
protected:
    DesktopPages() : DesktopGame("desktop-pages") {}

    void openTab(double x) {
        click({x, 450});
        ASSERT_TRUE(framesUntil([&] { return !game_->menuController().pageAnimBusy(); }, 30));
    }
};

TEST_F(DesktopPages, StoryPicturesDragSnapAndTurnWithTheDots) {
    untilMenuSettled();
    openTab(220);
    zandrel::InfoController& story = game_->infoController();
    zandrel::pageSwiper& pager = story.pager();
    auto picture = [&] { return pager.window().at(static_cast<std::size_t>(pager.windowIndex() - 1)); };

    // Held mid-drag, the picture follows the mouse; let go short, it snaps back.
    mouse(SDL_MOUSEBUTTONDOWN, {200, 240});
    frames(1);
    mouse(SDL_MOUSEMOTION, {170, 240});
    frames(1);
    EXPECT_DOUBLE_EQ(picture()->x, 130);
    mouse(SDL_MOUSEBUTTONUP, {170, 240});
    frames(20);
    EXPECT_EQ(pager.returnImgNum(), 1);
    EXPECT_DOUBLE_EQ(picture()->x, 160);

    const auto& dots = story.storyView()->pagination;
    for (int page = 2; page <= 3; ++page) {
        drag({240, 240}, {120, 240}, 4);
        frames(20);
        EXPECT_EQ(pager.returnImgNum(), page);
        EXPECT_EQ(picture()->name, "story/page" + std::to_string(page) + ".png");
        EXPECT_DOUBLE_EQ(picture()->x, 160);
        EXPECT_DOUBLE_EQ(dots.dotOver->x, dots.dotsOut.at(static_cast<std::size_t>(page - 1))->x);
    }
}

TEST_F(DesktopPages, TheCreditsLogoOpensThePortal) {
    std::vector<std::string> opened;
    rt_->system().setURLOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    untilMenuSettled();
    openTab(280);
    click({160, 35});
    EXPECT_EQ(opened, (std::vector<std::string>{zandrel::CreditsController::kPortalDefault}));
}


// The scores the tab submits are on the dashboard it opens, as the local
// service's file keeps them; a click on its button closes it.
TEST_F(DesktopPages, TheHiscoreTabShowsTheDashboardWithTheHighScoreInPoints) {
    untilMenuSettled();
    game_->loadDataController().data().HIGHSCORE = 1234;
    click({100, 450});
    ASSERT_TRUE(framesUntil([&] { return rt_->system().modalOpen(); }, 10)) << "no dashboard";
    const Alert& dashboard = *rt_->system().currentAlert();
    EXPECT_EQ(dashboard.title, "Game Network");
    EXPECT_NE(dashboard.message.find("\n1,234 pts\n"), std::string::npos) << dashboard.message;
    bool kept = false;
    for (const auto& line : rt_->files().readLines("gamenetwork.txt").lines)
        kept = kept || line.ends_with("\t1234\t1,234 pts");
    EXPECT_TRUE(kept) << "gamenetwork.txt holds no high score";
    clickAlertButton(1);
    EXPECT_FALSE(rt_->system().modalOpen());
    EXPECT_EQ(game_->menuController().returnMenuState(), "home");
}

}  // namespace
}  // namespace engine::sdl
