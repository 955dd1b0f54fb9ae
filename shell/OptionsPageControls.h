#pragma once
// The options page's controls at their places (sliders from x 50, music at
// y 151, sound at y 247, the two switches at y 358): what the options logic
// touches. The page builder puts them into the page layer.
#include "engine/Scope.h"
#include "shell/OptionsView.h"
#include "shell/PlayerData.h"

namespace zandrel {

OptionsView buildOptionsPageControls(engine::Scope& scope, engine::Handle<engine::Group> layer,
                                    const PlayerData& data);

}  // namespace zandrel
