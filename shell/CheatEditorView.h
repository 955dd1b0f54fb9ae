#pragma once
// The cheat editor's overlay: the objects whose taps and touches the cheat
// module handles. The overlay builder makes them in a layer of their own;
// CheatController keeps the record while the editor is open.
#include "engine/DisplayObject.h"

namespace zandrel {

struct CheatEditorView {
    engine::Handle<engine::Group> layer;
    // The black screen under everything else of the overlay.
    engine::Handle<engine::Rect> background;
    // The four value texts and their touch rectangles.
    engine::Handle<engine::Text> jumpLvl, stopStamina, godMode, stabMore;
    engine::Handle<engine::Rect> jumpHitarea, stopStaminaHitarea, godModeHitarea, stabMoreHitarea;
    // The two actions' texts and their touch rectangles.
    engine::Handle<engine::Text> resetGame, unlockChar;
    engine::Handle<engine::Rect> resetGameHitarea, unlockCharHitarea;
    // Texts that are their own tap targets: "Back to Default" and "Close".
    engine::Handle<engine::Text> defaults, close;
};

}  // namespace zandrel
