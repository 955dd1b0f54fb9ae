// A skill as the player meets it: from the main menu into the office floor
// as Shadow, a combo of 10 lights the first skill, and its press sinks every
// employee standing at that moment under the smoke mark; when the board
// comes back they rise again as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "framing/SelectFixture.h"
#include "game/GameDisplayController.h"
#include "game/EnemyController.h"
#include "game/EnemySkillController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"

namespace zandrel::testing {
namespace {

// One frame at 30 frames a second, about 33.3 ms.
constexpr double kFrameMs = 1000.0 / 30;

class SkillFromMenu : public SelectTest {};

TEST_F(SkillFromMenu, TheSmokeBombSinksEveryStandingEmployeeAndTheyRiseAgainAfterTheResume) {
    game().start();
    settleTutorials(record());  // the record is loaded at start-up
    startEasyOfficeRunFromMenu();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running(); }, 30 * 20));
    EnemyController& board = game().enemyController();
    // Looked up afresh on each call, so a later reading comes from the sprite the point shows at
    // that time.
    auto sprite = [&](int n) { return game().gameDisplayController().returnDisplayedEnemy(n)->enemySprite; };
    struct Was {
        std::uint64_t record;
        std::string facing;
        double y;
    };
    // Copies the values of each point that is "up", keyed by point number from 1, so later changes
    // on the board leave the snapshot as it was.
    auto standing = [&] {
        std::map<int, Was> out;
        for (int n = 1; n <= board.returnEnemyRecordCount(); ++n)
            if (board.returnEnemyData(n)->state == "up")
                out[n] = {board.returnEnemySerial(n), board.returnEnemyData(n)->currFacing, sprite(n)->y};
        return out;
    };
    ASSERT_TRUE(h.runUntil([&] { return standing().size() >= 3; }, 30 * 5));
    for (int i = 0; i < 10; ++i) game().killsController().addComboCount(1);
    h.advanceMs(300);
    ASSERT_TRUE(game().hudController().returnPlayerSkillState(1));

    h.tap(190, 441);
    h.advanceFrames(1);
    // Taken after the frame in which the board freezes, not before the tap: the freeze puts a
    // rising enemy at the top as "up", so he counts too, and y is the height he sinks from.
    const auto atPress = standing();
    // An empty map would make begin() below invalid and let the loops pass without checking
    // anything.
    ASSERT_FALSE(atPress.empty());
    // Gives "-" both for a cleared mark and for a point without a skill record.
    auto mark = [&](int n) {
        const EnemySkillRecord* s = game().enemySkillController().returnEnemySkillData(n);
        return s && s->negEffect ? *s->negEffect : std::string("-");
    };
    const std::string smoke(game().constants().SKILLS_SHADOW1_NAME);
    // Waits on the lowest standing point alone; the loop then expects the others to be marked by
    // that same frame.
    ASSERT_TRUE(h.runUntil([&] { return mark(atPress.begin()->first) == smoke; }, 30 * 3)) << "the skill never came";
    for (const auto& [n, was] : atPress) {
        EXPECT_EQ(mark(n), smoke) << n;
        EXPECT_TRUE(game().enemySkillController().returnEnemySkillData(n)->negIcon.exists()) << n;
    }

    h.advanceMs(700 + kFrameMs);
    for (const auto& [n, was] : atPress) {
        SCOPED_TRACE("point " + std::to_string(n));
        EXPECT_EQ(board.returnEnemyData(n)->state, "down");
        EXPECT_EQ(mark(n), "-") << "the mark goes as he has sunk";
        // y grows downwards: from 300 with a pop-out height of 80 he ends at 380.
        EXPECT_DOUBLE_EQ(sprite(n)->y, was.y + board.returnPopOutPos(n)) << "sunk by his pop-out height";
    }
    // All of them must be up in the same frame; one still down keeps the wait going.
    ASSERT_TRUE(h.runUntil(
        [&] {
            for (const auto& [n, was] : atPress)
                if (board.returnEnemyData(n)->state != "up") return false;
            return true;
        },
        30 * 5))
        << "they rise again";
    for (const auto& [n, was] : atPress) {
        // A renewed point gets a new serial, so an equal one rules out a replacement who merely
        // looks the same.
        EXPECT_EQ(board.returnEnemySerial(n), was.record) << "the same enemy at " << n;
        EXPECT_EQ(board.returnEnemyData(n)->currFacing, was.facing) << "facing as he did at " << n;
    }
}

}  // namespace
}  // namespace zandrel::testing
