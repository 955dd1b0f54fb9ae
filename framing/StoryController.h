#pragma once
// The story sequences that frame a run: the character's opening picture on
// a run's first floor, closed by a touch; the clan's intro after the lift of
// each clan stage's first floor, which ends by itself; and the ending after
// the run's last floor, whose first touch brings the mode's message under a
// flash and whose second hands over to the character announcement and the
// way back to the menu. The opening story and the intro lead on to the
// floor's tutorial gate. Each touch acts once: its listener goes before it
// acts and comes back only when the next animation is done.
#include <optional>

#include "engine/Scope.h"
#include "framing/StoryScreen.h"

namespace zandrel {

class Game;

class StoryController {
public:
    explicit StoryController(Game& game);

    void playerClanStartStory();
    // The opening picture has arrived: it listens for the touch that closes it.
    void setupPlayerIntroStory();
    void introClanStory();
    void playerClanEndStory();
    // The ending picture or its message has arrived: it listens again, and
    // what is left of the level screen goes (nothing, the second time).
    void setupPlayerEndStory();

    // The sequence last started; kept until the next one.
    const std::optional<StoryScreen>& returnStoryScreen() const { return screen_; }

private:
    engine::Result onIntroStoryTouch(const engine::TouchEvent& e);
    engine::Result onEndStoryTouch(const engine::TouchEvent& e);
    // Takes the picture's listener away and keeps the rest of the touch
    // from reaching anything beneath.
    void claimTouch();

    Game& game_;
    engine::Scope scope_;
    std::optional<StoryScreen> screen_;
};

}  // namespace zandrel
