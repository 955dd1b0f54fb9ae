#pragma once
// A run's floor with a real enemy board: the fill's draws scripted so that
// each spawn point gets the facing a test asks for, and helpers to wait for
// the rise, to tap and swipe an enemy where he stands and to read his slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/Sprites.h"
#include "framing/CharacterDisplayController.h"
#include "game/EnemySkillController.h"
#include "game/SpriteController.h"

namespace zandrel::testing {

// A scripted draw that maps to lo of any range, and one that maps to hi.
inline constexpr double kDrawLow = 0.0;
inline constexpr double kDrawHigh = 0.999999;

class BoardTest : public RunTest {
public:
    EnemyRecord& enemy(int n) {
        EnemyRecord* r = board().returnEnemyData(n);
        EXPECT_NE(r, nullptr) << "no enemy at " << n;
        return r ? *r : none_;
    }
    DisplayedEnemy slot(int n) {
        auto s = game().gameDisplayController().returnDisplayedEnemy(n);
        EXPECT_TRUE(s.has_value()) << "no slot " << n;
        return s.value_or(DisplayedEnemy{});
    }
    engine::Sprites& sprites() { return h.rt().sprites(); }

    // The next board fill's draws: the clan pick (a count of records, 1 to
    // 10), then for each point 1 to 10 its facing draw and its rise delay
    // (the lowest of the range; the first five take the start delays).
    void scriptFill(const std::vector<std::string>& facings, int clanPick = 10) {
        std::vector<double> draws{(clanPick - 1) / 10.0 + 0.01};
        for (const std::string& f : facings) {
            draws.push_back(f == "back" ? kDrawLow : kDrawHigh);
            draws.push_back(kDrawLow);
        }
        h.rt().random().script(draws);
    }
    // Points 1 to 10 alternately back and front, starting with back at 1.
    static std::vector<std::string> alternating() {
        std::vector<std::string> out;
        for (int n = 1; n <= 10; ++n) out.push_back(n % 2 ? "back" : "front");
        return out;
    }
    // Prepares an easy run, scripts the fill of `floor` and starts it there.
    void playScripted(int floor, const std::vector<std::string>& facings, int clanPick = 10,
                      const std::string& mode = "Easy") {
        prepare(mode);
        // The stage list would have taken the character screen away, and its
        // press buttons would hold the finger.
        game().characterController().removeCharacterListeners();
        game().characterDisplayController().removeCharacterScreen();
        scriptFill(facings, clanPick);
        run().startGameScreen(floor);
        ASSERT_TRUE(untilRunning()) << "floor " << floor << " never got under way";
    }
    bool untilUp(int n, int maxFrames = 30 * 5) {
        return h.runUntil([&] { return board().returnEnemyData(n) && enemy(n).state == "up"; }, maxFrames);
    }
    bool untilAllUp(int maxFrames = 30 * 5) {
        return h.runUntil(
            [&] {
                for (int n = 1; n <= 10; ++n)
                    if (!board().returnEnemyData(n) || board().returnEnemyData(n)->state != "up") return false;
                return true;
            },
            maxFrames);
    }
    engine::Point areaCentre(engine::Handle<engine::Rect> area) {
        const engine::Bounds b = area->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    void tapEnemy(int n) {
        const engine::Point c = areaCentre(slot(n).hitarea);
        h.tap(c.x, c.y);
    }
    // A swipe along the enemy's tap-area middle, from dx0 to dx1 off his
    // centre, one move a frame; the time he turned, or -1.
    double swipeEnemy(int n, double dx0 = -40, double dx1 = 40) {
        const engine::Point c = areaCentre(slot(n).hitarea);
        const std::string facing = enemy(n).currFacing;
        double turnedAt = -1;
        constexpr int kSteps = 8;
        for (int i = 0; i <= kSteps + 1; ++i) {
            const double x = c.x + dx0 + (dx1 - dx0) * std::min(i, kSteps) / kSteps;
            h.touch(i == 0 ? "began" : (i <= kSteps ? "moved" : "ended"), x, c.y);
            h.advanceFrames(1);
            if (turnedAt < 0 && board().returnEnemyData(n) && enemy(n).currFacing != facing) turnedAt = h.now();
        }
        return turnedAt;
    }
    // Marks and charms are the skills' to set; tests write them into the record.
    EnemySkillRecord& skillRecord(int n) { return *game().enemySkillController().returnEnemySkillData(n); }
    std::string bodySheet(int n) { return sprites().imagePath(slot(n).enemySprite->sheetId); }
    long long score() { return game().rankController().returnHighscoreEarned(); }

private:
    EnemyRecord none_;
};

}  // namespace zandrel::testing
