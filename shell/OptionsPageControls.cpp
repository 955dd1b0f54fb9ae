/*
 * Builds the options page's sliders and switches and sets them to the player's stored values.
 * Paint order matters: objects go into the layer one after another, and later ones lie on top, so
 * the drag area is made first. The slider and switch helpers place the pictures, and the builder
 * copies the handles that the page logic needs into the returned view. Titles, tracks and end caps
 * are not returned, as nothing moves them later.
 */
#include "shell/OptionsPageControls.h"

namespace zandrel {

namespace {

// The x where both bars start, and so the position of value zero; one unit of volume is one point
// on the screen.
constexpr double kSliderX = 50;

struct Slider {
    engine::Handle<engine::Image> bar;
    engine::Handle<engine::Image> knob;
};

engine::Handle<engine::Image> makeImage(engine::Scope& scope, engine::Handle<engine::Group> layer,
                                        const char* path, double w, double h, double x, double y) {
    auto img = scope.newImageRect(layer, path, w, h);
    img->x = x;
    img->y = y;
    return img;
}

// A slider on its track: the track, then the fixed left cap ending where the
// bar starts, the bar stretched to the value and the knob at its end.
Slider makeSlider(engine::Scope& scope, engine::Handle<engine::Group> layer, double trackY, double y, double value) {
    makeImage(scope, layer, "options/sliderUI.png", 275, 25, 160, trackY);
    auto cap = scope.newImageRect(layer, "options/sliderBarLeft.png", 6, 25);
    cap->setReferencePoint(engine::RefPoint::CenterRight);
    cap->x = kSliderX;
    cap->y = y;
    Slider s;
    s.bar = scope.newImageRect(layer, "options/sliderBar.png", 1, 25);
    s.bar->setReferencePoint(engine::RefPoint::CenterLeft);
    s.bar->x = kSliderX;
    s.bar->y = y;
    // The picture is one point wide, so its scale is its length in points: a value of 100
    // stretches it from x 50 to x 150.
    s.bar->xScale = value;
    s.knob = scope.newImageRect(layer, "options/sliderBtn.png", 17, 25);
    s.knob->setReferencePoint(engine::RefPoint::CenterLeft);
    // Anchored at its left edge, the knob starts exactly where the bar ends. The dragging code
    // counts on this relation and keeps it up.
    s.knob->x = kSliderX + value;
    s.knob->y = y;
    return s;
}

// An area is invisible but still takes touches; without isHitTestable, hiding it would also make
// it deaf to them.
engine::Handle<engine::Rect> makeArea(engine::Scope& scope, engine::Handle<engine::Group> layer, double x, double y,
                                      double w, double h) {
    auto area = scope.newRect(layer, x, y, w, h);
    area->isVisible = false;
    area->isHitTestable = true;
    return area;
}

void makeSwitch(engine::Scope& scope, engine::Handle<engine::Group> layer, double x, bool isOn, SwitchImages& state,
                SwitchAreas& areas) {
    constexpr double y = 358;
    state.on = scope.newImageRect(layer, "options/onBtn.png", 125, 55);
    state.off = scope.newImageRect(layer, "options/offBtn.png", 125, 55);
    // Both pictures sit on the same spot, so a change of state only swaps which one is visible.
    for (auto img : {state.on, state.off}) {
        img->x = x;
        img->y = y;
    }
    state.on->isVisible = isOn;
    state.off->isVisible = !isOn;
    // Each area is 62 wide and centred 31 from the middle, so the two meet there without
    // overlapping: for a switch at x 82, off covers 20 to 82 and on covers 82 to 144.
    areas.on = makeArea(scope, layer, x + 31, y, 62, 55);
    areas.off = makeArea(scope, layer, x - 31, y, 62, 55);
}

}  // namespace

OptionsView buildOptionsPageControls(engine::Scope& scope, engine::Handle<engine::Group> layer,
                                    const PlayerData& data) {
    OptionsView view;
    // Beneath everything else, so a touch on a knob reaches the knob first.
    view.hitarea = makeArea(scope, layer, 160, 210, 320, 420);
    makeImage(scope, layer, "options/title2.png", 300, 30, 160, 110);  // music
    makeImage(scope, layer, "options/title3.png", 300, 30, 160, 205);  // sound
    makeImage(scope, layer, "options/title4.png", 300, 30, 160, 300);  // the two switches
    const Slider music = makeSlider(scope, layer, 154, 151, data.MUSIC_VOL);
    view.musicBar = music.bar;
    view.musicBtn = music.knob;
    const Slider sound = makeSlider(scope, layer, 250, 247, data.SOUND_VOL);
    view.soundBar = sound.bar;
    view.soundBtn = sound.knob;
    // A stored state of zero means off, and any other value shows the switch as on.
    makeSwitch(scope, layer, 82, data.TUTSTATE != 0, view.tutBtnState, view.tutBtn);
    makeSwitch(scope, layer, 234, data.VIBRATION != 0, view.vibBtnState, view.vibBtn);
    return view;
}

}  // namespace zandrel
