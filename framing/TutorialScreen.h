#pragma once
// What a tutorial or card builder hands the tutorial controller: the named
// objects of its layer. A builder fills only the fields its screen has; the
// others stay empty handles.
#include "engine/DisplayObject.h"

namespace zandrel {

struct TutorialScreen {
    engine::Handle<engine::Image> tutSlide;  // the current slide, or the card picture
    engine::Handle<engine::Rect> blackOverlay;
    engine::Handle<engine::Rect> hitarea;  // the full-screen tap area
    engine::Handle<engine::Image> bg;      // the scenery the co-worker rises from
    engine::Handle<engine::Image> textImg;  // the continue text
    engine::Handle<engine::Sprite> hand;
    engine::Handle<engine::Rect> enemyHitarea;  // tutorial 2's swipe area
    engine::Handle<engine::Image> skillBtn;
    engine::Handle<engine::Image> skillIcon;
    engine::Handle<engine::Image> pauseBtn;
    engine::Handle<engine::Image> tutTitle;  // a card's title
};

// A tutorial's build: the co-worker sprite and the screen.
struct TutorialBuild {
    engine::Handle<engine::Sprite> coWorker;
    TutorialScreen screen;
};

}  // namespace zandrel
