#pragma once
// What a story sequence's builder hands its controller, kept until the next
// sequence. Each sequence fills only its own fields.
#include "engine/DisplayObject.h"
#include "engine/Handle.h"

namespace zandrel {

struct StoryScreen {
    // The opening and ending picture.
    engine::Handle<engine::Image> story;
    // The ending's mode message, dark overlay and white flash.
    engine::Handle<engine::Image> msg;
    engine::Handle<engine::Rect> blackOverlay;
    engine::Handle<engine::Rect> flash;
    // The ending's progress: 0 the picture waits for a touch, 1 the message
    // waits, 2 handed over to the character announcement.
    int state = 0;
    // The clan intro's figure and the scale its builder gave it, to which
    // its entrance returns.
    engine::Handle<engine::Sprite> clanChar;
    double originScale = 1;
};

}  // namespace zandrel
