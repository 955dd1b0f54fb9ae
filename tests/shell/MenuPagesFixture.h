#pragma once
// A fresh game started to its settled main menu, with helpers to change
// pages by the tab bar and to swipe and read the story pager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioRecorder.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/InfoController.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "support/GameHarness.h"

namespace zandrel::testing {

inline constexpr double kTabY = 450;
inline constexpr double kHomeTabX = 40, kOptionsTabX = 160, kStoryTabX = 220, kCreditsTabX = 280;
// A row across the story pictures, clear of the tab bar and the dots.
inline constexpr double kSwipeY = 240;
// From a turn's release to its re-window, with its 400 ms slide long over.
inline constexpr double kTurnSettleMs = 450;

struct MenuPages : ::testing::Test {
    GameHarness h;
    Game& game = h.game();
    MenuController& menu = game.menuController();

    MenuPages() {
        game.start();
        const bool built = h.runUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400);
        EXPECT_TRUE(built) << "no main menu";
        settle();
    }

    // Until no page folds and the new page is wired.
    void settle() {
        const bool done = h.runUntil(
            [&] {
                return !menu.pageAnimBusy() && h.live("DisplayController").tweens == 0 &&
                       h.live("InfoController").tweens == 0;
            },
            60);
        EXPECT_TRUE(done) << "a page fold never ended";
    }
    void openTab(double x) {
        h.tap(x, kTabY);
        settle();
    }

    pageSwiper& pager() { return game.infoController().pager(); }
    int page() { return pager().returnImgNum(); }
    // One finger from the middle of the picture across dx points, a "moved" a frame.
    void swipePager(double dx, int steps = 5) { h.swipe(160, kSwipeY, 160 + dx, kSwipeY, steps); }
    void turnAndSettle(double dx) {
        swipePager(dx);
        h.advanceMs(kTurnSettleMs);
    }
    void turnTo(int target) {
        for (int guard = 0; page() != target && guard < 20; ++guard) turnAndSettle(page() < target ? -60 : 60);
        ASSERT_EQ(page(), target);
    }

    // The window's pictures by name, in page order.
    std::vector<std::string> window() {
        std::vector<std::string> names;
        for (const auto& picture : pager().window()) names.push_back(picture->name);
        return names;
    }
    engine::Handle<engine::Image> current() { return pager().window().at(pager().windowIndex() - 1); }
    // Story pictures standing anywhere in the display tree.
    int picturesLoaded() {
        int n = 0;
        h.rt().display().frontToBack([&](engine::DisplayObject& o) {
            if (o.kind() == engine::Kind::Image && static_cast<engine::Image&>(o).path.starts_with("story/page")) ++n;
        });
        return n;
    }
    int pageFlips() {
        int n = 0;
        for (const auto& call : h.rt().audio().recorder()->callsOf("play")) n += call.path == "sfx/menuPageFlip.mp3";
        return n;
    }
    int logCount(const std::string& fragment) {
        int n = 0;
        for (const std::string& line : h.logLines()) n += line.find(fragment) != std::string::npos;
        return n;
    }
    PlayerData& data() { return game.loadDataController().data(); }
    // The record as the save file holds it.
    PlayerData saved() {
        LoadDataController reader(game);
        reader.loadDataFile();
        return reader.data();
    }
};

}  // namespace zandrel::testing
