#include "game/SkillsController.h"

#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "shell/Game.h"

namespace zandrel {

SkillsController::SkillsController(Game& game) : game_(game), scope_(game.rt(), "SkillsController") {}

void SkillsController::setupCharSkill(std::string_view character) {
    const Constants& C = game_.constants();
    slots_ = {};
    const std::string_view skills[6][2] = {
        {C.SKILLS_OLDBIRD1_NAME, C.SKILLS_OLDBIRD2_NAME}, {C.SKILLS_SHADOW1_NAME, C.SKILLS_SHADOW2_NAME},
        {C.SKILLS_TWOFACE1_NAME, C.SKILLS_TWOFACE2_NAME}, {C.SKILLS_PRETENDER1_NAME, C.SKILLS_PRETENDER2_NAME},
        {C.SKILLS_BIMBO1_NAME, C.SKILLS_BIMBO2_NAME},     {C.SKILLS_HYPOCRITE1_NAME, C.SKILLS_HYPOCRITE2_NAME}};
    const auto names = C.charNames();
    for (std::size_t i = 0; i < 6; ++i) {
        if (names[i] != character) continue;
        slots_.skill1 = std::string(skills[i][0]);
        slots_.skill2 = std::string(skills[i][1]);
    }
}

// The board is frozen for the cut-in; the cut-in's end hands over to useSkill.
void SkillsController::showSkillAnim(int n) {
    game_.gameController().holdFloor(FloorHold::Reason::SkillCast);
    scope_.log().line("SkillsController: showSkillAnim(" + std::to_string(n) + ")");
    game_.gameDisplayController().displayCharSkills(n, false);
}

// No skill acts yet: the floor only comes back 500 ms later, as after a real one.
void SkillsController::useSkill(int n) {
    scope_.log().line("SkillsController: useSkill(" + std::to_string(n) + ")");
    castEnd_.set(scope_.after(500, [this] { game_.gameController().releaseFloor(FloorHold::Reason::SkillCast); }));
}

}  // namespace zandrel
