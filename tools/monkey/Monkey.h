#pragma once
// The monkey: a fresh game on the headless harness fed a seeded stream of
// events. An event is, with probability `bot`, the bot's best move for the
// screen shown (see Screens.h); otherwise a random one: a tap at a random
// content point, a tap on the middle of a random shown object that listens
// for touches, a swipe, a slow drag, the application put away and brought
// back, an exit (the program quits and starts again on the same documents),
// a run of 1 to 90 idle frames, or, while an alert is up, a random answer.
//
// A fault ends the run with the seed and the event index, so that the same
// command replays it: an exception out of the game, a stuck state (3,000
// frames with nothing changing on screen while input is given), anything a
// run's modules still hold at the menu once the way back is over, or
// anything still held by an owner once the game is destroyed. A sanitizer report or
// an abort prints the same line before the process dies.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Random.h"
#include "engine/headless/Harness.h"
#include "monkey/Play.h"
#include "shell/Game.h"

namespace zandrel::monkey {

struct Options {
    std::uint64_t seed = 1;
    long events = 10000;
    double bot = 0.5;
    // Events from this index on are written to the output as they happen.
    long traceFrom = -1;
    // Called before each event with its index.
    std::function<void(long)> onEvent;
};

class Monkey final : public Play {
public:
    static constexpr int kStuckFrames = 3000;

    explicit Monkey(Options options);
    ~Monkey() override;

    // Plays every event; false when a fault ended the run.
    bool run();
    void report(std::ostream& out) const;
    const std::string& fault() const { return fault_; }
    // The seed, the event and what it was doing, and the command that replays it.
    std::string where() const;
    bool reached(const std::string& screen) const { return reached_.count(screen) != 0; }
    // The furthest floor of any mode.
    int furthestFloor() const;

    // Play.
    Game& game() override { return *game_; }
    engine::Harness& harness() override { return *harness_; }
    const Sight& sight() const override { return sight_; }
    engine::Random& random() override { return random_; }
    void frames(int n) override;
    void touch(const std::string& phase, double x, double y) override;
    void tap(double x, double y) override;
    void swipe(double x0, double y0, double x1, double y1, int steps) override;
    bool tapAnyListening() override;
    void answerAlert() override;

private:
    void launch();
    // Destroys the game and checks that no owner holds anything.
    void teardown();
    void event();
    bool onlyMenuShown();
    void checkRunTornDown();
    void botMove();
    void randomEvent();
    void exitAndRelaunch();
    void look();
    void frame();
    std::uint64_t screenPrint() const;
    std::optional<engine::Point> randomListeningPoint();
    void trace(const std::string& what);

    Options options_;
    engine::Random random_;
    std::unique_ptr<engine::Harness> harness_;
    std::unique_ptr<Game> game_;
    Sight sight_;

    long event_ = 0;
    long botEvents_ = 0;
    long frames_ = 0;
    int launches_ = 0;
    std::string fault_;
    std::string doing_;

    // The stuck check: the looks of the screen seen lately, the frames since
    // a new one, and whether input was given meanwhile.
    std::unordered_set<std::uint64_t> looks_;
    int unchangedFrames_ = 0;
    bool inputSinceChange_ = false;

    std::map<std::string, long> reached_;  // screen, first event
    std::map<std::string, int> furthest_;  // mode, floor
    // Floors won and runs lost, counted from the floor's phase at each event.
    int lastPhase_ = -1;
    int floorsWon_ = 0;
    int runsLost_ = 0;
    int runsStarted_ = 0;
    // The frame at which the last run was torn down, until it is checked.
    long runGoneAt_ = -1;
    int runTeardownsChecked_ = 0;
    // Boss fights by boss: begun, front phases won (the back phase began),
    // and bosses beaten (the death began), seen from the fight's state.
    struct BossTally {
        int fights = 0, frontsWon = 0, beaten = 0;
    };
    std::map<std::string, BossTally> bosses_;
    std::string lastBossState_;
    std::map<std::string, int> alerts_;    // title, times shown
    std::size_t alertsSeen_ = 0;
    std::map<std::string, int> liveAfterTeardown_;
    std::chrono::steady_clock::time_point started_;
    double wallSeconds_ = 0;
};

}  // namespace zandrel::monkey
