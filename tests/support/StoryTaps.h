#pragma once
// The story pictures as a player meets them: a picture takes touches only
// once its entrance is over, and a tap anywhere on it moves the story on.
#include "engine/headless/Harness.h"

namespace zandrel::testing {

// The opening or ending picture listens for its touch.
inline bool storyPictureListens(engine::Harness& h) { return h.live("StoryController").listeners > 0; }

// Waits for the picture to listen, then taps it; false when it never listens.
inline bool tapStoryOn(engine::Harness& h, int maxFrames = 60) {
    if (!h.runUntil([&] { return storyPictureListens(h); }, maxFrames)) return false;
    h.tap(160, 240);
    return true;
}

}  // namespace zandrel::testing
