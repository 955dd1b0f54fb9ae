#pragma once
// A stand-in for the options page's build until the page builder returns its
// record: only the objects the options logic touches, at the page's
// positions (sliders from x 50, music at y 151, sound at y 247, the two
// switches at y 358), without the background, titles, tracks or fold.
#include "engine/Scope.h"
#include "shell/OptionsView.h"
#include "shell/PlayerData.h"

namespace zandrel {

OptionsView buildOptionsPageStandIn(engine::Scope& scope, engine::Handle<engine::Group> layer,
                                    const PlayerData& data);

}  // namespace zandrel
