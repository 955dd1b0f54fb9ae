#pragma once
// The records of the achievements page and of its detail card. DisplayController
// builds both; AchievementsController keeps them and wires their taps.
#include <vector>

#include "engine/DisplayObject.h"

namespace zandrel {

// The page's tappable objects, each carrying its award key in `name`: the
// plaque and egg images themselves, and transparent hit areas over the seven
// trophies (narrower than the trophy art).
struct AchievementsView {
    engine::Handle<engine::Image> plaque, egg1, egg2, egg3;
    engine::Handle<engine::Rect> oldbird, shadow, twoFace, pretender, bimbo, hypocrite, infected;
    engine::Handle<engine::Button> backBtn;

    // The eleven award items, in the record's order.
    std::vector<engine::Handle<engine::DisplayObject>> items() const {
        return {plaque, egg1, egg2, egg3, oldbird, shadow, twoFace, pretender, bimbo, hypocrite, infected};
    }
};

// The card's award images, highest level first, and the horizontal step from
// each image to the next as the row fans out.
struct TrophySet {
    std::vector<engine::Handle<engine::Image>> images;
    std::vector<double> spacing;
};

struct AchievementPopout {
    TrophySet trophySet;
    // The dark overlay over the whole content area; a tap anywhere on it closes the card.
    engine::Handle<engine::Rect> hitarea;
};

}  // namespace zandrel
