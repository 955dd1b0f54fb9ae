#pragma once
// Player skills on a scripted board: every character unlocked and the
// combo-skill tutorial seen, a skill charged through the combo and pressed
// on its HUD button, the moment it is used, and readers of each spawn
// point's mark, icon and record.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ClanSkillFixture.h"
#include "game/SkillsController.h"

namespace zandrel::testing {

// The draw that gives a rise delay of ms within the easy mode's 1000 to 3000.
inline double easyDelayDraw(int ms) { return (ms - 1000 + 0.5) / 2001.0; }

class SkillsTest : public ClanSkillTest {
public:
    SkillsTest() {
        for (std::size_t clan = 0; clan < 6; ++clan) record().CHARLOCKSTATE.at(clan) = 1;
        record().FLAGTUTCOMBOSKILL = 1;
    }

    const Constants& C() { return game().constants(); }
    SkillsController& skillsModule() { return game().skillsController(); }

    // The office floor as `character`, its fill scripted.
    void playOffice(const std::string& character, const std::vector<std::string>& facings) {
        prepareAs(character);
        if (HasFatalFailure()) return;
        scriptFill(facings);
        run().startGameScreen(1);
        ASSERT_TRUE(untilRunning()) << "the office floor never got under way";
    }
    // Charges slot n through the combo and lets its icon grow in.
    void charge(int n) {
        for (int i = 0; i < 10 * n; ++i) kills().addComboCount(1);
        h.advanceMs(300);
        ASSERT_TRUE(hud().returnPlayerSkillState(n)) << "skill " << n << " never charged";
    }
    // Touches slot n's lit button; the board freezes in the next frame.
    void press(int n) {
        h.tap(n == 1 ? 190 : 265, 441);
        h.advanceFrames(1);
    }
    int uses(int n) {
        const std::string line = "SkillsController: useSkill(" + std::to_string(n) + ")";
        return static_cast<int>(std::count(h.logLines().begin(), h.logLines().end(), line));
    }
    // Waits for the cut-in to end in slot n's action.
    void untilUsed(int n) {
        const int before = uses(n);
        ASSERT_TRUE(h.runUntil([&] { return uses(n) > before; }, 30 * 3)) << "skill " << n << " never used";
    }
    // Charges and presses slot n, and waits until it is used.
    void castNow(int n) {
        charge(n);
        if (HasFatalFailure()) return;
        press(n);
        untilUsed(n);
    }
    // The stamina lost as the bar draws it.
    double barLost() { return hud().returnHudDisplay().stamina.center->xScale; }
    bool castHeld() { return run().floorHold().held(FloorHold::Reason::SkillCast); }

    // The mark as the tests name it: "-" when cleared, else its text.
    std::string markOf(int n) {
        const auto& mark = skillRecord(n).negEffect;
        return mark ? *mark : "-";
    }
    bool iconShown(int n) { return skillRecord(n).negIcon.exists(); }
    std::uint64_t serial(int n) { return board().returnEnemySerial(n); }
    double posY(int n) { return board().returnSpawnPtPosition(n).y; }
    double top(int n) { return posY(n) - board().returnPopOutPos(n); }

    // Makes point n a clan enemy in an employee's look, as the steal-credit
    // skill leaves one: the clan kind and skill of the enemy at clanAt under
    // the disguise mark with its transparent icon, on the employee's sprite
    // he already shows.
    void disguiseAsClan(int n, int clanAt) {
        enemy(n).enemyType = enemy(clanAt).enemyType;
        enemy(n).enemyImg = enemy(clanAt).enemyImg;
        enemy(n).health = 1;
        EnemySkillRecord& mark = skillRecord(n);
        mark.enemySkill = skillRecord(clanAt).enemySkill;
        mark.negEffect = std::string(C().SKILLS_TWOFACE1_NAME);
        display().setupClanLogoEffect("inGame/skillIcons/stealCredits.png", slot(n).hitarea->x, slot(n).hitarea->y, n,
                                      mark);
        mark.negIcon->setAlpha(0);
    }
};

}  // namespace zandrel::testing
