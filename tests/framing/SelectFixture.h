#pragma once
// A fresh game with its record loaded, and helpers to open, drive and read
// the character ring and the screens after it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Analytics.h"
#include "engine/Files.h"
#include "framing/CharacterController.h"
#include "framing/CharacterDisplayController.h"
#include "game/CaseName.h"
#include "game/GameController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "support/GameHarness.h"
#include "support/StoryTaps.h"
#include "support/TutorialPlayer.h"

namespace zandrel::testing {

// Ring order of the cards as built, left to right.
inline const std::array<std::string, 7> kRingNames{"Bimbo",    "Hypocrite", "Infected", "Shadow",
                                                   "Old Bird", "Two-Face",  "Pretender"};

struct Point2 {
    double x, y;
};
inline constexpr Point2 kLeftArrow{18, 145};
inline constexpr Point2 kRightArrow{302, 145};
inline constexpr Point2 kSelectBtn{160, 425};
inline constexpr Point2 kHomeBtn{40, 27};
inline constexpr Point2 kSkill1Btn{120, 345};
inline constexpr Point2 kSkill2Btn{200, 345};
inline constexpr double kDragY = 140;
inline constexpr Point2 kStageBack{70, 444};

inline double modeButtonY(int mode) { return 155 + 55 * mode; }
inline double stageRowY(int row) { return 104 + 55 * (row - 1); }

class SelectTest : public ::testing::Test {
protected:
    explicit SelectTest(double startMs = 10000) : h(startMs) {
        game().loadDataController().loadDataFile();
        h.rt().analytics().init("test-key");  // start-up's job; events before it are dropped
    }

    Game& game() { return h.game(); }
    PlayerData& record() { return game().loadDataController().data(); }
    CharacterController& select() { return game().characterController(); }
    GameController& run() { return game().gameController(); }

    // Waits for the started game's main menu to be built and settled.
    void untilMenuSettled() {
        auto& menu = game().menuController();
        ASSERT_TRUE(h.runUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
        ASSERT_TRUE(h.runUntil([&] { return h.live("DisplayController").tweens == 0; }, 60));
    }

    // Opens character select as the menu does: built beneath the menu, armed
    // when the menu's 500 ms slide-up ends.
    void openFromMenu() {
        select().characterScreen();
        h.advanceMs(500);
        select().setupCharacterScreen();
    }

    // From the started game's menu, the way a player goes: the start button,
    // Shadow selected at the front of the ring, easy, the office stage; then
    // a tap on the opening story.
    void startEasyOfficeRunFromMenu() {
        chooseEasyOfficeRunFromMenu();
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(tapStoryOn(h)) << "the opening story never took a touch";
    }
    // The same way up to the office stage's tap, which opens the opening story.
    void chooseEasyOfficeRunFromMenu() {
        untilMenuSettled();
        if (::testing::Test::HasFatalFailure()) return;
        tapShadowEasyStage(1);  // the office
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(run().returnRoundCount(), 1);
    }
    // From the settled menu: the start button, Shadow selected at the front
    // of the ring, easy, and the stage list's row.
    void tapShadowEasyStage(int row) {
        h.tap(160, 205);  // start
        h.advanceMs(2000);
        ASSERT_EQ(atCentre(), "Shadow");
        tapAt(kSelectBtn);
        h.tap(160, modeButtonY(0));  // easy
        h.advanceMs(600);
        h.tap(277, stageRowY(row) - 2);
    }

    double cardX(const std::string& name) { return h.find("card:" + name)->x; }
    std::array<double, 7> ringXs() {
        std::array<double, 7> xs{};
        for (std::size_t i = 0; i < xs.size(); ++i) xs[i] = cardX(kRingNames[i]);
        return xs;
    }
    // The card that shows its large picture.
    std::string frontCard() {
        std::string out;
        for (const auto& name : kRingNames)
            if (h.find("card:" + name)->isVisible) out += (out.empty() ? "" : ",") + name;
        return out;
    }
    std::string atCentre() {
        for (const auto& name : kRingNames)
            if (cardX(name) == 160) return name;
        return "";
    }

    // How far the ring moved in one frame, across the wrap.
    static double ringDelta(double before, double after) {
        double d = after - before;
        if (d > 105) d -= 210;
        if (d < -105) d += 210;
        return d;
    }
    // Advances a frame at a time and returns the ring's move in each frame
    // until it has rested for three frames (or maxFrames pass).
    std::vector<double> runRing(int maxFrames = 300) {
        std::vector<double> moves;
        int still = 0;
        for (int i = 0; i < maxFrames && still < 3; ++i) {
            const double before = cardX("Shadow");
            h.advanceFrames(1);
            const double d = ringDelta(before, cardX("Shadow"));
            moves.push_back(d);
            still = d == 0 ? still + 1 : 0;
        }
        while (!moves.empty() && moves.back() == 0) moves.pop_back();
        return moves;
    }
    static double sum(const std::vector<double>& v) {
        double s = 0;
        for (double d : v) s += d;
        return s;
    }
    void settle() { runRing(); }

    // A drag on the ring from x0 by dx: "began", then one "moved" a frame,
    // and the release `frames` frames after the press, on the frame that
    // also runs the first frame of whatever the release starts.
    void dragRing(double x0, double dx, int frames) {
        h.touch("began", x0, kDragY);
        h.advanceFrames(1);
        for (int i = 1; i < frames; ++i) {
            h.touch("moved", x0 + dx * i / frames, kDragY);
            h.advanceFrames(1);
        }
        h.touch("ended", x0 + dx, kDragY);
    }

    void tapAt(Point2 p) { h.tap(p.x, p.y); }

    std::string imagePath(const std::string& name) {
        auto img = h.find(name).as<engine::Image>();
        return img.exists() ? img->path : "";
    }
    double alphaOf(const std::string& name) { return h.find(name)->alpha(); }
    bool shown(const std::string& name) { return h.find(name).exists() && h.find(name)->isVisible; }

    std::string dataLine(int n) {
        const auto lines = h.rt().files().readLines(LoadDataController::kFileName).lines;
        return n >= 1 && n <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(n - 1)] : "";
    }

    bool eventLogged(const std::string& name) {
        for (const auto& e : h.analyticsEvents())
            if (e == name) return true;
        return false;
    }

    GameHarness h;
};

}  // namespace zandrel::testing
