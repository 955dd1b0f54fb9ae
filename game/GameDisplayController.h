#pragma once
// The level screen's display. For now a plain scene with its lights
// overlay, a HUD layer holding the level's black overlay, and a floor
// caption; the real scene, HUD and lift come with the game round.
#include "engine/Scope.h"

namespace zandrel {

class Game;

class GameDisplayController {
public:
    explicit GameDisplayController(Game& game);

    // Builds the scene behind everything on screen; returns its lights
    // overlay (alpha 1: lights off).
    engine::Handle<engine::Rect> displayGameBG();
    // Builds the HUD layer above everything on screen.
    void displayHUD();
    // The caption of the floor being played.
    void showFloorStandIn(int floor);

    // Each removes its layers; removing them again does nothing.
    void removeLiftTransit();
    void removeHUD();
    void removeGameBG();

    // The full-screen black overlay above the HUD, alpha 0 during play.
    engine::Handle<engine::Rect> returnBlackOverlay() const { return blackOverlay_; }
    engine::Handle<engine::Rect> returnLights() const { return lights_; }
    void bringHUDToFront();

private:
    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> sceneLayer_;
    engine::Handle<engine::Group> hudLayer_;
    engine::Handle<engine::Group> liftLayer_;
    engine::Handle<engine::Rect> lights_;
    engine::Handle<engine::Rect> blackOverlay_;
    engine::Handle<engine::Text> floorText_;
};

}  // namespace zandrel
