// The achievements page played with the mouse in the desktop host: the main
// menu's achievements button opens it, a click on an award opens its card
// over the darkened window, and a click anywhere closes it.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <functional>
#include <memory>

#include "SdlTestSupport.h"
#include "engine/Runtime.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/sdl/SdlSession.h"
#include "shell/AchievementsController.h"
#include "shell/Game.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

constexpr std::uint64_t kFrame = test::kCounterFrame;

class AchievementsDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test::freshDir("achievements-desktop");
        test::useHeadlessDrivers();
        session_ = std::make_unique<SdlSession>(log_, true, false);
        ASSERT_TRUE(session_->ok());
        rt_ = std::make_unique<Runtime>(test::runtimeIn(dir_));
        host_ = std::make_unique<DesktopHost>(*rt_, test::offscreenHost(dir_ / "assets", 320, 480));
        ASSERT_TRUE(host_->ok());
        game_ = std::make_unique<zandrel::Game>(*rt_);
        host_->start(0);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        game_->start();
    }
    void TearDown() override {
        game_.reset();
        host_.reset();
        rt_.reset();
        session_.reset();
    }

    bool framesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            if (!host_->iterate(counter_ += kFrame)) return false;
        return done();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(host_->iterate(counter_ += kFrame));
    }
    void click(Point content) {
        test::pushMouse(SDL_MOUSEBUTTONDOWN, host_->letterbox().toWindow(content));
        frames(1);
        test::pushMouse(SDL_MOUSEBUTTONUP, host_->letterbox().toWindow(content));
        frames(1);
    }
    bool settled() { return rt_->live("DisplayController").tweens == 0; }

    Log log_;
    std::filesystem::path dir_;
    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<zandrel::Game> game_;
    std::uint64_t counter_ = 0;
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
