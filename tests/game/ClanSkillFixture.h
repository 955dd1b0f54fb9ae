#pragma once
// A clan floor with a real, scripted board, played by Shadow or by another
// character (the Shadow clan's floors come only to others), and readers of
// what the clan skills show: the ice wall and its glint, the sounds played,
// the enemies hidden or standing and their areas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/AudioRecorder.h"
#include "engine/Particles.h"
#include "game/EnemySkillController.h"
#include "game/SkillsController.h"

namespace zandrel::testing {

inline constexpr engine::Point kWallMiddle{160, 240};

class ClanSkillTest : public BoardTest {
public:
    using Wall = EnemySkillController::WallState;

    EnemySkillController& skills() { return game().enemySkillController(); }
    GameDisplayController& display() { return game().gameDisplayController(); }

    // Character select turned to `character` (unlocked in the record first),
    // then the run prepared, the fill scripted and `floor` started.
    void playAs(const std::string& character, int floor, const std::vector<std::string>& facings, int clanPick,
                const std::string& mode = "Easy") {
        prepareAs(character, mode);
        if (HasFatalFailure()) return;
        scriptFill(facings, clanPick);
        run().startGameScreen(floor);
        ASSERT_TRUE(untilRunning()) << "floor " << floor << " never got under way";
    }
    // The run prepared as character select and the stage list leave it.
    void prepareAs(const std::string& character, const std::string& mode = "Easy") {
        if (character == game().constants().CHAR_NAME1) record().STARAWARDS.SHADOW_EASY.S4 = 1;
        chooseAndPrepare(character, mode);
    }

    // The first spawn point holding a clan enemy, 0 if none.
    int clanPoint() {
        for (int n = 1; n <= board().returnEnemyRecordCount(); ++n)
            if (enemy(n).enemyType != "normal") return n;
        return 0;
    }
    // Employees in each of the states given.
    std::vector<int> employeesIn(std::initializer_list<const char*> states) {
        std::vector<int> out;
        for (int n = 1; n <= board().returnEnemyRecordCount(); ++n) {
            const EnemyRecord& r = enemy(n);
            if (r.enemyType != "normal") continue;
            for (const char* s : states)
                if (r.state == s) out.push_back(n);
        }
        return out;
    }
    bool areasShown(int n) {
        const DisplayedEnemy s = slot(n);
        return s.hitarea->isVisible && s.hitarea2->isVisible;
    }
    std::string bodySequence(int n) { return sprites().sequence(slot(n).enemySprite); }

    // Plays of sounds whose path begins with prefix.
    int plays(const std::string& prefix) {
        int n = 0;
        for (const auto& c : h.rt().audio().recorder()->callsOf("play")) n += c.path.rfind(prefix, 0) == 0;
        return n;
    }

    // The ice wall as shown.
    bool wallShown() { return h.find("iceWall").exists(); }
    int wallPicture() { return h.find("iceWallPicture")->intValue("wallState"); }
    double hitFlash() { return h.find("iceWallHitEfx")->alpha(); }
    engine::Handle<engine::DisplayObject> reflectBar() { return h.find("iceWallReflect"); }
    bool fogRunning() { return h.rt().particles().running("iceFogEmitter"); }
    void tapWall() { h.tap(kWallMiddle.x, kWallMiddle.y); }
    // Casts the clan skill of point n's record; on another clan's floor the
    // record is given that skill first.
    void cast(int n, const std::string& skill = "") {
        if (!skill.empty()) skills().resetupSpecialSkillData(n, skill);
        skills().checkSkillData(n);
    }
};

}  // namespace zandrel::testing
