#pragma once
// The clan enemies' skills and the per-spawn-point skill records. When a
// clan enemy's attack ends, his clan's skill runs: the Old Bird clan raises
// an ice wall over the board that three touches break, the Shadow clan pops
// every hidden employee up in a smoke puff, the Two-Face clan confuses the
// player (charges and combo lost), the Pretender clan blinds the board with
// a white flash and the Office Bimbo clan charms the standing employees into
// throwing. A hypocrite's attack and throws release three objects at once.
//
// The run driver's call at every resume is written to the console, so that
// a run's order of calls can be read back.
#include <string>
#include <vector>

#include "engine/Scope.h"
#include "engine/Timers.h"
#include "engine/Tweens.h"
#include "game/EffectsRecords.h"
#include "game/EnemySkillRecord.h"

namespace zandrel {

class Game;

class EnemySkillController {
public:
    enum class WallState { Absent, Standing, Breaking };

    explicit EnemySkillController(Game& game);

    // ---- Records ----
    // Appends the record of the next spawn point of a fresh board.
    void setupEnemySkill(const std::string& enemySkill);
    // Point p's record made fresh for a new employee, or for a new clan enemy of that skill.
    void resetupEnemySkillData(int spawnPt);
    void resetupSpecialSkillData(int spawnPt, const std::string& enemySkill);
    // Point p's record, or nullptr while the board has none.
    EnemySkillRecord* returnEnemySkillData(int spawnPt);
    const EnemySkillRecord* returnEnemySkillData(int spawnPt) const;
    // Drops p's effect fields and its mark icon; the clan skill stays.
    void removeEnemySkillData(int spawnPt);
    void removeAllEnemySkillData();
    int returnEnemySkillRecordCount() const { return static_cast<int>(records_.size()); }

    // ---- Skills ----
    // Runs the clan skill of p's record; a key without a skill does nothing.
    void checkSkillData(int spawnPt);
    // Three objects from p's tap area, each costing HYPOCRYTES_MINUS_STAMINA.
    void initHypoThrow(int spawnPt);
    // While the ice wall stands, every enemy of a fresh board is untouchable.
    void checkOldBirdSkillState();
    // The level scene goes: the ice wall, standing or breaking, goes at once,
    // and whatever else a skill still has running over the board ends.
    void cancelEnemySkills();
    // Stops the wall's glint, a pending one included, and hides its bar.
    void stopReflection();
    WallState returnIceWallState() const { return wallState_; }

private:
    void makeFresh(int spawnPt, const std::string& enemySkill);

    // The five skills.
    void iceWall();
    void smokeBomb();
    void eyeFlash();
    void confusion();
    void seduction();

    // The ice wall's parts.
    void offAllEnemyListeners();
    // Areas back for every enemy that is neither throwing nor dying.
    void onStandingEnemyListeners();
    engine::Result wallTouched(const engine::TouchEvent& e);
    void breakWall();
    void removeWall();
    void waitForGlint(double ms);
    void glint();

    void showHeart(double x, double y);

    Game& game_;
    engine::Scope scope_;
    std::vector<EnemySkillRecord> records_;

    WallState wallState_ = WallState::Absent;
    IceWallDisplay wall_;
    engine::TimerSlot wallRemoval_{scope_};
    engine::TimerSlot glintWait_{scope_};
    engine::TweenId glintMove_;
    engine::TweenId flashFade_;
    // The seduction's heart pictures, each on show for 300 ms.
    std::vector<engine::Handle<engine::Image>> hearts_;
};

}  // namespace zandrel
