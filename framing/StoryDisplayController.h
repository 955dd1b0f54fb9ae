#pragma once
// The story layer and what the three story sequences show in it: the
// opening picture, the clan intro's band, name plate and figure, and the
// ending picture with its dark overlay, mode message and flash; and their
// animations. Each entrance hands back to the story module when it is done,
// the opening picture's exit to the game round's tutorial gate.
#include <string>

#include "engine/Scope.h"
#include "framing/StoryScreen.h"

namespace zandrel {

class Game;

class StoryDisplayController {
public:
    explicit StoryDisplayController(Game& game);

    // Empties the story layer and lets it go; nothing without a layer.
    void removeStoryDisplayed();

    // The character's opening picture in a new story layer. A character
    // without one gives an empty picture.
    StoryScreen displayPlayerClanStartStory(const std::string& character);
    // From small, clear and turned to full size; the picture then listens.
    void animPlayerIntroStoryIn(engine::Handle<engine::Image> picture);
    // A last swell, then away; the floor goes on to its tutorial gate.
    void animPlayerIntroStoryOut(engine::Handle<engine::Image> picture);

    // The character's ending picture with the run's mode message, the dark
    // overlay and the flash above it, all three clear.
    StoryScreen displayPlayerClanEndStory(const std::string& character);
    void animPlayerEndStoryIn(engine::Handle<engine::Image> picture);
    // The message and overlay show at once under a white flash that fades.
    void animPlayerEndStoryMsgIn(engine::Handle<engine::Image> msg, engine::Handle<engine::Rect> blackOverlay,
                                 engine::Handle<engine::Rect> flash);

    // The clan's band, speed lines and name plate under the HUD, and the
    // clan's figure, shrunk, above it.
    StoryScreen displayIntroClanStory(const std::string& clan);
    // The figure grows past its rest scale and settles back on it.
    void animIntroClanStoryIn(const StoryScreen& screen);

    engine::Handle<engine::Group> storyLayer() const { return storyLayer_; }

private:
    // A new story layer on top of everything shown.
    engine::Handle<engine::Group> newStoryLayer();
    engine::Handle<engine::Image> picture(const std::string& path, double w, double h, double x, double y,
                                          const char* name);
    engine::Handle<engine::Rect> fullScreenRect(int r, int g, int b, int fillAlpha, const char* name);

    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> storyLayer_;
};

}  // namespace zandrel
