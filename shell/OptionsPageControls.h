#pragma once
// The options page below its title, in paint order: the sliders' drag area,
// the three section titles, the music and sound sliders on their tracks
// (from x 50, at y 151 and 247) and the tutorial and vibration switches at
// y 358. The page builder puts them into the page layer; the returned record
// holds what the options logic touches.
#include "engine/Scope.h"
#include "shell/OptionsView.h"
#include "shell/PlayerData.h"

namespace zandrel {

OptionsView buildOptionsPageControls(engine::Scope& scope, engine::Handle<engine::Group> layer,
                                    const PlayerData& data);

}  // namespace zandrel
