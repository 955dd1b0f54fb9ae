#pragma once
// Character select opened and turned, as its right arrow turns it, until
// the character stands in front; then the character's skills are set up.
#include <gtest/gtest.h>

#include <string>

#include "engine/headless/Harness.h"
#include "framing/CharacterController.h"
#include "game/SkillsController.h"
#include "shell/Game.h"

namespace zandrel::testing {

inline void turnSelectTo(engine::Harness& h, Game& game, const std::string& character) {
    CharacterController& select = game.characterController();
    select.characterScreen();
    h.advanceMs(2000);  // the intro spin settles
    for (int i = 0; i < 7 && select.returnCharSelected() != character; ++i) {
        select.onRightBtnClicked();
        h.advanceMs(600);
    }
    ASSERT_EQ(select.returnCharSelected(), character);
    game.skillsController().setupCharSkill(character);
}

}  // namespace zandrel::testing
