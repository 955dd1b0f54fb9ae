/*
 * Turns four value texts into a complete set of display objects and hands their handles back in
 * one record; no listener is attached here. Two helpers make each text and each touch rectangle,
 * and a table of rows drives the four switch lines. The layer and background come first, because
 * the later objects must lie in front of the black screen.
 */
#include "shell/CheatEditorOverlay.h"

namespace zandrel {

namespace {

// Sizes 60 and 80 are given before scaling, so labels show at 30 and values at 40.
constexpr double kTextScale = 0.5;
constexpr double kTextSize = 60;
constexpr double kValueSize = 80;
constexpr double kLabelX = 30;
constexpr double kValueX = 250;

engine::Handle<engine::Text> makeText(engine::Scope& scope, engine::Handle<engine::Group> layer,
                                      const std::string& text, const std::string& font, double size, double x,
                                      double y, engine::RefPoint anchor, const std::string& name) {
    auto t = scope.newText(layer, text, font, size);
    t->name = "cheat:" + name;
    t->setTextColor(200, 0, 0);
    t->xScale = t->yScale = kTextScale;
    // The anchor is set before x and y so that they place the chosen point: a CenterLeft label
    // starts at x 30, whatever its length.
    t->setReferencePoint(anchor);
    t->x = x;
    t->y = y;
    return t;
}

engine::Handle<engine::Rect> makeArea(engine::Scope& scope, engine::Handle<engine::Group> layer, double x, double y,
                                      double w, double h, const std::string& name) {
    auto area = scope.newRect(layer, x, y, w, h);
    area->name = "cheat:" + name;
    // Hidden yet hit-testable: the rectangle draws nothing but still takes touches.
    area->isVisible = false;
    area->isHitTestable = true;
    return area;
}

}  // namespace

CheatEditorView buildCheatEditorOverlay(engine::Scope& scope, const std::string& font,
                                        const CheatValueTexts& values) {
    using engine::RefPoint;
    CheatEditorView view;
    view.layer = scope.newGroup();
    view.layer->name = "cheatEditor";
    view.background = scope.newRect(view.layer, 160, 240, 320, 480);
    view.background->name = "cheat:background";
    view.background->setFillColor(0, 0, 0, 225);

    // Captures the view by reference, so the layer must exist before the first call.
    auto label = [&](const std::string& text, double x, double y, RefPoint anchor, const std::string& name) {
        return makeText(scope, view.layer, text, font, kTextSize, x, y, anchor, name);
    };
    label("You are a CHEATER!!!", 160, 25, RefPoint::Center, "title");

    // Pairs a line's texts with the view members to fill. The value is a reference into the
    // caller's record, which outlives this local table.
    struct Row {
        const char* label;
        const char* name;
        const std::string& value;
        double y;
        engine::Handle<engine::Text> CheatEditorView::*text;
        engine::Handle<engine::Rect> CheatEditorView::*area;
    };
    const Row rows[] = {
        {"I like to jump: ", "jumpLvl", values.jumpLvl, 80, &CheatEditorView::jumpLvl,
         &CheatEditorView::jumpHitarea},
        {"I love Overtime: ", "stopStamina", values.stopStamina, 160, &CheatEditorView::stopStamina,
         &CheatEditorView::stopStaminaHitarea},
        {"I am GOD: ", "godMode", values.godMode, 240, &CheatEditorView::godMode, &CheatEditorView::godModeHitarea},
        {"I love to Slyvane: ", "stabMore", values.stabMore, 320, &CheatEditorView::stabMore,
         &CheatEditorView::stabMoreHitarea},
    };
    for (const Row& row : rows) {
        label(row.label, kLabelX, row.y, RefPoint::CenterLeft, std::string(row.name) + "Label");
        view.*(row.text) =
            makeText(scope, view.layer, row.value, font, kValueSize, kValueX, row.y, RefPoint::Center, row.name);
        // Areas are 40 high and rows 80 apart, so neighbouring rows never share a touch.
        view.*(row.area) = makeArea(scope, view.layer, kValueX, row.y, 50, 40, std::string(row.name) + "Hitarea");
    }

    view.resetGame = label("Reset Game", 70, 390, RefPoint::Center, "resetGame");
    // Centred at 70 and 120 wide it spans 10 to 130; its neighbour starts at 135, so the two
    // actions don't overlap.
    view.resetGameHitarea = makeArea(scope, view.layer, 70, 390, 120, 40, "resetGameHitarea");
    view.unlockChar = label("Unlock Character", 220, 390, RefPoint::Center, "unlockChar");
    view.unlockCharHitarea = makeArea(scope, view.layer, 220, 390, 170, 40, "unlockCharHitarea");
    view.defaults = label("Back to Default", kLabelX, 450, RefPoint::CenterLeft, "default");
    view.close = label("Close", kValueX, 450, RefPoint::Center, "close");
    return view;
}

}  // namespace zandrel
