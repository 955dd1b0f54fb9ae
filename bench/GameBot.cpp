#include "bench/GameBot.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "boss/BossController.h"
#include "engine/Files.h"
#include "engine/Geometry.h"
#include "game/EnemyController.h"
#include "game/FloorHold.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "shell/AchievementsController.h"
#include "shell/DisplayController.h"
#include "shell/MenuController.h"

namespace zandrel::bench {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

}  // namespace

std::string describe(const FrameSample& s) {
    static const char* const kPhases[] = {"starting", "played", "won", "lost", "no floor"};
    if (s.phase == static_cast<int>(FloorHold::Phase::Gone)) return "menu and select screens";
    std::string out = "floor " + std::to_string(s.floor) + (s.boss ? " (boss)" : "") + ", " + kPhases[s.phase];
    if (s.lift) out += ", under the lift";
    return out;
}

GameBot::GameBot(std::uint64_t seed) : h_(10000, seed), game_(std::make_unique<Game>(h_.rt())) {
    h_.rt().files().setDeferredCommits(true);
}

GameBot::~GameBot() { game_.reset(); }

double GameBot::gameMs() const { return static_cast<double>(samples_.size()) * 1000.0 / 30; }

void GameBot::frame() {
    const Clock::time_point t0 = Clock::now();
    h_.rt().advanceFrame();
    const double ms = msSince(t0);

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

bool GameBot::until(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        frame();
    }
    return pred();
}

void GameBot::tap(double x, double y) {
    h_.touch("began", x, y);
    frame();
    h_.touch("ended", x, y);
    frame();
}

void GameBot::swipe(double x0, double y0, double x1, double y1, int steps) {
    h_.touch("began", x0, y0);
    frame();
    for (int i = 1; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        h_.touch("moved", x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
        frame();
    }
    h_.touch("ended", x1, y1);
    frame();
}

bool GameBot::atMenu() {
    const MenuController& menu = game_->menuController();
    return menu.mainMenuView() && menu.mainMenuView()->start.exists();
}

bool GameBot::enterRun(int mode) {
    game_->start();
    if (!until([&] { return atMenu(); }, 400)) return false;
    if (!until([&] { return h_.live("DisplayController").tweens == 0; }, 60)) return false;
    tap(160, 205);  // start
    for (int i = 0; i < 60; ++i) frame();
    tap(160, 425);  // select the character at the front of the ring
    tap(160, 155 + 55 * mode);
    for (int i = 0; i < 18; ++i) frame();
    tap(277, 102);  // the first stage
    const GameController& run = game_->gameController();
    return run.returnRoundCount() == 1 && until([&] { return run.floorHold().running(); }, 30 * 30);
}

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
    const auto next = h_.find("boardNextBtn");
    if (next.exists()) {
        const engine::Bounds b = next->contentBounds();
        if (std::abs((b.yMin + b.yMax) / 2 - 416) > 1e-6) return false;
        tap((b.xMin + b.xMax) / 2, 416);
        return true;
    }
    const auto gameOver = h_.find("gameOverScreen");
    if (gameOver.exists() && gameOver->y == 0 && game_->gameController().returnRoundCount() == 0) {
        tap(160, 240);
        return true;
    }
    return false;
}

void GameBot::move() {
    if (!game_->gameController().floorHold().running()) {
        if (!leaveOverlay()) frame();
        return;
    }
    // A boss fight: a stab, or a tap for points, on his risen back.
    const std::string& fight = game_->bossController().returnBossState();
    if (fight == "bossBackFace" || fight == "bossStun") {
        const auto back = h_.find("bossBackSprite");
        if (back.exists() && back->y <= 330) return tap(back->x, back->y);
    }
    EnemyController& board = game_->enemyController();
    for (int n = 1; n <= board.returnTotalSpawnPts(); ++n) {
        const EnemyRecord* enemy = board.returnEnemyData(n);
        if (!enemy || enemy->state != "up") continue;
        const auto slot = game_->gameDisplayController().returnDisplayedEnemy(n);
        if (!slot || !slot->hitarea.exists() || !slot->hitarea->isVisible) continue;
        const engine::Bounds b = slot->hitarea->contentBounds();
        const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        if (enemy->currFacing == "back") {
            tap(x, y);
        } else {
            swipe(x - 45, y, x + 45, y, 4);
            frame();
        }
        return;
    }
    frame();
}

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
