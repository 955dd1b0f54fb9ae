#pragma once
// The game on the desktop host: an offscreen window drawn in software on the
// virtual performance counter, started to its splash, with the mouse as the
// finger at content points, and a player who wins a boss fight with it, his
// front phase included.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SdlTestSupport.h"
#include "boss/BossController.h"
#include "engine/Runtime.h"
#include "engine/System.h"
#include "engine/sdl/AlertLayout.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/sdl/SdlSession.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "support/BossFrontMoves.h"

namespace engine::sdl::test {

class DesktopGame : public ::testing::Test {
protected:
    static constexpr std::uint64_t kFreq = kCounterFreq;
    static constexpr std::uint64_t kFrame = kCounterFrame;

    // The documents and assets live in a fresh folder of this name; the
    // window opens at that size.
    explicit DesktopGame(std::string folder, int windowW = 360, int windowH = 540)
        : folder_(std::move(folder)), windowW_(windowW), windowH_(windowH) {}

    void SetUp() override {
        dir_ = freshDir(folder_);
        useHeadlessDrivers();
        session_ = std::make_unique<SdlSession>(log_, true, false);
        ASSERT_TRUE(session_->ok());
        rt_ = std::make_unique<Runtime>(runtimeIn(dir_));
        host_ = std::make_unique<DesktopHost>(*rt_, offscreenHost(dir_ / "assets", windowW_, windowH_));
        ASSERT_TRUE(host_->ok());
        game_ = std::make_unique<zandrel::Game>(*rt_);
        beforeStart();
        host_->start(0);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        game_->start();
    }
    // The record file as the game will find it.
    virtual void beforeStart() {}
    void TearDown() override {
        game_.reset();
        host_.reset();
        rt_.reset();
        session_.reset();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(host_->iterate(counter_ += kFrame));
    }
    bool framesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            if (!host_->iterate(counter_ += kFrame)) return false;
        return done();
    }
    void mouse(Uint32 type, Point content) { pushMouse(type, host_->letterbox().toWindow(content)); }
    void click(Point content) {
        mouse(SDL_MOUSEBUTTONDOWN, content);
        frames(1);
        mouse(SDL_MOUSEBUTTONUP, content);
        frames(1);
    }
    void drag(Point from, Point to, int steps) {
        mouse(SDL_MOUSEBUTTONDOWN, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            mouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            frames(1);
        }
        mouse(SDL_MOUSEBUTTONUP, to);
        frames(1);
    }

    // A click in the middle of a button (1-based) of the alert on screen.
    void clickAlertButton(int index) {
        const Alert* alert = rt_->system().currentAlert();
        ASSERT_NE(alert, nullptr) << "no alert on screen";
        const TextMeasurer measure = [this](const std::string& f, double s, const std::string& t) {
            return host_->fonts().measure(f, s, t);
        };
        const Bounds b = layoutAlert(*alert, measure).buttons.at(static_cast<std::size_t>(index - 1));
        click({(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2});
    }

    // Saves a record that has seen every tutorial and card, for a
    // beforeStart() whose test is about something else; `more` sets what
    // else the test needs of the record before it is saved.
    void saveRecordWithTutorialsSeen(const std::function<void(zandrel::PlayerData&)>& more = {}) {
        zandrel::LoadDataController& data = game_->loadDataController();
        data.loadDataFile();
        zandrel::PlayerData& record = data.data();
        record.FLAGTUT = 3;
        record.FLAGTUTCOMBOSKILL = 1;
        record.FLAGCLANTUT = {1, 1, 1, 1, 1, 1, 1};
        record.FLAGBOSSTUT = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        if (more) more(record);
        data.saveData();
    }
    // Waits for the main menu to be built and settled.
    void untilMenuSettled() {
        zandrel::MenuController& menu = game_->menuController();
        ASSERT_TRUE(framesUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
        ASSERT_TRUE(framesUntil([&] { return rt_->live("DisplayController").tweens == 0; }, 60));
    }
    // From the main menu, once it has settled, a click on start and the
    // frames that bring character select in.
    void clickStartToCharacterSelect() {
        untilMenuSettled();
        if (::testing::Test::HasFatalFailure()) return;
        click({160, 205});  // start
        frames(60);
    }
    // From the main menu to the easy stage list with the character at the
    // front of the ring.
    void clickToEasyStages() {
        clickStartToCharacterSelect();
        if (::testing::Test::HasFatalFailure()) return;
        click({160, 425});  // select the character at the front of the ring
        click({160, 155});  // easy
        frames(18);
    }
    // Waits for a story picture to take clicks and clicks it.
    bool clickStory(int maxFrames = 60) {
        if (!framesUntil([&] { return rt_->live("StoryController").listeners > 0; }, maxFrames)) return false;
        click({160, 240});
        return true;
    }
    // Clicks a level-end board's button ("boardNextBtn", "boardHomeBtn")
    // once it rests in its place; false when it does not (yet).
    bool clickBoardButtonAtRest(const std::string& name = "boardNextBtn") {
        const Handle<DisplayObject> button = named(name);
        if (!button.exists()) return false;
        const Bounds b = button->contentBounds();
        if (std::abs((b.yMin + b.yMax) / 2 - 416) > 1e-6) return false;
        click({(b.xMin + b.xMax) / 2, 416});
        return true;
    }

    Handle<DisplayObject> named(const std::string& name) {
        Handle<DisplayObject> found;
        rt_->display().frontToBack([&](DisplayObject& o) {
            if (!found.exists() && o.name == name) found = o.handle();
        });
        return found;
    }

    // The window's pixels under a content box as drawn, clipped to the window.
    std::vector<Uint32> pixelsIn(const Bounds& box) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(host_->renderer(), &w, &h);
        const Point from = host_->letterbox().toWindow({box.xMin, box.yMin});
        const Point to = host_->letterbox().toWindow({box.xMax, box.yMax});
        const int x0 = std::clamp(static_cast<int>(from.x), 0, w), y0 = std::clamp(static_cast<int>(from.y), 0, h);
        const int x1 = std::clamp(static_cast<int>(to.x), 0, w), y1 = std::clamp(static_cast<int>(to.y), 0, h);
        const SDL_Rect area{x0, y0, x1 - x0, y1 - y0};
        std::vector<Uint32> pixels(static_cast<std::size_t>(area.w * area.h));
        if (!pixels.empty())
            SDL_RenderReadPixels(host_->renderer(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), area.w * 4);
        return pixels;
    }
    // The mean colour of a content box as the window draws it.
    std::array<double, 3> meanColourIn(const Bounds& box) {
        const std::vector<Uint32> pixels = pixelsIn(box);
        std::array<double, 3> mean{};
        for (Uint32 p : pixels)
            for (int c = 0; c < 3; ++c) mean[static_cast<std::size_t>(c)] += (p >> (8 * c)) & 0xff;
        for (double& m : mean) m /= static_cast<double>(pixels.size());
        return mean;
    }
    // Two mean colours apart by more than a picture's noise in some channel.
    static bool unlike(const std::array<double, 3>& a, const std::array<double, 3>& b) {
        double most = 0;
        for (std::size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(a[c] - b[c]));
        return most > 20;
    }

    // The mouse as a player's hands in a boss game.
    zandrel::testing::BossHands mouseHands() {
        return {*rt_,
                [this](Point p) { mouse(SDL_MOUSEBUTTONDOWN, p); },
                [this](Point p) { mouse(SDL_MOUSEMOTION, p); },
                [this](Point p) { mouse(SDL_MOUSEBUTTONUP, p); },
                [this] { frames(1); }};
    }

    // The boss's front phase won with the mouse: the back phase has begun.
    bool winBossFront(int maxFrames = 30 * 30) {
        const std::string& state = game_->bossController().returnBossState();
        zandrel::testing::BossHands hands = mouseHands();
        for (int i = 0; i < maxFrames && state != "bossBackFace"; ++i) {
            const bool front = state == "finishSetupBossType" || state == "bossFrontFace";
            if (!front || !zandrel::testing::playBossFrontTry(*game_, hands)) frames(1);
        }
        return state == "bossBackFace";
    }

    // The boss fight on show, won with the mouse: the front phase, then
    // clicks on the back sprite once it has risen, until the finish begins;
    // then `pointsClicks` for points, and the death until the fight has
    // handed the floor back.
    bool winBossFight(int pointsClicks = 0) {
        const std::string& state = game_->bossController().returnBossState();
        auto back = [&] { return named("bossBackSprite"); };
        if (!winBossFront()) return false;
        if (!framesUntil([&] { return state == "bossBackFace" && back().exists() && back()->y == 330; }, 30 * 3))
            return false;
        for (int i = 0; i < 100 && state == "bossBackFace"; ++i) click({back()->x, back()->y});
        if (!framesUntil([&] { return state == "bossStun"; }, 30 * 3)) return false;
        for (int i = 0; i < pointsClicks && state == "bossStun"; ++i) click({back()->x, back()->y});
        return framesUntil([&] { return state.empty(); }, 30 * 15);
    }

    std::string folder_;
    int windowW_, windowH_;
    Log log_;
    std::filesystem::path dir_;
    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<zandrel::Game> game_;
    std::uint64_t counter_ = 0;
};

}  // namespace engine::sdl::test
