/*
 * Plays the real game on a headless harness and records one sample per engine frame. Input goes
 * through the harness, whose stepFrame() times the frame and hands it to noteFrame(), so frames
 * run by the borrowed test players are counted as well. A caller uses enterRun() first and then
 * move() again and again; each move() looks at the game afresh and does one thing. Failures on the
 * way are kept as text in trouble_ rather than thrown.
 */
#include "bench/GameBot.h"

#include <algorithm>
#include <chrono>

#include "engine/Files.h"
#include "engine/Geometry.h"
#include "framing/StoryController.h"
#include "game/EnemyController.h"
#include "game/FloorHold.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "shell/AchievementsController.h"
#include "shell/DisplayController.h"
#include "shell/MenuController.h"
#include "support/BossFightPlayer.h"
#include "support/LevelEndBoards.h"
#include "support/StoryTaps.h"

namespace zandrel::bench {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

}  // namespace

// The phase number indexes kPhases, so the words must stay in the order of FloorHold::Phase; Gone
// returns before the lookup. Floor 4 in phase 0 with the lift up reads "floor 4, starting, under
// the lift".
std::string describe(const FrameSample& s) {
    static const char* const kPhases[] = {"starting", "played", "won", "lost", "no floor"};
    if (s.phase == static_cast<int>(FloorHold::Phase::Gone)) return "menu and select screens";
    std::string out = "floor " + std::to_string(s.floor) + (s.boss ? " (boss)" : "") + ", " + kPhases[s.phase];
    if (s.lift) out += ", under the lift";
    return out;
}

// The harness is built first because the game needs its runtime, and the tutorial player needs
// both. No frame may run before construction ends, since noteFrame() uses the game and the sample
// lists. Deferred commits make saves wait for noteFrame(), outside the timed span.
GameBot::GameBot(std::uint64_t seed)
    : h_(*this, seed), game_(std::make_unique<Game>(h_.rt())), tutorials_(h_, *game_) {
    h_.rt().files().setDeferredCommits(true);
}

// Destroys the game before any member goes, so the harness and the sample lists are still whole
// while it shuts down.
GameBot::~GameBot() { game_.reset(); }

// Each sample is one frame at 30 a second: 90 samples make 3000 ms.
double GameBot::gameMs() const { return static_cast<double>(samples_.size()) * 1000.0 / 30; }

void GameBot::TimedHarness::stepFrame() {
    const Clock::time_point t0 = Clock::now();
    engine::Harness::stepFrame();
    // The time is taken before noteFrame() is entered, so neither the disk sync nor the
    // bookkeeping counts towards the frame.
    bot_.noteFrame(msSince(t0));
}

// Syncs the frame's saves first, timed on their own into commits_, then describes the game as the
// frame left it. A frame that moves on to another floor is therefore already noted under the new
// one.
void GameBot::noteFrame(double ms) {
    engine::Files& files = h_.rt().files();
    if (files.pendingCommits() > 0) {
        const Clock::time_point c0 = Clock::now();
        files.commitPending();
        commits_.push_back(msSince(c0));
    }
    const GameController& run = game_->gameController();
    FrameSample s;
    s.ms = ms;
    s.floor = run.returnRoundCount();
    s.phase = static_cast<int>(run.floorHold().phase());
    s.lift = h_.find("liftScreen").exists();
    s.boss = !run.returnBossType().empty();
    s.busy = busySlots();
    samples_.push_back(s);
}

void GameBot::frame() { h_.advanceFrames(1); }

bool GameBot::until(const std::function<bool()>& pred, int maxFrames) { return h_.runUntil(pred, maxFrames); }

void GameBot::tap(double x, double y) { h_.tap(x, y); }

void GameBot::swipe(double x0, double y0, double x1, double y1, int steps) { h_.swipe(x0, y0, x1, y1, steps); }

bool GameBot::atMenu() {
    const MenuController& menu = game_->menuController();
    return menu.mainMenuView() && menu.mainMenuView()->start.exists();
}

// Goes through the screens by fixed positions and waits. Only the menu's arrival and the final
// check look at the game, so a tap that missed its button shows up at the end, as a floor that
// never got under way.
bool GameBot::enterRun(int mode) {
    game_->start();
    if (!until([&] { return atMenu(); }, 400)) return false;
    // Waits until the screen's tweens have finished, so that start is tapped in its final place.
    if (!until([&] { return h_.live("DisplayController").tweens == 0; }, 60)) return false;
    tap(160, 205);  // start
    for (int i = 0; i < 60; ++i) frame();
    tap(160, 425);  // select the character at the front of the ring
    // The mode buttons stand 55 points apart: mode 0 is tapped at y 155, mode 1 at 210.
    tap(160, 155 + 55 * mode);
    for (int i = 0; i < 18; ++i) frame();
    tap(277, 102);  // the first stage
    const GameController& run = game_->gameController();
    // The opening story and the first tutorial come before the floor is played.
    if (run.returnRoundCount() == 1 && tutorials_.playUntil([&] { return run.floorHold().running(); }, 30)) return true;
    trouble_ = "the first floor never got under way from the menu";
    return false;
}

// Spawn points count from 1. An empty one gives null, and an enemy in any state but rising, up or
// going down is not counted.
int GameBot::busySlots() const {
    const EnemyController& board = game_->enemyController();
    int n = 0;
    for (int p = 1; p <= board.returnTotalSpawnPts(); ++p) {
        const EnemyRecord* e = board.returnEnemyData(p);
        if (e && (e->state == "moveUp" || e->state == "up" || e->state == "moveDown")) ++n;
    }
    return n;
}

// An award's pop-up once it listens, a level-end board's Next once it rests
// in its place, and the game-over screen once it listens.
bool GameBot::leaveOverlay() {
    if (game_->achievementsController().returnAwardPopup() && h_.live("AchievementsController").listeners > 0) {
        tap(160, 215);
        return true;
    }
    // While the board's button exists, its result is the answer: false before it has come to rest,
    // and move() then lets a frame pass.
    if (h_.find("boardNextBtn").exists()) return testing::tapBoardButtonAtRest(h_);
    const auto gameOver = h_.find("gameOverScreen");
    if (testing::gameOverShown(h_) && gameOver->y == 0 && game_->gameController().returnRoundCount() == 0) {
        tap(160, 240);
        return true;
    }
    return false;
}

// The opening and ending pictures are tapped on once they listen; a
// tutorial or card is played through by the tests' tutorial player.
bool GameBot::passStoryOrTutorial() {
    if (const std::string tutorial = tutorials_.showing(); !tutorial.empty()) {
        // A tutorial that fails still counts as handled; the failure is only noted in trouble_.
        // The name was copied beforehand, as the tutorial may be gone by now.
        if (!tutorials_.playThrough()) trouble_ = "the " + tutorial + " never handed back";
        return true;
    }
    if (!testing::storyPictureListens(h_)) return false;
    // The picture's path is read before the tap, which may take the picture away.
    const auto& screen = game_->storyController().returnStoryScreen();
    if (screen && screen->story.exists() && screen->story->path.find("storyEnding") != std::string::npos)
        sawEnding_ = true;
    tap(160, 240);
    return true;
}

// The order matters: stories and tutorials come before anything else, and enemies are struck only
// while the floor is running. Every path should let frames pass, because the benchmark's loop
// limit counts samples and would not be reached by moves that add none.
void GameBot::move() {
    if (passStoryOrTutorial()) return;
    GameController& run = game_->gameController();
    if (!run.floorHold().running()) {
        if (!leaveOverlay()) frame();
        return;
    }
    // A boss fight, front phase and back, as the tests' fight player wins it.
    if (!run.returnBossType().empty() && bossFought_ != run.returnRoundCount()) {
        // Noted before the fight, so a fight that is not won is not started again; later moves on
        // that floor go on to the ordinary strikes below.
        bossFought_ = run.returnRoundCount();
        if (!testing::BossFightPlayer(h_, *game_).win())
            trouble_ = "floor " + std::to_string(bossFought_) + "'s boss " + run.returnBossType() + " stood";
        return;
    }
    EnemyController& board = game_->enemyController();
    for (int n = 1; n <= board.returnTotalSpawnPts(); ++n) {
        const EnemyRecord* enemy = board.returnEnemyData(n);
        if (!enemy || enemy->state != "up") continue;
        const auto slot = game_->gameDisplayController().returnDisplayedEnemy(n);
        // An enemy that is up can still lack a hit area on show; it is passed over for the next
        // one.
        if (!slot || !slot->hitarea.exists() || !slot->hitarea->isVisible) continue;
        const engine::Bounds b = slot->hitarea->contentBounds();
        const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        if (enemy->currFacing == "back") {
            tap(x, y);
        } else {
            // A face is crossed by a 90-point swipe through the middle of the hit area: for a
            // centre at x 160, from 115 to 205.
            swipe(x - 45, y, x + 45, y, 4);
            frame();
        }
        // One strike a call, since its frames may change the board; the next call reads the
        // enemies again.
        return;
    }
    frame();
}

// Runs timed 5, 9 and 6, 7 give 5, 7. Only length, floor and phase are compared between runs; the
// other fields come from the first one.
std::vector<FrameSample> fastestOf(const std::vector<std::vector<FrameSample>>& runs) {
    if (runs.empty()) return {};
    std::vector<FrameSample> out = runs.front();
    for (const auto& run : runs) {
        if (run.size() != out.size()) return {};
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (run[i].floor != out[i].floor || run[i].phase != out[i].phase) return {};
            out[i].ms = std::min(out[i].ms, run[i].ms);
        }
    }
    return out;
}

}  // namespace zandrel::bench
