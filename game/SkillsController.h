#pragma once
// The player's two skills: the played character's skill ids bound to the
// two slots, and a skill's cut-in over the frozen board. What each skill
// does to the board is not built yet: using one only gives the floor back.
#include <string>
#include <string_view>

#include "engine/Scope.h"

namespace zandrel {

class Game;

// The ids of the two skills of the character played; both empty before
// setupCharSkill and for a character without skills.
struct SkillSlots {
    std::string skill1;
    std::string skill2;
    bool operator==(const SkillSlots&) const = default;
};

class SkillsController {
public:
    explicit SkillsController(Game& game);

    // Binds both slots to the character's two skills; any other id leaves
    // them empty.
    void setupCharSkill(std::string_view character);
    const SkillSlots& returnSkillSlots() const { return slots_; }
    // Skill n's cut-in over the frozen board.
    void showSkillAnim(int n);
    // At the cut-in's end. No skill's action is built yet: the floor is let
    // go 500 ms later, as after every skill.
    void useSkill(int n);

private:
    Game& game_;
    engine::Scope scope_;
    SkillSlots slots_;
    engine::TimerSlot castEnd_{scope_};
};

}  // namespace zandrel
