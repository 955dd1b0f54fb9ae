#pragma once
// What the tutorials and cards show: the dark overlay, the slides, the
// co-worker rising from a piece of scenery, the hand hint, the continue
// text, the combo-skill tutorial's skill button and pause-button pictures,
// and the clan, bonus and boss cards; and their slide-ins and slide-outs.
// Each kind of screen has a layer of its own (tutorials, clan cards, boss
// cards), made on top of the display by its builder and gone whole at the
// end of its exit, which then hands back to the game round.
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Scope.h"
#include "framing/TutorialScreen.h"

namespace zandrel {

class Game;
struct TutorialCardArt;

class TutorialDisplayController {
public:
    explicit TutorialDisplayController(Game& game);

    // Tutorial 1 (tap a turned back), tutorial 2 (turn a face, then stab)
    // and the combo-skill tutorial; each builds the tutorial layer afresh.
    TutorialBuild displayTutorial1();
    TutorialBuild displayTutorial2();
    TutorialBuild displayTutorial6();
    // Removes the current slide and answers slide 2 or 3 of that tutorial on
    // top of the tutorial layer; an empty handle for any other number.
    engine::Handle<engine::Image> updateTutorial1(int slideNo, engine::Handle<engine::Image> current);
    engine::Handle<engine::Image> updateTutorial2(int slideNo, engine::Handle<engine::Image> current);
    engine::Handle<engine::Image> updateTutorial6(int slideNo, engine::Handle<engine::Image> current);

    // Stands the sprite on its bottom centre at (x, y), at that scale, just
    // above the overlay, so that the scenery hides his lower part.
    void replaceNewSprites(engine::Handle<engine::Sprite> sprite, double x, double y, double scale);
    void animObjIn(engine::Handle<engine::DisplayObject> obj);
    // A tutorial's entrance ends by arming it (`setupTutorial`); its exit
    // ("beforeLvl" or "duringLvl") ends by handing back to the game round.
    void animTutorialIn(engine::Handle<engine::Image> slide, engine::Handle<engine::Rect> overlay);
    void animTutorialOut(const std::string& kind, engine::Handle<engine::Image> slide,
                         engine::Handle<engine::Rect> overlay);

    // The clan cards.
    TutorialScreen displayOldBirdTutorial();
    TutorialScreen displayShadowTutorial();
    TutorialScreen displayTwoFaceTutorial();
    TutorialScreen displayPretenderTutorial();
    TutorialScreen displayBimboTutorial();
    TutorialScreen displayHypocriteTutorial();
    // The bonus-floor card and the boss cards.
    TutorialScreen displayBonusTutorial();
    TutorialScreen displayOldBirdBossTutorial();
    TutorialScreen displayShadowBossTutorial();
    TutorialScreen displayTwoFaceBossTutorial();
    TutorialScreen displayPretenderBossTutorial();
    TutorialScreen displayBimboBossTutorial();
    TutorialScreen displayHypocriteBossTutorial();
    // A card's entrance; its tap is armed by the controller's own timer. Its
    // exit ("clan" or "boss") ends by starting the floor (`checkGameType`).
    void animTutorial2In(engine::Handle<engine::Image> picture, engine::Handle<engine::Image> title,
                         engine::Handle<engine::Rect> overlay);
    void animTutorial2Out(const std::string& kind, engine::Handle<engine::Image> picture,
                          engine::Handle<engine::Image> title, engine::Handle<engine::Rect> overlay);

private:
    // A fresh layer on top of the display, in place of the old one.
    engine::Handle<engine::Group> newLayer(engine::Handle<engine::Group>& layer, const std::string& name);
    engine::Handle<engine::Image> image(engine::Handle<engine::Group> layer, const std::string& path, double w,
                                        double h, double x, double y, const std::string& name);
    engine::Handle<engine::Rect> fullScreenRect(engine::Handle<engine::Group> layer, int alpha,
                                                const std::string& name);
    engine::Handle<engine::Image> continueText(engine::Handle<engine::Group> layer);
    // The employee of the office stage in spawn point 1's sprite slot,
    // standing at the co-worker's place, second in the layer.
    engine::Handle<engine::Sprite> coWorker(int frame);
    engine::Handle<engine::Sprite> hand(double x, double y);
    engine::Handle<engine::Image> nextSlide(int tutorial, int slideNo, engine::Handle<engine::Image> current);
    // What every tutorial screen opens and closes with, around its own objects.
    engine::Handle<engine::Group> openTutorial(TutorialBuild& out, int coWorkerFrame);
    engine::Handle<engine::Image> tutorialBg(engine::Handle<engine::Group> layer);
    void closeTutorial(TutorialScreen& s, engine::Handle<engine::Group> layer, int tutorial,
                       std::optional<engine::Point> handAt = std::nullopt);
    TutorialScreen displayCard(const TutorialCardArt& art);

    void removeTutorialDisplayed();
    void removeCardDisplayed(engine::Handle<engine::Group>& layer);

    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> tutorialLayer_;
    engine::Handle<engine::Group> clanCardLayer_;
    engine::Handle<engine::Group> bossCardLayer_;
};

}  // namespace zandrel
