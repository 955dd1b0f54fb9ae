#pragma once
// A player for the benchmarks: the real game on the headless harness,
// entered from the menu the way a player goes and played by a bot that stabs
// turned backs and swipes across faces. What stands between the floors it
// meets as a player does, with the tests' own players: the story pictures
// tapped on, the tutorials and cards played through, the bosses' fights won
// (their front games included) and the level-end boards left by Next. Every
// engine frame it runs, its own and those of the players it borrows, is
// timed on the wall clock and noted with the part of the game it fell in.
// Saves sync to disk between frames, as on the desktop, and are timed apart.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/Harness.h"
#include "shell/Game.h"
#include "support/TutorialPlayer.h"

namespace zandrel::bench {

// One engine frame: its wall time and where the game was after it.
struct FrameSample {
    double ms = 0;
    int floor = 0;
    int phase = 0;      // FloorHold::Phase
    bool lift = false;  // the lift screen was up
    bool boss = false;  // a boss floor
    int busy = 0;       // spawn points whose enemy is on the board
};

// "floor 4, starting, under the lift", "menu and select screens", ...
std::string describe(const FrameSample& s);

class GameBot {
public:
    explicit GameBot(std::uint64_t seed);
    ~GameBot();
    GameBot(const GameBot&) = delete;
    GameBot& operator=(const GameBot&) = delete;

    Game& game() { return *game_; }
    const std::vector<FrameSample>& samples() const { return samples_; }
    // Wall times of the saves' syncs run between frames.
    const std::vector<double>& commits() const { return commits_; }
    double gameMs() const;

    // One engine frame, timed; then the saves it made reach the disk.
    void frame();
    // Frames until pred holds; false when maxFrames pass first.
    bool until(const std::function<bool()>& pred, int maxFrames);
    void tap(double x, double y);
    void swipe(double x0, double y0, double x1, double y1, int steps);

    // Starts the game and goes from the menu's start button through
    // character select (the character at the front), mode select (0 the
    // first mode) and stage select (the first stage) into the run, past the
    // opening story and whatever tutorial comes first, until its first floor
    // is played.
    bool enterRun(int mode);
    // A tutorial or card on show is played through and a story picture that
    // listens is tapped on. While a floor is played: a stab for the first
    // turned back, a swipe across the first face, front rows first; a boss
    // floor's fight is won whole, once. Otherwise it closes an award's
    // pop-up, taps Next on a level-end board at rest or touches the
    // game-over screen; with none of them, or without a risen enemy, one
    // frame passes.
    void move();
    bool atMenu();
    // The run's ending picture came up.
    bool sawEnding() const { return sawEnding_; }
    // What last went wrong on the way ("" while nothing has), for the
    // benchmark's report of where a run stopped.
    const std::string& trouble() const { return trouble_; }

private:
    // The harness whose every frame, whoever plays it, the bot times.
    class TimedHarness : public engine::Harness {
    public:
        TimedHarness(GameBot& bot, std::uint64_t seed) : engine::Harness(10000, seed), bot_(bot) {}

    protected:
        void stepFrame() override;

    private:
        GameBot& bot_;
    };

    void noteFrame(double ms);
    int busySlots() const;
    bool leaveOverlay();
    bool passStoryOrTutorial();

    TimedHarness h_;
    std::unique_ptr<Game> game_;
    testing::TutorialPlayer tutorials_;
    std::vector<FrameSample> samples_;
    std::vector<double> commits_;
    int bossFought_ = 0;  // the last floor whose boss fight was played
    bool sawEnding_ = false;
    std::string trouble_;
};

// The frames' wall times of several identical runs, frame by frame, as the
// fastest of them: other work on the machine only ever adds time. Runs that
// did not take the same frames give an empty result.
std::vector<FrameSample> fastestOf(const std::vector<std::vector<FrameSample>>& runs);

}  // namespace zandrel::bench
