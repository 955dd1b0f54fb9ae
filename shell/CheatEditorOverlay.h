#pragma once
// Builds the cheat editor's overlay in a new layer on top of everything
// shown: a black screen at alpha 225 of 255 and red texts at half scale,
// with transparent touch rectangles over the values and the two actions.
#include <string>

#include "engine/Scope.h"
#include "shell/CheatEditorView.h"

namespace zandrel {

// The texts the four value texts first show, in the order jump, no drain,
// no damage, ten kills.
struct CheatValueTexts {
    std::string jumpLvl, stopStamina, godMode, stabMore;
};

CheatEditorView buildCheatEditorOverlay(engine::Scope& scope, const std::string& font,
                                        const CheatValueTexts& values);

}  // namespace zandrel
