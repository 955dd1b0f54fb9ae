// A skill's demo drawn in the desktop window: a click on a skill button of
// character select, and one on the pause board's, shows the figure between
// the description's boards, drawn anew as it plays and again in the next
// cycle; a click closes the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "DesktopGameFixture.h"
#include "engine/Sprites.h"
#include "game/GameController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

class DesktopSkillDemo : public test::DesktopGame {
protected:
    DesktopSkillDemo() : DesktopGame("desktop-skill-demo") {}
    // The tutorials and cards are seen, so floor 1 comes straight after the
    // opening story.
    void beforeStart() override { saveRecordWithTutorialsSeen(); }

    // Follows the open board's first figure for two cycles: the sheet
    // frames it shows, each with the picture drawn when it first showed.
    void expectTheFigureLoops(int cycleFrames, int framesInSheet) {
        auto figure = named("skillDemoSprite1").as<Sprite>();
        ASSERT_TRUE(figure.exists());
        const Bounds box = figure->contentBounds();
        std::vector<int> shown{figure->sheetFrame};
        std::vector<std::array<double, 3>> pictures{meanColourIn(box)};
        // Up to just before the second cycle's reset.
        for (int i = 0; i < 2 * cycleFrames - 10; ++i) {
            frames(1);
            if (figure->sheetFrame == shown.back()) continue;
            shown.push_back(figure->sheetFrame);
            pictures.push_back(meanColourIn(box));
        }
        // Played through from frame 1, rewound at the reset, played again.
        std::vector<int> want;
        for (int pass = 0; pass < 2; ++pass)
            for (int f = 1; f <= framesInSheet; ++f) want.push_back(f);
        EXPECT_EQ(shown, want);
        // Placeholder frames differ in tint from their neighbours (the first
        // and the last may share one).
        for (std::size_t i = 1; i < pictures.size(); ++i) {
            if (shown[i] == shown[i - 1] + 1) {
                EXPECT_TRUE(unlike(pictures[i], pictures[i - 1])) << "frame " << shown[i] << " is drawn as it comes";
            }
        }
        EXPECT_FALSE(unlike(pictures[framesInSheet], pictures[0])) << "the rewound figure is drawn as at first";
    }
};

TEST_F(DesktopSkillDemo, ASkillButtonOnCharacterSelectShowsTheFigureLoopingAndAClickClosesIt) {
    clickStartToCharacterSelect();
    if (HasFatalFailure()) return;
    if (HasFatalFailure()) return;
    click({200, 345});  // Shadow's second skill: Act Blur, with a figure of nine frames
    ASSERT_TRUE(named("skillDescArea").exists());
    expectTheFigureLoops(153, 9);
    click({160, 240});
    EXPECT_FALSE(named("skillDescArea").exists());
    EXPECT_FALSE(named("skillDemoSprite1").exists());
}

TEST_F(DesktopSkillDemo, ThePauseBoardsSkillButtonShowsTheFigureLoopingHigherUp) {
    clickStartToCharacterSelect();
    if (HasFatalFailure()) return;
    if (HasFatalFailure()) return;
    click({160, 425});  // select Shadow
    click({160, 155});  // easy
    frames(18);
    click({277, 102});  // the office
    ASSERT_TRUE(clickStory()) << "no opening story";
    zandrel::GameController& run = game_->gameController();
    ASSERT_TRUE(framesUntil([&] { return run.floorHold().running(); }, 20 * 30)) << "floor 1 never began";
    click({298, 25});  // pause
    ASSERT_TRUE(framesUntil([&] { return run.returnPaused(); }, 5));
    frames(35);  // the board drops in
    click({105, 265});  // Smoke Bomb: two figures of six frames, a cycle of 4300 ms
    ASSERT_TRUE(named("skillDescArea").exists());
    const Bounds box = named("skillDemoSprite1")->contentBounds();
    EXPECT_NEAR((box.yMin + box.yMax) / 2, 185 - 84, 1e-9);
    // The Smoke Bomb figures drop instead of playing; only the first pass
    // of the board's figure is checked here, by its drop being drawn.
    const auto before = meanColourIn(box);
    frames(50);  // past the drop at 1300 ms
    EXPECT_TRUE(unlike(meanColourIn(box), before)) << "the figure has dropped behind the bottom board";
    frames(129 - 50);
    EXPECT_FALSE(unlike(meanColourIn(box), before)) << "and is back at the cycle's end";
    click({160, 240});
    EXPECT_FALSE(named("skillDescArea").exists());
    EXPECT_TRUE(run.returnPaused());
}

}  // namespace
}  // namespace engine::sdl
