#pragma once
// The player's two skills: the played character's skill ids bound to the
// two slots with their actions, and a skill from its press to its end. A
// press freezes the board (every enemy re-timed on a standing sprite, no
// handlers) under the skill's cut-in; the cut-in's end runs the slot's
// action, which marks, sinks, raises or kills enemies and ends by giving the
// board back; the HUD and the drain follow 500 ms later through the floor's
// hold. A skill kill refills stamina, counts a stab and scores, but leaves
// the combo, the clan kills and the portrait alone.
//
// Every delayed step of an action is this module's, acts only on the enemy
// it was meant for while the floor is played, and goes with the level screen.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Scope.h"

namespace zandrel {

class Game;
struct EnemyRecord;
struct EnemySkillRecord;

// The ids of the two skills of the character played; both empty before
// setupCharSkill and for a character without skills.
struct SkillSlots {
    std::string skill1;
    std::string skill2;
    bool operator==(const SkillSlots&) const = default;
};

class SkillsController {
public:
    static constexpr int kSpawnPoints = 10;

    explicit SkillsController(Game& game);

    // Binds both slots and their actions to the character's two skills; any
    // other id leaves them empty.
    void setupCharSkill(std::string_view character);
    const SkillSlots& returnSkillSlots() const { return slots_; }
    // Skill n's press: the floor held for the cast, the board frozen, then
    // the cut-in. Nothing for an empty slot or a floor not being played.
    void showSkillAnim(int n);
    // At the cut-in's end: slot n's action; an empty slot does nothing.
    void useSkill(int n);
    // A fake-called enemy has risen: his skill kill.
    void ActivateFakeCallFromBoss(int spawnPt);
    // The level screen goes: every pending step of a skill goes with it.
    void cancelPlayerSkills();

private:
    using Action = void (SkillsController::*)();

    // ---- The board around a skill (SkillsBoard.cpp) ----
    void freezeBoard();
    void freezePoint(int spawnPt);
    // The board given back now, and 500 ms later the floor's cast hold.
    void resumeBoard();
    void resumeBoardAfter(double ms);
    void skillKill(int spawnPt);

    // ---- What the actions share ----
    // Point n's enemy when he has a record, a skill record and a slot and is
    // not dying; else nullptr.
    EnemyRecord* enemyAt(int spawnPt);
    EnemySkillRecord* skillAt(int spawnPt);
    bool dying(int spawnPt) const;
    bool markFree(int spawnPt);
    bool markFreeOrCleared(int spawnPt);
    bool marked(int spawnPt, std::string_view id);
    // Writes the id into point n's mark and puts its icon over his tap area,
    // an old icon removed first.
    void markEnemy(int spawnPt, std::string_view id);
    bool markIconShown(int spawnPt);
    // The body sprite is still the one the freeze made.
    bool frozenSpriteShown(int spawnPt);
    bool iceWallStands() const;
    bool floorPlayed() const;
    // A step ms from now that acts only if point n still holds the same
    // enemy and the floor is still played.
    void later(int spawnPt, double ms, std::function<void()> step);
    // Point n's body sprite sinks by his pop-out height, or rises from the
    // bottom to the top by way of an overshoot; the end step runs only for
    // the same enemy.
    void sinkBody(int spawnPt, std::function<void()> end);
    void raiseBody(int spawnPt, std::function<void()> end);
    bool sameEnemy(int spawnPt, std::uint64_t serial) const;

    // ---- The twelve actions (SkillsActions.cpp) ----
    void initReversal();
    void initInnerPeace();
    void initSmokeBomb();
    void initActBlur();
    void initStealCredit();
    void initMultiStab();
    void initStare();
    void initFakeCallFromBoss();
    void initLoveForYou();
    void initDropPen();
    void initUntouchable();
    void initSowDiscord();
    void disguise(int spawnPt);

    Game& game_;
    engine::Scope scope_;
    SkillSlots slots_;
    std::array<Action, 2> actions_{};
    // Every delayed step and motion of the skills; the teardown cancels them.
    engine::TimerList steps_{scope_};
    // The standing sprite the last freeze put at each point.
    std::array<engine::Handle<engine::Sprite>, kSpawnPoints> frozenSprites_;
    // When each enemy standing at the last resume is due to leave.
    std::array<double, kSpawnPoints> leaveDue_{};
    engine::Handle<engine::Image> innerPeace_;
};

}  // namespace zandrel
