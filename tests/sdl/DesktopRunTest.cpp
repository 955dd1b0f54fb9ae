// The game played with the mouse in the desktop host: from the menu's start
// button through character, mode and stage select onto the first floor,
// which mouse clicks and drags then win, every frame drawn in the window; a
// lit skill button's cast; and the plaque a record one stab short of it earns
// at the first stab, closed with a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "DesktopGameFixture.h"
#include "engine/Files.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "shell/Game.h"
#include "shell/AchievementsController.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

class DesktopRun : public test::DesktopGame {
protected:
    DesktopRun() : DesktopGame("desktop-run") {}

    // From the menu's start button with the mouse: the character at the
    // front of the ring, easy, the office; until the first floor is under way.
    void intoTheOfficeFloor() {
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

    Handle<DisplayObject> named(const std::string& name) {
        Handle<DisplayObject> found;
        rt_->display().frontToBack([&](DisplayObject& o) {
            if (!found.exists() && o.name == name) found = o.handle();
        });
        return found;
    }

    // Waits until a level-end board's button rests in its place and clicks it.
    bool clickBoardButton(const std::string& name) {
        const auto atRest = [&] {
            const auto button = named(name);
            if (!button.exists()) return false;
            const Bounds b = button->contentBounds();
            return std::abs((b.yMin + b.yMax) / 2 - 416) < 1e-6;
        };
        if (!framesUntil(atRest, 10 * 30)) return false;
        const Bounds b = named(name)->contentBounds();
        click({(b.xMin + b.xMax) / 2, 416});
        return true;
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
};

TEST_F(DesktopRun, TheFirstFloorIsReachedAndWonWithTheMouse) {
    intoTheOfficeFloor();
    if (HasFatalFailure()) return;
    zandrel::GameController& run = game_->gameController();

    const std::uint64_t end = counter_ + 240 * kFreq;
    while (run.floorHold().phase() == zandrel::FloorHold::Phase::Playing && counter_ < end) mouseMove();
    EXPECT_EQ(run.floorHold().phase(), zandrel::FloorHold::Phase::Ended) << "floor 1 was not won";
    EXPECT_GE(game_->killsController().returnStabCount(), 40);
    ASSERT_TRUE(clickBoardButton("boardNextBtn")) << "no won board";
    ASSERT_TRUE(framesUntil([&] { return run.returnRoundCount() == 2; }, 5 * 30)) << "no lift to floor 2";
}

// Shadow's first skill, lit by a combo of ten: a click on its button shows
// the cast's four frames drawn one after another in the cut-in, then the
// aura, and the floor comes back.
TEST_F(DesktopRun, ALitSkillButtonShowsTheCastFramesThenTheAuraAndTheFloorComesBack) {
    intoTheOfficeFloor();
    if (HasFatalFailure()) return;
    zandrel::GameController& run = game_->gameController();
    game_->loadDataController().data().FLAGTUTCOMBOSKILL = 1;
    for (int i = 0; i < 10; ++i) game_->killsController().addComboCount(1);
    frames(10);  // the lit icon grows in
    ASSERT_TRUE(game_->hudController().returnPlayerSkillState(1));

    mouse(SDL_MOUSEBUTTONDOWN, {190, 441});
    frames(1);
    auto cast = named("castSprite").as<Sprite>();
    ASSERT_TRUE(cast.exists());
    const Bounds box = cast->contentBounds();
    const Point from = host_->letterbox().toWindow({box.xMin, box.yMin});
    const Point to = host_->letterbox().toWindow({box.xMax, box.yMax});
    const SDL_Rect area{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x),
                        static_cast<int>(to.y - from.y)};
    // The mean colour of the cast's part of the window as drawn.
    const auto drawn = [&] {
        std::vector<Uint32> pixels(static_cast<std::size_t>(area.w * area.h));
        SDL_RenderReadPixels(host_->renderer(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), area.w * 4);
        std::array<double, 3> mean{};
        for (Uint32 p : pixels)
            for (int c = 0; c < 3; ++c) mean[static_cast<std::size_t>(c)] += (p >> (8 * c)) & 0xff;
        for (double& m : mean) m /= static_cast<double>(pixels.size());
        return mean;
    };
    // Each frame of the placeholder sheet has a tint of its own.
    const auto unlike = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        double most = 0;
        for (std::size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(a[c] - b[c]));
        return most > 20;
    };
    std::vector<int> framesShown{cast->sheetFrame};
    std::vector<std::array<double, 3>> pictures{drawn()};
    mouse(SDL_MOUSEBUTTONUP, {190, 441});
    while (cast.exists() && !named("cutInAura").exists()) {
        frames(1);
        if (cast->sheetFrame == framesShown.back()) continue;
        framesShown.push_back(cast->sheetFrame);
        pictures.push_back(drawn());
    }
    EXPECT_EQ(framesShown, (std::vector<int>{1, 2, 3, 4}));
    for (std::size_t i = 1; i < pictures.size(); ++i)
        EXPECT_TRUE(unlike(pictures[i], pictures[i - 1])) << "frame " << i + 1 << " is drawn as it comes";
    EXPECT_TRUE(named("cutInAura").exists());
    const auto beforeAura = pictures.back();
    frames(3);
    EXPECT_TRUE(unlike(drawn(), beforeAura)) << "the aura is drawn over the cast";
    ASSERT_TRUE(framesUntil([&] { return run.floorHold().running(); }, 60)) << "the floor never came back";
    EXPECT_FALSE(named("cutInUpper").exists());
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
    intoTheOfficeFloor();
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
