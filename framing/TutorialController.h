#pragma once
// The tutorials and the first-visit cards. Tutorial 1 (before floor 1)
// teaches the stab, tutorial 2 (before floor 2) the turning swipe, and the
// combo-skill tutorial, inside a frozen floor, the charged skill and the
// pause button. Every clan, the bonus floor and every boss get their card
// once. Flags in the player record say what is still due; every path hands
// back to the game round (`saveTutAndStartGame`, `resumeGameFromTut` or
// `checkGameType`). One tutorial or card is up at a time; its timers,
// listeners and the hand's sweep are this module's and end with its exit.
#include <functional>
#include <optional>
#include <string>

#include "engine/Scope.h"
#include "framing/TutorialScreen.h"

namespace zandrel {

class Game;
class TutorialDisplayController;

class TutorialController {
public:
    explicit TutorialController(Game& game);

    // From the game round's gate and its combo-skill trigger.
    void playTutorial1();
    void playTutorial2();
    void playTutorial6();
    // The clan gate (a clan stage's first floor) and the boss gate (the bonus
    // floor and the boss floors): a card when one is due, else the floor.
    void CheckClanEnemyTutorial();
    void CheckBossTutorial();
    // The combo-skill tutorial's cut-in has ended: the skill hits the co-worker.
    void applyTutSkillOnEnemy();

    // Slide 1 has settled: the hit area takes taps.
    void setupTutorial();
    void beforeLvlTutOut();
    void duringLvlTutOut();

    void playOldBirdTutorial();
    void playShadowTutorial();
    void playTwoFaceTutorial();
    void playPretenderTutorial();
    void playBimboTutorial();
    void playHypocriteTutorial();
    void playBonusTutorial();
    void playOldBirdBossTutorial();
    void playShadowBossTutorial();
    void playTwoFaceBossTutorial();
    void playPretenderBossTutorial();
    void playBimboBossTutorial();
    void playHypocriteBossTutorial();

    // "start", "tut2", "tut6", "card" while one is up; empty otherwise.
    const std::string& returnTutorialKind() const { return kind_; }
    int returnSlideCount() const { return slideCount_; }

private:
    using CardBuilder = TutorialScreen (TutorialDisplayController::*)();

    void openTutorial(const TutorialBuild& build, const std::string& kind);
    engine::Handle<engine::Image> nextSlide(int slideNo);
    engine::Result onHitareaTap();
    void showCoWorker();
    void hop();
    void afterMs(double ms, std::function<void()> fn);

    void startSweep();
    void sweepPass();
    engine::Result onSwipe(const engine::TouchEvent& e);
    void turnCoWorker();
    void armStab();
    engine::Result onStab();
    void stabOver();

    engine::Result onSkillBtnTouch();
    void skillHitOver();

    void playCard(CardBuilder build, const std::string& exitKind);
    engine::Result onCardTap();
    // Ends what this module still holds of the screen, before its exit.
    void endTutorial();

    Game& game_;
    engine::Scope scope_;
    engine::TimerList timers_;
    engine::TweenList sweep_;

    TutorialScreen screen_;
    engine::Handle<engine::Sprite> coWorker_;
    engine::Handle<engine::Image> skillMark_;
    std::string kind_;
    std::string cardExit_;
    int slideCount_ = 0;
    std::string deathImg_;
    std::string deathType_;
    int toStab_ = 0;
    double sweepStartX_ = 0;
    std::optional<double> swipeStart_;
    std::string turnState_;
};

}  // namespace zandrel
