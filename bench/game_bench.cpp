// The real game on the headless harness, timed on the wall clock frame by
// frame, with the goals beside the figures:
// - a busy floor: the bonus floor, entered from the menu and reached and
//   played by the bot; its frames with all ten enemy slots busy;
// - the bot's whole run of the first mode, every floor of it, from the menu
//   through the ending back to the menu: game time over wall time, and the
//   worst frame with the part of the game it fell in.
// Each run is replayed identically a few times and every frame keeps its
// fastest time, since other work on the machine only ever adds time.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "bench/GameBot.h"
#include "game/FloorHold.h"
#include "game/GameController.h"

using namespace zandrel;
using namespace zandrel::bench;

namespace {

constexpr double kFrameMs = 1000.0 / 30;
constexpr int kReplays = 5;
constexpr int kFloorSeeds = 12;
constexpr int kBonusFloor = 3;
constexpr int kMaxRunFrames = 30 * 60 * 30;  // half an hour of game time

// Why the bot's run stopped short, as the end of a sentence.
std::string because(const GameBot& bot) { return bot.trouble().empty() ? "" : " (" + bot.trouble() + ")"; }

double share(double ms) { return 100 * ms / kFrameMs; }

std::string figure(double ms) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f ms (%.2f%%)", ms, share(ms));
    return text;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto k = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size())));
    return v[std::min(v.size() - 1, k == 0 ? 0 : k - 1)];
}

bool floorIs(GameBot& bot, int floor, FloorHold::Phase phase) {
    const GameController& run = bot.game().gameController();
    return run.returnRoundCount() == floor && run.floorHold().phase() == phase;
}

// The bot plays until pred holds; false when the game time runs out first.
bool playUntil(GameBot& bot, const std::function<bool()>& pred) {
    while (!pred()) {
        if (bot.samples().size() > static_cast<std::size_t>(kMaxRunFrames)) return false;
        bot.move();
    }
    return true;
}

// The bonus floor of one seed, played by the bot: its frames, marked by
// where they fell, and whether the floor was reached and played out (and
// why not).
std::vector<FrameSample> bonusFloor(std::uint64_t seed, bool& ok, std::string& why) {
    GameBot bot(seed);
    ok = bot.enterRun(0) && playUntil(bot, [&] { return floorIs(bot, kBonusFloor, FloorHold::Phase::Playing); }) &&
         playUntil(bot, [&] { return !floorIs(bot, kBonusFloor, FloorHold::Phase::Playing); });
    why = because(bot);
    return bot.samples();
}

int busyFloor() {
    std::vector<double> frames;
    for (int seed = 1; seed <= kFloorSeeds; ++seed) {
        std::vector<std::vector<FrameSample>> replays;
        for (int r = 0; r < kReplays; ++r) {
            bool ok = false;
            std::string why;
            replays.push_back(bonusFloor(static_cast<std::uint64_t>(seed), ok, why));
            if (!ok) {
                std::printf("busy floor: seed %d never played the bonus floor out; it stopped at %s%s\n", seed,
                            describe(replays.back().back()).c_str(), why.c_str());
                return 1;
            }
        }
        const std::vector<FrameSample> fastest = fastestOf(replays);
        if (fastest.empty()) {
            std::printf("busy floor: the replays of seed %d took different frames\n", seed);
            return 1;
        }
        for (const FrameSample& s : fastest)
            if (s.floor == kBonusFloor && s.phase == static_cast<int>(FloorHold::Phase::Playing) && s.busy == 10)
                frames.push_back(s.ms);
    }
    const double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    std::printf("Busy floor: the bonus floor, entered from the menu and played by the bot; its frames with all ten\n"
                "enemy slots busy (%zu frames of %d runs)\n",
                frames.size(), kFloorSeeds);
    std::printf("  mean   %-22s goal: under 1%% (0.333 ms)\n", figure(mean).c_str());
    std::printf("  p99    %-22s goal: under 1%% (0.333 ms)\n", figure(percentile(frames, 0.99)).c_str());
    std::printf("  worst  %-22s goal: under 5%% (1.667 ms)\n",
                figure(*std::max_element(frames.begin(), frames.end())).c_str());
    return 0;
}

int wholeRun() {
    std::vector<std::vector<FrameSample>> replays;
    std::vector<std::vector<double>> commits;
    double wall = 0;
    int floors = 0, bossFloors = 0;
    for (int r = 0; r < kReplays; ++r) {
        GameBot bot(1);
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = bot.enterRun(0) && playUntil(bot, [&] {
            return bot.game().gameController().returnRoundCount() == 0 && bot.atMenu();
        });
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (!ok) {
            std::printf("whole run: the bot never got back to the menu; it stopped at %s%s\n",
                        describe(bot.samples().back()).c_str(), because(bot).c_str());
            return 1;
        }
        if (!bot.sawEnding()) {
            const auto last = std::find_if(bot.samples().rbegin(), bot.samples().rend(),
                                           [](const FrameSample& s) { return s.floor > 0; });
            std::printf("whole run: the run was lost, back at the menu without its ending; its last floor was %s%s\n",
                        last == bot.samples().rend() ? "none" : describe(*last).c_str(), because(bot).c_str());
            return 1;
        }
        wall = r == 0 ? ms : std::min(wall, ms);
        replays.push_back(bot.samples());
        commits.push_back(bot.commits());
    }
    const std::vector<FrameSample> fastest = fastestOf(replays);
    if (fastest.empty()) {
        std::printf("whole run: the replays took different frames\n");
        return 1;
    }
    for (std::size_t i = 0; i < fastest.size(); ++i)
        if (fastest[i].floor != (i ? fastest[i - 1].floor : 0) && fastest[i].floor > 0) {
            ++floors;
            bossFloors += fastest[i].boss;
        }
    std::vector<std::size_t> order(fastest.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return fastest[a].ms > fastest[b].ms; });

    const double gameSeconds = static_cast<double>(fastest.size()) / 30;
    std::printf("\nA bot's whole run: the first mode, %d floors (%d of them boss floors), from the menu back to it\n",
                floors, bossFloors);
    std::printf("  game time %.1f s in %.3f s of wall time: %.0f times real time\n", gameSeconds, wall / 1000,
                gameSeconds * 1000 / wall);
    std::printf("  worst  %-22s goal: under 5%% (1.667 ms)  in %s\n", figure(fastest[order[0]].ms).c_str(),
                describe(fastest[order[0]]).c_str());
    for (std::size_t k = 1; k < std::min<std::size_t>(6, order.size()); ++k)
        std::printf("  then   %-22s in %s\n", figure(fastest[order[k]].ms).c_str(), describe(fastest[order[k]]).c_str());

    // The saves' syncs, run after their frames like the desktop host does.
    std::vector<double> syncs = commits.front();
    for (const auto& c : commits)
        for (std::size_t i = 0; i < std::min(syncs.size(), c.size()); ++i) syncs[i] = std::min(syncs[i], c[i]);
    if (!syncs.empty())
        std::printf("  %zu saves synced to disk between frames, outside the figures above: slowest %.3f ms\n",
                    syncs.size(), *std::max_element(syncs.begin(), syncs.end()));
    return 0;
}

}  // namespace

int main() {
    std::printf("The game on the headless harness: engine frames on the wall clock, as a share of the 33.3 ms frame\n"
                "(each frame the fastest of %d identical replays)\n\n",
                kReplays);
    if (const int rc = busyFloor()) return rc;
    return wholeRun();
}
