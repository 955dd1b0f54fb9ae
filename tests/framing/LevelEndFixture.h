#pragma once
// A run brought to its level-end boards the way the game round gets there,
// and readers of what the boards show and play: texts and pictures by name,
// sounds played since a mark, the star board's numbers frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioRecorder.h"
#include "framing/GameUIController.h"
#include "game/RunFixture.h"
#include "shell/MenuController.h"
#include "shell/OptionsController.h"
#include "support/BossFightPlayer.h"

namespace zandrel::testing {

class LevelEndTest : public RunTest {
public:
    engine::AudioRecorder& audio() { return *h.rt().audio().recorder(); }
    GameUIController& boards() { return game().gameUIController(); }

    // Plays of sounds whose path starts with `path` ("sfx/inGameCounter"
    // matches itself only, not the end sound).
    int plays(const std::string& path, std::size_t from = 0) {
        int n = 0;
        const auto calls = audio().callsOf("play");
        for (std::size_t i = from; i < calls.size(); ++i) {
            const std::string& p = calls[i].path;
            n += p.rfind(path, 0) == 0 && (p.size() == path.size() || p[path.size()] == '.');
        }
        return n;
    }
    std::size_t playMark() { return audio().callsOf("play").size(); }

    std::string text(const std::string& name) {
        auto t = h.find(name).as<engine::Text>();
        return t.exists() ? t->text() : "(none)";
    }
    // The texts of that name, top to bottom.
    std::vector<std::string> texts(const std::string& name) {
        std::vector<std::pair<double, std::string>> found;
        for (auto o : h.findAll(name))
            if (auto t = o.as<engine::Text>(); t.exists()) found.emplace_back(t->y, t->text());
        std::sort(found.begin(), found.end());
        std::vector<std::string> out;
        for (const auto& [y, t] : found) out.push_back(t);
        return out;
    }
    std::string imagePath(const std::string& name) {
        auto image = h.find(name).as<engine::Image>();
        return image.exists() ? image->path : "(none)";
    }
    double alphaOf(const std::string& name) { return h.find(name)->alpha(); }
    double yOf(const std::string& name) { return h.find(name)->y; }
    bool menuShown() {
        const auto& menu = game().menuController().mainMenuView();
        return menu.has_value() && menu->start.exists();
    }

    // Floor 1 (or the floor given) won at its kill target, until its won board is built.
    void reachWonBoard(int floor = 1) {
        playFloor(floor);
        const int target = board().returnCurrEnemySet(floor) == 1 ? 40 : 50;
        for (int i = 0; i < target; ++i) kills().addStabCount();
        ASSERT_TRUE(h.runUntil([&] { return wonBoardShown(); }, 30 * 3)) << "no won board after floor " << floor;
    }
    // A run lost on floor 1, until its lost board is built.
    void reachLostBoard() {
        playFloor(1);
        hud().adjustStamina(-200);
        ASSERT_TRUE(h.runUntil([&] { return lostBoardShown(); }, 30 * 3)) << "no lost board";
    }
    // The lost board left by Next, until the game-over screen has arrived
    // over the torn-down run.
    void reachGameOver() {
        reachLostBoard();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pressBoardButton());
        ASSERT_TRUE(h.runUntil([&] { return gameOverShown() && run().returnRoundCount() == 0; }, 30 * 3))
            << "no game-over screen";
    }

    // Lowers the stamina to `left` points with a flagged hit, which never
    // waits for the drain.
    void leaveStamina(int left) {
        const double full = hud().returnStaminaPts();
        if (left < full) hud().adjustStamina(left > 0 ? left - (full - 1) : -(full - 1.4), false, true);
        ASSERT_EQ(hud().returnStaminaPts(), left);
    }
    // The office stage's bonus floor ended with `left` stamina points: its
    // star board is built in this frame.
    void reachStarBoard(int left = 190, const std::string& mode = "Easy") {
        playFloor(3, mode);
        leaveStamina(left);
        run().roundEnd();
        ASSERT_TRUE(starBoardShown());
    }
    // A boss floor, its boss stabbed to death, until its star board is built.
    void reachBossStarBoard(int floor, const std::string& mode = "Easy") {
        prepare(mode);
        run().startGameScreen(floor);
        ASSERT_TRUE(BossFightPlayer(h, game()).win()) << "floor " << floor << "'s boss stood";
        ASSERT_TRUE(h.runUntil([&] { return starBoardShown(); }, 30 * 10)) << "no star board on floor " << floor;
    }
    // Waits for the star board's drop-in to end: the count-up's first frame has run.
    void untilLanded() {
        ASSERT_TRUE(h.runUntil([&] { return yOf("starBoard") == 0 && text("starStaminaScore") != "0"; }, 30 * 3));
    }
    // The three numbers as shown, "stamina|bonus|total".
    std::string numbers() {
        return text("starStaminaScore") + "|" + text("starTimeBonus") + "|" + text("starPlayerScore");
    }
    // Awarded stars shown whole.
    int starsShown() {
        int n = 0;
        for (auto star : h.findAll("starAwarded")) n += star->alpha() == 1;
        return n;
    }
    // Waits until the board has landed, its count-up is over and its stars
    // and stamp have come.
    void untilSettled() {
        untilLanded();
        ASSERT_TRUE(h.runUntil([&] { return h.live("GameUIController").frameListeners == 0; }, 30 * 10));
        h.advanceMs(2500);
    }
};

}  // namespace zandrel::testing
