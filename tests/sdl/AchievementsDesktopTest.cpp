// The achievements page played with the mouse in the desktop host: the main
// menu's achievements button opens it, a click on an award opens its card
// over the darkened window, and a click anywhere closes it.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>

#include "DesktopGameFixture.h"
#include "SdlTestSupport.h"
#include "shell/AchievementsController.h"
#include "shell/Game.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

class AchievementsDesktop : public test::DesktopGame {
protected:
    AchievementsDesktop() : DesktopGame("achievements-desktop", 320, 480) {}
    bool settled() { return rt_->live("DisplayController").tweens == 0; }
};

TEST_F(AchievementsDesktop, AClickOpensAnAwardsCardOverTheDarkenedWindowAndAnotherClosesIt) {
    zandrel::MenuController& menu = game_->menuController();
    zandrel::AchievementsController& awards = game_->achievementsController();
    ASSERT_TRUE(framesUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->achieve.exists(); }, 400));
    ASSERT_TRUE(framesUntil([&] { return settled(); }, 60));
    click({160, 260});  // the achievements button
    ASSERT_TRUE(framesUntil([&] { return settled() && !menu.pageAnimBusy(); }, 60));
    ASSERT_EQ(menu.returnMenuState(), "achievements");

    click({78, 80});  // the plaque
    EXPECT_TRUE(awards.cardOpen());
    ASSERT_TRUE(framesUntil([&] { return settled(); }, 30));
    click({300, 470});  // anywhere, here over the tab bar
    EXPECT_FALSE(awards.cardOpen());
    ASSERT_TRUE(framesUntil([&] { return settled(); }, 30));
    EXPECT_EQ(menu.returnMenuState(), "achievements") << "the click closed the card and did nothing else";

    // Open it again and look at the window with the card up.
    click({220, 73});  // the second egg
    ASSERT_TRUE(framesUntil([&] { return settled(); }, 30));
    const auto shot = dir_ / "card.png";
    host_->stopAfterFrame(rt_->frame() + 1, shot);
    while (host_->iterate(counter_ += kFrame)) {
    }
    ASSERT_TRUE(host_->screenshotSaved());
    SurfacePtr file(IMG_Load(shot.c_str()));
    const test::Picture image(file.get());
    ASSERT_TRUE(image.ok());
    const auto pixel = [&](double x, double y) {
        const Point p = host_->letterbox().toWindow({x, y});
        return image.at(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Outside the card the overlay leaves at most 55 of 255 of what lies beneath, the tab bar included.
    for (const Point p : {Point{12, 300}, Point{300, 20}, Point{40, 450}, Point{280, 455}}) {
        const test::Rgba c = pixel(p.x, p.y);
        EXPECT_LE(std::max({c.r, c.g, c.b}), 58) << "at (" << p.x << ", " << p.y << ")";
    }
}

}  // namespace
}  // namespace engine::sdl
