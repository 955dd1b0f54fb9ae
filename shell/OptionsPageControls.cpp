#include "shell/OptionsPageControls.h"

namespace zandrel {

namespace {

constexpr double kSliderX = 50;

struct Slider {
    engine::Handle<engine::Image> bar;
    engine::Handle<engine::Image> knob;
};

Slider makeSlider(engine::Scope& scope, engine::Handle<engine::Group> layer, double y, double value) {
    Slider s;
    s.bar = scope.newImageRect(layer, "options/sliderBar.png", 1, 25);
    s.bar->setReferencePoint(engine::RefPoint::CenterLeft);
    s.bar->x = kSliderX;
    s.bar->y = y;
    s.bar->xScale = value;
    s.knob = scope.newImageRect(layer, "options/sliderBtn.png", 17, 25);
    s.knob->setReferencePoint(engine::RefPoint::CenterLeft);
    s.knob->x = kSliderX + value;
    s.knob->y = y;
    return s;
}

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
    for (auto img : {state.on, state.off}) {
        img->x = x;
        img->y = y;
    }
    state.on->isVisible = isOn;
    state.off->isVisible = !isOn;
    areas.on = makeArea(scope, layer, x + 31, y, 62, 55);
    areas.off = makeArea(scope, layer, x - 31, y, 62, 55);
}

}  // namespace

OptionsView buildOptionsPageControls(engine::Scope& scope, engine::Handle<engine::Group> layer,
                                    const PlayerData& data) {
    OptionsView view;
    view.hitarea = makeArea(scope, layer, 160, 210, 320, 420);
    const Slider music = makeSlider(scope, layer, 151, data.MUSIC_VOL);
    view.musicBar = music.bar;
    view.musicBtn = music.knob;
    const Slider sound = makeSlider(scope, layer, 247, data.SOUND_VOL);
    view.soundBar = sound.bar;
    view.soundBtn = sound.knob;
    makeSwitch(scope, layer, 82, data.TUTSTATE != 0, view.tutBtnState, view.tutBtn);
    makeSwitch(scope, layer, 234, data.VIBRATION != 0, view.vibBtnState, view.vibBtn);
    return view;
}

}  // namespace zandrel
