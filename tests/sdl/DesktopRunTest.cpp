// The game played with the mouse in the desktop host: from the menu's start
// button through character, mode and stage select onto the first floor,
// which mouse clicks and drags then win, every frame drawn in the window; and
// the plaque a record one stab short of it earns at the first stab, closed
// with a click.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SdlTestSupport.h"
#include "engine/Files.h"
#include "engine/Runtime.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/sdl/SdlSession.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/KillsController.h"
#include "shell/Game.h"
#include "shell/AchievementsController.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

constexpr std::uint64_t kFreq = test::kCounterFreq;
constexpr std::uint64_t kFrame = test::kCounterFrame;

class DesktopRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test::freshDir("desktop-run");
        test::useHeadlessDrivers();
        session_ = std::make_unique<SdlSession>(log_, true, false);
        ASSERT_TRUE(session_->ok());
        rt_ = std::make_unique<Runtime>(test::runtimeIn(dir_));
        host_ = std::make_unique<DesktopHost>(*rt_, test::offscreenHost(dir_ / "assets", 360, 540));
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
    // The road from the settled menu to floor 1 under way.
    void startEasyOfficeRun() {
        zandrel::MenuController& menu = game_->menuController();
        ASSERT_TRUE(framesUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
        ASSERT_TRUE(framesUntil([&] { return rt_->live("DisplayController").tweens == 0; }, 60));
        click({160, 205});  // start
        frames(60);
        click({160, 425});  // select the character at the front of the ring
        click({160, 155});  // easy
        frames(18);
        click({277, 102});  // the office
        zandrel::GameController& run = game_->gameController();
        ASSERT_EQ(run.returnRoundCount(), 1);
        ASSERT_TRUE(framesUntil([&] { return run.floorHold().running(); }, 20 * 30)) << "floor 1 never began";
    }
    void mouse(Uint32 type, Point content) { test::pushMouse(type, host_->letterbox().toWindow(content)); }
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

    // A click on a turned back, a drag across a face; else a frame passes.
    void mouseMove() {
        zandrel::EnemyController& board = game_->enemyController();
        for (int n = 1; n <= board.returnTotalSpawnPts(); ++n) {
            const zandrel::EnemyRecord* enemy = board.returnEnemyData(n);
            if (!enemy || enemy->state != "up") continue;
            const auto slot = game_->gameDisplayController().returnDisplayedEnemy(n);
            if (!slot || !slot->hitarea.exists() || !slot->hitarea->isVisible) continue;
            const Bounds b = slot->hitarea->contentBounds();
            const Point at{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
            if (enemy->currFacing == "back") {
                click(at);
            } else {
                drag({at.x - 45, at.y}, {at.x + 45, at.y}, 4);
            }
            return;
        }
        frames(1);
    }

    Log log_;
    std::filesystem::path dir_;
    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<zandrel::Game> game_;
    std::uint64_t counter_ = 0;
};

TEST_F(DesktopRun, TheFirstFloorIsReachedAndWonWithTheMouse) {
    startEasyOfficeRun();
    if (HasFatalFailure()) return;
    zandrel::GameController& run = game_->gameController();

    const std::uint64_t end = counter_ + 240 * kFreq;
    while (run.floorHold().phase() == zandrel::FloorHold::Phase::Playing && counter_ < end) mouseMove();
    EXPECT_EQ(run.floorHold().phase(), zandrel::FloorHold::Phase::Ended) << "floor 1 was not won";
    EXPECT_GE(game_->killsController().returnStabCount(), 40);
    ASSERT_TRUE(framesUntil([&] { return run.returnRoundCount() == 2; }, 10 * 30)) << "no lift to floor 2";
}

class DesktopAward : public DesktopRun {
protected:
    void beforeStart() override {
        zandrel::LoadDataController& data = game_->loadDataController();
        data.loadDataFile();
        data.data().STABS = 99;
        data.saveData();
    }
};

TEST_F(DesktopAward, TheFirstStabHoldsTheFloorUnderThePlaqueAndAClickBringsAFreshBoard) {
    const auto file = rt_->files().readLines(zandrel::LoadDataController::kFileName);
    ASSERT_GE(file.lines.size(), 2u);
    ASSERT_EQ(file.lines[1].rfind("0, 99, ", 0), 0u) << file.lines[1];
    startEasyOfficeRun();
    if (HasFatalFailure()) return;
    zandrel::GameController& run = game_->gameController();
    zandrel::AchievementsController& awards = game_->achievementsController();
    auto popupShown = [&] { return awards.returnAwardPopup() && awards.returnAwardPopup()->cert.exists(); };
    const std::uint64_t end = counter_ + 60 * kFreq;
    while (!popupShown() && counter_ < end) mouseMove();
    ASSERT_TRUE(popupShown()) << "the first stab brought no plaque";
    EXPECT_TRUE(run.floorHold().held(zandrel::FloorHold::Reason::Award));
    EXPECT_EQ(game_->enemyController().returnEnemyRecordCount(), 0);
    EXPECT_EQ(game_->killsController().returnStabCount(), 1);

    // Once it has settled, a click closes it and the floor rises afresh.
    ASSERT_TRUE(framesUntil([&] { return rt_->live("AchievementsController").listeners > 0; }, 60));
    click({160, 300});
    ASSERT_TRUE(framesUntil([&] { return run.floorHold().running(); }, 60)) << "the floor never came back";
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(game_->enemyController().returnEnemyRecordCount(), 10);
}

}  // namespace
}  // namespace engine::sdl
