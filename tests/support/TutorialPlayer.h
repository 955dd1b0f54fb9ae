#pragma once
// The tutorials and cards as a player meets them in the harness: what is on
// screen, and a player who plays each through with taps and swipes at
// content coordinates. `settleTutorials` gives a record that has seen them
// all, for tests about something else.
#include <functional>
#include <string>
#include <vector>

#include "engine/headless/Harness.h"
#include "shell/Game.h"
#include "shell/PlayerData.h"

namespace zandrel::testing {

// Every tutorial and card seen, as the options page's switch leaves them
// when turned off; the switch itself stays as it was.
void settleTutorials(PlayerData& record);

class TutorialPlayer {
public:
    TutorialPlayer(engine::Harness& h, Game& game) : h_(h), game_(game) {}

    // "tutorial1", "tutorial2", "comboSkill", "card:" and the card's
    // picture, or "" when nothing is up.
    std::string showing();
    // Plays what is up through to its hand-back, noting it in `seen`; false
    // when it does not end in time.
    bool playThrough();
    // Plays every tutorial and card that comes up, and taps a story picture
    // closed, until `done` holds; false when something never ended or `done`
    // never came.
    bool playUntil(const std::function<bool()>& done, int maxSeconds = 60);

    // A tap on the middle of the co-worker (or of the sprite standing in
    // his place).
    void tapCoWorker();
    engine::Handle<engine::Group> layer();

    std::vector<std::string> seen;

private:
    bool until(const std::function<bool()>& pred, double maxMs = 5000);
    bool playTutorial(bool swipe);
    bool playCombo();
    bool playCard();
    bool gone();

    engine::Harness& h_;
    Game& game_;
};

}  // namespace zandrel::testing
